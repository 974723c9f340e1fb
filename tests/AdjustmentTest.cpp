#include "Adjustment.h"
#include "AssignmentSearch.h"
#include "MatrixRows.h"
#include "SolveRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Shown when a cover differs: "rows {0, 2} columns {1}".
void PrintTo(const Cover& cover, std::ostream* out)
{
    auto list = [out](const std::array<bool, 4>& lines) {
        *out << "{";
        const char* separator = "";
        for (int i = 0; i < 4; ++i) {
            if (!lines[static_cast<std::size_t>(i)]) continue;
            *out << separator << i;
            separator = ", ";
        }
        *out << "}";
    };
    *out << "rows ";
    list(cover.rows);
    *out << " columns ";
    list(cover.columns);
}

namespace {

Cover Lines(std::vector<int> rows, std::vector<int> columns)
{
    Cover cover;
    for (int row : rows) cover.rows[static_cast<std::size_t>(row)] = true;
    for (int column : columns) cover.columns[static_cast<std::size_t>(column)] = true;
    return cover;
}

struct CoverCase {
    std::string name;
    std::vector<std::string> work;
    Cover cover;
    MatrixCell smallest;
    std::vector<std::string> adjusted;
};

TEST(CoverZerosAndAdjustMatrix, GreedyCoverThenAdjustment)
{
    const CoverCase cases[] = {
        {"covered zero still covers its row", {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}, Lines({2}, {0, 2}), 1,
         {"1;0;0;0;", "0;2;0;2;", "1;0;1;0;", "1;1;0;3;"}},
        {"tie covers the row", {"0;7;7;3;", "2;0;4;0;", "5;4;0;1;", "0;5;5;3;"}, Lines({1, 2}, {0}), 3,
         {"0;4;4;0;", "5;0;4;0;", "8;4;0;1;", "0;2;2;0;"}},
        {"tie covers the column", {"2;0;1;0;", "5;3;0;2;", "0;2;8;2;", "0;1;6;1;"}, Lines({0}, {0, 2}), 1,
         {"3;0;2;0;", "5;2;0;1;", "0;1;8;1;", "0;0;6;0;"}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntMatrix work = MatrixFromRows(c.work);
        const Cover cover = CoverZeros(work);
        EXPECT_EQ(cover, c.cover);
        EXPECT_EQ(AdjustMatrix(work, cover), c.smallest);
        EXPECT_EQ(Rows(work), c.adjusted);
    }
}

TEST(CoverZeros, CanCoverEveryCell)
{
    const Cover cover = CoverZeros(MatrixFromRows({"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"}));
    EXPECT_FALSE(cover.LeavesCellUncovered());
    EXPECT_EQ(cover, Lines({0}, {0, 1, 2, 3}));
}

TEST(CoverZerosMinimally, FewestLinesThenSmallestLineSet)
{
    struct Case {
        std::string name;
        std::vector<std::string> work;
        Cover cover;
    };
    const Case cases[] = {
        {"three lines where the greedy cover takes every line", {"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"},
         Lines({0, 2}, {0})},
        {"two rows before two columns", {"0;0;5;5;", "0;0;5;5;", "5;5;5;5;", "5;5;5;5;"}, Lines({0, 1}, {})},
        {"a single zero: its row before its column", {"5;5;5;5;", "5;5;0;5;", "5;5;5;5;", "5;5;5;5;"}, Lines({1}, {})},
        {"no zero, no line", {"1;1;1;1;", "1;1;1;1;", "1;1;1;1;", "1;1;1;1;"}, Lines({}, {})},
        // Rows 1 and 2 and column 2 (bits 1, 2, 6) before row 2 and columns 0
        // and 2 (bits 2, 4, 6).
        {"the sample in maximum mode", {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}, Lines({1, 2}, {2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CoverZerosMinimally(MatrixFromRows(c.work)), c.cover);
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
    int adjustments = 0;
    while (!SearchAllAssignments(work).success && adjustments <= MaxExactAdjustments) {
        const int before = IndependentZeros(work);
        AdjustMatrix(work, CoverZerosMinimally(work));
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

    // The engine's numbers are the same on every standard library and the
    // distributions of <random> are not, so the draws are taken by remainder
    // (its slight bias does not matter here).
    std::mt19937_64 random(4);
    for (const std::uint64_t high : {2ULL, 20ULL, 1000ULL, 4294967295ULL}) {
        for (int i = 0; i < 5000; ++i) {
            IntMatrix work{};
            for (MatrixRow& row : work) {
                for (MatrixCell& c : row) c = static_cast<MatrixCell>(random() % (high + 1));
            }
            const int zero = static_cast<int>(random() % 16);
            work[zero / 4][zero % 4] = 0;
            ASSERT_LE(ExactAdjustments(work), MaxExactAdjustments) << ::testing::PrintToString(Rows(work));
        }
    }
}

} // namespace
