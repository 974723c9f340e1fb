/*
 * Checks the record that a solver run leaves, first field by field for the sample, then for
 * refused input, then against a run that is shown on a view. RecordRun produces a record from the
 * input lines alone, while RunSolve drives a view and fills a record only if given one.
 * RecordEvents turns a record into the list of events a view would have received, so both kinds of
 * run can be compared as plain lists.
 */
#include "IntegerText.h"
#include "MatrixRows.h"
#include "RecordEvents.h"
#include "RecordingView.h"
#include "RunChecks.h"
#include "RunRecord.h"
#include "SolveRun.h"
#include "Texts.h"
#include "Traces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The sample the window opens with.
const Lines Sample = ReadSourceLines("examples/sample.txt");

TEST(RecordRun, TheSampleInMaximumModeStepByStep)
{
    const RunRecord record = RecordRun(Sample, ObjectiveMode::Maximum);
    EXPECT_EQ(record.inputLines, Sample);
    EXPECT_EQ(record.mode, ObjectiveMode::Maximum);
    ASSERT_EQ(record.outcome, RunOutcome::Solved);
    EXPECT_EQ(Rows(record.costMatrix), Sample);
    EXPECT_EQ(Rows(record.afterRows), (Lines{"5;1;0;2;", "4;3;0;4;", "4;0;0;1;", "5;2;0;5;"}));
    EXPECT_EQ(record.rowValues, (MatrixRow{15, 16, 12, 18}));
    EXPECT_EQ(Rows(record.afterColumns), (Lines{"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}));
    EXPECT_EQ(record.columnValues, (MatrixRow{4, 0, 0, 1}));

    // An ASSERT guards the indexing of both searches below.
    ASSERT_EQ(record.searches.size(), 2U);
    const SearchRecord& failed = record.searches[0];
    EXPECT_EQ(failed.matrix, record.afterColumns);
    EXPECT_FALSE(failed.exhaustive);
    EXPECT_FALSE(failed.success);
    // Rows 0 and 3 have their only zero in column 2, so four zeros in distinct rows and columns do
    // not exist and the zeros tried on the way end up rejected.
    EXPECT_EQ(failed.marks[0][2], SearchMark::Rejected());
    EXPECT_EQ(failed.marks[1][0], SearchMark::Rejected());
    EXPECT_EQ(failed.marks[2][1], SearchMark::Rejected());
    EXPECT_EQ(failed.marks[2][3], SearchMark::Rejected());
    // Row 2 with columns 0 and 2 covers every zero. The uncovered cells are 1, 1, 3, 3, 2 and 4,
    // so the adjustment is by 1: it is subtracted from those six and added to the two cells
    // covered twice, [2][0] and [2][2].
    EXPECT_EQ(failed.cover.rows, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(failed.cover.columns, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_FALSE(failed.minimalCover);
    ASSERT_TRUE(failed.adjustment.has_value());
    EXPECT_EQ(failed.adjustment->smallestUncovered, 1);
    EXPECT_EQ(Rows(failed.adjustment->matrix), (Lines{"1;0;0;0;", "0;2;0;2;", "1;0;1;0;", "1;1;0;3;"}));
    EXPECT_EQ(failed.switchAfter, SwitchReason::None);

    const SearchRecord& found = record.searches[1];
    // The second search must start from the adjusted matrix, not from the one that failed.
    EXPECT_EQ(found.matrix, failed.adjustment->matrix);
    EXPECT_TRUE(found.success);
    EXPECT_FALSE(found.adjustment.has_value());
    EXPECT_EQ(record.Switch(), SwitchReason::None);

    // Job 1 to machine 2 (cost 12), job 2 to machine 1 (14), job 3 to
    // machine 4 (18), job 4 to machine 3 (11).
    const std::vector<AssignedPair> pairs{{1, 0, 12}, {0, 1, 14}, {3, 2, 18}, {2, 3, 11}};
    EXPECT_EQ(record.assignment.pairs, pairs);
    // This agrees with the reduction: 61 from the rows, less 5 from the columns, less 1 for the
    // adjustment with three covering lines on a matrix of four.
    EXPECT_EQ(record.assignment.total, 55);
}

TEST(RecordRun, RefusedInputSaysWhere)
{
    struct RefusedCase {
        std::string name;
        Lines input;
        RunOutcome outcome;
        std::size_t line;
        std::size_t cell;
        std::string cellText;
    };
    // Unlike the parser's own tests, these compare the cell text for TooLarge as well, so it must
    // stay empty there.
    const RefusedCase cases[] = {
        {"invalid cell on the second line", {"1;2;3;4;", "1x;2;"}, RunOutcome::InvalidCell, 1, 0, "1x"},
        {"no final semicolon", {"10;14;15;13"}, RunOutcome::InvalidCell, 0, 3, ""},
        {"a blank after the last semicolon", {"1;2;3;4; "}, RunOutcome::InvalidCell, 0, 4, ""},
        {"an empty line between rows", {"1;2;3;4;", "", "1;2;3;4;"}, RunOutcome::InvalidCell, 1, 0, ""},
        {"a non-breaking space before a value", {"1;\xC2\xA0" "2;"}, RunOutcome::InvalidCell, 0, 1, "\xC2\xA0" "2"},
        {"empty input", {}, RunOutcome::InvalidCell, 0, 0, ""},
        {"a fifth value", {"1;2;3;4;5;"}, RunOutcome::TooLarge, 0, 4, ""},
        {"a fifth line", {"1;", "2;", "3;", "4;", "5;"}, RunOutcome::TooLarge, 4, 0, ""},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // RecordRun reports a refusal through the outcome and does not throw, so the call needs no
        // try block.
        const RunRecord record = RecordRun(c.input, ObjectiveMode::Minimum);
        EXPECT_EQ(record.inputLines, c.input);
        EXPECT_EQ(record.outcome, c.outcome);
        EXPECT_EQ(record.stopLine, c.line);
        EXPECT_EQ(record.stopCell, c.cell);
        EXPECT_EQ(record.invalidCellText, c.cellText);
        EXPECT_TRUE(record.searches.empty());

        // The same input now runs on a view. An invalid cell leaves RunSolve as an exception,
        // whereas a matrix that is too large ends the run normally, so the handler concerns the
        // InvalidCell cases only.
        RecordingView view(c.input, ObjectiveMode::Minimum);
        try {
            RunSolve(view);
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), ConvertErrorMessage(c.cellText));
        }
        // The events shown before the stop are compared in both outcomes; the exception itself is
        // not one of them.
        EXPECT_EQ(view.events, RecordEvents(record));
    }
}

// The record is filled by the run itself: a run on a view that shows
// everything, with a record, leaves the same record as RecordRun.
TEST(RecordRun, IsTheRecordOfTheRunThatTheViewShows)
{
    const Lines input{"5;3;8;9;", "5;9;1;9;", "5;2;3;5;", "2;2;9;3;"};
    RecordingView view(input, ObjectiveMode::Minimum);
    RunRecord record;
    RunSolve(view, &record);
    EXPECT_EQ(view.events, RecordEvents(record));
    // A third run without a view shows that being watched does not change what is recorded.
    const RunRecord silent = RecordRun(input, ObjectiveMode::Minimum);
    EXPECT_EQ(RecordEvents(silent), RecordEvents(record));
    // The first search and one more after each adjustment make three.
    EXPECT_EQ(record.searches.size(), 3U) << "two adjustments";
    EXPECT_EQ(RunFault(record), "");
}

} // namespace
