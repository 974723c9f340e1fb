#include "AssignmentSearch.h"
#include "MatrixRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

struct SearchCase {
    std::string name;
    std::vector<std::string> work;
    bool success;
    int rowScans;
    int withdrawals;
    std::vector<std::string> marks;
};

TEST(SearchAssignment, ChoosesWithdrawsAndRejectsAsTaught)
{
    const std::vector<std::string> zeros{"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"};
    const std::vector<std::string> diagonal{"-2;1;1;1;", "1;-2;2;2;", "1;2;-2;3;", "1;2;3;-2;"};
    const SearchCase cases[] = {
        {"sample, minimum", {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"}, true, 4, 0, diagonal},
        {"sixteen zeros", zeros, true, 4, 0, diagonal},
        {"sample, maximum: no full assignment", {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}, false, 9, 4,
         {"0;0;-1;0;", "-1;0;0;0;", "0;-1;0;-1;", "0;0;0;0;"}},
        {"backtracking, then success", {"1;1;0;0;", "1;1;0;1;", "1;0;1;1;", "0;1;1;1;"}, true, 6, 1,
         {"1;1;-1;-2;", "2;2;-2;1;", "3;-2;2;1;", "-2;3;2;1;"}},
        {"fails although an assignment exists", {"1;0;0;1;", "0;1;1;1;", "1;1;1;0;", "1;0;1;1;"}, false, 9, 4,
         {"0;-1;-1;0;", "-1;0;0;0;", "0;0;0;-1;", "0;0;0;0;"}},
        {"backtracking on a cost matrix", {"5;0;4;0;", "6;0;3;1;", "0;5;3;1;", "5;3;0;0;"}, true, 6, 1,
         {"1;-1;1;-2;", "2;-2;2;1;", "-2;2;3;1;", "3;2;-2;1;"}},
        {"a negative value is not a zero", {"-1;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}, true, 4, 0,
         {"1;-2;1;1;", "-2;1;2;2;", "2;1;-2;3;", "2;1;3;-2;"}},
        {"first row without a zero", {"1;1;1;1;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}, false, 1, 0,
         {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}},
        {"three rows of zeros above a row without", {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "1;1;1;1;"}, false, 23, 11,
         {"-1;-1;-1;-1;", "-1;-1;-1;-1;", "0;-1;-1;-1;", "0;0;0;0;"}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntMatrix marks{};
        SearchStats stats;
        EXPECT_EQ(SearchAssignment(MatrixFromRows(c.work), marks, &stats), c.success);
        EXPECT_EQ(stats.rowScans, c.rowScans);
        EXPECT_EQ(stats.withdrawals, c.withdrawals);
        EXPECT_EQ(Rows(marks), c.marks);
    }
}

TEST(SearchAllAssignments, FindsTheAssignmentThatTheGreedySearchMisses)
{
    IntMatrix marks{};
    EXPECT_TRUE(SearchAllAssignments(MatrixFromRows({"1;0;0;1;", "0;1;1;1;", "1;1;1;0;", "1;0;1;1;"}), marks));
    // Row 0 moves on to column 2 once column 1 is exhausted, and the rows
    // below it then choose afresh, (1, 0) and (2, 3) included.
    EXPECT_EQ(Rows(marks), (std::vector<std::string>{"1;-1;-2;1;", "-2;2;1;2;", "2;3;1;-2;", "2;-2;1;3;"}));
}

// Whether the zero cells of a pattern (bit 4 * row + column set) admit a full
// assignment, by trying all 24 permutations.
bool AdmitsFullAssignment(unsigned pattern)
{
    std::array<int, 4> columns{0, 1, 2, 3};
    do {
        bool all = true;
        for (int row = 0; row < 4; ++row) all = all && ((pattern >> (4 * row + columns[row])) & 1U);
        if (all) return true;
    } while (std::next_permutation(columns.begin(), columns.end()));
    return false;
}

bool ZeroInEveryRowAndColumn(unsigned pattern)
{
    for (int i = 0; i < 4; ++i) {
        if (((pattern >> (4 * i)) & 0xFU) == 0) return false;
        if ((pattern & (0x1111U << i)) == 0) return false;
    }
    return true;
}

bool IsFullAssignmentOnZeros(const IntMatrix& work, const IntMatrix& marks)
{
    std::array<int, 4> perColumn{};
    for (int row = 0; row < 4; ++row) {
        int chosen = 0;
        for (int column = 0; column < 4; ++column) {
            if (marks[row][column] != MarkAssigned) continue;
            if (work[row][column] != 0) return false;
            ++chosen;
            ++perColumn[static_cast<std::size_t>(column)];
        }
        if (chosen != 1) return false;
    }
    return perColumn == std::array<int, 4>{1, 1, 1, 1};
}

TEST(SearchAssignment, OverAllZeroPatterns)
{
    int covering = 0;
    int admitting = 0;
    int greedySuccesses = 0;
    int greedyFailuresWithAssignment = 0;
    int maxRowScans = 0;
    int maxWithdrawals = 0;
    for (unsigned pattern = 0; pattern < 0x10000; ++pattern) {
        IntMatrix work{};
        for (int cell = 0; cell < 16; ++cell) work[cell / 4][cell % 4] = ((pattern >> cell) & 1U) ? 0 : 1;
        const bool admits = AdmitsFullAssignment(pattern);
        const bool covers = ZeroInEveryRowAndColumn(pattern);

        IntMatrix marks{};
        SearchStats stats;
        const bool greedy = SearchAssignment(work, marks, &stats);
        maxRowScans = std::max(maxRowScans, stats.rowScans);
        maxWithdrawals = std::max(maxWithdrawals, stats.withdrawals);
        if (greedy) {
            ASSERT_TRUE(IsFullAssignmentOnZeros(work, marks)) << pattern;
        }

        IntMatrix allMarks{};
        const bool exhaustive = SearchAllAssignments(work, allMarks);
        ASSERT_EQ(exhaustive, admits) << pattern;
        if (exhaustive) {
            ASSERT_TRUE(IsFullAssignmentOnZeros(work, allMarks)) << pattern;
        }

        covering += covers;
        if (covers && admits) {
            ++admitting;
            greedySuccesses += greedy;
            greedyFailuresWithAssignment += !greedy;
        }
    }
    EXPECT_EQ(covering, 41503);
    EXPECT_EQ(admitting, 37823);
    EXPECT_EQ(greedySuccesses, 28160);
    EXPECT_EQ(greedyFailuresWithAssignment, 9663);
    EXPECT_EQ(maxWithdrawals, 11);
    EXPECT_EQ(maxRowScans, 23);
}

} // namespace
