#include "Adjustment.h"

#include "IntegerText.h"
#include "MatrixText.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

constexpr std::string_view SmallestMessage = "en küçük eleman= ";

void CoverCell(MatrixCell& mark)
{
    mark = (mark == CoveredOnce || mark == CoveredTwice) ? CoveredTwice : CoveredOnce;
}

void CoverRow(IntMatrix& markMatrix, int row)
{
    for (MatrixCell& mark : markMatrix[row]) CoverCell(mark);
}

void CoverColumn(IntMatrix& markMatrix, int column)
{
    for (MatrixRow& markRow : markMatrix) CoverCell(markRow[column]);
}

// A set of covering lines: bit r for row r, bit 4 + c for column c.
using LineSet = unsigned;

bool RowInSet(LineSet lines, int row) { return (lines >> row) & 1U; }
bool ColumnInSet(LineSet lines, int column) { return (lines >> (4 + column)) & 1U; }

bool CoversAllZeros(const IntMatrix& workMatrix, LineSet lines)
{
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (workMatrix[row][column] == 0 && !RowInSet(lines, row) && !ColumnInSet(lines, column)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void CoverZeros(const IntMatrix& workMatrix, IntMatrix& markMatrix)
{
    for (MatrixRow& row : markMatrix) row.fill(MarkFree);
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (workMatrix[row][column] != 0) continue;
            int rowZeros = 0;
            int columnZeros = 0;
            for (int i = 0; i < MatrixSize; ++i) {
                rowZeros += workMatrix[row][i] == 0 && markMatrix[row][i] == MarkFree;
                columnZeros += workMatrix[i][column] == 0 && markMatrix[i][column] == MarkFree;
            }
            if (columnZeros > rowZeros) {
                CoverColumn(markMatrix, column);
            } else if (columnZeros < rowZeros) {
                CoverRow(markMatrix, row);
            } else if (columnZeros != 0) {
                // A tie goes to the line with fewer uncovered cells, so that
                // as many cells as possible stay uncovered for the adjustment;
                // when both have as many, the row is covered, as on paper.
                int rowFree = 0;
                int columnFree = 0;
                for (int i = 0; i < MatrixSize; ++i) {
                    rowFree += markMatrix[row][i] == MarkFree;
                    columnFree += markMatrix[i][column] == MarkFree;
                }
                if (columnFree >= rowFree) {
                    CoverRow(markMatrix, row);
                } else {
                    CoverColumn(markMatrix, column);
                }
            }
        }
    }
}

void CoverZerosMinimally(const IntMatrix& workMatrix, IntMatrix& markMatrix)
{
    LineSet best = 0xFF;
    for (LineSet lines = 0; lines < 0x100; ++lines) {
        if (std::popcount(lines) < std::popcount(best) && CoversAllZeros(workMatrix, lines)) best = lines;
    }
    // 0xFF covers everything, so `best` is always a cover; scanning upwards and
    // replacing only on strictly fewer lines keeps the smallest set of its size.
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            markMatrix[row][column] = MatrixCell{RowInSet(best, row)} + MatrixCell{ColumnInSet(best, column)};
        }
    }
}

bool HasUncoveredCell(const IntMatrix& markMatrix)
{
    for (const MatrixRow& row : markMatrix) {
        for (MatrixCell mark : row) {
            if (mark == MarkFree) return true;
        }
    }
    return false;
}

void AdjustMatrix(IntMatrix& workMatrix, const IntMatrix& markMatrix, SolveView& view)
{
    bool found = false;
    MatrixCell smallest = 0;
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (markMatrix[row][column] != MarkFree) continue;
            if (!found || workMatrix[row][column] < smallest) smallest = workMatrix[row][column];
            found = true;
        }
    }
    // Built on the stack: a run adjusts one and a half times on average, and
    // the text is too long for a string's inline buffer.
    char message[SmallestMessage.size() + 20];
    char* end = std::copy(SmallestMessage.begin(), SmallestMessage.end(), message);
    end = WriteIntText(end, smallest);
    view.ShowModalMessage(std::string_view(message, static_cast<std::size_t>(end - message)));
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) {
            if (markMatrix[row][column] == MarkFree) {
                workMatrix[row][column] -= smallest;
            } else if (markMatrix[row][column] == CoveredTwice) {
                workMatrix[row][column] += smallest;
            }
        }
    }
    AddMatrixLines(view, OutputPane::Memo6, workMatrix);
}
