#pragma once

#include "SolveView.h"

// After this many failed searches a run stops trusting the greedy search and
// cover, and goes on with the exhaustive ones (see RunSolve).
inline constexpr int GreedySearchCap = 16;

// One solve run on the view: the mode message, the emptied panes, the input
// read, the row and column steps, then search and adjustment cycles until a
// search succeeds, and the report. Every run that ends normally reports the
// optimal assignment. The only error that leaves it is EConvertError, for the
// first input cell that is not an integer text.
void RunSolve(SolveView& view);
