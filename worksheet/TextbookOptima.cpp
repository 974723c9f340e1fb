#include "TextbookOptima.h"

#include <bit>
#include <functional>

// Why the zeros of the last matrix give every optimum: each step only takes a
// constant from a whole row or a whole column (θ is taken from the uncovered
// rows and added back to the covered columns), so the last matrix is
// cost(r, c) − u(r) − v(c) for some u and v, and none of its values is
// negative. Every full assignment then costs Σu + Σv plus the sum of its
// cells in the last matrix: at least Σu + Σv, and exactly that where all its
// cells are zeros. The method's own assignment lies on zeros, so Σu + Σv is
// the optimum, and the optimal assignments of the square problem are exactly
// the full assignments on zeros. Dummy cells cost 0, so an optimum of the
// square problem, its dummy pairs dropped, is an optimum of the problem as
// given, and every optimum of that extends to one on the square.
namespace {

// The square matrix seen from its real side: items are the side that holds
// the dummies (real items first), partners the side that is all real.
// zero[item][partner] says whether that cell of the last matrix is 0.
class ZeroMatchings {
public:
    ZeroMatchings(std::vector<std::vector<bool>> zero, std::size_t realItems)
        : zero_(std::move(zero)), side_(zero_.size()), realItems_(realItems), memo_(std::size_t{1} << side_, -1)
    {
    }

    // Assignments of the real items to partners, on zeros, whose unused
    // partners can all be given a dummy item on zeros.
    std::uint64_t Count() { return static_cast<std::uint64_t>(Completions(0)); }

    // The first `limit` of them, the partner of each real item.
    std::vector<std::vector<std::size_t>> List(std::size_t limit)
    {
        std::vector<std::vector<std::size_t>> found;
        std::vector<std::size_t> chosen;
        std::function<void(std::uint32_t)> walk = [&](std::uint32_t used) {
            if (found.size() >= limit) return;
            if (chosen.size() == realItems_) {
                found.push_back(chosen);
                return;
            }
            for (std::size_t partner = 0; partner < side_; ++partner) {
                const std::uint32_t bit = std::uint32_t{1} << partner;
                if ((used & bit) != 0 || !zero_[chosen.size()][partner] || Completions(used | bit) == 0) continue;
                chosen.push_back(partner);
                walk(used | bit);
                chosen.pop_back();
            }
        };
        if (Count() > 0) walk(0);
        return found;
    }

private:
    std::int64_t Completions(std::uint32_t used)
    {
        std::int64_t& known = memo_[used];
        if (known >= 0) return known;
        const auto item = static_cast<std::size_t>(std::popcount(used));
        std::int64_t count = 0;
        if (item == realItems_) {
            count = DummiesFit(used) ? 1 : 0;
        } else {
            for (std::size_t partner = 0; partner < side_; ++partner) {
                const std::uint32_t bit = std::uint32_t{1} << partner;
                if ((used & bit) == 0 && zero_[item][partner]) count += Completions(used | bit);
            }
        }
        known = count;
        return count;
    }

    // Whether the partners outside `used` can each have a dummy item of their
    // own on zeros (augmenting paths; at most 11 dummies).
    bool DummiesFit(std::uint32_t used) const
    {
        std::vector<std::optional<std::size_t>> partnerOfDummy(side_);
        for (std::size_t partner = 0; partner < side_; ++partner) {
            if ((used & (std::uint32_t{1} << partner)) != 0) continue;
            std::vector<bool> seen(side_);
            std::function<bool(std::size_t)> place = [&](std::size_t p) {
                for (std::size_t dummy = realItems_; dummy < side_; ++dummy) {
                    if (!zero_[dummy][p] || seen[dummy]) continue;
                    seen[dummy] = true;
                    if (!partnerOfDummy[dummy] || place(*partnerOfDummy[dummy])) {
                        partnerOfDummy[dummy] = p;
                        return true;
                    }
                }
                return false;
            };
            if (!place(partner)) return false;
        }
        return true;
    }

    std::vector<std::vector<bool>> zero_;
    std::size_t side_;
    std::size_t realItems_;
    std::vector<std::int64_t> memo_;
};

} // namespace

TextbookOptima FindTextbookOptima(const TextbookRun& run, std::size_t limit)
{
    TextbookOptima optima;
    if (run.outcome != TextbookOutcome::Solved || run.rounds.empty()) return optima;
    const TextbookMatrix& last = run.rounds.back().matrix;
    const std::size_t side = last.side;
    const std::size_t realRows = run.balancing.realRows;
    const std::size_t realColumns = run.balancing.realColumns;
    // Items are the columns when the dummies are columns (or there are none),
    // the rows when they are rows.
    const bool itemsAreColumns = realRows == side;
    std::vector<std::vector<bool>> zero(side, std::vector<bool>(side));
    for (std::size_t item = 0; item < side; ++item) {
        for (std::size_t partner = 0; partner < side; ++partner) {
            zero[item][partner] = itemsAreColumns ? last.IsZero(partner, item) : last.IsZero(item, partner);
        }
    }
    ZeroMatchings matchings(std::move(zero), itemsAreColumns ? realColumns : realRows);
    optima.count = matchings.Count();
    for (const std::vector<std::size_t>& partners : matchings.List(limit)) {
        RealAssignment assignment(realRows);
        for (std::size_t item = 0; item < partners.size(); ++item) {
            if (itemsAreColumns) {
                assignment[partners[item]] = item;
            } else {
                assignment[item] = partners[item];
            }
        }
        optima.listed.push_back(std::move(assignment));
    }
    return optima;
}
