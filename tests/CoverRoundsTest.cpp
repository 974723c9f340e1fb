#include "CoverRounds.h"
#include "TextbookMethod.h"
#include "TextbookText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Lines as a bit set: bit r for row r, bit side + c for column c.
using LineSet = std::uint32_t;

bool CoversZeros(const TextbookMatrix& matrix, LineSet lines)
{
    const std::size_t n = matrix.side;
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < n; ++c) {
            if (matrix.IsZero(r, c) && (lines >> r & 1U) == 0 && (lines >> (n + c) & 1U) == 0) return false;
        }
    }
    return true;
}

// Every line set through all zeros, the fewest lines, tried one by one; none
// when the fewest lines are the side (then the zeros hold an assignment).
std::vector<LineSet> BruteMinimumCovers(const TextbookMatrix& matrix)
{
    const std::size_t n = matrix.side;
    std::vector<LineSet> best;
    int fewest = static_cast<int>(n);
    for (LineSet lines = 0; lines < (LineSet{1} << (2 * n)); ++lines) {
        const int count = std::popcount(lines);
        if (count > fewest || !CoversZeros(matrix, lines)) continue;
        if (count < fewest) best.clear();
        fewest = count;
        best.push_back(lines);
    }
    if (fewest == static_cast<int>(n)) return {};
    return best;
}

LineSet LinesOf(const ZeroCover& cover)
{
    LineSet lines = 0;
    const std::size_t n = cover.rowLines.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cover.rowLines[i]) lines |= LineSet{1} << i;
        if (cover.columnLines[i]) lines |= LineSet{1} << (n + i);
    }
    return lines;
}

TextbookMatrix BruteAdjusted(const TextbookMatrix& matrix, LineSet lines)
{
    const std::size_t n = matrix.side;
    const auto covered = [&](std::size_t r, std::size_t c) {
        return static_cast<int>(lines >> r & 1U) + static_cast<int>(lines >> (n + c) & 1U);
    };
    std::optional<Decimal> theta;
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < n; ++c) {
            const ProblemCell& cell = matrix.At(r, c);
            if (cell && covered(r, c) == 0 && (!theta || *cell < *theta)) theta = *cell;
        }
    }
    TextbookMatrix next = matrix;
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < n; ++c) {
            ProblemCell& cell = next.At(r, c);
            if (!cell) continue;
            if (covered(r, c) == 0) *cell = *cell - *theta;
            if (covered(r, c) == 2) *cell = *cell + *theta;
        }
    }
    return next;
}

// Every walk followed to its end, nothing remembered.
std::pair<std::size_t, std::size_t> BruteRounds(const TextbookMatrix& matrix)
{
    const std::vector<LineSet> covers = BruteMinimumCovers(matrix);
    if (covers.empty()) return {0, 0};
    std::pair<std::size_t, std::size_t> range{SIZE_MAX, 0};
    for (const LineSet lines : covers) {
        const auto [fewest, most] = BruteRounds(BruteAdjusted(matrix, lines));
        range.first = std::min(range.first, fewest + 1);
        range.second = std::max(range.second, most + 1);
    }
    return range;
}

struct RangeCase {
    const char* name;
    ObjectiveMode mode;
    const char* problem; // rows split by '/', x a forbidden cell
    std::size_t ticking; // rounds of the run
    std::size_t fewest;
    std::size_t most;
};

// The first eight 4 × 5 exercises of two rounds (values 1 to 20, seed 1): by
// ticking every one takes two, while four can be finished in one and two can
// take three. Then a problem whose reduced zeros already hold an assignment,
// one in Maximum mode and one whose forbidden cells narrow the covers.
const RangeCase RangeCases[] = {
    {"optimal at once", ObjectiveMode::Minimum, "1 2 / 2 1", 0, 0, 0},
    {"4x5 seed 1, 1", ObjectiveMode::Minimum, "9 3 11 7 5 / 10 9 6 9 5 / 17 4 18 8 1 / 14 10 11 4 1", 2, 2, 2},
    {"4x5 seed 1, 2", ObjectiveMode::Minimum, "9 1 6 5 15 / 11 4 2 1 5 / 2 11 5 10 7 / 5 6 11 8 7", 2, 1, 2},
    {"4x5 seed 1, 3", ObjectiveMode::Minimum, "9 3 12 11 17 / 10 2 3 11 12 / 2 2 1 6 17 / 14 12 7 20 4", 2, 2, 2},
    {"4x5 seed 1, 4", ObjectiveMode::Minimum, "7 18 12 20 8 / 12 13 13 14 8 / 2 12 9 11 1 / 9 6 4 4 20", 2, 1, 2},
    {"4x5 seed 1, 5", ObjectiveMode::Minimum, "19 14 4 12 10 / 3 11 4 9 9 / 2 1 14 10 3 / 3 3 10 8 20", 2, 1, 2},
    {"4x5 seed 1, 6", ObjectiveMode::Minimum, "11 10 13 6 6 / 19 3 5 10 14 / 14 11 13 18 7 / 18 6 20 6 4", 2, 2, 2},
    {"4x5 seed 1, 7", ObjectiveMode::Minimum, "11 11 8 10 15 / 12 17 3 1 16 / 19 11 5 1 18 / 12 16 17 20 20", 2, 2, 3},
    {"4x5 seed 1, 8", ObjectiveMode::Minimum, "9 4 7 19 15 / 6 7 2 12 9 / 7 3 18 9 18 / 8 8 12 3 1", 2, 1, 3},
    {"maximum", ObjectiveMode::Maximum, "3 5 2 / 4 4 1 / 5 2 2", 0, 0, 0},
    {"forbidden", ObjectiveMode::Minimum, "x 1 2 3 / 1 x 4 2 / 2 3 x 1 / 3 2 1 x", 0, 0, 0},
};

class CoverRoundsRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(CoverRoundsRangeTest, AgreesWithEveryLineSetTriedInTurn)
{
    const RangeCase& test = GetParam();
    const TextbookRun run = SolveTextbook(ProblemFromText(test.mode, test.problem));
    ASSERT_EQ(run.outcome, TextbookOutcome::Solved);
    const CoverRoundsRange range = WalkCoverRounds(run);
    ASSERT_TRUE(range.computed);
    const auto [fewest, most] = BruteRounds(run.rounds.front().matrix);
    EXPECT_EQ(run.AdjustmentRounds(), test.ticking);
    EXPECT_EQ(std::pair(range.fewest, range.most), std::pair(fewest, most));
    EXPECT_EQ(std::pair(range.fewest, range.most), std::pair(test.fewest, test.most));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CoverRoundsRangeTest, testing::ValuesIn(RangeCases),
                         [](const testing::TestParamInfo<RangeCase>& param) {
                             std::string name = param.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

// Small problems drawn at random, few values so that zeros and covers
// abound, some with forbidden cells: the covers are exactly the fewest line
// sets, and the walks' range is that of every walk followed to its end.
TEST(CoverRoundsRandomTest, AgreesWithEveryLineSetTriedInTurn)
{
    std::mt19937 random(7);
    std::size_t spread = 0; // problems whose walks differ in length
    for (int draw = 0; draw < 400; ++draw) {
        const std::size_t rows = 2 + random() % 4;
        const std::size_t columns = 2 + random() % 4;
        Problem problem{rows, columns, std::vector<ProblemCell>(rows * columns), draw % 3 == 0 ? ObjectiveMode::Maximum
                                                                                             : ObjectiveMode::Minimum};
        for (ProblemCell& cell : problem.cells) {
            if (random() % 8 != 0) cell = Decimal::FromInteger(static_cast<std::int64_t>(random() % 6));
        }
        const TextbookRun run = SolveTextbook(problem);
        if (run.outcome != TextbookOutcome::Solved) continue;
        for (const TextbookRound& round : run.rounds) {
            std::set<LineSet> production;
            for (const ZeroCover& cover : MinimumZeroCovers(round.matrix)) production.insert(LinesOf(cover));
            const std::vector<LineSet> brute = BruteMinimumCovers(round.matrix);
            EXPECT_EQ(production, std::set<LineSet>(brute.begin(), brute.end())) << MatrixText(round.matrix);
            EXPECT_EQ(MinimumZeroCovers(round.matrix).size(), brute.size()) << "a cover twice: " << MatrixText(round.matrix);
        }
        const CoverRoundsRange range = WalkCoverRounds(run);
        ASSERT_TRUE(range.computed);
        const auto [fewest, most] = BruteRounds(run.rounds.front().matrix);
        EXPECT_EQ(std::pair(range.fewest, range.most), std::pair(fewest, most)) << MatrixText(run.rounds.front().matrix);
        EXPECT_LE(range.fewest, run.AdjustmentRounds());
        EXPECT_GE(range.most, run.AdjustmentRounds());
        if (fewest != most) ++spread;
    }
    EXPECT_GT(spread, 0U) << "no problem tells walks of different lengths apart";
}

// Over its budget the search says so instead of giving a range it has not
// finished; the matrices it adjusted stay within the budget.
TEST(CoverRoundsBudgetTest, SaysWhenTheRangeIsNotWorkedOut)
{
    const TextbookRun run =
        SolveTextbook(ProblemFromText(ObjectiveMode::Minimum, "9 3 12 11 17 / 10 2 3 11 12 / 2 2 1 6 17 / 14 12 7 20 4"));
    const CoverRoundsRange full = WalkCoverRounds(run);
    ASSERT_TRUE(full.computed);
    ASSERT_GT(full.work, 1U);
    const CoverRoundsRange cut = WalkCoverRounds(run, full.work - 1);
    EXPECT_FALSE(cut.computed);
    EXPECT_LE(cut.work, full.work - 1);
    EXPECT_TRUE(WalkCoverRounds(run, full.work).computed);
}

} // namespace
