#include "SolveRun.h"

#include "Adjustment.h"
#include "AssignmentSearch.h"
#include "IntMatrix.h"
#include "IntegerText.h"
#include "MatrixText.h"
#include "ObjectiveMode.h"
#include "Reduction.h"
#include "Report.h"
#include "RunRecord.h"
#include "Texts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Why every run ends, and how many messages it can show.
//
// A run shows its mode message, and then one of:
// - the message for input beyond four by four, and nothing more;
// - nothing more, when a cell is not an integer (the error leaves the run);
// - the messages of its cycles, described below.
//
// Greedy cycles. The greedy search can miss an assignment that exists, and
// the greedy cover can draw more lines than needed, even every line; then the
// plain cycle may repeat a matrix, or find nothing to adjust by, forever. So a
// run switches to the exhaustive search and the minimal cover when the cover
// leaves no cell uncovered, when an adjustment gives back a matrix that a
// greedy search already failed on, and at the latest once GreedySearchCap
// greedy searches have failed. Each failed greedy search shows
// FailedSearchMessage, then either the switch message or the adjustment's
// message (after which the run may also switch). So the greedy cycles show at
// most 2 * GreedySearchCap messages plus one switch message. Runs that never
// stall see only the greedy steps.
//
// Exact cycles. Each failed exhaustive search shows FailedSearchMessage and
// the adjustment's message. At most MaxExactAdjustments (9) of them fail:
//
// 1. No cell is ever negative. The row and column steps leave every cell at 0
//    or more (cells are 64-bit, so no difference wraps). Every cover covers
//    every zero, so the smallest uncovered value m is at least 1, and only
//    uncovered cells lose m. The cell that held m becomes a zero, so the
//    matrix always holds a zero: the largest number v of zeros with no two in
//    one row or column (a maximum matching of the zeros) is at least 1.
//    Nor can a cell overflow: an adjustment at most doubles the largest
//    value, and from below 2^32 after at most 16 + 9 adjustments it stays
//    below 2^57.
// 2. The exhaustive search fails exactly when v < 4, and the minimal cover
//    then has v lines. Fix a maximum matching M and call a column reachable
//    when an alternating path leads to it from a row without a zero of M
//    (row to column over any zero, column to row over the zero of M in that
//    column). A minimum cover holds exactly one line of each zero of M and no
//    other line, so it holds every reachable column: the path's first row is
//    not covered, so the column of its zero is; then the row of M's zero in
//    that column is not, and so on. The reachable columns with the rows not
//    reachable form a minimum cover, so it is the one with the fewest columns,
//    and that is the one CoverZerosMinimally takes: columns are the high
//    bits of its line set, fewer columns (a subset) give a smaller number,
//    and the same columns force the same rows.
// 3. With that cover, the uncovered cells are (reachable row, unreachable
//    column) and hold at least 1; the cells that gain m are (unreachable row,
//    reachable column), which no alternating path uses; M's zeros lie under
//    one line each and stay zeros. So after the adjustment M is still a
//    matching of zeros (v never falls), every reachable column stays
//    reachable, and the new zero in an unreachable column makes one more
//    column reachable. When that column holds no zero of M, an augmenting
//    path exists and v grows. Otherwise v stays and the reachable columns,
//    all of which hold a zero of M while M is maximum, grow by one: that can
//    happen at most v times, so every v + 1 exact adjustments raise v.
// 4. From v >= 1 to v = 4 that is at most (1 + 1) + (2 + 1) + (3 + 1) = 9
//    adjustments, and some matrices with a single zero need all 9 (the test
//    CoverZerosMinimally.ExactCyclesFinishWithinTheDerivedBound shows one).
//
// So a run shows at most 1 + 2 * 16 + 1 + 2 * 9 = 52 messages. Whole runs stay
// well below: over every matrix of values 0 to 2 in both modes and millions
// of random ones, at most 4 exhaustive searches failed and at most 42
// messages were shown.

namespace {

void AddMatrixLines(SolveView& view, OutputPane pane, const IntMatrix& matrix)
{
    for (const MatrixRow& row : matrix) view.AddPaneLine(pane, FormatMatrixRow(row));
}

std::vector<std::string> ReadAllLines(SolveView& view)
{
    std::vector<std::string> lines;
    const std::size_t count = view.InputLineCount();
    lines.reserve(count);
    for (std::size_t index = 0; index < count; ++index) lines.emplace_back(view.InputLine(index));
    return lines;
}

} // namespace

RunRecord ComputeRun(std::size_t lineCount, const std::function<std::string_view(std::size_t)>& line,
                     ObjectiveMode mode)
{
    RunRecord record;
    record.mode = mode;
    const ParsedMatrix parsed = ParseMatrixLines(lineCount, line);
    if (parsed.status != ParseStatus::Filled) {
        record.outcome = parsed.status == ParseStatus::InvalidCell ? RunOutcome::InvalidCell : RunOutcome::TooLarge;
        record.stopLine = parsed.line;
        record.stopCell = parsed.cell;
        record.invalidCellText = parsed.cellText;
        return record;
    }

    record.costMatrix = parsed.matrix;
    IntMatrix workMatrix = parsed.matrix;
    record.rowValues = ReduceRows(workMatrix, mode);
    record.afterRows = workMatrix;
    record.columnValues = ReduceColumns(workMatrix);
    record.afterColumns = workMatrix;

    // The cycles; why they end is written at the top of this file.
    bool exhaustive = false;
    int exhaustiveFailures = 0;
    std::vector<IntMatrix> greedyFailures; // every matrix a greedy search failed on
    for (;;) {
        SearchRecord& step = record.searches.emplace_back();
        const SearchResult search = exhaustive ? SearchAllAssignments(workMatrix) : SearchAssignment(workMatrix);
        step.matrix = workMatrix;
        step.exhaustive = exhaustive;
        step.success = search.success;
        step.marks = search.marks;
        step.moves = search.moves;
        if (search.success) break;

        step.cover = exhaustive ? CoverZerosMinimally(workMatrix) : CoverZeros(workMatrix);
        step.minimalCover = exhaustive;
        if (exhaustive) {
            if (++exhaustiveFailures > MaxExactAdjustments) throw RunawayRun();
            const MatrixCell smallest = AdjustMatrix(workMatrix, step.cover);
            step.adjustment = AdjustmentRecord{smallest, workMatrix};
            continue;
        }

        greedyFailures.push_back(workMatrix);
        if (!step.cover.LeavesCellUncovered()) {
            step.switchAfter = SwitchReason::FullCover; // and search the same matrix again
            exhaustive = true;
            continue;
        }
        const MatrixCell smallest = AdjustMatrix(workMatrix, step.cover);
        step.adjustment = AdjustmentRecord{smallest, workMatrix};
        if (std::find(greedyFailures.begin(), greedyFailures.end(), workMatrix) != greedyFailures.end()) {
            step.switchAfter = SwitchReason::RepeatedMatrix;
        } else if (greedyFailures.size() >= GreedySearchCap) {
            step.switchAfter = SwitchReason::SearchCap;
        }
        exhaustive = step.switchAfter != SwitchReason::None;
    }

    record.assignment = ReportAssignment(record.searches.back().marks, record.costMatrix);
    return record;
}

void ShowRun(const RunRecord& record, SolveView& view)
{
    view.ShowModalMessage(record.mode == ObjectiveMode::Maximum ? MaximumMessage : MinimumMessage);
    for (OutputPane pane : {OutputPane::Memo2, OutputPane::Memo3, OutputPane::Memo4, OutputPane::Memo5}) {
        view.ClearPane(pane);
    }
    switch (record.outcome) {
    case RunOutcome::InvalidCell: throw EConvertError(record.invalidCellText);
    case RunOutcome::TooLarge: view.ShowModalMessage(TooLargeMessage); return;
    case RunOutcome::Solved: break;
    }

    AddMatrixLines(view, OutputPane::Memo2, record.afterRows);
    for (const SearchRecord& search : record.searches) {
        AddMatrixLines(view, OutputPane::Memo3, search.matrix);
        if (search.success) break;
        view.ShowModalMessage(FailedSearchMessage);
        if (search.adjustment) {
            view.ShowModalMessage(SmallestUncoveredMessage(search.adjustment->smallestUncovered));
            AddMatrixLines(view, OutputPane::Memo6, search.adjustment->matrix);
        }
        if (search.switchAfter != SwitchReason::None) view.ShowModalMessage(NoProgressMessage);
    }
    for (const AssignedPair& pair : record.assignment.pairs) {
        view.AddPaneLine(OutputPane::Memo5, PairLine(pair.column + 1, pair.row + 1));
    }
    view.AddPaneLine(OutputPane::Memo5, SummaryLine(record.assignment.pairs.size(), record.assignment.total));
    AddMatrixLines(view, OutputPane::Memo4, MarkNumbers(record.searches.back().marks));
}

void RunSolve(SolveView& view, RunRecord* record)
{
    // The run reads no input after it starts: its messages are modal, and the
    // window takes no input while one is up. So it is computed whole, then shown.
    const ObjectiveMode mode = view.MaximumChecked() ? ObjectiveMode::Maximum : ObjectiveMode::Minimum;
    RunRecord run = ComputeRun(view.InputLineCount(), [&view](std::size_t index) { return view.InputLine(index); }, mode);
    if (record == nullptr) {
        ShowRun(run, view);
        return;
    }
    *record = std::move(run);
    record->inputLines = ReadAllLines(view);
    ShowRun(*record, view);
}
