#pragma once

#include "IntMatrix.h"
#include "ObjectiveMode.h"

#include <algorithm>
#include <array>

// The best total over all 24 ways of giving each row its own column, computed
// independently of the solver.
inline MatrixCell BruteForceOptimum(const IntMatrix& cost, ObjectiveMode mode)
{
    std::array<int, 4> columns{0, 1, 2, 3};
    bool first = true;
    MatrixCell best = 0;
    do {
        MatrixCell total = 0;
        for (int row = 0; row < 4; ++row) total += cost[row][columns[row]];
        if (first || (mode == ObjectiveMode::Maximum ? total > best : total < best)) best = total;
        first = false;
    } while (std::next_permutation(columns.begin(), columns.end()));
    return best;
}
