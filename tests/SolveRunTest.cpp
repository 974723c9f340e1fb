#include "BruteForce.h"
#include "IntegerText.h"
#include "MatrixRows.h"
#include "MessageBound.h"
#include "RecordingView.h"
#include "SolveRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const Lines Sample{"10;14;15;13;", "12;13;16;12;", "8;12;12;11;", "13;16;18;13;"};

Lines Pairs(const std::vector<std::pair<int, int>>& pairs, const std::string& total)
{
    Lines lines;
    for (auto [job, machine] : pairs) {
        lines.push_back(std::to_string(job) + " numaralı iş  " + std::to_string(machine) + " numaralı makina");
    }
    lines.push_back("4 tane eşleşme var. " + total + " toplam en kısa süre");
    return lines;
}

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

const RunCase SampleMinimum{"sample, minimum", Sample, ObjectiveMode::Minimum, {"minimum"},
    {"0;4;5;3;", "0;1;4;0;", "0;4;4;3;", "0;3;5;0;"},
    {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"},
    DiagonalMarks, Pairs(Diagonal, "48"), {}};

const RunCase SampleMaximum{"sample, maximum: one adjustment", Sample, ObjectiveMode::Maximum,
    {"maximum", "hatalı sonuç:)", "en küçük eleman= 1"},
    {"5;1;0;2;", "4;3;0;4;", "4;0;0;1;", "5;2;0;5;"},
    {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;", "1;0;0;0;", "0;2;0;2;", "1;0;1;0;", "1;1;0;3;"},
    {"1;-2;1;1;", "-2;1;2;2;", "2;1;3;-2;", "2;1;-2;3;"},
    Pairs({{1, 2}, {2, 1}, {3, 4}, {4, 3}}, "55"),
    {"1;0;0;0;", "0;2;0;2;", "1;0;1;0;", "1;1;0;3;"}};

TEST(RunSolve, WorkedCases)
{
    const RunCase cases[] = {
        SampleMinimum,
        SampleMaximum,
        {"two adjustments", {"5;3;8;9;", "5;9;1;9;", "5;2;3;5;", "2;2;9;3;"}, ObjectiveMode::Minimum,
         {"minimum", "hatalı sonuç:)", "en küçük eleman= 1", "hatalı sonuç:)", "en küçük eleman= 1"},
         {"2;0;5;6;", "4;8;0;8;", "3;0;1;3;", "0;0;7;1;"},
         {"2;0;5;5;", "4;8;0;7;", "3;0;1;2;", "0;0;7;0;", "1;0;4;4;", "4;9;0;7;", "2;0;0;1;", "0;1;7;0;",
          "0;0;4;3;", "3;9;0;6;", "1;0;0;0;", "0;2;8;0;"},
         {"-2;1;1;1;", "1;2;-2;2;", "1;-2;2;3;", "1;3;2;-2;"},
         Pairs({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, "11"),
         {"1;0;4;4;", "4;9;0;7;", "2;0;0;1;", "0;1;7;0;", "0;0;4;3;", "3;9;0;6;", "1;0;0;0;", "0;2;8;0;"}},
        {"a single input line", {"1;2;3;4;"}, ObjectiveMode::Minimum, {"minimum"},
         {"0;1;2;3;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"0;1;2;3;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         DiagonalMarks, Pairs(Diagonal, "1"), {}},
        {"search withdraws its first choice", {"9;4;8;5;", "8;2;5;4;", "2;7;5;4;", "8;6;3;4;"}, ObjectiveMode::Minimum,
         {"minimum"},
         {"5;0;4;1;", "6;0;3;2;", "0;5;3;2;", "5;3;0;1;"},
         {"5;0;4;0;", "6;0;3;1;", "0;5;3;1;", "5;3;0;0;"},
         {"1;-1;1;-2;", "2;-2;2;1;", "-2;2;3;1;", "3;2;-2;1;"},
         Pairs({{1, 3}, {2, 2}, {3, 4}, {4, 1}}, "12"), {}},
        {"negated sample, maximum", {"-10;-14;-15;-13;", "-12;-13;-16;-12;", "-8;-12;-12;-11;", "-13;-16;-18;-13;"},
         ObjectiveMode::Maximum, {"maximum"},
         {"0;4;5;3;", "0;1;4;0;", "0;4;4;3;", "0;3;5;0;"},
         {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"},
         DiagonalMarks, Pairs(Diagonal, "-48"), {}},
        {"adjustment, tie covers the row", {"1;8;8;7;", "5;3;7;6;", "7;6;2;6;", "1;6;6;7;"}, ObjectiveMode::Minimum,
         {"minimum", "hatalı sonuç:)", "en küçük eleman= 3"},
         {"0;7;7;6;", "2;0;4;3;", "5;4;0;4;", "0;5;5;6;"},
         {"0;7;7;3;", "2;0;4;0;", "5;4;0;1;", "0;5;5;3;", "0;4;4;0;", "5;0;4;0;", "8;4;0;1;", "0;2;2;0;"},
         DiagonalMarks, Pairs(Diagonal, "13"), {"0;4;4;0;", "5;0;4;0;", "8;4;0;1;", "0;2;2;0;"}},
        {"adjustment, tie covers the column", {"3;4;2;1;", "7;8;2;4;", "1;6;9;3;", "2;6;8;3;"},
         ObjectiveMode::Minimum, {"minimum", "hatalı sonuç:)", "en küçük eleman= 1"},
         {"2;3;1;0;", "5;6;0;2;", "0;5;8;2;", "0;4;6;1;"},
         {"2;0;1;0;", "5;3;0;2;", "0;2;8;2;", "0;1;6;1;", "3;0;2;0;", "5;2;0;1;", "0;1;8;1;", "0;0;6;0;"},
         {"1;-2;1;1;", "2;1;-2;2;", "-2;1;2;3;", "3;1;2;-2;"},
         Pairs({{1, 3}, {2, 1}, {3, 2}, {4, 4}}, "10"), {"3;0;2;0;", "5;2;0;1;", "0;1;8;1;", "0;0;6;0;"}},
        // Exact arithmetic: four costs of 10^9 total 4 * 10^9, beyond 32 bits.
        {"total beyond 32 bits", {"1000000000;1000000000;1000000000;1000000000;"}, ObjectiveMode::Maximum, {"maximum"},
         {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         DiagonalMarks, Pairs(Diagonal, "1000000000"), {}},
        {"too many values in a line", {"1;2;3;4;", "1;2;3;4;5;"}, ObjectiveMode::Minimum,
         {"minimum", "en fazla 4 satır ve satır başına 4 değer girilebilir"}, {}, {}, {}, {}, {}},
        {"too many lines", {"1;", "2;", "3;", "4;", "5;"}, ObjectiveMode::Maximum,
         {"maximum", "en fazla 4 satır ve satır başına 4 değer girilebilir"}, {}, {}, {}, {}, {}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView view(c.input, c.mode);
        RunSolve(view);
        ExpectRun(view, c);
    }
}

TEST(RunSolve, ShowsEachStepBeforeTheMessageThatFollowsIt)
{
    RecordingView view(Sample, ObjectiveMode::Maximum);
    RunSolve(view);
    const Lines expected{
        "message\tmaximum",
        "clear\tMemo2", "clear\tMemo3", "clear\tMemo4", "clear\tMemo5",
        "add\tMemo2\t5;1;0;2;", "add\tMemo2\t4;3;0;4;", "add\tMemo2\t4;0;0;1;", "add\tMemo2\t5;2;0;5;",
        "add\tMemo3\t1;1;0;1;", "add\tMemo3\t0;3;0;3;", "add\tMemo3\t0;0;0;0;", "add\tMemo3\t1;2;0;4;",
        "message\thatalı sonuç:)",
        "message\ten küçük eleman= 1",
        "add\tMemo6\t1;0;0;0;", "add\tMemo6\t0;2;0;2;", "add\tMemo6\t1;0;1;0;", "add\tMemo6\t1;1;0;3;",
        "add\tMemo3\t1;0;0;0;", "add\tMemo3\t0;2;0;2;", "add\tMemo3\t1;0;1;0;", "add\tMemo3\t1;1;0;3;",
        "add\tMemo5\t1 numaralı iş  2 numaralı makina", "add\tMemo5\t2 numaralı iş  1 numaralı makina",
        "add\tMemo5\t3 numaralı iş  4 numaralı makina", "add\tMemo5\t4 numaralı iş  3 numaralı makina",
        "add\tMemo5\t4 tane eşleşme var. 55 toplam en kısa süre",
        "add\tMemo4\t1;-2;1;1;", "add\tMemo4\t-2;1;2;2;", "add\tMemo4\t2;1;3;-2;", "add\tMemo4\t2;1;-2;3;",
    };
    EXPECT_EQ(view.events, expected);
}

TEST(RunSolve, ConversionErrorEndsTheRunAfterEmptyingThePanes)
{
    const std::pair<Lines, std::string> cases[] = {
        {{"10;14;15;13", "12;13;16;12;", "8;12;12;11;", "13;16;18;13;"}, "''"},
        {{}, "''"},
        {{"1;2;3;4;", "1x;"}, "'1x'"},
    };
    for (const auto& [lines, quoted] : cases) {
        SCOPED_TRACE(quoted);
        RecordingView view(lines, ObjectiveMode::Minimum);
        view.AddPaneLine(OutputPane::Memo2, "old");
        view.AddPaneLine(OutputPane::Memo6, "kept");
        view.events.clear();
        try {
            RunSolve(view);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), quoted + " is not a valid integer value");
        }
        EXPECT_EQ(view.events,
                  (Lines{"message\tminimum", "clear\tMemo2", "clear\tMemo3", "clear\tMemo4", "clear\tMemo5"}));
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

TEST(RunSolve, StalledRunsSwitchToTheExactSearchAndFinish)
{
    const std::string noProgress = "ilerleme yok, kesin aramaya geçiliyor";
    {
        SCOPED_TRACE("the cover leaves no cell uncovered");
        RecordingView view({"2;2;2;3;", "0;3;1;3;", "2;0;0;1;", "1;2;2;3;"}, ObjectiveMode::Minimum);
        RunSolve(view);
        // The same matrix is searched again, exhaustively, before any adjustment;
        // that search fails too, and the minimal cover (rows 0 and 2, column 0)
        // leaves six cells to adjust by.
        const Lines stalled{"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"};
        const Lines adjusted{"1;0;0;0;", "0;2;0;1;", "3;0;0;0;", "0;0;0;0;"};
        EXPECT_EQ(view.messages,
                  (Lines{"minimum", "hatalı sonuç:)", noProgress, "hatalı sonuç:)", "en küçük eleman= 1"}));
        Lines memo3 = stalled;
        memo3.insert(memo3.end(), stalled.begin(), stalled.end());
        memo3.insert(memo3.end(), adjusted.begin(), adjusted.end());
        EXPECT_EQ(view.Pane(OutputPane::Memo3), memo3);
        EXPECT_EQ(view.Pane(OutputPane::Memo6), adjusted);
        EXPECT_EQ(view.Pane(OutputPane::Memo5), Pairs({{1, 2}, {2, 1}, {3, 3}, {4, 4}}, "5"));
    }
    {
        SCOPED_TRACE("an adjustment brings back a searched matrix");
        RecordingView view({"4;3;0;0;", "4;4;4;1;", "0;3;3;1;", "8;5;1;1;"}, ObjectiveMode::Maximum);
        RunSolve(view);
        // The second adjustment restores the matrix of the first search: the
        // run switches, searches it exhaustively, fails, and one adjustment by
        // the minimal cover leads to the optimum.
        EXPECT_EQ(view.messages, (Lines{"maximum", "hatalı sonuç:)", "en küçük eleman= 2", "hatalı sonuç:)",
                                        "en küçük eleman= 2", noProgress, "hatalı sonuç:)", "en küçük eleman= 1"}));
        const Lines& memo3 = view.Pane(OutputPane::Memo3);
        ASSERT_EQ(memo3.size(), 16U);
        EXPECT_EQ(Lines(memo3.begin() + 8, memo3.begin() + 12), Lines(memo3.begin(), memo3.begin() + 4));
        EXPECT_EQ(view.Pane(OutputPane::Memo5), Pairs({{1, 4}, {2, 1}, {3, 2}, {4, 3}}, "16"));
    }
}

// A view for the property runs: it keeps only the messages' kinds and the
// results, so that hundreds of thousands of runs stay fast (under the
// sanitizers too), and it stops a run that shows more messages than any run
// can, so that an endless run fails instead of hanging.
class OutcomeView : public SolveView {
public:
    struct Runaway {};

    OutcomeView(const IntMatrix& cost, ObjectiveMode mode) : lines_(Rows(cost)), mode_(mode) {}

    bool MaximumChecked() override { return mode_ == ObjectiveMode::Maximum; }
    bool MinimumChecked() override { return mode_ == ObjectiveMode::Minimum; }
    std::size_t InputLineCount() override { return lines_.size(); }
    std::string_view InputLine(std::size_t index) override
    {
        return index < lines_.size() ? std::string_view(lines_[index]) : std::string_view{};
    }
    void ClearPane(OutputPane) override {}
    void AddPaneLine(OutputPane pane, std::string_view text) override
    {
        if (pane == OutputPane::Memo5) results.emplace_back(text);
    }
    void ShowModalMessage(std::string_view text) override
    {
        if (++messages > MaxRunMessages) throw Runaway{};
        if (text == "hatalı sonuç:)") ++(switched ? exactFailures : greedyFailures);
        if (text == "ilerleme yok, kesin aramaya geçiliyor") switched = true;
    }

    int messages = 0;
    int greedyFailures = 0;
    int exactFailures = 0;
    bool switched = false;
    Lines results;

private:
    Lines lines_;
    ObjectiveMode mode_;
};

// Runs the solver on the matrix and checks that the run ended within the
// derived bounds and reported the brute-force optimum.
void ExpectOptimalRun(const IntMatrix& cost, ObjectiveMode mode)
{
    OutcomeView view(cost, mode);
    try {
        RunSolve(view);
    } catch (const OutcomeView::Runaway&) {
        FAIL() << "more than " << MaxRunMessages << " messages: " << ::testing::PrintToString(Rows(cost));
    }
    ASSERT_LE(view.greedyFailures, MaxGreedyFailures) << ::testing::PrintToString(Rows(cost));
    ASSERT_LE(view.exactFailures, MaxExactAdjustments) << ::testing::PrintToString(Rows(cost));
    ASSERT_EQ(view.results.size(), 5U) << ::testing::PrintToString(Rows(cost));
    ASSERT_EQ(view.results.back(),
              "4 tane eşleşme var. " + IntToStr(BruteForceOptimum(cost, mode)) + " toplam en kısa süre")
        << ::testing::PrintToString(Rows(cost));
}

// Small values stall the greedy steps most often: every 0/1 matrix, in both
// modes, ends with the optimum.
TEST(RunSolve, EveryZeroOneMatrixEndsWithTheOptimum)
{
    for (unsigned pattern = 0; pattern < 0x10000; ++pattern) {
        IntMatrix cost{};
        for (int cell = 0; cell < 16; ++cell) cost[cell / 4][cell % 4] = (pattern >> cell) & 1U;
        for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
            ExpectOptimalRun(cost, mode);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// Every run that ends with a report reports the optimum, whatever the values:
// many ties, negative values, the whole 32-bit range and its very ends, where
// a 32-bit step would wrap.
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
    std::mt19937_64 random(20261215);
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.name);
        const bool choice = range.bounds.size() > 2;
        std::uniform_int_distribution<std::int64_t> value(range.bounds.front(), range.bounds.back());
        std::uniform_int_distribution<std::size_t> pick(0, range.bounds.size() - 1);
        for (int i = 0; i < range.matrices; ++i) {
            IntMatrix cost{};
            for (MatrixRow& row : cost) {
                for (MatrixCell& cell : row) cell = choice ? range.bounds[pick(random)] : value(random);
            }
            for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
                ExpectOptimalRun(cost, mode);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

} // namespace
