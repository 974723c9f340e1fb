#pragma once

#include "Decimal.h"
#include "TextbookRecord.h"

#include <cstddef>
#include <vector>

// Why the textbook method's answer is optimal, as numbers. What the row step
// takes from row i and the column step from column j are prices u(i) and
// v(j), and an adjustment adds θ to the price of every row without a line and
// takes θ from every column with one: the cells change by exactly that. So
// every matrix of a run is the priced matrix (the balanced one, or for a
// maximum the converted one) less u(i) + v(j) in each non-forbidden cell, and
// none of its values is negative: no assignment costs less than Σu + Σv, on
// the priced matrix. An assignment on zeros costs exactly that, so it is
// optimal. Dummy lines have prices like any other; forbidden cells bind none.
//
// Everything here is derived from the record; nothing is kept in it twice.

enum class PriceStep {
    Start,      // nothing taken yet: every price 0
    RowStep,
    ColumnStep,
    Adjustment, // of round `round`
};

struct TextbookPriceState {
    PriceStep step = PriceStep::Start;
    std::size_t round = 0;      // Adjustment: the round, from 0, whose adjustment this follows
    std::vector<Decimal> rows;    // u, one per row of the square matrix, dummies included
    std::vector<Decimal> columns; // v, likewise per column
    Decimal bound;                // Σu + Σv
    Decimal raised;               // what this step added to the bound (0 at the start)

    friend bool operator==(const TextbookPriceState&, const TextbookPriceState&) = default;
};

// Every price 0, on a square matrix of this side.
TextbookPriceState StartPrices(std::size_t side);

// The prices after a row step (minima: what it took from each row) or a
// column step (from each column).
TextbookPriceState AfterRowStep(const TextbookPriceState& prices, const std::vector<Decimal>& minima);
TextbookPriceState AfterColumnStep(const TextbookPriceState& prices, const std::vector<Decimal>& minima);

// The prices after an adjustment by θ under these lines: θ more for each row
// without a line, θ less for each column with one. The bound rises by
// θ · (side − lines).
TextbookPriceState AfterAdjustment(const TextbookPriceState& prices, const std::vector<bool>& rowLines,
                                   const std::vector<bool>& columnLines, Decimal theta, std::size_t round);

// The matrix the prices are on: the converted one of a maximum, else the
// balanced one. Only for a solved run.
const TextbookMatrix& PricedMatrix(const TextbookRun& run);

// The prices after the row step, after the column step and after each
// adjustment, in that order; empty for an infeasible run. The last one's
// bound is the optimum of the priced matrix (OptimumOfBound).
std::vector<TextbookPriceState> TextbookPrices(const TextbookRun& run);

// The total on the problem's own values that a total of the priced matrix
// stands for: the same for a minimum; for a maximum, pairs · largest − it,
// pairs the real pairs of every complete assignment (the smaller side), as
// the converted matrix holds largest − value in real cells and 0 in dummy
// ones.
Decimal OriginalTotalOf(const TextbookRun& run, Decimal pricedTotal);

// value · count, exactly.
Decimal Times(Decimal value, std::size_t count);
