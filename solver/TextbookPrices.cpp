/*
 * Replays a finished run of the method as row and column prices, one state per step that changes
 * the matrix. The states chain: zero prices, then the row step, the column step and each
 * adjustment, every one built from a copy of the state before it. Along the way the bound grows by
 * what the step adds to the sum of all prices. Prices refer to the matrix after any conversion, so
 * a total in those terms has to be turned back for a maximum problem.
 */
#include "TextbookPrices.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

Decimal Sum(const std::vector<Decimal>& values)
{
    Decimal sum;
    for (const Decimal value : values) sum += value;
    return sum;
}

TextbookPriceState Reduced(const TextbookPriceState& prices, const std::vector<Decimal>& minima, bool columns)
{
    TextbookPriceState next = prices;
    // Refers into the copy, so the caller's state stays as it was.
    std::vector<Decimal>& line = columns ? next.columns : next.rows;
    if (minima.size() != line.size()) throw std::invalid_argument("minima for another side");
    for (std::size_t i = 0; i < line.size(); ++i) line[i] += minima[i];
    next.step = columns ? PriceStep::ColumnStep : PriceStep::RowStep;
    next.raised = Sum(minima);
    next.bound = prices.bound + next.raised;
    return next;
}

} // namespace

Decimal Times(Decimal value, std::size_t count)
{
    return Decimal::FromUnits(value.Units() * static_cast<std::int64_t>(count));
}

TextbookPriceState StartPrices(std::size_t side)
{
    TextbookPriceState prices;
    prices.rows.assign(side, Decimal());
    prices.columns.assign(side, Decimal());
    return prices;
}

TextbookPriceState AfterRowStep(const TextbookPriceState& prices, const std::vector<Decimal>& minima)
{
    return Reduced(prices, minima, false);
}

TextbookPriceState AfterColumnStep(const TextbookPriceState& prices, const std::vector<Decimal>& minima)
{
    return Reduced(prices, minima, true);
}

TextbookPriceState AfterAdjustment(const TextbookPriceState& prices, const std::vector<bool>& rowLines,
                                   const std::vector<bool>& columnLines, Decimal theta, std::size_t round)
{
    const std::size_t side = prices.rows.size();
    if (rowLines.size() != side || columnLines.size() != side) throw std::invalid_argument("lines for another side");
    TextbookPriceState next = prices;
    next.step = PriceStep::Adjustment;
    next.round = round;
    for (std::size_t i = 0; i < side; ++i) {
        // A cell's two prices together rise by θ where no line runs, fall by θ where two cross,
        // and stay level under a single line.
        if (!rowLines[i]) next.rows[i] += theta;
        if (columnLines[i]) next.columns[i] -= theta;
    }
    // Rows without a line gain θ each, columns with one lose it: side − row
    // lines − column lines in all. A cover of fewer lines than the side, as
    // every adjusting round has, raises the bound.
    const std::size_t unlinedRows = side - static_cast<std::size_t>(std::count(rowLines.begin(), rowLines.end(), true));
    const std::size_t linedColumns = static_cast<std::size_t>(std::count(columnLines.begin(), columnLines.end(), true));
    // The counts are unsigned, so the smaller is always subtracted from the larger and the sign
    // put on afterwards. With side 4, one row line and two column lines, 3 − 2 gives a rise of one
    // θ.
    next.raised = unlinedRows >= linedColumns ? Times(theta, unlinedRows - linedColumns) : -Times(theta, linedColumns - unlinedRows);
    next.bound = prices.bound + next.raised;
    return next;
}

const TextbookMatrix& PricedMatrix(const TextbookRun& run)
{
    // The reference points into run and is valid only as long as run is.
    return run.conversion ? run.conversion->matrix : run.balancing.matrix;
}

std::vector<TextbookPriceState> TextbookPrices(const TextbookRun& run)
{
    std::vector<TextbookPriceState> steps;
    if (run.outcome != TextbookOutcome::Solved) return steps;
    steps.push_back(AfterRowStep(StartPrices(run.balancing.Side()), run.rowReduction.minima));
    steps.push_back(AfterColumnStep(steps.back(), run.columnReduction.minima));
    for (std::size_t i = 0; i < run.rounds.size(); ++i) {
        const TextbookRound& round = run.rounds[i];
        // A round without an adjustment leaves the prices alone and adds no state; i still counts
        // it, so round stays an index into run.rounds.
        if (!round.cover || !round.adjustment) continue;
        steps.push_back(AfterAdjustment(steps.back(), round.cover->rowLines, round.cover->columnLines, round.adjustment->theta, i));
    }
    return steps;
}

Decimal OriginalTotalOf(const TextbookRun& run, Decimal pricedTotal)
{
    if (!run.conversion) return pricedTotal;
    const std::size_t pairs = std::min(run.balancing.realRows, run.balancing.realColumns);
    // Each real pair was priced at largest minus its value, and dummy pairs at 0. With largest 9
    // and chosen values 9 and 7, the priced total is 2 and 2 × 9 − 2 gives back 16.
    return Times(run.conversion->largest, pairs) - pricedTotal;
}
