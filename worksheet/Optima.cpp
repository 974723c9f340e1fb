#include "Optima.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

// A dynamic programme over the sets of partners already taken: the members of
// the smaller side (items) are served in turn, so a set of k partners stands
// for the first k items served, and what the remaining items can still add
// depends on that set alone. From the full sets back to the empty one, each
// set keeps the best total the remaining items can add and in how many ways;
// the listing then follows only the choices that keep to the best, partners
// in ascending order, so it never meets a dead end. At most 2^12 sets of 12
// choices each, and no floating point: totals are exact counts of units.
//
// The window's exercise generator asks this of every candidate it draws, half
// a million for a sheet of planted ties: so the costs are copied once into a
// flat table and the sets of a problem of up to six partners stay on the
// stack: a 4 × 4 then costs about a third more than trying its 24
// assignments one by one did.
namespace {

// No member initialisers: every set a problem uses is written before it is
// read, and those kept on the stack need no clearing.
struct Rest {
    std::int64_t best;  // in units, negated for a maximum; only when ways > 0
    std::uint64_t ways; // 0: the remaining items cannot all be served
};

constexpr std::size_t SmallPartners = 6;

// How many partners each set holds. std::popcount is a library call on a
// processor without the instruction (the default x86-64 target), and counting
// once per set here was a tenth of the time of a 4 × 4.
constexpr auto SetSizes = [] {
    std::array<std::uint8_t, std::size_t{1} << MaxProblemSide> sizes{};
    for (std::size_t set = 1; set < sizes.size(); ++set) sizes[set] = static_cast<std::uint8_t>(sizes[set >> 1] + (set & 1));
    return sizes;
}();

class OptimaSearch {
public:
    explicit OptimaSearch(const Problem& problem)
        : rows_(problem.rows),
          itemsAreColumns_(problem.columns <= problem.rows),
          items_(itemsAreColumns_ ? problem.columns : problem.rows),
          partners_(itemsAreColumns_ ? problem.rows : problem.columns),
          minimum_(problem.mode == ObjectiveMode::Minimum)
    {
        if (problem.rows > MaxProblemSide || problem.columns > MaxProblemSide) {
            throw std::invalid_argument("a problem larger than any the methods take");
        }
        for (std::size_t item = 0; item < items_; ++item) {
            open_[item] = 0;
            for (std::size_t partner = 0; partner < partners_; ++partner) {
                const ProblemCell& cell = itemsAreColumns_ ? problem.At(partner, item) : problem.At(item, partner);
                if (cell) open_[item] |= std::size_t{1} << partner;
                // A maximum is the minimum of the negated costs.
                cost_[item * partners_ + partner] = cell ? (minimum_ ? cell->Units() : -cell->Units()) : 0;
            }
        }
        const std::size_t sets = std::size_t{1} << partners_;
        if (partners_ > SmallPartners) {
            large_.resize(sets);
            rest_ = large_.data();
        }
        for (std::size_t used = sets; used-- > 0;) {
            const std::size_t item = SetSizes[used];
            if (item > items_) continue;
            if (item == items_) {
                rest_[used] = {0, 1};
                continue;
            }
            // Kept in registers while the choices are tried (the sets they
            // lead to are written already), and without branches: which
            // total wins is what no predictor guesses.
            Rest here{0, 0};
            const std::int64_t* costs = &cost_[item * partners_];
            for (std::size_t free = open_[item] & ~used; free != 0; free &= free - 1) {
                const auto partner = static_cast<std::size_t>(std::countr_zero(free));
                const Rest next = rest_[used | (std::size_t{1} << partner)];
                const std::int64_t total = costs[partner] + next.best;
                const bool better = next.ways != 0 && (here.ways == 0 || total < here.best);
                const bool tie = next.ways != 0 && total == here.best;
                here.ways = better ? next.ways : here.ways + (tie ? next.ways : 0);
                here.best = better ? total : here.best;
            }
            rest_[used] = here;
        }
    }

    OptimaSearch(const OptimaSearch&) = delete; // rest_ may point into the object itself
    OptimaSearch& operator=(const OptimaSearch&) = delete;

    std::uint64_t Count() const { return rest_[0].ways; }
    Decimal Best() const { return Decimal::FromUnits(minimum_ ? rest_[0].best : -rest_[0].best); }

    void List(std::size_t limit, std::vector<RealAssignment>& listed) const
    {
        std::vector<std::size_t> partnerOf;
        Walk(0, limit, partnerOf, listed);
    }

private:
    void Walk(std::size_t used, std::size_t limit, std::vector<std::size_t>& partnerOf, std::vector<RealAssignment>& listed) const
    {
        if (listed.size() >= limit) return;
        const std::size_t item = partnerOf.size();
        if (item == items_) {
            RealAssignment assignment(rows_);
            for (std::size_t i = 0; i < items_; ++i) {
                if (itemsAreColumns_) {
                    assignment[partnerOf[i]] = i;
                } else {
                    assignment[i] = partnerOf[i];
                }
            }
            listed.push_back(std::move(assignment));
            return;
        }
        for (std::size_t free = open_[item] & ~used; free != 0; free &= free - 1) {
            const auto partner = static_cast<std::size_t>(std::countr_zero(free));
            const std::size_t bit = std::size_t{1} << partner;
            const Rest& next = rest_[used | bit];
            if (next.ways == 0 || cost_[item * partners_ + partner] + next.best != rest_[used].best) continue;
            partnerOf.push_back(partner);
            Walk(used | bit, limit, partnerOf, listed);
            partnerOf.pop_back();
        }
    }

    std::size_t rows_;
    bool itemsAreColumns_;
    std::size_t items_;
    std::size_t partners_;
    bool minimum_;
    // Item by item, its cost with each partner in units (only the first
    // items_ × partners_ are filled and read), and the set of the partners
    // it may have at all.
    std::array<std::int64_t, MaxProblemSide * MaxProblemSide> cost_;
    std::array<std::size_t, MaxProblemSide> open_;
    // Per set of partners taken: on the stack when small, else in large_.
    std::array<Rest, std::size_t{1} << SmallPartners> small_;
    std::vector<Rest> large_;
    Rest* rest_ = small_.data();
};

} // namespace

Optima FindOptima(const Problem& problem, std::size_t limit)
{
    const OptimaSearch search(problem);
    Optima optima;
    optima.count = search.Count();
    if (optima.count == 0) return optima;
    optima.best = search.Best();
    if (limit > 0) search.List(limit, optima.listed);
    return optima;
}

std::string AssignmentPairsText(const RealAssignment& assignment, std::size_t columns)
{
    std::string text;
    for (std::size_t c = 0; c < columns; ++c) {
        for (std::size_t r = 0; r < assignment.size(); ++r) {
            if (assignment[r] == c) text += (text.empty() ? "" : " ") + std::to_string(c + 1) + "-" + std::to_string(r + 1);
        }
    }
    return text;
}
