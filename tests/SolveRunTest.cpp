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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The sample the window opens with.
const Lines Sample = ReadSourceLines("examples/sample.txt");

// The report's lines for (job, machine) pairs and the total.
Lines Pairs(const std::vector<std::pair<int, int>>& pairs, MatrixCell total)
{
    Lines lines;
    for (auto [job, machine] : pairs) lines.push_back(PairLine(job, machine));
    lines.push_back(SummaryLine(pairs.size(), total));
    return lines;
}

const std::string Minimum(MinimumMessage);
const std::string Maximum(MaximumMessage);
const std::string Failed(FailedSearchMessage);
const std::string NoProgress(NoProgressMessage);
std::string Smallest(MatrixCell value) { return SmallestUncoveredMessage(value); }

const std::vector<std::pair<int, int>> Diagonal{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
const Lines DiagonalMarks{"-2;1;1;1;", "1;-2;2;2;", "1;2;-2;3;", "1;2;3;-2;"};

struct RunCase {
    std::string name;
    Lines input;
    ObjectiveMode mode;
    Lines messages;
    Lines memo2, memo3, memo4, memo5, memo6;
};

void ExpectRun(RecordingView& view, const RunCase& c)
{
    EXPECT_EQ(view.messages, c.messages);
    EXPECT_EQ(view.Pane(OutputPane::Memo2), c.memo2);
    EXPECT_EQ(view.Pane(OutputPane::Memo3), c.memo3);
    EXPECT_EQ(view.Pane(OutputPane::Memo4), c.memo4);
    EXPECT_EQ(view.Pane(OutputPane::Memo5), c.memo5);
    EXPECT_EQ(view.Pane(OutputPane::Memo6), c.memo6);
}

// What a run on the sample shows, as the console tool's expected trace has it
// (the trace's messages and the lines it adds to each pane).
RunCase SampleCase(ObjectiveMode mode, const std::string& trace)
{
    RunCase c{trace, Sample, mode, {}, {}, {}, {}, {}, {}};
    Lines* panes[] = {&c.memo2, &c.memo3, &c.memo4, &c.memo5, &c.memo6};
    for (const std::string& line : ReadSourceLines(trace)) {
        if (line.starts_with("message\t")) c.messages.push_back(line.substr(8));
        // "add\tMemoN\ttext"
        if (line.starts_with("add\tMemo")) panes[line[8] - '2']->push_back(line.substr(10));
    }
    return c;
}

const RunCase SampleMinimum = SampleCase(ObjectiveMode::Minimum, "tests/cli/expected/sample-min.trace");
const RunCase SampleMaximum = SampleCase(ObjectiveMode::Maximum, "tests/cli/expected/sample-max.trace");

TEST(RunSolve, WorkedCases)
{
    const RunCase cases[] = {
        {"two adjustments", {"5;3;8;9;", "5;9;1;9;", "5;2;3;5;", "2;2;9;3;"}, ObjectiveMode::Minimum,
         {Minimum, Failed, Smallest(1), Failed, Smallest(1)},
         {"2;0;5;6;", "4;8;0;8;", "3;0;1;3;", "0;0;7;1;"},
         {"2;0;5;5;", "4;8;0;7;", "3;0;1;2;", "0;0;7;0;", "1;0;4;4;", "4;9;0;7;", "2;0;0;1;", "0;1;7;0;",
          "0;0;4;3;", "3;9;0;6;", "1;0;0;0;", "0;2;8;0;"},
         {"-2;1;1;1;", "1;2;-2;2;", "1;-2;2;3;", "1;3;2;-2;"},
         Pairs({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, 11),
         {"1;0;4;4;", "4;9;0;7;", "2;0;0;1;", "0;1;7;0;", "0;0;4;3;", "3;9;0;6;", "1;0;0;0;", "0;2;8;0;"}},
        {"a single input line", {"1;2;3;4;"}, ObjectiveMode::Minimum, {Minimum},
         {"0;1;2;3;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"0;1;2;3;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         DiagonalMarks, Pairs(Diagonal, 1), {}},
        {"search withdraws its first choice", {"9;4;8;5;", "8;2;5;4;", "2;7;5;4;", "8;6;3;4;"}, ObjectiveMode::Minimum,
         {Minimum},
         {"5;0;4;1;", "6;0;3;2;", "0;5;3;2;", "5;3;0;1;"},
         {"5;0;4;0;", "6;0;3;1;", "0;5;3;1;", "5;3;0;0;"},
         {"1;-1;1;-2;", "2;-2;2;1;", "-2;2;3;1;", "3;2;-2;1;"},
         Pairs({{1, 3}, {2, 2}, {3, 4}, {4, 1}}, 12), {}},
        {"negated sample, maximum", {"-10;-14;-15;-13;", "-12;-13;-16;-12;", "-8;-12;-12;-11;", "-13;-16;-18;-13;"},
         ObjectiveMode::Maximum, {Maximum},
         {"0;4;5;3;", "0;1;4;0;", "0;4;4;3;", "0;3;5;0;"},
         {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"},
         DiagonalMarks, Pairs(Diagonal, -48), {}},
        {"adjustment, tie covers the row", {"1;8;8;7;", "5;3;7;6;", "7;6;2;6;", "1;6;6;7;"}, ObjectiveMode::Minimum,
         {Minimum, Failed, Smallest(3)},
         {"0;7;7;6;", "2;0;4;3;", "5;4;0;4;", "0;5;5;6;"},
         {"0;7;7;3;", "2;0;4;0;", "5;4;0;1;", "0;5;5;3;", "0;4;4;0;", "5;0;4;0;", "8;4;0;1;", "0;2;2;0;"},
         DiagonalMarks, Pairs(Diagonal, 13), {"0;4;4;0;", "5;0;4;0;", "8;4;0;1;", "0;2;2;0;"}},
        {"adjustment, tie covers the column", {"3;4;2;1;", "7;8;2;4;", "1;6;9;3;", "2;6;8;3;"},
         ObjectiveMode::Minimum, {Minimum, Failed, Smallest(1)},
         {"2;3;1;0;", "5;6;0;2;", "0;5;8;2;", "0;4;6;1;"},
         {"2;0;1;0;", "5;3;0;2;", "0;2;8;2;", "0;1;6;1;", "3;0;2;0;", "5;2;0;1;", "0;1;8;1;", "0;0;6;0;"},
         {"1;-2;1;1;", "2;1;-2;2;", "-2;1;2;3;", "3;1;2;-2;"},
         Pairs({{1, 3}, {2, 1}, {3, 2}, {4, 4}}, 10), {"3;0;2;0;", "5;2;0;1;", "0;1;8;1;", "0;0;6;0;"}},
        // Exact arithmetic: the four largest 32-bit values total 8589934588,
        // which neither 32 bits nor their unsigned reading can hold.
        {"total beyond 32 bits", Lines(4, "2147483647;2147483647;2147483647;2147483647;"), ObjectiveMode::Maximum,
         {Maximum},
         {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         DiagonalMarks, Pairs(Diagonal, 8589934588LL), {}},
        {"too many values in a line", {"1;2;3;4;", "1;2;3;4;5;"}, ObjectiveMode::Minimum,
         {Minimum, std::string(TooLargeMessage)}, {}, {}, {}, {}, {}},
        {"too many lines", {"1;", "2;", "3;", "4;", "5;"}, ObjectiveMode::Maximum,
         {Maximum, std::string(TooLargeMessage)}, {}, {}, {}, {}, {}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView view(c.input, c.mode);
        RunSolve(view);
        ExpectRun(view, c);
    }
}

// The console tool's expected traces are the one written-out copy of what the
// sample and an invalid cell show; the solver must show exactly that.
TEST(RunSolve, ShowsWhatTheExpectedTracesShow)
{
    struct TraceCase {
        std::string input;
        ObjectiveMode mode;
        std::string trace;
    };
    const TraceCase cases[] = {
        {"examples/sample.txt", ObjectiveMode::Minimum, "tests/cli/expected/sample-min.trace"},
        {"examples/sample.txt", ObjectiveMode::Maximum, "tests/cli/expected/sample-max.trace"},
        {"tests/cli/inputs/invalid-cell.txt", ObjectiveMode::Minimum, "tests/cli/expected/invalid-cell.trace"},
    };
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.trace);
        const Lines expected = ReadSourceLines(c.trace);
        ASSERT_FALSE(expected.empty()) << "cannot read " << c.trace;
        RecordingView view(ReadSourceLines(c.input), c.mode);
        try {
            RunSolve(view);
        } catch (const EConvertError& error) {
            view.events.push_back("error\t" + error.Message());
        }
        EXPECT_EQ(view.events, expected);
    }
}

TEST(RunSolve, ConversionErrorEndsTheRunAfterEmptyingThePanes)
{
    const std::pair<Lines, std::string> cases[] = {
        {{"10;14;15;13", "12;13;16;12;", "8;12;12;11;", "13;16;18;13;"}, ""},
        {{}, ""},
        {{"1;2;3;4;", "1x;"}, "1x"},
    };
    for (const auto& [lines, cellText] : cases) {
        SCOPED_TRACE(cellText);
        RecordingView view(lines, ObjectiveMode::Minimum);
        view.AddPaneLine(OutputPane::Memo2, "old");
        view.AddPaneLine(OutputPane::Memo6, "kept");
        view.events.clear();
        try {
            RunSolve(view);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), ConvertErrorMessage(cellText));
        }
        EXPECT_EQ(view.events,
                  (Lines{"message\t" + Minimum, "clear\tMemo2", "clear\tMemo3", "clear\tMemo4", "clear\tMemo5"}));
        EXPECT_EQ(view.Pane(OutputPane::Memo6), Lines{"kept"});
    }
}

TEST(RunSolve, ConsecutiveRunsKeepOnlyMemo6)
{
    RecordingView view(Sample, ObjectiveMode::Maximum);
    RunSolve(view);
    RunSolve(view);
    Lines twice = SampleMaximum.memo6;
    twice.insert(twice.end(), SampleMaximum.memo6.begin(), SampleMaximum.memo6.end());
    EXPECT_EQ(view.Pane(OutputPane::Memo3).size(), 8U);
    EXPECT_EQ(view.Pane(OutputPane::Memo6), twice);

    view.SetInput(Sample, ObjectiveMode::Minimum);
    view.messages.clear();
    RunSolve(view);
    RunCase expected = SampleMinimum;
    expected.memo6 = twice;
    ExpectRun(view, expected);
}

using SearchPair = std::pair<std::size_t, std::size_t>;

// The four lines of Memo3 that show the search of that index.
Lines SearchedMatrix(const Lines& memo3, std::size_t search)
{
    if (memo3.size() < 4 * (search + 1)) return {};
    const auto begin = memo3.begin() + static_cast<std::ptrdiff_t>(4 * search);
    return Lines(begin, begin + 4);
}

// The first lines of the pane, as many as expected has.
Lines Start(const Lines& pane, const Lines& expected)
{
    return Lines(pane.begin(), pane.begin() + static_cast<std::ptrdiff_t>(std::min(pane.size(), expected.size())));
}

// Each way a run can stall: the messages before and after its switch, the
// matrices it searches, and its report.
TEST(RunSolve, StalledRunsSwitchToTheExhaustiveSearchAndFinish)
{
    struct StallCase {
        std::string name;
        Lines input;
        ObjectiveMode mode;
        Lines messages;
        SwitchReason reason;
        std::size_t searches;
        // {later, earlier}: a search that shows again the matrix of an earlier one.
        std::optional<SearchPair> searchedAgain;
        Lines memo3Start; // the first searched matrices, as far as the case spells them out
        Lines memo6Start; // the first adjusted matrices, likewise
        Lines report;
    };
    // The sixteenth greedy failure and its adjustment, then the switch.
    Lines capMessages{Maximum};
    for (MatrixCell smallest : {1, 3, 1, 1, 1, 1, 1, 1, 5, 1, 4, 2, 1, 2, 1, 1}) {
        capMessages.push_back(Failed);
        capMessages.push_back(Smallest(smallest));
    }
    capMessages.push_back(NoProgress);
    const Lines stalled{"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"};
    const Lines adjusted{"1;0;0;0;", "0;2;0;1;", "3;0;0;0;", "0;0;0;0;"};
    Lines stalledTwiceThenAdjusted = stalled;
    stalledTwiceThenAdjusted.insert(stalledTwiceThenAdjusted.end(), stalled.begin(), stalled.end());
    stalledTwiceThenAdjusted.insert(stalledTwiceThenAdjusted.end(), adjusted.begin(), adjusted.end());
    const StallCase cases[] = {
        // The same matrix is searched again, exhaustively, before any
        // adjustment; that search fails too, and the minimal cover (rows 0
        // and 2, column 0) leaves six cells to adjust by.
        {"the cover leaves no cell uncovered", {"2;2;2;3;", "0;3;1;3;", "2;0;0;1;", "1;2;2;3;"}, ObjectiveMode::Minimum,
         {Minimum, Failed, NoProgress, Failed, Smallest(1)}, SwitchReason::FullCover, 3, SearchPair{1, 0},
         stalledTwiceThenAdjusted, adjusted, Pairs({{1, 2}, {2, 1}, {3, 3}, {4, 4}}, 5)},
        // The second adjustment gives back the matrix of the first search: the
        // run switches, searches it exhaustively, fails, and one adjustment by
        // the minimal cover leads to the optimum.
        {"an adjustment gives back the first searched matrix", {"4;3;0;0;", "4;4;4;1;", "0;3;3;1;", "8;5;1;1;"},
         ObjectiveMode::Maximum, {Maximum, Failed, Smallest(2), Failed, Smallest(2), NoProgress, Failed, Smallest(1)},
         SwitchReason::RepeatedMatrix, 4, SearchPair{2, 0}, {}, {}, Pairs({{1, 4}, {2, 1}, {3, 2}, {4, 3}}, 16)},
        // The third adjustment gives back the matrix of the second search, not
        // of the first.
        {"an adjustment gives back the second searched matrix", {"6;0;5;7;", "6;9;3;5;", "0;0;8;3;", "5;4;5;9;"},
         ObjectiveMode::Minimum, {Minimum, Failed, Smallest(1), Failed, Smallest(1), Failed, Smallest(1), NoProgress},
         SwitchReason::RepeatedMatrix, 4, SearchPair{3, 1}, {}, {}, Pairs({{1, 3}, {2, 1}, {3, 4}, {4, 2}}, 10)},
        // Sixteen greedy searches fail without a repeat; the first
        // exhaustive search succeeds.
        {"the switch right after the sixteenth failed search", {"5;7;3;3;", "3;2;7;4;", "2;6;0;1;", "5;3;4;0;"},
         ObjectiveMode::Maximum, capMessages, SwitchReason::SearchCap, 17, std::nullopt, {}, {},
         Pairs({{1, 4}, {2, 3}, {3, 2}, {4, 1}}, 21)},
    };
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView view(c.input, c.mode);
        try {
            RunSolve(view);
        } catch (const RunawayRun&) {
            FAIL() << "the run did not end within " << MaxRunMessages << " messages";
        }
        EXPECT_EQ(view.messages, c.messages);
        const Lines& memo3 = view.Pane(OutputPane::Memo3);
        EXPECT_EQ(memo3.size(), 4 * c.searches);
        if (c.searchedAgain) {
            const auto [later, earlier] = *c.searchedAgain;
            EXPECT_EQ(SearchedMatrix(memo3, later), SearchedMatrix(memo3, earlier));
            EXPECT_FALSE(SearchedMatrix(memo3, later).empty());
        }
        EXPECT_EQ(Start(memo3, c.memo3Start), c.memo3Start);
        EXPECT_EQ(Start(view.Pane(OutputPane::Memo6), c.memo6Start), c.memo6Start);
        EXPECT_EQ(view.Pane(OutputPane::Memo5), c.report);
        const RunRecord record = RecordRun(c.input, c.mode);
        EXPECT_EQ(record.Switch(), c.reason);
        EXPECT_EQ(RunFault(record), "");
    }
}

// Runs the solver on the matrix twice, once on the recording view and once
// for its record, and checks that the record is what the panes show and that
// the run ended optimal within the derived bounds.
void ExpectSoundRun(const IntMatrix& cost, ObjectiveMode mode, bool comparePanes)
{
    const Lines lines = Rows(cost);
    RunRecord record;
    try {
        record = RecordRun(lines, mode);
    } catch (const RunawayRun&) {
        FAIL() << "more than " << MaxRunMessages << " messages: " << ::testing::PrintToString(lines);
    }
    ASSERT_EQ(RunFault(record), "") << ::testing::PrintToString(lines) << (mode == ObjectiveMode::Maximum ? " max" : " min");
    if (!comparePanes) return;
    RecordingView view(lines, mode);
    try {
        RunSolve(view);
    } catch (const RunawayRun&) {
        FAIL() << "more than " << MaxRunMessages << " messages: " << ::testing::PrintToString(lines);
    }
    ASSERT_EQ(view.events, RecordEvents(record)) << ::testing::PrintToString(lines);
}

// Small values stall the greedy steps most often: every 0/1 matrix, in both
// modes, ends with the optimum, and its record is what the panes show.
TEST(RunSolve, EveryZeroOneMatrixEndsWithTheOptimum)
{
    for (unsigned pattern = 0; pattern < 0x10000; ++pattern) {
        IntMatrix cost{};
        for (int cell = 0; cell < 16; ++cell) cost[cell / 4][cell % 4] = (pattern >> cell) & 1U;
        for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
            ExpectSoundRun(cost, mode, true);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// Every run that ends with a report reports the optimum, whatever the values:
// many ties, negative values, the whole 32-bit range and its very ends, where
// a 32-bit step would wrap. One matrix in five also has its record compared
// with the panes.
TEST(RunSolve, ReportsTheBruteForceOptimum)
{
    constexpr std::int64_t Low = -2147483648LL;
    constexpr std::int64_t High = 2147483647LL;
    struct Range {
        std::string name;
        std::vector<std::int64_t> bounds; // low and high, or the only values to take
        int matrices;
    };
    const Range ranges[] = {
        {"0 to 2", {0, 2}, 10000},
        {"0 to 3", {0, 3}, 15000},
        {"0 to 9", {0, 9}, 15000},
        {"0 to 99", {0, 99}, 10000},
        {"-50 to 50", {-50, 50}, 15000},
        {"32-bit", {Low, High}, 15000},
        {"near the top", {High - 47, High}, 5000},
        {"near the bottom", {Low, Low + 47}, 5000},
        {"only extremes", {Low, Low + 1, -1, 0, 1, High - 1, High}, 10000},
    };
    // std::mt19937_64 gives the same draws on every standard library and so
    // does this mapping onto a range (the distributions of <random> do not),
    // so a failure seen on one machine is seen with the same matrix on every
    // other. Its slight bias towards the low end does not matter here.
    std::mt19937_64 random(20261215);
    const auto between = [&random](std::int64_t low, std::int64_t high) {
        const std::uint64_t count = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<std::int64_t>(random() % count);
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.name);
        const bool choice = range.bounds.size() > 2;
        const auto last = static_cast<std::int64_t>(range.bounds.size()) - 1;
        for (int i = 0; i < range.matrices; ++i) {
            IntMatrix cost{};
            for (MatrixRow& row : cost) {
                for (MatrixCell& cell : row) {
                    cell = choice ? range.bounds[static_cast<std::size_t>(between(0, last))]
                                  : between(range.bounds.front(), range.bounds.back());
                }
            }
            for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
                ExpectSoundRun(cost, mode, i % 5 == 0);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

} // namespace
