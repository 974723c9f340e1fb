#include "BruteForce.h"
#include "IntegerText.h"
#include "MatrixRows.h"
#include "RecordingView.h"
#include "SolveRun.h"

#include <gtest/gtest.h>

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

// Every run that ends with a report reports the optimum, whatever the values.
TEST(RunSolve, ReportsTheBruteForceOptimum)
{
    struct Range {
        std::int64_t low;
        std::int64_t high;
        int runs;
    };
    const Range ranges[] = {
        {0, 1, 3000}, {0, 3, 3000}, {0, 9, 3000}, {0, 99, 3000}, {-50, 50, 2000},
        {-2147483648LL, 2147483647LL, 3000}, {2147483600LL, 2147483647LL, 1000},
    };
    std::mt19937_64 random(20261215);
    int runs = 0;
    for (const Range& range : ranges) {
        std::uniform_int_distribution<std::int64_t> value(range.low, range.high);
        for (int i = 0; i < range.runs; ++i) {
            for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
                IntMatrix cost{};
                for (MatrixRow& row : cost) {
                    for (MatrixCell& cell : row) cell = value(random);
                }
                RecordingView view(Rows(cost), mode);
                RunSolve(view);
                ++runs;
                const Lines& results = view.Pane(OutputPane::Memo5);
                ASSERT_EQ(results.size(), 5U);
                ASSERT_EQ(results.back(), "4 tane eşleşme var. " + IntToStr(BruteForceOptimum(cost, mode)) +
                                              " toplam en kısa süre")
                    << ::testing::PrintToString(Rows(cost));
            }
        }
    }
    EXPECT_GT(runs, 0);
}

} // namespace
