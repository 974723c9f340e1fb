#pragma once

#include "IntMatrix.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Gives input line k (from 0). The text need only stay valid until the next call.
using InputLineReader = std::function<std::string_view(std::size_t)>;

enum class ParseStatus {
    Filled,      // every cell the input gives is in the matrix
    InvalidCell, // a cell text is not an integer text
    TooLarge,    // a valid cell stands beyond the fourth line or the fourth column
};

struct ParsedMatrix {
    ParseStatus status = ParseStatus::Filled;
    // The cells read; every cell the input does not fill is 0. When the parse
    // stopped early, only the cells before the stop are filled.
    IntMatrix matrix{};
    // Where the parse stopped (InvalidCell, TooLarge): the line index and the
    // index of the cell within that line, both from 0.
    std::size_t line = 0;
    std::size_t cell = 0;
    // InvalidCell: the cell text exactly as it stood.
    std::string cellText;
};

// Reads lineCount input lines, fetched one by one as needed: line k fills row
// k, the cell before the j-th ";" of the line fills column j. Every line
// yields at least one cell; an empty line, or whatever follows a line's last
// ";", gives the empty cell text. Line 0 is read even when lineCount is 0. The
// parse stops at the first invalid cell text, and at the first valid cell
// that lies outside four by four; lines after the stop are never fetched.
ParsedMatrix ParseMatrixLines(std::size_t lineCount, const InputLineReader& readLine);

// "a;b;c;d;" for one row: each value in decimal followed by ";".
std::string FormatMatrixRow(const MatrixRow& row);
