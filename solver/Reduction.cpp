/*
 * Reduces the work matrix in place, rows first; the column step needs no mode because the row step
 * has already turned Maximum into distances to minimize.
 */
#include "Reduction.h"

MatrixRow ReduceRows(IntMatrix& workMatrix, ObjectiveMode mode)
{
    MatrixRow extremes{};
    for (int index = 0; index < MatrixSize; ++index) {
        MatrixRow& row = workMatrix[index];
        MatrixCell extreme = row[0];
        for (MatrixCell value : row) {
            if (mode == ObjectiveMode::Maximum ? value > extreme : value < extreme) extreme = value;
        }
        for (MatrixCell& value : row) {
            // For Maximum, 3 7 5 1 becomes 4 0 2 6: the largest value turns into the zero.
            value = mode == ObjectiveMode::Maximum ? extreme - value : value - extreme;
        }
        extremes[index] = extreme;
    }
    return extremes;
}

MatrixRow ReduceColumns(IntMatrix& workMatrix)
{
    MatrixRow smallest{};
    for (int column = 0; column < MatrixSize; ++column) {
        smallest[column] = workMatrix[0][column];
        for (const MatrixRow& row : workMatrix) {
            if (row[column] < smallest[column]) smallest[column] = row[column];
        }
        // Subtract only after the whole column is scanned, or reduced and unreduced cells would be
        // compared.
        for (MatrixRow& row : workMatrix) row[column] -= smallest[column];
    }
    return smallest;
}
