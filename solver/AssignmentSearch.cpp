/*
 * Finds one zero per row, no two in a column, by backtracking over a grid of marks. One loop walks
 * down the rows, choosing a zero or undoing the previous row's choice, and logs each move beside
 * the marks. Both public searches share that loop and differ only in whether old rejections are
 * lifted.
 */
#include "AssignmentSearch.h"

namespace {

// Chooses cell (row, column) and blocks the free cells of its row and column.
void Choose(SearchMarks& marks, int row, int column)
{
    marks[row][column] = SearchMark::Assigned();
    for (SearchMark& mark : marks[row]) {
        // Only free cells are taken, so a block keeps its first owner and a rejection survives.
        if (mark == SearchMark()) mark = SearchMark::BlockedBy(row);
    }
    for (auto& markRow : marks) {
        if (markRow[column] == SearchMark()) markRow[column] = SearchMark::BlockedBy(row);
    }
}

// Withdraws the choice of row `row`: its blocks disappear from its row and
// column, and the chosen cell becomes Rejected. Gives the cell's column.
int Withdraw(SearchMarks& marks, int row)
{
    // The row must hold an assigned cell, since the scan has no bound.
    int column = 0;
    while (marks[row][column] != SearchMark::Assigned()) ++column;
    for (SearchMark& mark : marks[row]) {
        if (mark == SearchMark::BlockedBy(row)) mark = SearchMark();
    }
    for (auto& markRow : marks) {
        if (markRow[column] == SearchMark::BlockedBy(row)) markRow[column] = SearchMark();
    }
    marks[row][column] = SearchMark::Rejected();
    return column;
}

SearchResult Search(const IntMatrix& workMatrix, bool exhaustive)
{
    SearchResult result;
    SearchMarks& marks = result.marks;
    int row = 0;
    // Here each row above `row` holds one assigned cell, and the others hold none. If rows 0 and 1
    // have their only zero in column 0, the moves are Choose, Withdraw, GiveUp.
    for (;;) {
        int column = 0;
        while (column < MatrixSize && !(workMatrix[row][column] == 0 && marks[row][column] == SearchMark())) {
            ++column;
        }
        if (column < MatrixSize) {
            Choose(marks, row, column);
            result.moves.push_back({SearchMove::Kind::Choose, row, column});
            if (row == MatrixSize - 1) {
                result.success = true;
                return result;
            }
            ++row;
            continue;
        }
        if (row == 0) {
            result.moves.push_back({SearchMove::Kind::GiveUp, 0, 0});
            return result;
        }
        result.moves.push_back({SearchMove::Kind::Withdraw, row - 1, Withdraw(marks, row - 1)});
        if (exhaustive) {
            // Starts below the withdrawn row, whose own rejection must stay or the same zero would
            // be chosen again.
            for (int below = row; below < MatrixSize; ++below) {
                for (SearchMark& mark : marks[below]) {
                    if (mark == SearchMark::Rejected()) mark = SearchMark();
                }
            }
        }
        --row;
    }
}

} // namespace

IntMatrix MarkNumbers(const SearchMarks& marks)
{
    IntMatrix numbers{};
    for (int row = 0; row < MatrixSize; ++row) {
        for (int column = 0; column < MatrixSize; ++column) numbers[row][column] = marks[row][column].Number();
    }
    return numbers;
}

// Rejections stay here, so each cell is withdrawn at most once.
SearchResult SearchAssignment(const IntMatrix& workMatrix) { return Search(workMatrix, false); }

SearchResult SearchAllAssignments(const IntMatrix& workMatrix) { return Search(workMatrix, true); }
