#pragma once

#include "ObjectiveMode.h"
#include "SolveView.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>

struct RunRecord;

// After this many failed greedy searches a run stops trusting the greedy
// search and cover, and goes on with the exhaustive ones.
inline constexpr int GreedySearchCap = 16;

// After the switch, at most this many exhaustive searches fail before one
// succeeds (the argument is in SolveRun.cpp, next to RunSolve).
inline constexpr int MaxExactAdjustments = 9;

// A run whose exhaustive searches failed more often than the argument in
// SolveRun.cpp allows: a fault of the solver, never of the input.
struct RunawayRun : std::logic_error {
    RunawayRun() : std::logic_error("a solve run failed more exhaustive searches than any run can") {}
};

// Computes a whole run on the input lines (count, and the line at an index)
// and the mode, and shows nothing: the row and column steps, then search and
// adjustment cycles until a search succeeds, and the report, or where the
// input was refused. Every run ends (SolveRun.cpp says why), and reads no
// line past the fifth. The record's inputLines stay empty.
RunRecord ComputeRun(std::size_t lineCount, const std::function<std::string_view(std::size_t)>& line,
                     ObjectiveMode mode);

// Shows a computed run on the view, in the order the window shows it: the
// mode message, the emptied panes Memo2 to Memo5, and then the matrices, the
// messages of each cycle and the report (RunRecord.h lists them). A run on
// input with a cell that is not an integer ends after the emptied panes with
// the conversion error, EConvertError. This is the only code of the solver
// that writes to a view.
void ShowRun(const RunRecord& record, SolveView& view);

// One solve run on the view: reads the mode and the input lines from it,
// computes the run and shows it. Every run that ends normally reports the
// optimal assignment. The only error that leaves it is EConvertError, for the
// first input cell that is not an integer text.
//
// With a record, the run also leaves its record there, the input lines
// included, whether it ends normally or with the conversion error.
void RunSolve(SolveView& view, RunRecord* record = nullptr);
