/*
 * Tests the exercise generator, the answer key and the student's sheet built from its exercises.
 * Most tests build a kind, run a search with a fixed seed, and check what comes back against
 * calculations of their own: a second solving run, a dynamic programme over subsets, or a trial of
 * all assignments. The key and the sheet are flattened to plain words and searched for exact
 * phrases, so spacing, wording and number format are part of what is pinned down. Since seeds are
 * fixed, a change in how problems are drawn can change the expected texts even when the solver is
 * unaffected.
 */
#include "AssignmentOracle.h"
#include "CoverRounds.h"
#include "Formats.h"
#include "SheetWords.h"
#include "TextbookExercises.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"
#include "TextbookText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

namespace {

// The defaults ask for as little as possible: a minimum, any number of rounds, any number of
// optima, values 1 to 20. A maxRounds of -1 means no upper limit, so a case that wants an exact
// number of rounds must pass it as both bounds.
TextbookExerciseKind Kind(std::size_t rows, std::size_t columns, std::size_t blocked, ObjectiveMode mode = ObjectiveMode::Minimum,
                          int minRounds = 0, int maxRounds = -1, OptimumCount optima = OptimumCount::Any,
                          std::int64_t low = 1, std::int64_t high = 20)
{
    // sameRounds is not among the parameters; tests that need it set it on the returned kind.
    TextbookExerciseKind kind;
    kind.rows = rows;
    kind.columns = columns;
    kind.blocked = blocked;
    kind.mode = mode;
    kind.minRounds = minRounds;
    kind.maxRounds = maxRounds;
    kind.optima = optima;
    kind.low = low;
    kind.high = high;
    return kind;
}

using RealAssignments = std::vector<RealAssignment>;

// Flattens a problem into a vector that can be compared and kept in a set, so two problems are
// equal here when their cells are, whatever else differs.
std::vector<std::int64_t> Cells(const Problem& problem)
{
    std::vector<std::int64_t> cells;
    // A forbidden cell becomes -1. That cannot be mistaken for the value -1 of a whole-number
    // problem, because Units() counts in fractions: the whole number -1 has -DecimalScale units.
    for (const ProblemCell& cell : problem.cells) cells.push_back(cell ? cell->Units() : -1);
    return cells;
}

// Each problem is checked apart from the generator: its shape, its forbidden
// cells, its values, a run of its own that is solved and reaches the optimum
// of an independent dynamic programme, and its rounds and optima as asked.
void ExpectAllOfTheKind(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind)
{
    // Holds each problem's cells once; a repeated problem leaves it smaller than the list of
    // exercises, which the last check of this function detects.
    std::set<std::vector<std::int64_t>> distinct;
    for (const TextbookExercise& exercise : exercises) {
        const Problem& problem = exercise.problem;
        // A failed ASSERT returns from this helper only, and the calling test goes on. The shape
        // is asserted rather than expected because the later checks make no sense on a problem of
        // the wrong shape.
        ASSERT_EQ(problem.rows, kind.rows);
        ASSERT_EQ(problem.columns, kind.columns);
        ASSERT_EQ(problem.cells.size(), kind.rows * kind.columns);
        EXPECT_EQ(problem.mode, kind.mode);
        // A forbidden cell is an empty optional, so counting nullopt counts the forbidden cells.
        const auto blocked = std::count(problem.cells.begin(), problem.cells.end(), std::nullopt);
        EXPECT_EQ(static_cast<std::size_t>(blocked), kind.blocked);
        for (const ProblemCell& cell : problem.cells) {
            if (!cell) continue;
            EXPECT_TRUE(cell->IsInteger());
            EXPECT_GE(*cell, Decimal::FromInteger(kind.low));
            EXPECT_LE(*cell, Decimal::FromInteger(kind.high));
        }
        // Solved afresh from the problem alone, so the run stored by the generator is compared
        // with a second one and not with itself. Assignment and rounds must both agree, which also
        // requires the method to be deterministic.
        const TextbookRun run = SolveTextbook(problem);
        ASSERT_EQ(run.outcome, TextbookOutcome::Solved);
        EXPECT_EQ(run.columnOfRow, exercise.run.columnOfRow);
        // The oracle returns an optional, so the total is wrapped to match; a problem for which
        // the oracle finds no assignment then fails the comparison instead of being read as a
        // number.
        EXPECT_EQ(std::optional<Decimal>(run.total), BestTotalBySubsets(problem));
        const std::size_t rounds = run.AdjustmentRounds();
        EXPECT_EQ(rounds, exercise.run.AdjustmentRounds());
        // The limits are signed because of the -1 for no maximum, so the count is cast to int
        // before comparing; the other way round, -1 would turn into a huge unsigned number.
        EXPECT_GE(static_cast<int>(rounds), kind.minRounds);
        if (kind.maxRounds >= 0) {
            EXPECT_LE(static_cast<int>(rounds), kind.maxRounds);
        }
        // With 0 as the number to list, only the count is asked for; it must still be the full
        // count, equal to the one the generator stored.
        const std::uint64_t optima = FindOptima(problem, 0).count;
        EXPECT_EQ(optima, exercise.optima.count);
        if (kind.optima == OptimumCount::Unique) {
            EXPECT_EQ(optima, 1u);
        } else if (kind.optima == OptimumCount::Several) {
            EXPECT_GE(optima, 2u);
        }
        distinct.insert(Cells(problem));
    }
    // Sizes are equal only if no two exercises of one request have the same cells.
    EXPECT_EQ(distinct.size(), exercises.size());
}

// One row of a test's table: the name appears in the trace of a failure, and count is how many
// exercises the search must deliver, not an upper limit.
struct KindCase {
    std::string name;
    TextbookExerciseKind kind;
    std::size_t count;
};

// Sweeps shapes, modes, forbidden cells, rounds and optima, including the smallest and the largest
// sides, and requires the full count for each kind.
TEST(TextbookExercises, EveryProblemIsOfTheKindAskedFor)
{
    using enum ObjectiveMode;
    // Counts must leave room for distinct problems. The 1x1 case asks for 100, so its values run
    // from 1 to 400; with the default 1 to 20 only 20 different problems would exist. Rarer kinds,
    // such as seven rounds or more, ask for just 10 to keep the search short.
    const KindCase cases[] = {
        {"4x4, any", Kind(4, 4, 0), 400},
        {"1x1", Kind(1, 1, 0, Minimum, 0, -1, OptimumCount::Any, 1, 400), 100},
        {"5x3, two forbidden, maximum", Kind(5, 3, 2, Maximum), 400},
        {"3x5, every forbidden cell that fits", Kind(3, 5, MaxBlockedCells(3, 5)), 400},
        {"6x6, all but one assignment forbidden", Kind(6, 6, MaxBlockedCells(6, 6), Maximum), 50},
        {"6x6, two rounds", Kind(6, 6, 0, Minimum, 2, 2), 100},
        {"6x6, three or more, forbidden cells", Kind(6, 6, 5, Maximum, 3, -1), 60},
        {"6x6, six rounds", Kind(6, 6, 0, Minimum, 6, 6), 20},
        {"6x6, seven or more, maximum, forbidden cells", Kind(6, 6, 4, Maximum, 7, -1), 10},
        {"12x12, ten rounds or more", Kind(12, 12, 0, Minimum, 10, -1), 10},
        {"5x7, five rounds, several, wide", Kind(5, 7, 3, Maximum, 5, 5, OptimumCount::Several, -1000, 1000), 10},
        {"7x4, no adjustment, unique", Kind(7, 4, 6, Minimum, 0, 0, OptimumCount::Unique), 150},
        {"4x4, several optima, one round", Kind(4, 4, 3, Maximum, 1, 1, OptimumCount::Several), 150},
        {"1x12", Kind(1, 12, 5), 60},
        {"12x1, several", Kind(12, 1, 3, Maximum, 0, -1, OptimumCount::Several), 60},
        {"12x12, forbidden cells", Kind(12, 12, 30, Minimum, 2, -1), 30},
        {"9x11, negative values", Kind(9, 11, 10, Maximum, 0, -1, OptimumCount::Any, -50, 50), 40},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextbookExerciseSearch search = SearchTextbookExercises(c.kind, c.count, 17);
        // Too few exercises means the search gave up, so the message shows the draws and runs it
        // spent.
        ASSERT_EQ(search.exercises.size(), c.count) << search.draws << " draws, " << search.runs << " runs";
        ExpectAllOfTheKind(search.exercises, c.kind);
    }
}

// Two and three rounds are common enough in 6 × 6 problems of values 1 to 20
// to come by plain draws, well within a request's budget.
TEST(TextbookExercises, TwoOrThreeRoundsAreCheapInSixBySix)
{
    for (int rounds : {2, 3}) {
        SCOPED_TRACE(rounds);
        const ExerciseBudget budget;
        const TextbookExerciseSearch search = SearchTextbookExercises(Kind(6, 6, 0, ObjectiveMode::Minimum, rounds, rounds), 20, 1, budget);
        ASSERT_EQ(search.exercises.size(), 20u);
        // All 20 exercises together may use at most a fiftieth, 2 %, of the default budget. The
        // limit is on counted work and not on time, so the result does not depend on the machine.
        EXPECT_LT(search.Work(), budget.work / 50) << search.draws << " draws";
    }
}

// For exams: with sameRounds every problem takes its rounds whichever cover
// of fewest lines is drawn, over seeds and kinds where, without it, some
// problems of the same seeds do not.
TEST(TextbookExercises, SameRoundsKeepsOnlyProblemsEveryCoverAgreesOn)
{
    using enum ObjectiveMode;
    const KindCase cases[] = {
        {"4x5, two rounds", Kind(4, 5, 0, Minimum, 2, 2), 8},
        {"5x5, one or more, maximum", Kind(5, 5, 0, Maximum, 1, -1), 8},
        {"6x6, three rounds, forbidden cells", Kind(6, 6, 4, Minimum, 3, 3), 4},
        {"3x5, one round, values 0 to 9", Kind(3, 5, 2, Maximum, 1, 1, OptimumCount::Unique, 0, 9), 4},
        {"12x12, two rounds or more", Kind(12, 12, 0, Minimum, 2, -1), 4},
    };
    for (const KindCase& c : cases) {
        // Becomes true once an unfiltered search of the same kind yields a problem whose rounds
        // depend on the cover chosen. Without such a problem the checks on the filtered search
        // would pass even if sameRounds did nothing.
        bool plainDiffers = false;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(c.name + ", seed " + std::to_string(seed));
            TextbookExerciseKind same = c.kind;
            same.sameRounds = true;
            const TextbookExerciseSearch search = SearchTextbookExercises(same, c.count, seed);
            ASSERT_EQ(search.exercises.size(), c.count) << search.draws << " draws, " << search.runs << " runs";
            ExpectAllOfTheKind(search.exercises, same);
            for (const TextbookExercise& exercise : search.exercises) {
                // The range is walked from a new run of the problem. Fewest and most must both
                // equal the stored rounds, which leaves no cover that finishes earlier or later.
                const CoverRoundsRange range = WalkCoverRounds(SolveTextbook(exercise.problem));
                EXPECT_TRUE(range.computed);
                EXPECT_EQ(range.fewest, exercise.run.AdjustmentRounds());
                EXPECT_EQ(range.most, exercise.run.AdjustmentRounds());
            }
            // The same kind and seed without sameRounds. The loop binds to a member of the
            // returned search, which keeps that whole temporary alive until the loop ends.
            for (const TextbookExercise& exercise : SearchTextbookExercises(c.kind, c.count, seed).exercises) {
                const CoverRoundsRange range = WalkCoverRounds(exercise.run);
                // A range that could not be computed counts as differing, since agreement of the
                // covers is then not established.
                plainDiffers = plainDiffers || !range.computed || range.fewest != range.most;
            }
        }
        EXPECT_TRUE(plainDiffers) << c.name << ": the kind tells nothing apart";
    }
}

// Among wide ranges ties are too rare to wait for: after a fixed number of
// plain draws the generator plants one, so each exercise costs a bounded
// number of draws.
TEST(TextbookExercises, SeveralOptimaInAWideRangeComeWithinAFewDrawsEach)
{
    using enum ObjectiveMode;
    // Up to 100000 or two million possible values per cell make chance ties rare, and the last
    // case asks for exactly two rounds as well, so a planted tie must leave the other conditions
    // met.
    const KindCase cases[] = {
        {"6x6, minimum", Kind(6, 6, 0, Minimum, 0, -1, OptimumCount::Several, 1, 100000), 10},
        {"5x8, maximum, forbidden", Kind(5, 8, 9, Maximum, 0, -1, OptimumCount::Several, -1000000, 1000000), 10},
        {"8x5, two rounds", Kind(8, 5, 4, Minimum, 2, 2, OptimumCount::Several, 1, 100000), 10},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Work is reckoned by the longer side because the method runs on the square problem: 5x8
        // costs as much as 8x8.
        const std::size_t work = TextbookRunWork(std::max(c.kind.rows, c.kind.columns));
        // Each exercise is allowed PlainDrawsBeforePlanting + 200 draws, each priced at 1 plus the
        // work of a run. If planting stopped working, the budget would run out and the count below
        // would fall short.
        const ExerciseBudget budget{c.count * (PlainDrawsBeforePlanting + 200) * (1 + work)};
        const TextbookExerciseSearch search = SearchTextbookExercises(c.kind, c.count, 5, budget);
        ASSERT_EQ(search.exercises.size(), c.count) << search.draws << " draws, " << search.runs << " runs";
        ExpectAllOfTheKind(search.exercises, c.kind);
    }
}

// A seed names a sequence of problems, and the count only says how far to follow it. The key can
// therefore be made again from the kind, the count and the seed.
TEST(TextbookExercises, TheSameSeedGivesTheSameProblemsWhateverTheCount)
{
    const TextbookExerciseKind kind = Kind(5, 3, 2, ObjectiveMode::Maximum, 1, -1);
    const auto problems = [&](std::size_t count, std::uint64_t seed) {
        std::vector<std::vector<std::int64_t>> cells;
        for (const TextbookExercise& exercise : SearchTextbookExercises(kind, count, seed).exercises) {
            cells.push_back(Cells(exercise.problem));
        }
        return cells;
    };
    const auto five = problems(5, 7);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(problems(5, 7), five);
    // Another seed must give other problems, which shows that the seed is used at all.
    EXPECT_NE(problems(5, 8), five);
    const auto three = problems(3, 7);
    // The shorter request must be the beginning of the longer one, in the same order.
    EXPECT_TRUE(std::equal(three.begin(), three.end(), five.begin()));
}

// Kinds that cannot exist are refused before drawing, while kinds that are merely rare use up
// their budget and return what was found.
TEST(TextbookExercises, FindsNothingOutsideTheMethodsLimits)
{
    // Each entry breaks one limit: a forbidden cell more than fits, no rows, a side of 13 in
    // either direction, a lowest value above the highest (5 and 1), and a highest value one above
    // the permitted magnitude.
    const TextbookExerciseKind outside[] = {
        Kind(5, 3, MaxBlockedCells(5, 3) + 1), Kind(0, 3, 0), Kind(13, 3, 0), Kind(4, 13, 0),
        Kind(4, 4, 0, ObjectiveMode::Minimum, 0, -1, OptimumCount::Any, 5, 1),
        Kind(4, 4, 0, ObjectiveMode::Minimum, 0, -1, OptimumCount::Any, 1, MaxInputMagnitude + 1),
    };
    for (const TextbookExerciseKind& kind : outside) {
        const TextbookExerciseSearch search = SearchTextbookExercises(kind, 1, 1);
        EXPECT_TRUE(search.exercises.empty());
        // Zero draws tells a refusal apart from a search that tried and found nothing.
        EXPECT_EQ(search.draws, 0u);
    }
    // Too rare for the budget, if the method ever needs it: the request stops there.
    const ExerciseBudget budget{20000};
    const TextbookExerciseSearch rare = SearchTextbookExercises(Kind(3, 3, 0, ObjectiveMode::Minimum, 3, -1), 5, 1, budget);
    EXPECT_LT(rare.exercises.size(), 5u);
    // Work at or above the budget shows that the budget ended the search and not some other limit.
    EXPECT_GE(rare.Work(), budget.work);
    // The last step may overshoot, but by no more than the work of two 3x3 runs.
    EXPECT_LE(rare.Work(), budget.work + 2 * TextbookRunWork(3));
}

// The key lists what trying every assignment finds: the optimum, how many
// assignments reach it, and each of them, up to the listed number.
TEST(TextbookAnswerKey, ListsEveryOptimumAsTryingEveryAssignmentFindsThem)
{
    using enum ObjectiveMode;
    // Narrow ranges such as 0 to 3 make ties frequent, so many problems have several optima. Sides
    // stay at 6 or below because the check tries all assignments, 720 of them for a full 6x6.
    const KindCase cases[] = {
        {"4x4, several", Kind(4, 4, 2, Minimum, 0, -1, OptimumCount::Several, 1, 6), 30},
        {"5x3, maximum", Kind(5, 3, 3, Maximum, 0, -1, OptimumCount::Any, 1, 4), 30},
        {"3x6", Kind(3, 6, 4, Minimum, 0, -1, OptimumCount::Several, 0, 3), 30},
        {"6x6, two rounds", Kind(6, 6, 8, Maximum, 2, 2, OptimumCount::Any, 1, 5), 20},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextbookExerciseSearch search = SearchTextbookExercises(c.kind, c.count, 3);
        ASSERT_EQ(search.exercises.size(), c.count);
        // The last argument is false, so the key comes without worked solutions.
        const std::string key = Words(TextbookAnswerKey(search.exercises, c.kind, 3, SheetLanguage::English, false));
        for (std::size_t i = 0; i < search.exercises.size(); ++i) {
            const TextbookExercise& exercise = search.exercises[i];
            SCOPED_TRACE(i + 1);
            const TriedOptima brute = OptimaByTrying(exercise.problem);
            // Kept as a set for membership tests; the vector it is made from keeps the order,
            // which is needed further down.
            const std::set<RealAssignment> optimal(brute.assignments.begin(), brute.assignments.end());
            EXPECT_EQ(std::optional<Decimal>(exercise.run.total), brute.best);
            EXPECT_EQ(exercise.optima.count, brute.assignments.size());
            EXPECT_TRUE(optimal.count(exercise.run.columnOfRow));
            const std::set<RealAssignment> listed(exercise.optima.listed.begin(), exercise.optima.listed.end());
            // A duplicate in the list would shrink the set, so this checks that the listed
            // assignments are distinct as well as how many there are.
            EXPECT_EQ(listed.size(), std::min(brute.assignments.size(), ListedOptima));
            for (const RealAssignment& assignment : listed) EXPECT_TRUE(optimal.count(assignment));
            // The key lists the first ones, in the order they are tried in.
            const std::size_t shown = std::min(brute.assignments.size(), ListedOptima);
            EXPECT_EQ(exercise.optima.listed, RealAssignments(brute.assignments.begin(), brute.assignments.begin() + static_cast<std::ptrdiff_t>(shown)));
            // A row of the key's table: number, pairs, total, rounds and number of optima, with
            // two blanks between columns. The count comes from the brute-force trial and not from
            // the exercise.
            const std::string row = std::to_string(i + 1) + "  " +
                                    AssignmentPairsText(exercise.run.columnOfRow, exercise.problem.columns) + "  " +
                                    exercise.run.total.ToText() + "  " + std::to_string(exercise.run.AdjustmentRounds()) +
                                    "  " + std::to_string(brute.assignments.size()) + "\n";
            EXPECT_NE(key.find(row), std::string::npos) << row;
            // The block that lists assignments is checked only for exercises with at least two
            // optima; the table row already shows a single one.
            if (brute.assignments.size() < 2) continue;
            std::string all = "Exercise " + std::to_string(i + 1) + ": " + std::to_string(brute.assignments.size()) +
                              " optimal assignments.\n";
            for (const RealAssignment& assignment : exercise.optima.listed) {
                all += AssignmentPairsText(assignment, exercise.problem.columns) + "\n";
            }
            EXPECT_NE(key.find(all), std::string::npos) << all;
        }
    }
}

// Values of a key's line "u = 1 2 3" up to the next ';'.
std::vector<Decimal> PricesAfter(const std::string& line, const std::string& label)
{
    const std::size_t from = line.find(label);
    // ASSERT cannot be used in a function that returns a value, so a missing label is reported
    // here and an empty list returned; the caller's size check then ends the test.
    EXPECT_NE(from, std::string::npos) << label << " in " << line;
    if (from == std::string::npos) return {};
    const std::size_t start = from + label.size();
    // From ": u = 1 2 3; v = 4 5 6" the label ": u = " gives "1 2 3". Where no ';' follows, npos -
    // start is still a huge length, and substr stops at the end of the line.
    std::istringstream values(line.substr(start, line.find(';', start) - start));
    std::vector<Decimal> read;
    for (std::string value; values >> value;) read.push_back(*CellFromText(value));
    return read;
}

// The key's prices are checked as a reader would check them, on the problem
// alone: made square with dummy cells 0 (and for a maximum turned into largest
// − value), every allowed cell less its row's and column's price is not
// negative, so Σu + Σv bounds every assignment; and it is the optimum found
// by trying every assignment.
TEST(TextbookAnswerKey, ProvesEachAnswerOptimalByItsPrices)
{
    using enum ObjectiveMode;
    const KindCase cases[] = {
        {"4x4, minimum", Kind(4, 4, 0, Minimum, 1, -1), 6},
        {"5x3, maximum with dummies", Kind(5, 3, 3, Maximum, 0, -1, OptimumCount::Any, 1, 4), 6},
        {"3x6, forbidden cells", Kind(3, 6, 4, Minimum, 1, -1, OptimumCount::Any, 0, 3), 6},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextbookExerciseSearch search = SearchTextbookExercises(c.kind, c.count, 3);
        ASSERT_EQ(search.exercises.size(), c.count);
        const std::string key = Words(TextbookAnswerKey(search.exercises, c.kind, 3, SheetLanguage::English, false));
        EXPECT_NE(key.find("Why each answer is optimal\n"), std::string::npos);
        // The remark on converted values must appear for a maximum and be absent for a minimum.
        EXPECT_EQ(key.find("For the largest total they are on the converted values") != std::string::npos, c.kind.mode == Maximum);
        for (std::size_t i = 0; i < search.exercises.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const Problem& problem = search.exercises[i].problem;
            // The label includes "u = " because other blocks of the key also start a line with
            // "Exercise" and the number.
            const std::string label = "Exercise " + std::to_string(i + 1) + ": u = ";
            const std::size_t at = key.find(label);
            ASSERT_NE(at, std::string::npos) << key;
            const std::string line = key.substr(at, key.find('\n', at) - at);
            const std::vector<Decimal> u = PricesAfter(line, ": u = ");
            const std::vector<Decimal> v = PricesAfter(line, "; v = ");
            const std::size_t side = std::max(problem.rows, problem.columns);
            ASSERT_EQ(u.size(), side);
            ASSERT_EQ(v.size(), side);
            // Starts at the lowest value an input may have, so the first allowed cell replaces it
            // or equals it, even when all values are negative.
            Decimal largest = Decimal::FromInteger(-MaxInputMagnitude);
            for (const ProblemCell& cell : problem.cells) largest = cell ? std::max(largest, *cell) : largest;
            Decimal bound;
            for (std::size_t k = 0; k < side; ++k) bound += u[k] + v[k];
            for (std::size_t r = 0; r < side; ++r) {
                for (std::size_t col = 0; col < side; ++col) {
                    const bool real = r < problem.rows && col < problem.columns;
                    // A forbidden cell sets no condition on the prices, because no assignment may
                    // use it.
                    if (real && !problem.At(r, col)) continue;
                    // A dummy cell costs 0 for a maximum too; it is not converted to largest − 0.
                    // The total further down relies on this.
                    const Decimal cost = !real ? Decimal() : problem.mode == Maximum ? largest - *problem.At(r, col) : *problem.At(r, col);
                    EXPECT_GE(cost - u[r] - v[col], Decimal()) << r << "," << col;
                }
            }
            EXPECT_NE(line.find("; Σu + Σv = " + bound.ToText() + "."), std::string::npos) << line;
            const std::size_t pairs = std::min(problem.rows, problem.columns);
            Decimal total = bound;
            if (problem.mode == Maximum) {
                total = -bound;
                // Each of the real pairs costs largest − value and dummies cost 0, so the true
                // total is pairs × largest − bound. With 3 pairs, a largest value of 4 and a bound
                // of 1 it is 12 − 1 = 11.
                for (std::size_t k = 0; k < pairs; ++k) total += largest;
            }
            // A bound that no assignment can beat and that equals the best total proves the answer
            // optimal.
            EXPECT_EQ(std::optional<Decimal>(total), BestTotalBySubsets(problem));
        }
    }
}

// Pairs are JOB-MACHINE, as answers are written: the job is the column.
TEST(TextbookAnswerKey, WritesPairsJobFirst)
{
    Problem problem{2, 3, {}, ObjectiveMode::Minimum};
    // Rows 5 1 9 and 2 8 7: the least total takes column 2 in the first row and column 1 in the
    // second, 1 + 2 = 3, and leaves column 3 without a partner.
    for (int value : {5, 1, 9, 2, 8, 7}) problem.cells.push_back(Decimal::FromInteger(value));
    // Built by hand instead of drawn, so the optima start empty and must be filled in before the
    // key is made.
    TextbookExercise exercise{problem, SolveTextbook(problem), {}};
    exercise.optima = FindOptima(exercise.problem, ListedOptima);
    const TextbookExerciseKind kind = Kind(2, 3, 0);
    const std::string key = Words(TextbookAnswerKey({exercise}, kind, 1, SheetLanguage::English, false));
    EXPECT_NE(key.find("1  1-2 2-1  3  "), std::string::npos) << key;
}

// The first eight 4 × 5 problems of two rounds (seed 1): the minima, each
// round's lines and θ and the total per problem, then the problems whose
// rounds another cover of fewest lines changes.
TEST(TextbookAnswerKey, GivesTheStepsForPartialCredit)
{
    const TextbookExerciseKind kind = Kind(4, 5, 0, ObjectiveMode::Minimum, 2, 2);
    const TextbookExerciseSearch search = SearchTextbookExercises(kind, 8, 1);
    ASSERT_EQ(search.exercises.size(), 8u);
    const std::string english = Words(TextbookAnswerKey(search.exercises, kind, 1, SheetLanguage::English, false));
    const std::size_t steps = english.find("Steps for partial credit\n");
    ASSERT_NE(steps, std::string::npos) << english;
    // The block ends where the prices' block begins.
    const std::size_t prices = english.find("Why each answer is optimal\n", steps);
    // Each 4x5 problem gets a dummy row of zeros, hence a fifth row minimum of 0 and column minima
    // of 0. The figures add up to the total: in exercise 1, 3 + 5 + 1 + 1 = 10, then θ times (5 −
    // lines) per round, 1 × 2 and 2 × 1, gives 14. Exercises 1, 3 and 6 have no range line because
    // their rounds are the same with any smallest cover.
    EXPECT_EQ(english.substr(steps, prices == std::string::npos ? std::string::npos : prices - steps),
              "Steps for partial credit\n"
              "Per exercise: the smallest value of each row (the row step) and of each column (the column step), "
              "each adjustment round's lines and θ as the ticking draws them, and the total.\n"
              "1  3 5 1 1 0  0 0 0 0 0  3 (θ = 1); 4 (θ = 2)  14\n"
              "2  1 1 2 5 0  0 0 0 0 0  4 (θ = 1); 4 (θ = 1)  11\n"
              "3  3 2 1 4 0  0 0 0 0 0  4 (θ = 1); 4 (θ = 1)  12\n"
              "4  7 8 1 4 0  0 0 0 0 0  4 (θ = 1); 4 (θ = 4)  25\n"
              "5  4 3 1 3 0  0 0 0 0 0  4 (θ = 1); 4 (θ = 1)  13\n"
              "6  6 3 7 4 0  0 0 0 0 0  4 (θ = 2); 4 (θ = 2)  24\n"
              "7  8 1 1 12 0  0 0 0 0 0  4 (θ = 2); 4 (θ = 3)  27\n"
              "8  4 2 3 1 0  0 0 0 0 0  4 (θ = 3); 4 (θ = 1)  14\n"
              "Exercise 2: adjustment rounds by ticking: 2; with any cover of fewest lines in each round: from 1 to 2.\n"
              "Exercise 4: adjustment rounds by ticking: 2; with any cover of fewest lines in each round: from 1 to 2.\n"
              "Exercise 5: adjustment rounds by ticking: 2; with any cover of fewest lines in each round: from 1 to 2.\n"
              "Exercise 7: adjustment rounds by ticking: 2; with any cover of fewest lines in each round: from 2 to 3.\n"
              "Exercise 8: adjustment rounds by ticking: 2; with any cover of fewest lines in each round: from 1 to 3.\n");
    const std::string turkish = Words(TextbookAnswerKey(search.exercises, kind, 1, SheetLanguage::Turkish, false));
    EXPECT_NE(turkish.find("Alıştırma 8: işaretlemeyle düzeltme turu: 2; her turda en az çizgili herhangi bir örtüyle: 1 "
                           "ile 3 arası.\n"),
              std::string::npos)
        << turkish;
    EXPECT_EQ(turkish.find("Alıştırma 1: işaretlemeyle"), std::string::npos) << "a range only where it differs";

    // Decimals with the sheet's own mark, no adjustment said as none, and the
    // kind that asks for the same rounds says so in the settings.
    Problem problem{2, 2, {}, ObjectiveMode::Minimum};
    // 10000 units make 1, so the rows are 2.5 1 and 4 0.5. Row minima 1 and 0.5 leave 1.5 0 and
    // 3.5 0, the column minima are 1.5 and 0, and the zeros then allow an assignment without
    // adjustment: 2.5 + 0.5 = 3.
    for (const char* units : {"25000", "10000", "40000", "5000"}) problem.cells.push_back(Decimal::FromUnits(std::stoll(units)));
    TextbookExercise exercise{problem, SolveTextbook(problem), {}};
    exercise.optima = FindOptima(exercise.problem, ListedOptima);
    TextbookExerciseKind same = Kind(2, 2, 0, ObjectiveMode::Minimum, 0, 0);
    same.sameRounds = true;
    const std::string decimals = Words(TextbookAnswerKey({exercise}, same, 1, SheetLanguage::Turkish, false));
    EXPECT_NE(decimals.find("1  1 0,5  1,5 0  yok  3\n"), std::string::npos) << decimals;
    EXPECT_NE(decimals.find("düzeltme turu: 0, en az çizgili her örtüyle aynı;"), std::string::npos) << decimals;
}

// Covers a tie larger than the key's list, and that the worked solution appears only on request.
TEST(TextbookAnswerKey, SaysHowManyOptimaItDoesNotList)
{
    // Every value the same: all 24 assignments are optimal.
    const TextbookExerciseKind kind = Kind(4, 4, 0, ObjectiveMode::Minimum, 0, -1, OptimumCount::Any, 7, 7);
    // With lowest and highest value both 7 only one 4x4 problem exists, so no more than one
    // distinct exercise can be asked for.
    const TextbookExerciseSearch search = SearchTextbookExercises(kind, 1, 1);
    ASSERT_EQ(search.exercises.size(), 1u);
    const SheetDocument key = TextbookAnswerKey(search.exercises, kind, 1, SheetLanguage::Turkish, false);
    const std::string words = Words(key);
    EXPECT_NE(words.find("Alıştırma 1: 24 optimal atama.\n"), std::string::npos) << words;
    // The key lists the first ListedOptima assignments and gives the rest as a number; 4 left of
    // 24 means that 20 are listed.
    EXPECT_NE(words.find("… ve 4 tane daha.\n"), std::string::npos) << words;
    EXPECT_EQ(words.find("Tur 1"), std::string::npos) << "no worked solution unless asked for";
    const std::string full = Words(TextbookAnswerKey(search.exercises, kind, 1, SheetLanguage::Turkish, true));
    EXPECT_NE(full.find("Satır işlemi"), std::string::npos);
}

// The student's sheet gives each problem, its forbidden cells as M, and square
// grids of the balanced problem to work in, but nothing of the answer's shape.
TEST(TextbookExerciseSheet, GivesTheProblemsAndGridsButNotTheAnswersShape)
{
    // The kind asks for two rounds and several optima on purpose: these are the facts the sheet
    // must not reveal.
    const TextbookExerciseKind kind = Kind(5, 3, 4, ObjectiveMode::Maximum, 2, 2, OptimumCount::Several);
    const TextbookExerciseSearch search = SearchTextbookExercises(kind, 2, 9);
    ASSERT_EQ(search.exercises.size(), 2u);
    const SheetDocument sheet = TextbookExerciseSheet(search.exercises, kind, 9, SheetLanguage::English);
    const std::string words = Words(sheet);
    EXPECT_NE(words.find("Machines (rows): 5; jobs (columns): 3; values from 1 to 20; the largest total (Maximum)."), std::string::npos)
        << words;
    EXPECT_NE(words.find("Forbidden cells in every problem: 4."), std::string::npos);
    // Nor the seed, from which anyone could make the key.
    for (const char* shape : {"round", "optim", "several", "unique", "seed"}) EXPECT_EQ(words.find(shape), std::string::npos) << shape;

    // Counts the filled matrices seen so far and also serves as the index of the exercise that the
    // next one must show.
    std::size_t problems = 0;
    std::size_t grids = 0;
    for (const MatrixBlock* matrix : Matrices(sheet)) {
        std::size_t blocked = 0;
        // Stays true while the matrix holds only empty cells and M, which tells a working grid
        // from a printed problem.
        bool blank = true;
        for (const auto& row : matrix->cells) {
            for (const SheetCell& cell : row) {
                blocked += cell.text == "M" ? 1 : 0;
                blank = blank && (cell.text.empty() || cell.text == "M");
            }
        }
        // Holds for grids and problems alike: the M cells are already printed in the grids, and
        // balancing adds no further ones.
        EXPECT_EQ(blocked, kind.blocked);
        if (blank) {
            EXPECT_EQ(matrix->Rows(), 5u);
            EXPECT_EQ(matrix->Columns(), 5u) << "the balanced square";
            EXPECT_TRUE(matrix->ruled);
            EXPECT_EQ(matrix->rowMarginTitle, "smallest / ✓") << "room for the smallest values and the ticks";
            EXPECT_EQ(matrix->columnMarginTitle, "smallest / ✓");
            ++grids;
        } else {
            // Filled matrices must come in the order of the exercises, each with its original 5x3
            // shape and not the balanced square.
            const Problem& problem = search.exercises[problems].problem;
            ASSERT_EQ(matrix->Rows(), problem.rows);
            ASSERT_EQ(matrix->Columns(), problem.columns);
            for (std::size_t r = 0; r < problem.rows; ++r) {
                for (std::size_t c = 0; c < problem.columns; ++c) {
                    const ProblemCell& cell = problem.At(r, c);
                    EXPECT_EQ(matrix->cells[r][c].text, cell ? cell->ToText() : "M");
                }
            }
            ++problems;
        }
    }
    EXPECT_EQ(problems, 2u);
    // Each: the balancing, the conversion, the row and the column step, two
    // for each of the two rounds and one to spare.
    EXPECT_EQ(grids, 2 * 9u);
}

} // namespace
