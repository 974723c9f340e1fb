#pragma once

#include "IntMatrix.h"

#include <array>

// Whole rows and columns drawn over a matrix to cover its zeros.
struct Cover {
    std::array<bool, MatrixSize> rows{};
    std::array<bool, MatrixSize> columns{};

    bool Covers(int row, int column) const { return rows[row] || columns[column]; }
    // Where a covered row crosses a covered column: the cells an adjustment raises.
    bool CoversTwice(int row, int column) const { return rows[row] && columns[column]; }
    bool LeavesCellUncovered() const;

    friend bool operator==(const Cover&, const Cover&) = default;
};

// Covers every zero of the matrix by the greedy rule taught with the method,
// visiting the zeros row by row: a zero covers its column when the column
// holds more uncovered zeros than its row, its row when the row holds more,
// and on a tie (of a non-zero count) the line with fewer uncovered cells, the
// row when both have as many. Already covered zeros are visited too, so the
// rule can draw more lines than needed, up to covering every cell.
Cover CoverZeros(const IntMatrix& workMatrix);

// Covers every zero with as few lines as possible; among the covers of that
// size it takes the one whose line set, read as bits (rows 0..3 as bits 0..3,
// columns 0..3 as bits 4..7), is the smallest number, which is the one with
// the fewest columns (why that matters: SolveRun.cpp). When the zeros admit
// no full assignment it leaves a cell uncovered.
Cover CoverZerosMinimally(const IntMatrix& workMatrix);

// Takes the smallest uncovered value m from every uncovered cell, adds it
// where a covered row crosses a covered column, and returns m. The cover must
// leave a cell uncovered.
MatrixCell AdjustMatrix(IntMatrix& workMatrix, const Cover& cover);
