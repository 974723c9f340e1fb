#pragma once

#include <array>
#include <cstdint>

// A four-by-four matrix, indexed [row][column] from 0. Cells are 64-bit so
// that no step of a run can wrap around: inputs are 32-bit, and the largest
// value a run can build from them stays far inside this range (SolveRun.cpp
// says why).
using MatrixCell = std::int64_t;
using MatrixRow = std::array<MatrixCell, 4>;
using IntMatrix = std::array<MatrixRow, 4>;

inline constexpr int MatrixSize = 4;
