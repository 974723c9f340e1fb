/*
 * Turns a search's marks into pairs and a total, priced from the cost matrix, not the reduced one.
 */
#include "Report.h"

Assignment ReportAssignment(const SearchMarks& marks, const IntMatrix& costMatrix)
{
    Assignment assignment;
    for (int column = 0; column < MatrixSize; ++column) {
        for (int row = 0; row < MatrixSize; ++row) {
            // Marks without an Assigned cell give no pairs and total 0.
            if (marks[row][column] != SearchMark::Assigned()) continue;
            assignment.pairs.push_back({row, column, costMatrix[row][column]});
            assignment.total += costMatrix[row][column];
        }
    }
    return assignment;
}
