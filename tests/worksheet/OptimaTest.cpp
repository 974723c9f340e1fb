/*
 * Checks an exhaustive search over four-by-four assignments and a seeded random number source
 * against fixed values. The search tests first establish that the enumeration holds each
 * permutation once and in ascending order, then use that same list to count how many assignments
 * reach the best total. The random tests pin the values of one seed, the spread over a small
 * range, and the raw engine output on the full 64-bit range.
 */
#include "ExerciseRandom.h"
#include "Optima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>

namespace {

const IntMatrix Sample{{{10, 14, 15, 13}, {12, 13, 16, 12}, {8, 12, 12, 11}, {13, 16, 18, 13}}};

TEST(Optima, AllAssignmentsAreTheTwentyFourPermutationsInOrder)
{
    const auto& all = AllMatchings();
    std::set<std::array<int, 4>> distinct;
    for (const Matching& matching : all) {
        auto sorted = matching.machineOf;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 4>{0, 1, 2, 3}));
        distinct.insert(matching.machineOf);
    }
    EXPECT_EQ(distinct.size(), 24u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const Matching& a, const Matching& b) { return a.machineOf < b.machineOf; }));
}

TEST(Optima, FindsEveryAssignmentWithTheBestTotal)
{
    const Optima minimum = FindOptima(Sample, ObjectiveMode::Minimum);
    EXPECT_EQ(minimum.best, 48);
    for (const Matching& matching : minimum.assignments) EXPECT_EQ(MatchingTotal(Sample, matching), 48);
    std::size_t count = 0;
    for (const Matching& matching : AllMatchings()) count += MatchingTotal(Sample, matching) == 48 ? 1 : 0;
    EXPECT_EQ(minimum.assignments.size(), count);
    EXPECT_NE(std::find(minimum.assignments.begin(), minimum.assignments.end(), Matching{{0, 1, 2, 3}}), minimum.assignments.end());

    const Optima maximum = FindOptima(Sample, ObjectiveMode::Maximum);
    EXPECT_EQ(maximum.best, 55);
    // Each entry gives the row taken in that column: {1, 0, 3, 2} picks 12 + 14 + 18 + 11 = 55 and
    // {1, 2, 3, 0} picks 12 + 12 + 18 + 13 = 55. Comparing whole vectors also fixes the order,
    // which is ascending.
    EXPECT_EQ(maximum.assignments, (std::vector<Matching>{Matching{{1, 0, 3, 2}}, Matching{{1, 2, 3, 0}}}));

    IntMatrix equal{};
    for (auto& row : equal) row.fill(-7);
    // Each total is 4 * -7 = -28, so all permutations tie and none may be dropped.
    EXPECT_EQ(FindOptima(equal, ObjectiveMode::Minimum).assignments.size(), 24u);
    EXPECT_EQ(FindOptima(equal, ObjectiveMode::Maximum).best, -28);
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
