#include "Adjustment.h"
#include "AssignmentSearch.h"
#include "MatrixRows.h"
#include "MessageBound.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

struct CoverCase {
    std::string name;
    std::vector<std::string> work;
    std::vector<std::string> marks;
    std::string message;
    std::vector<std::string> adjusted;
};

TEST(CoverZerosAndAdjustMatrix, GreedyCoverThenAdjustment)
{
    const CoverCase cases[] = {
        {"covered zero still covers its row", {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"},
         {"1;0;1;0;", "1;0;1;0;", "2;1;2;1;", "1;0;1;0;"}, "en küçük eleman= 1",
         {"1;0;0;0;", "0;2;0;2;", "1;0;1;0;", "1;1;0;3;"}},
        {"tie covers the row", {"0;7;7;3;", "2;0;4;0;", "5;4;0;1;", "0;5;5;3;"},
         {"1;0;0;0;", "2;1;1;1;", "2;1;1;1;", "1;0;0;0;"}, "en küçük eleman= 3",
         {"0;4;4;0;", "5;0;4;0;", "8;4;0;1;", "0;2;2;0;"}},
        {"tie covers the column", {"2;0;1;0;", "5;3;0;2;", "0;2;8;2;", "0;1;6;1;"},
         {"2;1;2;1;", "1;0;1;0;", "1;0;1;0;", "1;0;1;0;"}, "en küçük eleman= 1",
         {"3;0;2;0;", "5;2;0;1;", "0;1;8;1;", "0;0;6;0;"}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntMatrix work = MatrixFromRows(c.work);
        IntMatrix marks{{{-1, -1, -1, -1}, {-2, 3, 2, 1}, {}, {}}}; // left over from a search
        CoverZeros(work, marks);
        EXPECT_EQ(Rows(marks), c.marks);

        RecordingView view({}, ObjectiveMode::Minimum);
        view.AddPaneLine(OutputPane::Memo6, "earlier");
        view.events.clear();
        AdjustMatrix(work, marks, view);
        std::vector<std::string> expectedEvents{"message\t" + c.message};
        for (const std::string& row : c.adjusted) expectedEvents.push_back("add\tMemo6\t" + row);
        EXPECT_EQ(view.events, expectedEvents);
        EXPECT_EQ(Rows(work), c.adjusted);
    }
}

TEST(CoverZeros, CanCoverEveryCell)
{
    IntMatrix marks{};
    CoverZeros(MatrixFromRows({"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"}), marks);
    EXPECT_FALSE(HasUncoveredCell(marks));
    EXPECT_EQ(Rows(marks), (std::vector<std::string>{"2;2;2;2;", "1;1;1;1;", "1;1;1;1;", "1;1;1;1;"}));
}

TEST(CoverZerosMinimally, FewestLinesThenSmallestLineSet)
{
    struct Case {
        std::vector<std::string> work;
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        // Where the greedy cover takes every line, three suffice: rows 0 and 2, column 0.
        {{"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"}, {"2;1;1;1;", "1;0;0;0;", "2;1;1;1;", "1;0;0;0;"}},
        // Two lines either way (rows 0 and 1, or columns 0 and 1): rows have the smaller bits.
        {{"0;0;5;5;", "0;0;5;5;", "5;5;5;5;", "5;5;5;5;"}, {"1;1;1;1;", "1;1;1;1;", "0;0;0;0;", "0;0;0;0;"}},
        // A single zero: its row (bit 1) before its column (bit 6).
        {{"5;5;5;5;", "5;5;0;5;", "5;5;5;5;", "5;5;5;5;"}, {"0;0;0;0;", "1;1;1;1;", "0;0;0;0;", "0;0;0;0;"}},
        {{"1;1;1;1;", "1;1;1;1;", "1;1;1;1;", "1;1;1;1;"}, {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}},
        // The sample in maximum mode: rows 1 and 2 and column 2 (bits 1, 2, 6)
        // before rows 2 and columns 0 and 2 (bits 2, 4, 6).
        {{"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}, {"0;0;1;0;", "1;1;2;1;", "1;1;2;1;", "0;0;1;0;"}},
    };
    for (const Case& c : cases) {
        IntMatrix marks{};
        CoverZerosMinimally(MatrixFromRows(c.work), marks);
        EXPECT_EQ(Rows(marks), c.marks);
    }
}

// The largest number of zeros with no two in one row or column.
int IndependentZeros(const IntMatrix& work)
{
    std::array<int, 4> columns{0, 1, 2, 3};
    int best = 0;
    do {
        int zeros = 0;
        for (int row = 0; row < 4; ++row) zeros += work[row][columns[row]] == 0;
        best = std::max(best, zeros);
    } while (std::next_permutation(columns.begin(), columns.end()));
    return best;
}

// The exact cycles, as a stalled run makes them. Returns how many adjustments
// they take to reach a full assignment, checking on the way that no
// adjustment loses an independent zero.
int ExactAdjustments(IntMatrix work)
{
    RecordingView view({}, ObjectiveMode::Minimum);
    IntMatrix marks{};
    int adjustments = 0;
    while (!SearchAllAssignments(work, marks) && adjustments <= MaxExactAdjustments) {
        const int before = IndependentZeros(work);
        CoverZerosMinimally(work, marks);
        AdjustMatrix(work, marks, view);
        EXPECT_GE(IndependentZeros(work), before) << ::testing::PrintToString(Rows(work));
        ++adjustments;
    }
    return adjustments;
}

// The run's message bound rests on this: from any matrix of values 0 or more
// that holds a zero, adjustments by the minimal cover reach a full assignment
// within MaxExactAdjustments, and the worst case needs all of them.
TEST(CoverZerosMinimally, ExactCyclesFinishWithinTheDerivedBound)
{
    EXPECT_EQ(ExactAdjustments(MatrixFromRows({"6;13;9;19;", "7;14;11;19;", "0;5;4;18;", "15;19;14;20;"})),
              MaxExactAdjustments);

    std::mt19937_64 random(4);
    for (const std::int64_t high : {2LL, 20LL, 1000LL, 4294967295LL}) {
        std::uniform_int_distribution<std::int64_t> value(0, high);
        std::uniform_int_distribution<int> cell(0, 15);
        for (int i = 0; i < 5000; ++i) {
            IntMatrix work{};
            for (MatrixRow& row : work) {
                for (MatrixCell& c : row) c = value(random);
            }
            const int zero = cell(random);
            work[zero / 4][zero % 4] = 0;
            ASSERT_LE(ExactAdjustments(work), MaxExactAdjustments) << ::testing::PrintToString(Rows(work));
        }
    }
}

} // namespace
