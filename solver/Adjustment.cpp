#include "Adjustment.h"

#include <bit>

namespace {

int UncoveredZerosInRow(const IntMatrix& workMatrix, const Cover& cover, int row)
{
    int zeros = 0;
    for (int column = 0; column < MatrixSize; ++column) zeros += workMatrix[row][column] == 0 && !cover.Covers(row, column);
    return zeros;
}

int UncoveredZerosInColumn(const IntMatrix& workMatrix, const Cover& cover, int column)
{
    int zeros = 0;
    for (int row = 0; row < MatrixSize; ++row) zeros += workMatrix[row][column] == 0 && !cover.Covers(row, column);
    return zeros;
}

int UncoveredCellsInRow(const Cover& cover, int row)
{
    int cells = 0;
    for (int column = 0; column < MatrixSize; ++column) cells += !cover.Covers(row, column);
    return cells;
}

int UncoveredCellsInColumn(const Cover& cover, int column)
{
    int cells = 0;
    for (int row = 0; row < MatrixSize; ++row) cells += !cover.Covers(row, column);
    return cells;
}

// A set of lines as bits: bit r for row r, bit 4 + c for column c.
Cover CoverOfLineSet(unsigned lines)
{
    Cover cover;
    for (int i = 0; i < MatrixSize; ++i) {
        cover.rows[i] = ((lines >> i) & 1U) != 0;
        cover.columns[i] = ((lines >> (MatrixSize + i)) & 1U) != 0;
    }
    return cover;
}

bool CoversAllZeros(const IntMatrix& workMatrix, const Cover& cover)
{
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (workMatrix[row][column] == 0 && !cover.Covers(row, column)) return false;
        }
    }
    return true;
}

} // namespace

bool Cover::LeavesCellUncovered() const
{
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (!Covers(row, column)) return true;
        }
    }
    return false;
}

Cover CoverZeros(const IntMatrix& workMatrix)
{
    Cover cover;
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (workMatrix[row][column] != 0) continue;
            const int rowZeros = UncoveredZerosInRow(workMatrix, cover, row);
            const int columnZeros = UncoveredZerosInColumn(workMatrix, cover, column);
            if (columnZeros > rowZeros) {
                cover.columns[column] = true;
            } else if (columnZeros < rowZeros) {
                cover.rows[row] = true;
            } else if (columnZeros != 0) {
                // A tie goes to the line with fewer uncovered cells, so that
                // as many cells as possible stay uncovered for the adjustment;
                // when both have as many, the row is covered, as on paper.
                if (UncoveredCellsInColumn(cover, column) >= UncoveredCellsInRow(cover, row)) {
                    cover.rows[row] = true;
                } else {
                    cover.columns[column] = true;
                }
            }
        }
    }
    return cover;
}

Cover CoverZerosMinimally(const IntMatrix& workMatrix)
{
    // All eight lines cover everything, so `best` is always a cover; scanning
    // upwards and replacing only on strictly fewer lines keeps the smallest
    // set of its size.
    unsigned best = 0xFF;
    for (unsigned lines = 0; lines < 0x100; ++lines) {
        if (std::popcount(lines) < std::popcount(best) && CoversAllZeros(workMatrix, CoverOfLineSet(lines))) best = lines;
    }
    return CoverOfLineSet(best);
}

MatrixCell AdjustMatrix(IntMatrix& workMatrix, const Cover& cover)
{
    bool found = false;
    MatrixCell smallest = 0;
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (cover.Covers(row, column)) continue;
            if (!found || workMatrix[row][column] < smallest) smallest = workMatrix[row][column];
            found = true;
        }
    }
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (!cover.Covers(row, column)) {
                workMatrix[row][column] -= smallest;
            } else if (cover.CoversTwice(row, column)) {
                workMatrix[row][column] += smallest;
            }
        }
    }
    return smallest;
}
