#include "AssignmentOracle.h"
#include "ExerciseRandom.h"
#include "Optima.h"
#include "ProgramSheet.h"
#include "TextbookMethod.h"
#include "TextbookProblems.h"
#include "TextbookSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const IntMatrix Sample{{{10, 14, 15, 13}, {12, 13, 16, 12}, {8, 12, 12, 11}, {13, 16, 18, 13}}};

MatrixCell MatchingTotal(const IntMatrix& cost, const Matching& matching)
{
    MatrixCell total = 0;
    for (std::size_t column = 0; column < 4; ++column) total += cost[static_cast<std::size_t>(matching.machineOf[column])][column];
    return total;
}

std::vector<Matching> MatchingsOf(const Optima& optima)
{
    std::vector<Matching> matchings;
    for (const RealAssignment& assignment : optima.listed) matchings.push_back(MatchingOf(assignment));
    return matchings;
}

TEST(Optima, FindsEveryAssignmentOfTheWindowsProblemWithTheBestTotal)
{
    const Optima minimum = FindOptima(ProblemOf(Sample, ObjectiveMode::Minimum), MatchingCount);
    EXPECT_EQ(minimum.best, Decimal::FromInteger(48));
    for (const Matching& matching : MatchingsOf(minimum)) EXPECT_EQ(MatchingTotal(Sample, matching), 48);
    std::array<int, 4> machines{0, 1, 2, 3};
    std::size_t count = 0;
    do {
        count += MatchingTotal(Sample, Matching{machines}) == 48 ? 1 : 0;
    } while (std::next_permutation(machines.begin(), machines.end()));
    EXPECT_EQ(minimum.count, count);
    EXPECT_EQ(minimum.listed.size(), count);
    const std::vector<Matching> listed = MatchingsOf(minimum);
    EXPECT_NE(std::find(listed.begin(), listed.end(), Matching{{0, 1, 2, 3}}), listed.end());

    // In the order of the machine of job 1, then of job 2, ...: the order the
    // program's worked solution shows them in.
    const Optima maximum = FindOptima(ProblemOf(Sample, ObjectiveMode::Maximum), MatchingCount);
    EXPECT_EQ(maximum.best, Decimal::FromInteger(55));
    EXPECT_EQ(MatchingsOf(maximum), (std::vector<Matching>{Matching{{1, 0, 3, 2}}, Matching{{1, 2, 3, 0}}}));

    IntMatrix equal{};
    for (auto& row : equal) row.fill(-7);
    const Optima all = FindOptima(ProblemOf(equal, ObjectiveMode::Minimum), MatchingCount);
    EXPECT_EQ(all.count, 24u);
    const std::vector<Matching> every = MatchingsOf(all);
    std::set<std::array<int, 4>> distinct;
    for (const Matching& matching : every) distinct.insert(matching.machineOf);
    EXPECT_EQ(distinct.size(), 24u);
    EXPECT_TRUE(std::is_sorted(every.begin(), every.end(), [](const Matching& a, const Matching& b) { return a.machineOf < b.machineOf; }));
    EXPECT_EQ(FindOptima(ProblemOf(equal, ObjectiveMode::Maximum), 0).best, Decimal::FromInteger(-28));
}

// The one enumeration against trying every assignment: the window's 4 × 4
// integer problems over the whole 32-bit range a run reads, and problems of
// every shape up to 5 × 5 with forbidden cells and few distinct values, so
// that ties, many optima and no assignment at all are common. Count, best
// total and the listing, order included, must agree, a listing cut short
// must be the start of the whole one, and the textbook method's own run (on
// the values it takes) must reach the same optimum.
TEST(Optima, AgreeWithEveryAssignmentTried)
{
    std::mt19937_64 random(7);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
    };
    for (int trial = 0; trial < 800; ++trial) {
        Problem problem;
        if (trial % 2 == 0) {
            IntMatrix cost{};
            const std::int64_t spread = trial % 4 == 0 ? 3 : std::numeric_limits<std::int32_t>::max();
            for (auto& row : cost) {
                for (MatrixCell& cell : row) cell = trial % 8 == 0 ? between(std::numeric_limits<std::int32_t>::min(), spread) : between(-spread, spread);
            }
            problem = ProblemOf(cost, trial % 3 == 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum);
        } else {
            problem.rows = static_cast<std::size_t>(between(1, 5));
            problem.columns = static_cast<std::size_t>(between(1, 5));
            problem.mode = random() % 2 == 0 ? ObjectiveMode::Minimum : ObjectiveMode::Maximum;
            for (std::size_t i = 0; i < problem.rows * problem.columns; ++i) {
                problem.cells.push_back(random() % 6 == 0 ? ProblemCell{} : ProblemCell{Decimal::FromUnits(between(0, 2) * 2500)});
            }
        }
        SCOPED_TRACE(std::to_string(problem.rows) + "x" + std::to_string(problem.columns) + " trial " + std::to_string(trial));
        const TriedOptima expected = OptimaByTrying(problem);
        const Optima all = FindOptima(problem, 1000);
        EXPECT_EQ(all.count, expected.assignments.size());
        EXPECT_EQ(all.listed, expected.assignments);
        if (!expected.best) {
            EXPECT_TRUE(all.listed.empty());
            continue;
        }
        EXPECT_EQ(all.best, *expected.best);
        const Optima few = FindOptima(problem, 2);
        EXPECT_EQ(few.count, all.count);
        EXPECT_EQ(few.listed, std::vector<RealAssignment>(all.listed.begin(), all.listed.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(all.listed.size()))));
        // Beyond the textbook method's inputs: it takes values up to 10^9.
        if (FindProblemFault(problem)) continue;
        const TextbookRun run = SolveTextbook(problem);
        ASSERT_EQ(run.outcome, TextbookOutcome::Solved);
        EXPECT_EQ(run.total, all.best);
        EXPECT_NE(std::find(all.listed.begin(), all.listed.end(), run.columnOfRow), all.listed.end());
    }
}

TEST(Optima, CountsTwelveByTwelveExactly)
{
    // All zeros: every one of the 12! assignments is optimal.
    std::string zeros;
    for (int r = 0; r < 12; ++r) zeros += std::string(r > 0 ? " / " : "") + "0 0 0 0 0 0 0 0 0 0 0 0";
    const Optima all = FindOptima(ProblemFromText(ObjectiveMode::Minimum, zeros), ListedOptima);
    EXPECT_EQ(all.count, 479001600u);
    EXPECT_EQ(all.listed.size(), ListedOptima);
    // Two machines, twelve jobs: 12 · 11 ways, not 12! with the dummies' orders.
    const Optima wide = FindOptima(ProblemFromText(ObjectiveMode::Minimum, "0 0 0 0 0 0 0 0 0 0 0 0 / 0 0 0 0 0 0 0 0 0 0 0 0"), ListedOptima);
    EXPECT_EQ(wide.count, 132u);
}

TEST(ExerciseRandom, GivesTheSameNumbersOnEveryStandardLibrary)
{
    // std::mt19937_64 is fully specified, and so is the mapping onto a range:
    // these values must never change, or every published sheet changes.
    ExerciseRandom random(1);
    std::vector<std::int64_t> values;
    for (int i = 0; i < 8; ++i) values.push_back(random.Between(1, 20));
    EXPECT_EQ(values, (std::vector<std::int64_t>{9, 3, 11, 7, 5, 10, 9, 6}));
}

TEST(ExerciseRandom, StaysInTheRangeAndReachesBothEnds)
{
    ExerciseRandom random(42);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        const std::int64_t value = random.Between(-1, 1);
        ASSERT_GE(value, -1);
        ASSERT_LE(value, 1);
        ++counts[static_cast<std::size_t>(value + 1)];
    }
    // A third of 30000 draws is expected per value with a standard deviation of about 82, so 400
    // allows nearly five of them. The fixed seed keeps the outcome the same on each run.
    for (int count : counts) EXPECT_NEAR(count, 10000, 400);
    EXPECT_EQ(random.Between(5, 5), 5);
}

TEST(ExerciseRandom, TakesTheWholeRangeWithoutOverflow)
{
    // The whole 64-bit range counts 2^64 values, which no 64-bit count can
    // hold: every draw of the engine is a value of it, taken as it comes.
    ExerciseRandom random(7);
    std::mt19937_64 engine(7);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(random.Between(INT64_MIN, INT64_MAX), static_cast<std::int64_t>(engine()));
}

} // namespace
