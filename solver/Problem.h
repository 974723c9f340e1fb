#pragma once

#include "Decimal.h"
#include "IntMatrix.h"
#include "ObjectiveMode.h"

#include <cstddef>
#include <optional>
#include <vector>

// The largest number of rows (machines) and of columns (jobs) a problem may have.
inline constexpr std::size_t MaxProblemSide = 12;

// A cell of a problem: its cost, or nothing where the pairing is forbidden
// (a blocked cell, written "M", "-", "x" or "∞").
using ProblemCell = std::optional<Decimal>;

// An assignment problem of any shape up to MaxProblemSide on each side, not
// necessarily square: row r is machine r + 1, column c is job c + 1.
struct Problem {
    std::size_t rows = 0;
    std::size_t columns = 0;
    // Row by row: the cell of row r and column c is cells[r * columns + c].
    std::vector<ProblemCell> cells;
    ObjectiveMode mode = ObjectiveMode::Minimum;

    const ProblemCell& At(std::size_t row, std::size_t column) const { return cells[row * columns + column]; }
    ProblemCell& At(std::size_t row, std::size_t column) { return cells[row * columns + column]; }

    friend bool operator==(const Problem&, const Problem&) = default;
};

// The window's 4 × 4 problem as a problem like any other, none of its cells
// forbidden. Its values are 32-bit (a run reads no others), far inside what a
// Decimal holds.
inline Problem ProblemOf(const IntMatrix& cost, ObjectiveMode mode)
{
    constexpr std::size_t side = MatrixSize;
    Problem problem{side, side, std::vector<ProblemCell>(side * side), mode};
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column < side; ++column) problem.At(row, column) = Decimal::FromInteger(cost[row][column]);
    }
    return problem;
}
