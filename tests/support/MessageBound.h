#pragma once

#include "SolveRun.h"

// How many modal messages one solve run can show: the mode message, two for
// each failed greedy search, one for the switch to the exhaustive search, and
// two for each failed exhaustive search. Why the counts are bounded is
// written next to RunSolve (solver/SolveRun.cpp).
inline constexpr int MaxRunMessages = 1 + 2 * GreedySearchCap + 1 + 2 * MaxExactAdjustments;
