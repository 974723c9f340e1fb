#include "AssignmentOracle.h"
#include "RandomDraw.h"
#include "TextbookMethod.h"
#include "TextbookPrices.h"
#include "TextbookText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Texts(const std::vector<Decimal>& values)
{
    std::string text;
    for (const Decimal value : values) text += (text.empty() ? "" : " ") + value.ToText();
    return text;
}

struct Kind {
    std::int64_t low; // in units
    std::int64_t high;
    bool whole;
    std::int64_t blockedPercent;
};

// Narrow ranges for many rounds, decimals, negatives, the extremes, forbidden cells.
constexpr Kind Kinds[] = {
    {0, 2, true, 0},
    {0, 9, true, 20},
    {-50, 50, true, 10},
    {-1'000'000, 1'000'000, false, 15},
    {-MaxInputMagnitude * DecimalScale, MaxInputMagnitude * DecimalScale, false, 5},
};

Problem Random(std::mt19937_64& engine, std::size_t rows, std::size_t columns, ObjectiveMode mode, const Kind& kind)
{
    Problem problem{rows, columns, {}, mode};
    for (std::size_t i = 0; i < rows * columns; ++i) {
        if (Draw(engine, 1, 100) <= kind.blockedPercent) {
            problem.cells.emplace_back();
        } else {
            const std::int64_t value = Draw(engine, kind.low, kind.high);
            problem.cells.push_back(kind.whole ? Decimal::FromInteger(value) : Decimal::FromUnits(value));
        }
    }
    return problem;
}

// The first cell where the matrix is not the priced matrix less u + v, or
// negative, or forbidden where the priced one is not; empty when none.
std::string PriceFault(const TextbookMatrix& priced, const TextbookMatrix& matrix, const TextbookPriceState& prices)
{
    for (std::size_t r = 0; r < matrix.side; ++r) {
        for (std::size_t c = 0; c < matrix.side; ++c) {
            const std::string at = " at " + std::to_string(r) + "," + std::to_string(c);
            if (priced.At(r, c).has_value() != matrix.At(r, c).has_value()) return "forbidden" + at;
            if (!matrix.At(r, c)) continue;
            if (*matrix.At(r, c) != *priced.At(r, c) - prices.rows[r] - prices.columns[c]) return "not c − u − v" + at;
            if (*matrix.At(r, c) < Decimal()) return "negative" + at;
        }
    }
    return {};
}

// Everything the sheet claims of a run's prices, checked on the record.
void ExpectCertificate(const TextbookRun& run)
{
    const std::vector<TextbookPriceState> prices = TextbookPrices(run);
    ASSERT_EQ(prices.size(), 2 + run.AdjustmentRounds());
    const TextbookMatrix& priced = PricedMatrix(run);
    const std::size_t side = run.balancing.Side();

    EXPECT_EQ(prices[0].step, PriceStep::RowStep);
    EXPECT_EQ(Texts(prices[0].rows), Texts(run.rowReduction.minima));
    EXPECT_EQ(PriceFault(priced, run.rowReduction.matrix, prices[0]), "");
    EXPECT_EQ(prices[1].step, PriceStep::ColumnStep);
    EXPECT_EQ(Texts(prices[1].columns), Texts(run.columnReduction.minima));
    EXPECT_EQ(PriceFault(priced, run.columnReduction.matrix, prices[1]), "");
    for (std::size_t i = 0; i < run.AdjustmentRounds(); ++i) {
        const TextbookRound& round = run.rounds[i];
        const TextbookPriceState& after = prices[i + 2];
        EXPECT_EQ(after.step, PriceStep::Adjustment);
        EXPECT_EQ(after.round, i);
        EXPECT_EQ(PriceFault(priced, round.adjustment->matrix, after), "") << "round " << i;
        // The bound rises by θ for each line fewer than the side, never by nothing.
        const std::size_t missing = side - round.cover->LineCount();
        Decimal rise;
        for (std::size_t k = 0; k < missing; ++k) rise += round.adjustment->theta;
        EXPECT_EQ(after.raised, rise) << "round " << i;
        EXPECT_EQ(after.bound, prices[i + 1].bound + rise) << "round " << i;
        EXPECT_GT(after.raised, Decimal()) << "round " << i;
    }
    for (const TextbookPriceState& state : prices) {
        Decimal sum;
        for (const Decimal u : state.rows) sum += u;
        for (const Decimal v : state.columns) sum += v;
        EXPECT_EQ(state.bound, sum);
    }

    // The assignment on zeros costs the bound on the priced matrix, which on
    // the problem's own values is the optimum found without the method.
    const std::vector<std::optional<std::size_t>>& boxed = run.rounds.back().assignment.boxed;
    Decimal pricedTotal;
    for (std::size_t r = 0; r < side; ++r) pricedTotal += *priced.At(r, *boxed[r]);
    EXPECT_EQ(pricedTotal, prices.back().bound);
    EXPECT_EQ(OriginalTotalOf(run, prices.back().bound), run.total);
    EXPECT_EQ(OriginalTotalOf(run, prices.back().bound), *BestTotalBySubsets(run.problem));
}

TEST(TextbookPrices, EveryStepOfRandomRunsIsTheCostsLessThePrices)
{
    std::mt19937_64 engine(20270103);
    std::size_t mostRounds = 0;
    for (std::size_t rows = 1; rows <= MaxProblemSide; ++rows) {
        for (std::size_t columns = 1; columns <= MaxProblemSide; ++columns) {
            for (const ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
                for (const Kind& kind : Kinds) {
                    const Problem problem = Random(engine, rows, columns, mode, kind);
                    const TextbookRun run = SolveTextbook(problem);
                    if (run.outcome != TextbookOutcome::Solved) {
                        EXPECT_TRUE(TextbookPrices(run).empty());
                        continue;
                    }
                    SCOPED_TRACE(std::to_string(rows) + " × " + std::to_string(columns) + "\n" + MatrixText(run.balancing.matrix));
                    ExpectCertificate(run);
                    if (HasFailure()) return;
                    mostRounds = std::max(mostRounds, run.AdjustmentRounds());
                }
            }
        }
    }
    EXPECT_GE(mostRounds, 3u);
}

// Small problems worked by hand: the prices of each step, and the bound.
TEST(TextbookPrices, SmallRunsByHand)
{
    struct Case {
        const char* name;
        ObjectiveMode mode;
        const char* text;
        std::vector<std::string> steps; // per step: "u | v | bound | raised"
        const char* total;
    };
    const Case cases[] = {
        // Rows take 1 2 3, columns 0 1 2; one round with lines through row 1
        // and column 1: θ = 1 raises the bound by 1 · (3 − 2), to 10 = 3 + 4 + 3.
        {"minimum", ObjectiveMode::Minimum, "1 2 3 / 2 4 6 / 3 6 9",
         {"1 2 3 | 0 0 0 | 6 | 6", "1 2 3 | 0 1 2 | 9 | 3", "1 3 4 | -1 1 2 | 10 | 1"}, "10"},
        // Converted on 6: 5 4 3 / 4 2 0 and a dummy row of 0; lines through
        // column 3 and the dummy row, θ = 1. The bound 4 on the converted
        // values is 2 · 6 − 8 on the problem's own.
        {"maximum with a dummy row", ObjectiveMode::Maximum, "1 2 3 / 2 4 6",
         {"3 0 0 | 0 0 0 | 3 | 3", "3 0 0 | 0 0 0 | 3 | 0", "4 1 0 | 0 0 -1 | 4 | 1"}, "8"},
        {"forbidden and decimals", ObjectiveMode::Minimum, "1.5 x / 2 0.25",
         {"1.5 0.25 | 0 0 | 1.75 | 1.75", "1.5 0.25 | 0 0 | 1.75 | 0"}, "1.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextbookRun run = SolveTextbook(ProblemFromText(c.mode, c.text));
        std::vector<std::string> steps;
        for (const TextbookPriceState& state : TextbookPrices(run)) {
            steps.push_back(Texts(state.rows) + " | " + Texts(state.columns) + " | " + state.bound.ToText() + " | " + state.raised.ToText());
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(run.total.ToText(), c.total);
        ExpectCertificate(run);
    }
}

TEST(TextbookPrices, AnAdjustmentMovesThePricesOfTheLinesItShould)
{
    const TextbookPriceState start = StartPrices(3);
    const TextbookPriceState after =
        AfterAdjustment(start, {true, false, false}, {false, true, false}, Decimal::FromUnits(25000), 4);
    EXPECT_EQ(Texts(after.rows), "0 2.5 2.5");
    EXPECT_EQ(Texts(after.columns), "0 -2.5 0");
    EXPECT_EQ(after.bound.ToText(), "2.5");
    EXPECT_EQ(after.raised.ToText(), "2.5");
    EXPECT_EQ(after.round, 4u);
    EXPECT_EQ(after.step, PriceStep::Adjustment);
}

} // namespace
