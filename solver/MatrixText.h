#pragma once

#include "IntMatrix.h"
#include "SolveView.h"

#include <cstddef>
#include <string>
#include <string_view>

// The longest matrix row text: four 64-bit values with their ";".
inline constexpr std::size_t MaxMatrixRowTextLength = 4 * 21;

enum class ParseOutcome {
    Filled,   // every cell the input gives is in the matrices
    TooLarge, // a valid cell stands beyond the fourth line or the fourth column
};

// Reads the view's input lines into both matrices (which start all 0): line k
// fills row k, the cell before the j-th ";" fills column j. Every line yields
// at least one cell; an empty line, or whatever follows a line's last ";",
// gives the empty cell text. Throws EConvertError at the first invalid cell
// text, and stops at the first valid cell that lies outside four by four.
ParseOutcome ParseMatrixLines(SolveView& view, IntMatrix& workMatrix, IntMatrix& costMatrix);

// "a;b;c;d;" for one row.
std::string FormatMatrixRow(const MatrixRow& row);

// Writes FormatMatrixRow's text at out (room for MaxMatrixRowTextLength
// characters) and returns its length.
std::size_t WriteMatrixRow(char* out, const MatrixRow& row);

// Appends the four row texts of the matrix to the pane, row 0 first.
void AddMatrixLines(SolveView& view, OutputPane pane, const IntMatrix& matrix);
