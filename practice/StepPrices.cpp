/*
 * Carries the row and column prices over an accepted step by choosing the update that fits the
 * step due before it, with the amounts read off the two matrices or taken from the student's θ and
 * lines.
 */
#include "StepPrices.h"

namespace {

// What an accepted row or column step took from each line: the same from every
// allowed cell of it, and every line holds one.
std::vector<Decimal> Taken(const TextbookMatrix& before, const TextbookMatrix& after, bool columns)
{
    std::vector<Decimal> taken(before.side);
    for (std::size_t line = 0; line < before.side; ++line) {
        for (std::size_t i = 0; i < before.side; ++i) {
            const std::size_t row = columns ? i : line;
            const std::size_t column = columns ? line : i;
            // A forbidden cell has no value to compare, so the first cell with a value in both
            // matrices decides: 7 before and 3 after means 4 was taken.
            if (!before.At(row, column) || !after.At(row, column)) continue;
            taken[line] = *before.At(row, column) - *after.At(row, column);
            break;
        }
    }
    return taken;
}

} // namespace

std::optional<TextbookPriceState> PricesAfterStep(const PracticeState& before, const PracticeState& after)
{
    switch (before.next) {
    case PracticeStepKind::Conversion: return StartPrices(before.Side());
    case PracticeStepKind::RowStep:
        if (!before.prices) return std::nullopt;
        return AfterRowStep(*before.prices, Taken(before.matrix, after.matrix, false));
    case PracticeStepKind::ColumnStep:
        if (!before.prices) return std::nullopt;
        return AfterColumnStep(*before.prices, Taken(before.matrix, after.matrix, true));
    case PracticeStepKind::Adjusted:
        // Rounds count from 1 and the last argument from 0; without the check, round 0 would wrap
        // to a huge index.
        if (!before.prices || !before.theta || before.round == 0) return std::nullopt;
        return AfterAdjustment(*before.prices, before.rowLines, before.columnLines, *before.theta, before.round - 1);
    default: return before.prices;
    }
}
