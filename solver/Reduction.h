#pragma once

#include "IntMatrix.h"

// Minimum: each cell becomes its distance above the smallest value of its row.
// Maximum: each cell becomes its distance below the largest value of its row.
// Either way every row then holds a zero and no value is negative.
void ReduceRows(IntMatrix& workMatrix, ObjectiveMode mode);

// Takes from each column its smallest value.
void ReduceColumns(IntMatrix& workMatrix);
