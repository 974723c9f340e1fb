#include "Optima.h"

#include <bit>

// A dynamic programme over the sets of partners already taken: the members of
// the smaller side (items) are served in turn, so a set of k partners stands
// for the first k items served, and what the remaining items can still add
// depends on that set alone. From the full sets back to the empty one, each
// set keeps the best total the remaining items can add and in how many ways;
// the listing then follows only the choices that keep to the best, partners
// in ascending order, so it never meets a dead end. At most 2^12 sets of 12
// choices each, and no floating point: totals are exact Decimals.
namespace {

struct Rest {
    std::optional<Decimal> best; // none: the remaining items cannot all be served
    std::uint64_t ways = 0;
};

class OptimaSearch {
public:
    explicit OptimaSearch(const Problem& problem)
        : problem_(problem),
          itemsAreColumns_(problem.columns <= problem.rows),
          items_(itemsAreColumns_ ? problem.columns : problem.rows),
          partners_(itemsAreColumns_ ? problem.rows : problem.columns),
          rest_(std::size_t{1} << partners_)
    {
        const bool minimum = problem.mode == ObjectiveMode::Minimum;
        for (std::size_t used = rest_.size(); used-- > 0;) {
            const auto item = static_cast<std::size_t>(std::popcount(used));
            if (item > items_) continue;
            Rest& here = rest_[used];
            if (item == items_) {
                here = {Decimal(), 1};
                continue;
            }
            for (std::size_t partner = 0; partner < partners_; ++partner) {
                const std::size_t bit = std::size_t{1} << partner;
                const ProblemCell& cell = Cell(item, partner);
                if ((used & bit) != 0 || !cell || !rest_[used | bit].best) continue;
                const Rest& next = rest_[used | bit];
                const Decimal total = *cell + *next.best;
                if (!here.best || (minimum ? total < *here.best : total > *here.best)) {
                    here = {total, next.ways};
                } else if (total == *here.best) {
                    here.ways += next.ways;
                }
            }
        }
    }

    const Rest& All() const { return rest_[0]; }

    void List(std::size_t limit, std::vector<RealAssignment>& listed) const
    {
        std::vector<std::size_t> partnerOf;
        Walk(0, limit, partnerOf, listed);
    }

private:
    const ProblemCell& Cell(std::size_t item, std::size_t partner) const
    {
        return itemsAreColumns_ ? problem_.At(partner, item) : problem_.At(item, partner);
    }

    void Walk(std::size_t used, std::size_t limit, std::vector<std::size_t>& partnerOf, std::vector<RealAssignment>& listed) const
    {
        if (listed.size() >= limit) return;
        const std::size_t item = partnerOf.size();
        if (item == items_) {
            RealAssignment assignment(problem_.rows);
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
        for (std::size_t partner = 0; partner < partners_; ++partner) {
            const std::size_t bit = std::size_t{1} << partner;
            const ProblemCell& cell = Cell(item, partner);
            if ((used & bit) != 0 || !cell || !rest_[used | bit].best || *cell + *rest_[used | bit].best != *rest_[used].best) {
                continue;
            }
            partnerOf.push_back(partner);
            Walk(used | bit, limit, partnerOf, listed);
            partnerOf.pop_back();
        }
    }

    const Problem& problem_;
    bool itemsAreColumns_;
    std::size_t items_;
    std::size_t partners_;
    std::vector<Rest> rest_;
};

} // namespace

Optima FindOptima(const Problem& problem, std::size_t limit)
{
    const OptimaSearch search(problem);
    Optima optima;
    if (!search.All().best) return optima;
    optima.count = search.All().ways;
    optima.best = *search.All().best;
    if (limit > 0) search.List(limit, optima.listed);
    return optima;
}
