#include "CoverRounds.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace {

// A matrix in Decimal units, row by row; Blocked marks a forbidden cell,
// which no adjustment changes.
using Units = std::vector<std::int64_t>;
constexpr std::int64_t Blocked = std::numeric_limits<std::int64_t>::max();

Units UnitsOf(const TextbookMatrix& matrix)
{
    Units units;
    units.reserve(matrix.cells.size());
    for (const ProblemCell& cell : matrix.cells) units.push_back(cell ? cell->Units() : Blocked);
    return units;
}

// A largest set of independent zeros, per row its column (side: none), by
// augmenting paths.
class Matching {
public:
    Matching(const Units& cells, std::size_t side) : cells_(cells), side_(side), rowOf_(side, side), columnOf_(side, side)
    {
        for (std::size_t r = 0; r < side_; ++r) {
            std::vector<bool> seen(side_, false);
            if (Augment(r, seen)) ++size_;
        }
    }

    std::size_t Size() const { return size_; }
    std::size_t ColumnOf(std::size_t row) const { return columnOf_[row]; }
    std::size_t RowOf(std::size_t column) const { return rowOf_[column]; }

private:
    bool Augment(std::size_t row, std::vector<bool>& seen)
    {
        for (std::size_t c = 0; c < side_; ++c) {
            if (cells_[row * side_ + c] != 0 || seen[c]) continue;
            seen[c] = true;
            if (rowOf_[c] == side_ || Augment(rowOf_[c], seen)) {
                rowOf_[c] = row;
                columnOf_[row] = c;
                return true;
            }
        }
        return false;
    }

    const Units& cells_;
    std::size_t side_;
    std::vector<std::size_t> rowOf_;
    std::vector<std::size_t> columnOf_;
    std::size_t size_ = 0;
};

// Every cover that takes one end of each matched pair. A zero whose row and
// column both end up without a line rules a choice out as soon as both are
// decided, so the search prunes early.
void Covers(const Units& cells, std::size_t side, const Matching& matching, std::vector<ZeroCover>& found)
{
    std::vector<std::size_t> pairRows;
    for (std::size_t r = 0; r < side; ++r) {
        if (matching.ColumnOf(r) != side) pairRows.push_back(r);
    }
    // Per line: 1 drawn, 0 not drawn, -1 not decided yet; unmatched lines
    // are never drawn.
    std::vector<int> row(side, 0);
    std::vector<int> column(side, 0);
    for (const std::size_t r : pairRows) row[r] = column[matching.ColumnOf(r)] = -1;
    const auto violated = [&] {
        for (std::size_t r = 0; r < side; ++r) {
            if (row[r] != 0) continue;
            for (std::size_t c = 0; c < side; ++c) {
                if (column[c] == 0 && cells[r * side + c] == 0) return true;
            }
        }
        return false;
    };
    const auto choose = [&](const auto& self, std::size_t index) -> void {
        if (violated()) return;
        if (index == pairRows.size()) {
            ZeroCover cover{std::vector<bool>(side), std::vector<bool>(side)};
            for (std::size_t i = 0; i < side; ++i) {
                cover.rowLines[i] = row[i] == 1;
                cover.columnLines[i] = column[i] == 1;
            }
            found.push_back(std::move(cover));
            return;
        }
        const std::size_t r = pairRows[index];
        const std::size_t c = matching.ColumnOf(r);
        for (const bool onRow : {true, false}) {
            row[r] = onRow ? 1 : 0;
            column[c] = onRow ? 0 : 1;
            self(self, index + 1);
        }
        row[r] = column[c] = -1;
    };
    choose(choose, 0);
}

class Walk {
public:
    Walk(std::size_t side, std::size_t budget) : side_(side), budget_(budget) {}

    // The fewest and most rounds from the matrix; none once over the budget.
    std::optional<std::pair<std::size_t, std::size_t>> Rounds(const Units& cells, std::size_t depth)
    {
        if (const auto known = memo_.find(cells); known != memo_.end()) return known->second;
        const Matching matching(cells, side_);
        if (matching.Size() == side_) return memo_[cells] = std::pair<std::size_t, std::size_t>{0, 0};
        if (depth >= CoverWalkDepth) return std::nullopt;
        std::vector<ZeroCover> covers;
        Covers(cells, side_, matching, covers);
        std::optional<std::pair<std::size_t, std::size_t>> range;
        for (const ZeroCover& cover : covers) {
            if (work_ >= budget_) return std::nullopt;
            ++work_;
            const auto next = Rounds(Adjusted(cells, cover), depth + 1);
            if (!next) return std::nullopt;
            if (!range) {
                range = next;
            } else {
                range->first = std::min(range->first, next->first);
                range->second = std::max(range->second, next->second);
            }
        }
        if (!range) return std::nullopt; // no cover: never with fewer independent zeros than the side
        ++range->first;
        ++range->second;
        return memo_[cells] = *range;
    }

    std::size_t Work() const { return work_; }

private:
    // θ is found among the uncovered cells: with fewer lines than the side,
    // the uncovered rows are more than the covered columns, and every full
    // assignment of allowed cells (the run is solved, so one exists) puts one
    // of those rows in an uncovered column.
    Units Adjusted(const Units& cells, const ZeroCover& cover) const
    {
        std::int64_t theta = Blocked;
        for (std::size_t r = 0; r < side_; ++r) {
            if (cover.rowLines[r]) continue;
            for (std::size_t c = 0; c < side_; ++c) {
                if (!cover.columnLines[c]) theta = std::min(theta, cells[r * side_ + c]);
            }
        }
        Units next = cells;
        for (std::size_t r = 0; r < side_; ++r) {
            for (std::size_t c = 0; c < side_; ++c) {
                std::int64_t& cell = next[r * side_ + c];
                if (cell == Blocked) continue;
                if (!cover.rowLines[r] && !cover.columnLines[c]) cell -= theta;
                if (cover.rowLines[r] && cover.columnLines[c]) cell += theta;
            }
        }
        return next;
    }

    std::size_t side_;
    std::size_t budget_;
    std::size_t work_ = 0;
    std::map<Units, std::pair<std::size_t, std::size_t>> memo_;
};

} // namespace

std::vector<ZeroCover> MinimumZeroCovers(const TextbookMatrix& matrix)
{
    const Units cells = UnitsOf(matrix);
    const Matching matching(cells, matrix.side);
    std::vector<ZeroCover> covers;
    if (matching.Size() < matrix.side) Covers(cells, matrix.side, matching, covers);
    return covers;
}

CoverRoundsRange WalkCoverRounds(const TextbookMatrix& start, std::size_t budget)
{
    Walk walk(start.side, budget);
    const auto rounds = walk.Rounds(UnitsOf(start), 0);
    if (!rounds) return {false, 0, 0, walk.Work()};
    return {true, rounds->first, rounds->second, walk.Work()};
}

CoverRoundsRange WalkCoverRounds(const TextbookRun& run, std::size_t budget)
{
    if (run.outcome != TextbookOutcome::Solved || run.rounds.empty()) return {};
    return WalkCoverRounds(run.rounds.front().matrix, budget);
}
