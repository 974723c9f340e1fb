/*
 * Walks practice problems from StartPractice to Finished, feeding each right step through
 * CheckStep and comparing the prices in the state that comes back with values worked out apart
 * from the stepper. The random test runs each feasible problem twice, once with the hinted covers
 * and once with the last accepted ones, and ends at the total of BestTotalBySubsets. The JSON test
 * follows one small problem and pins the text its prices take. Both loops carry a guard, so a walk
 * that never finishes ends.
 */
#include "AssignmentOracle.h"
#include "RightStep.h"
#include "StepCheck.h"
#include "StepJson.h"
#include "TextbookText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The last cover the check accepts, which the ticking seldom draws: the
// prices must follow the student's own lines.
StudentStep LastAcceptedCover(const PracticeState& state)
{
    const std::size_t side = state.Side();
    // The hinted cover is the fallback if no mask below is accepted.
    StudentStep chosen = RightStep(state);
    // Each mask is one choice of lines: the low `side` bits are rows, the next `side` bits
    // columns. With side 3, mask 20 (bits 2 and 4) draws row 2 and column 1, counted from 0. The
    // cost is 4^side checks, 256 for the largest side used here.
    for (unsigned lines = 0; lines < (1u << (2 * side)); ++lines) {
        StudentStep step;
        step.kind = PracticeStepKind::Cover;
        for (std::size_t i = 0; i < side; ++i) {
            if ((lines >> i & 1u) != 0) step.rowLines.push_back(i);
            if ((lines >> (side + i) & 1u) != 0) step.columnLines.push_back(i);
        }
        if (CheckStep(state, step).right) chosen = step;
    }
    return chosen;
}

// The matrix the prices are on, from the problem alone: square with dummy
// cells 0, a maximum's real cells largest − value.
TextbookMatrix Priced(const Problem& problem)
{
    const std::size_t side = std::max(problem.rows, problem.columns);
    // Stays empty when every cell is forbidden; it is read below only for a cell that exists,
    // which means it was set.
    std::optional<Decimal> largest;
    for (const ProblemCell& cell : problem.cells) {
        if (cell && (!largest || *cell > *largest)) largest = cell;
    }
    TextbookMatrix matrix{side, std::vector<ProblemCell>(side * side, Decimal())};
    for (std::size_t r = 0; r < problem.rows; ++r) {
        for (std::size_t c = 0; c < problem.columns; ++c) {
            const ProblemCell& cell = problem.At(r, c);
            // For the maximum 1 2 3 / 2 4 6 the largest is 6, giving 5 4 3 / 4 2 0 above a dummy
            // row of zeros.
            matrix.At(r, c) = !cell ? ProblemCell() : problem.mode == ObjectiveMode::Maximum ? *largest - *cell : *cell;
        }
    }
    return matrix;
}

// Every state of a walk: its matrix the priced one less u + v, the bound their
// sum, an adjustment raising it by θ for each line fewer than the side; at the
// end the bound is the optimum.
void ExpectPricedWalk(const Problem& problem, bool otherCovers)
{
    const TextbookMatrix priced = Priced(problem);
    PracticeState state = StartPractice(problem);
    ASSERT_TRUE(state.feasible);
    EXPECT_EQ(state.prices.has_value(), problem.mode == ObjectiveMode::Minimum);
    for (int guard = 0; state.next != PracticeStepKind::Finished && guard < 2000; ++guard) {
        StudentStep step = RightStep(state);
        if (otherCovers && state.next == PracticeStepKind::Cover) step = LastAcceptedCover(state);
        const StepVerdict verdict = CheckStep(state, step);
        ASSERT_TRUE(verdict.right) << StepName(state.next);
        // `state` stays as it was before the step until the end of the pass, because the
        // adjustment check needs its lines, θ and old bound.
        const PracticeState& next = *verdict.next;
        ASSERT_TRUE(next.prices) << StepName(state.next);
        const TextbookPriceState& prices = *next.prices;
        Decimal sum;
        for (std::size_t i = 0; i < next.Side(); ++i) sum += prices.rows[i] + prices.columns[i];
        EXPECT_EQ(prices.bound, sum);
        for (std::size_t r = 0; r < next.Side(); ++r) {
            for (std::size_t c = 0; c < next.Side(); ++c) {
                if (!priced.At(r, c)) continue;
                // In the worked example below, the first cell ends as 4 − 2 − 1 = 1 and its right
                // neighbour as 1 − 2 + 1 = 0.
                EXPECT_EQ(*next.matrix.At(r, c), *priced.At(r, c) - prices.rows[r] - prices.columns[c])
                    << "after " << StepName(state.next) << " at " << r << "," << c;
            }
        }
        if (state.next == PracticeStepKind::Adjusted) {
            const std::size_t lines = static_cast<std::size_t>(std::count(state.rowLines.begin(), state.rowLines.end(), true) +
                                                               std::count(state.columnLines.begin(), state.columnLines.end(), true));
            Decimal rise;
            // One θ per missing line: two lines on a side of 3 with θ = 1 raise the bound by 1.
            for (std::size_t k = lines; k < state.Side(); ++k) rise += *state.theta;
            EXPECT_EQ(prices.raised, rise);
            EXPECT_EQ(prices.bound, state.prices->bound + rise);
        }
        // A failed EXPECT does not leave the function, so the walk stops here before one wrong
        // price is reported again at every later step.
        if (::testing::Test::HasFailure()) return;
        state = next;
    }
    ASSERT_EQ(state.next, PracticeStepKind::Finished);
    Decimal total = state.prices->bound;
    if (problem.mode == ObjectiveMode::Maximum) {
        // pairs · largest − bound.
        std::optional<Decimal> largest;
        for (const ProblemCell& cell : problem.cells) {
            if (cell && (!largest || *cell > *largest)) largest = cell;
        }
        // Each real pair cost largest − value, so the sum is turned back. For 1 2 3 / 2 4 6 the
        // bound is 4, and 2 · 6 − 4 = 8 = 2 + 6. Dummy pairs cost 0 and add no largest.
        total = -total;
        for (std::size_t k = 0; k < std::min(problem.rows, problem.columns); ++k) total += *largest;
    }
    EXPECT_EQ(std::optional<Decimal>(total), BestTotalBySubsets(problem));
}

TEST(PracticePrices, FollowTheStudentsStepsOnRandomProblems)
{
    // A fixed seed and plain remainders draw the same problems with every standard library.
    std::mt19937 engine(20270103);
    std::size_t walks = 0;
    for (int trial = 0; trial < 120; ++trial) {
        const std::size_t rows = 1 + engine() % 4, columns = 1 + engine() % 4;
        Problem problem{rows, columns, {}, trial % 3 == 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum};
        for (std::size_t cell = 0; cell < rows * columns; ++cell) {
            // Quarters for decimals, negatives, one cell in eight forbidden.
            problem.cells.push_back(engine() % 8 == 0 ? ProblemCell()
                                                      : ProblemCell(Decimal::FromUnits(static_cast<std::int64_t>(engine() % 13) * 2500 - 5000)));
        }
        if (!StartPractice(problem).feasible) continue;
        SCOPED_TRACE("trial " + std::to_string(trial) + "\n" + MatrixText(Priced(problem)));
        for (const bool otherCovers : {false, true}) {
            ExpectPricedWalk(problem, otherCovers);
            // A failed ASSERT in the helper returns from the helper only, so the test has to stop
            // itself.
            if (HasFailure()) return;
        }
        ++walks;
    }
    // Infeasible draws are skipped, so this makes sure that over half of the 120 trials were
    // really walked.
    EXPECT_GT(walks, 60u);
}

// The state's "prices" step by step, worked by hand: 4 1 3 / 2 0 5 / 3 2 2
// takes 1 0 2 from the rows and 1 0 0 from the columns; the only cover, row 3
// and column 2, and θ = 1 give u = 2 1 2, v = 1 −1 0 and the optimum 5. A
// maximum has none before its conversion, zeros after it.
TEST(PracticePrices, AreInTheStatesJson)
{
    const Problem small = ProblemFromText(ObjectiveMode::Minimum, "4 1 3 / 2 0 5 / 3 2 2");
    PracticeState state = StartPractice(small);
    std::vector<std::string> seen;
    for (int guard = 0; state.next != PracticeStepKind::Finished && guard < 100; ++guard) {
        const std::string json = PracticeStateJson(state);
        const std::size_t at = json.find("\"prices\": ");
        ASSERT_NE(at, std::string::npos) << json;
        // The object holds arrays but no inner object, so the first closing brace is its own.
        const std::string prices = json.substr(at, json.find('}', at) + 1 - at);
        // Steps that leave the prices alone repeat the text; only changes are kept.
        if (seen.empty() || seen.back() != prices) seen.push_back(prices);
        state = *CheckStep(state, RightStep(state)).next;
    }
    const auto object = [](const char* rows, const char* columns, const char* bound, const char* raised) {
        return std::string("\"prices\": {\n    \"rows\": [") + rows + "],\n    \"columns\": [" + columns + "],\n    \"bound\": " + bound +
               ",\n    \"raised\": " + raised + "\n  }";
    };
    // The bounds add up as 0, then 1 + 0 + 2 = 3, then 3 + 1 = 4, then 4 + θ = 5.
    const std::vector<std::string> expected = {
        object("\"0\", \"0\", \"0\"", "\"0\", \"0\", \"0\"", "\"0\"", "null"),
        object("\"1\", \"0\", \"2\"", "\"0\", \"0\", \"0\"", "\"3\"", "\"3\""),
        object("\"1\", \"0\", \"2\"", "\"1\", \"0\", \"0\"", "\"4\"", "\"1\""),
        object("\"2\", \"1\", \"2\"", "\"1\", \"-1\", \"0\"", "\"5\"", "\"1\""),
    };
    EXPECT_EQ(seen, expected);

    const PracticeState maximum = StartPractice(ProblemFromText(ObjectiveMode::Maximum, "1 2 3 / 2 4 6"));
    EXPECT_NE(PracticeStateJson(maximum).find("\"prices\": null"), std::string::npos);
    const std::string converted = PracticeStateJson(*CheckStep(maximum, RightStep(maximum)).next);
    EXPECT_NE(converted.find(object("\"0\", \"0\", \"0\"", "\"0\", \"0\", \"0\"", "\"0\"", "null")), std::string::npos) << converted;
    // Both rows can use only the first column, so no assignment exists and there is nothing to
    // price.
    const PracticeState none = StartPractice(ProblemFromText(ObjectiveMode::Minimum, "1 x / 2 x"));
    EXPECT_NE(PracticeStateJson(none).find("\"prices\": null"), std::string::npos);
}

} // namespace
