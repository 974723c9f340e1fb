/*
 * Finds the best ways to pair four machines with four jobs by trying all 24 permutations.
 * FindOptima walks the fixed list of AllMatchings, sums each with MatchingTotal and keeps those
 * that tie for the best.
 */
#include "Optima.h"

#include <algorithm>

const std::array<Matching, 24>& AllMatchings()
{
    static const std::array<Matching, 24> all = [] {
        std::array<Matching, 24> list{};
        Matching current{{0, 1, 2, 3}};
        // 4! is 24, so each permutation is stored once; the last step merely wraps round to the
        // first.
        for (Matching& entry : list) {
            entry = current;
            std::next_permutation(current.machineOf.begin(), current.machineOf.end());
        }
        return list;
    }();
    return all;
}

MatrixCell MatchingTotal(const IntMatrix& cost, const Matching& assignment)
{
    MatrixCell total = 0;
    for (int column = 0; column < MatrixSize; ++column) total += cost[assignment.machineOf[column]][column];
    return total;
}

Optima FindOptima(const IntMatrix& cost, ObjectiveMode mode)
{
    Optima optima;
    bool first = true;
    for (const Matching& assignment : AllMatchings()) {
        const MatrixCell total = MatchingTotal(cost, assignment);
        const bool better = mode == ObjectiveMode::Minimum ? total < optima.best : total > optima.best;
        // Since best starts at 0, the first total must be taken whatever its size.
        if (first || better) {
            optima.best = total;
            optima.assignments.clear();
        }
        if (first || better || total == optima.best) optima.assignments.push_back(assignment);
        first = false;
    }
    return optima;
}
