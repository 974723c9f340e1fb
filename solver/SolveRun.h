#pragma once

#include "SolveView.h"

struct RunRecord;

// After this many failed greedy searches a run stops trusting the greedy
// search and cover, and goes on with the exhaustive ones.
inline constexpr int GreedySearchCap = 16;

// After the switch, at most this many exhaustive searches fail before one
// succeeds (the argument is in SolveRun.cpp, next to RunSolve).
inline constexpr int MaxExactAdjustments = 9;

// One solve run on the view: the mode message, the emptied panes, the input
// read, the row and column steps, then search and adjustment cycles until a
// search succeeds, and the report. Every run that ends normally reports the
// optimal assignment, and every run ends (SolveRun.cpp says why). The only
// error that leaves it is EConvertError, for the first input cell that is not
// an integer text. This is the only code of the solver that reaches the view.
//
// With a record, the run also fills it as it goes (RunRecord.h); the record
// must be fresh (default-constructed).
void RunSolve(SolveView& view, RunRecord* record = nullptr);
