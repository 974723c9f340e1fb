#pragma once

#include "IntMatrix.h"
#include "ObjectiveMode.h"

// Minimum: each cell becomes its distance above the smallest value of its row.
// Maximum: each cell becomes its distance below the largest value of its row.
// Either way every row then holds a zero and no value is negative. Returns
// each row's extreme value (its smallest, or its largest), as it was before.
MatrixRow ReduceRows(IntMatrix& workMatrix, ObjectiveMode mode);

// Takes from each column its smallest value, and returns those values.
MatrixRow ReduceColumns(IntMatrix& workMatrix);
