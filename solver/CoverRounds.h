#pragma once

#include "TextbookRecord.h"

#include <cstddef>
#include <vector>

// The textbook run draws its lines by ticking, but a student may draw any
// fewest set of lines through the zeros, and a different set can change θ
// and with it how many adjustments follow. These functions follow every such
// walk, so that a key can say which round counts a marker should accept.

// A fewest set of lines through every zero of a matrix.
struct ZeroCover {
    std::vector<bool> rowLines;
    std::vector<bool> columnLines;

    friend bool operator==(const ZeroCover&, const ZeroCover&) = default;
};

// Every fewest set of lines through the zeros, in a fixed order; none when
// the zeros hold a full assignment (no line set is then drawn). A cover of
// fewest lines takes one end of every pair of a largest set of independent
// zeros and nothing else, so there are at most 2^(side − 1) of them.
std::vector<ZeroCover> MinimumZeroCovers(const TextbookMatrix& matrix);

// The fewest and most adjustment rounds over every walk that starts at a
// matrix and in each round draws some fewest cover and adjusts by the
// smallest value it leaves uncovered, until the zeros hold a full
// assignment. The walks share their matrices, which are searched once each.
struct CoverRoundsRange {
    bool computed = false; // false: the search went over its budget
    std::size_t fewest = 0;
    std::size_t most = 0;
    std::size_t work = 0; // matrices adjusted, within the budget or up to it
};

// A budget of adjusted matrices, and of rounds along one walk, that keeps
// the search of one 12 × 12 problem within a few tens of milliseconds.
inline constexpr std::size_t CoverWalkBudget = 20000;
inline constexpr std::size_t CoverWalkDepth = 200;

CoverRoundsRange WalkCoverRounds(const TextbookMatrix& start, std::size_t budget = CoverWalkBudget);

// The same from the matrix the run's first round searched; nothing to walk
// for a run that is not solved.
CoverRoundsRange WalkCoverRounds(const TextbookRun& run, std::size_t budget = CoverWalkBudget);
