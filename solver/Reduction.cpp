#include "Reduction.h"

void ReduceRows(IntMatrix& workMatrix, ObjectiveMode mode)
{
    for (MatrixRow& row : workMatrix) {
        MatrixCell extreme = row[0];
        for (MatrixCell value : row) {
            if (mode == ObjectiveMode::Maximum ? value > extreme : value < extreme) extreme = value;
        }
        for (MatrixCell& value : row) {
            value = mode == ObjectiveMode::Maximum ? extreme - value : value - extreme;
        }
    }
}

void ReduceColumns(IntMatrix& workMatrix)
{
    for (int column = 0; column < MatrixSize; ++column) {
        MatrixCell smallest = workMatrix[0][column];
        for (const MatrixRow& row : workMatrix) {
            if (row[column] < smallest) smallest = row[column];
        }
        for (MatrixRow& row : workMatrix) row[column] -= smallest;
    }
}
