#include "AssignmentSearch.h"

namespace {

void FillMarks(IntMatrix& markMatrix, MatrixCell mark)
{
    for (MatrixRow& row : markMatrix) row.fill(mark);
}

// Chooses cell (row, column) and blocks the free cells of its row and column.
void Choose(IntMatrix& markMatrix, int row, int column)
{
    const MatrixCell blocking = row + 1;
    markMatrix[row][column] = MarkAssigned;
    for (MatrixCell& mark : markMatrix[row]) {
        if (mark == MarkFree) mark = blocking;
    }
    for (MatrixRow& markRow : markMatrix) {
        if (markRow[column] == MarkFree) markRow[column] = blocking;
    }
}

// Withdraws the choice of row `row`: its blocking marks disappear from its
// row and column, and the chosen cell becomes MarkRejected.
void Withdraw(IntMatrix& markMatrix, int row)
{
    const MatrixCell blocking = row + 1;
    int column = 0;
    while (markMatrix[row][column] != MarkAssigned) ++column;
    for (MatrixCell& mark : markMatrix[row]) {
        if (mark == blocking) mark = MarkFree;
    }
    for (MatrixRow& markRow : markMatrix) {
        if (markRow[column] == blocking) markRow[column] = MarkFree;
    }
    markMatrix[row][column] = MarkRejected;
}

bool Search(const IntMatrix& workMatrix, IntMatrix& markMatrix, bool exhaustive, SearchStats* stats)
{
    SearchStats counts;
    FillMarks(markMatrix, MarkFree);
    int row = 0;
    bool success = false;
    for (;;) {
        ++counts.rowScans;
        int column = 0;
        while (column < MatrixSize && !(workMatrix[row][column] == 0 && markMatrix[row][column] == MarkFree)) {
            ++column;
        }
        if (column < MatrixSize) {
            Choose(markMatrix, row, column);
            if (row == MatrixSize - 1) {
                success = true;
                break;
            }
            ++row;
            continue;
        }
        if (row == 0) break;
        ++counts.withdrawals;
        Withdraw(markMatrix, row - 1);
        if (exhaustive) {
            for (int below = row; below < MatrixSize; ++below) {
                for (MatrixCell& mark : markMatrix[below]) {
                    if (mark == MarkRejected) mark = MarkFree;
                }
            }
        }
        --row;
    }
    if (stats != nullptr) *stats = counts;
    return success;
}

} // namespace

bool SearchAssignment(const IntMatrix& workMatrix, IntMatrix& markMatrix, SearchStats* stats)
{
    return Search(workMatrix, markMatrix, false, stats);
}

bool SearchAllAssignments(const IntMatrix& workMatrix, IntMatrix& markMatrix, SearchStats* stats)
{
    return Search(workMatrix, markMatrix, true, stats);
}
