#pragma once

#include "Decimal.h"
#include "ObjectiveMode.h"
#include "Problem.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

// Answers about assignment problems worked out without the solver, for the
// tests and the fuzz target: the best total of a problem of any shape up to
// 12 × 12, two ways, and the largest set of independent cells of a pattern.
//
// An assignment pairs every row with its own column when there are no more
// rows than columns, and every column with its own row otherwise, never on a
// blocked cell; its total is the sum of the paired cells.

namespace oracle {

// The problem turned so that it has no more rows than columns.
inline Problem Wide(const Problem& problem)
{
    if (problem.rows <= problem.columns) return problem;
    Problem turned{problem.columns, problem.rows, std::vector<ProblemCell>(problem.cells.size()), problem.mode};
    for (std::size_t row = 0; row < problem.rows; ++row) {
        for (std::size_t column = 0; column < problem.columns; ++column) turned.At(column, row) = problem.At(row, column);
    }
    return turned;
}

inline bool Better(ObjectiveMode mode, std::int64_t candidate, std::int64_t best)
{
    return mode == ObjectiveMode::Maximum ? candidate > best : candidate < best;
}

} // namespace oracle

// The best total by a dynamic programme over the sets of columns used: the
// best total of the first k rows on each set of k columns. None when no
// assignment avoids the blocked cells.
inline std::optional<Decimal> BestTotalBySubsets(const Problem& input)
{
    const Problem problem = oracle::Wide(input);
    const std::size_t sets = std::size_t{1} << problem.columns;
    std::vector<std::optional<std::int64_t>> best(sets);
    best[0] = 0;
    std::optional<std::int64_t> answer;
    for (std::size_t used = 0; used < sets; ++used) {
        if (!best[used]) continue;
        const std::size_t row = static_cast<std::size_t>(std::popcount(used));
        if (row == problem.rows) {
            if (!answer || oracle::Better(problem.mode, *best[used], *answer)) answer = best[used];
            continue;
        }
        for (std::size_t column = 0; column < problem.columns; ++column) {
            const std::size_t bit = std::size_t{1} << column;
            const ProblemCell& cell = problem.At(row, column);
            if ((used & bit) != 0 || !cell) continue;
            const std::int64_t total = *best[used] + cell->Units();
            std::optional<std::int64_t>& next = best[used | bit];
            if (!next || oracle::Better(problem.mode, total, *next)) next = total;
        }
    }
    if (!answer) return std::nullopt;
    return Decimal::FromUnits(*answer);
}

// The best total by trying every way of giving each row of the narrower side
// its own column: for problems of up to 8 columns (or rows).
inline std::optional<Decimal> BestTotalByPermutations(const Problem& input)
{
    const Problem problem = oracle::Wide(input);
    std::vector<std::size_t> order(problem.columns);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::optional<std::int64_t> answer;
    do {
        std::int64_t total = 0;
        bool allowed = true;
        for (std::size_t row = 0; row < problem.rows && allowed; ++row) {
            const ProblemCell& cell = problem.At(row, order[row]);
            allowed = cell.has_value();
            if (allowed) total += cell->Units();
        }
        if (allowed && (!answer || oracle::Better(problem.mode, total, *answer))) answer = total;
    } while (std::next_permutation(order.begin(), order.end()));
    if (!answer) return std::nullopt;
    return Decimal::FromUnits(*answer);
}

// Every optimal assignment, by trying each way of giving every member of the
// smaller side (the columns of a square problem) a partner of its own, with
// the best total; none when no assignment avoids the blocked cells. Each is
// written per row: its column, or none. In the order of the partner of the
// smaller side's first member, then of its second, ..., as Optima.h lists
// them. For problems of up to 8 columns (or rows).
struct TriedOptima {
    std::optional<Decimal> best;
    std::vector<std::vector<std::optional<std::size_t>>> assignments;
};

inline TriedOptima OptimaByTrying(const Problem& problem)
{
    TriedOptima found;
    const bool columnsChoose = problem.columns <= problem.rows;
    const std::size_t choosers = columnsChoose ? problem.columns : problem.rows;
    const std::size_t others = columnsChoose ? problem.rows : problem.columns;
    std::vector<std::size_t> picked;
    std::vector<bool> used(others);
    std::int64_t total = 0;
    const auto visit = [&](const auto& self) -> void {
        if (picked.size() == choosers) {
            if (!found.best || oracle::Better(problem.mode, total, found.best->Units())) {
                found.best = Decimal::FromUnits(total);
                found.assignments.clear();
            }
            if (total != found.best->Units()) return;
            std::vector<std::optional<std::size_t>> assignment(problem.rows);
            for (std::size_t i = 0; i < choosers; ++i) {
                if (columnsChoose) {
                    assignment[picked[i]] = i;
                } else {
                    assignment[i] = picked[i];
                }
            }
            found.assignments.push_back(std::move(assignment));
            return;
        }
        const std::size_t i = picked.size();
        for (std::size_t other = 0; other < others; ++other) {
            const ProblemCell& cell = columnsChoose ? problem.At(other, i) : problem.At(i, other);
            if (used[other] || !cell) continue;
            used[other] = true;
            picked.push_back(other);
            total += cell->Units();
            self(self);
            total -= cell->Units();
            picked.pop_back();
            used[other] = false;
        }
    };
    visit(visit);
    return found;
}

// The largest number of cells of a square pattern (row by row, `side` a side)
// with no two in one row or column, by augmenting paths.
inline std::size_t LargestIndependentSet(const std::vector<bool>& pattern, std::size_t side)
{
    std::vector<std::optional<std::size_t>> holder(side); // per column, its row
    std::size_t size = 0;
    for (std::size_t start = 0; start < side; ++start) {
        std::vector<bool> seen(side, false);
        const auto grow = [&](const auto& self, std::size_t row) -> bool {
            for (std::size_t column = 0; column < side; ++column) {
                if (!pattern[row * side + column] || seen[column]) continue;
                seen[column] = true;
                if (!holder[column] || self(self, *holder[column])) {
                    holder[column] = row;
                    return true;
                }
            }
            return false;
        };
        if (grow(grow, start)) ++size;
    }
    return size;
}
