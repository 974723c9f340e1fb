#pragma once

#include "Adjustment.h"
#include "AssignmentSearch.h"
#include "IntMatrix.h"
#include "ObjectiveMode.h"
#include "Report.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A solve run as data: everything a run computes, step by step (ComputeRun in
// SolveRun.h). ShowRun shows a record on a view, which is how the window and
// the console tool show a run; the trace, the worked solutions and the
// exercises read the same record, and nothing downstream runs a step again.

enum class RunOutcome {
    Solved,      // the run reported an assignment
    InvalidCell, // a cell text is not an integer: the conversion error ended the run
    TooLarge,    // a valid cell lies beyond four by four: the run refused the input
};

// Why a run gave up the greedy search and cover for the exhaustive search and
// the minimal cover. A run switches at most once, and never back.
enum class SwitchReason {
    None,
    FullCover,      // the greedy cover left no cell uncovered: nothing to adjust by
    RepeatedMatrix, // the adjusted matrix is one that a greedy search already failed on
    SearchCap,      // GreedySearchCap greedy searches have failed (SolveRun.h)
};

struct AdjustmentRecord {
    MatrixCell smallestUncovered = 0; // taken from every uncovered cell, added where lines cross
    IntMatrix matrix{};               // the work matrix after the adjustment
};

// One search, and for a failed one, the cover and adjustment that followed it.
struct SearchRecord {
    IntMatrix matrix{};      // the work matrix searched
    bool exhaustive = false; // SearchAllAssignments, after the switch; else SearchAssignment
    bool success = false;
    // The search's marks: on success the chosen zeros (Assigned) and the cells
    // their rows and columns block (Blocked); on failure the zeros it rejected
    // (Rejected), every other cell Free.
    SearchMarks marks{};
    // How the search got there, move by move.
    std::vector<SearchMove> moves;

    // Failed searches only (left empty after a successful one):
    Cover cover;               // the lines drawn over the zeros of `matrix`
    bool minimalCover = false; // CoverZerosMinimally (after the switch); else the greedy CoverZeros
    // Absent when the cover left no cell uncovered: the run then switched
    // (FullCover) and searched the same matrix again, exhaustively.
    std::optional<AdjustmentRecord> adjustment;
    // The run switched to the exhaustive search right after this search (and
    // its adjustment, if any); None for every other search.
    SwitchReason switchAfter = SwitchReason::None;
};

struct RunRecord {
    // The input lines as the view served them, and the mode the run read.
    std::vector<std::string> inputLines;
    ObjectiveMode mode = ObjectiveMode::Minimum;

    RunOutcome outcome = RunOutcome::Solved;
    // InvalidCell and TooLarge: where the parse stopped, as indices from 0:
    // the input line, and the cell within that line (the text before its
    // cell-th ";"). InvalidCell also gives the cell text exactly as it stood.
    std::size_t stopLine = 0;
    std::size_t stopCell = 0;
    std::string invalidCellText;

    // Everything below is filled for Solved runs only.

    IntMatrix costMatrix{}; // as read; cells the input does not fill are 0

    IntMatrix afterRows{};
    // The value of each row that the row step used: Minimum, the row's
    // smallest value, taken from each of its cells; Maximum, its largest
    // value, from which each cell was taken.
    MatrixRow rowValues{};

    IntMatrix afterColumns{};   // the matrix of the first search
    MatrixRow columnValues{};   // the smallest value of each column, taken from each of its cells

    // Every search in order; the last one succeeded, all others failed.
    std::vector<SearchRecord> searches;

    // The report: pairs column by column (job column + 1 to machine row + 1)
    // with their costs from costMatrix, and the exact total.
    Assignment assignment;

    // Why the run switched to the exhaustive search; None when it never did.
    SwitchReason Switch() const;
};

// Runs the solver on the lines and mode, showing nothing, and returns its
// record, the lines included.
RunRecord RecordRun(std::vector<std::string> lines, ObjectiveMode mode);
