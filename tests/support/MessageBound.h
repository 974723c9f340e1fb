#pragma once

#include "SolveRun.h"

// How many modal messages one solve run can show, and why.
//
// A run shows its mode message, and then one of:
// - the message for input beyond four by four, and nothing more;
// - nothing more, when a cell is not an integer (the error leaves the run);
// - the messages of its cycles, described below.
//
// Greedy cycles. Each failed greedy search shows "hatalı sonuç:)", then
// either the switch message (the cover left no cell uncovered) or the
// adjustment's "en küçük eleman= m" (after which the run may also switch).
// The run switches at the latest once GreedySearchCap searches have failed,
// and only once, so the greedy cycles show at most 2 * GreedySearchCap
// messages plus one switch message.
//
// Exact cycles. Each failed exhaustive search shows "hatalı sonuç:)" and
// "en küçük eleman= m". There are at most 9 of them, for this reason:
//
// 1. No cell is ever negative. The row and column steps leave every cell at 0
//    or more (cells are 64-bit, so no difference wraps). Every cover covers
//    every zero, so the smallest uncovered value m is at least 1, and only
//    uncovered cells lose m. The cell that held m becomes a zero, so the
//    matrix always holds a zero: the largest number v of zeros with no two in
//    one row or column (a maximum matching of the zeros) is at least 1.
//    Nor can a cell overflow: an adjustment at most doubles the largest
//    value, and from below 2^32 after at most 16 + 9 adjustments it stays
//    below 2^57.
// 2. The exhaustive search fails exactly when v < 4, and the minimal cover
//    then has v lines. Fix a maximum matching M and call a column reachable
//    when an alternating path leads to it from a row without a zero of M
//    (row to column over any zero, column to row over the zero of M in that
//    column). A minimum cover holds exactly one line of each zero of M and no
//    other line, so it holds every reachable column: the path's first row is
//    not covered, so the column of its zero is; then the row of M's zero in
//    that column is not, and so on. The reachable columns with the rows not
//    reachable form a minimum cover, so it is the one with the fewest columns,
//    and that is the one CoverZerosMinimally takes: columns are the high
//    bits of its line set, fewer columns (a subset) give a smaller number,
//    and the same columns force the same rows.
// 3. With that cover, the uncovered cells are (reachable row, unreachable
//    column) and hold at least 1; the cells that gain m are (unreachable row,
//    reachable column), which no alternating path uses; M's zeros lie under
//    one line each and stay zeros. So after the adjustment M is still a
//    matching of zeros (v never falls), every reachable column stays
//    reachable, and the new zero in an unreachable column makes one more
//    column reachable. When that column holds no zero of M, an augmenting
//    path exists and v grows. Otherwise v stays and the reachable columns,
//    all of which hold a zero of M while M is maximum, grow by one: that can
//    happen at most v times, so every v + 1 exact adjustments raise v.
// 4. From v >= 1 to v = 4 that is at most (1 + 1) + (2 + 1) + (3 + 1) = 9
//    adjustments, and some matrices with a single zero need all 9 (see
//    CoverZerosMinimally.ExactCyclesFinishWithinTheDerivedBound). Whole runs
//    stay well below: over every matrix of values 0 to 2 in both modes and
//    millions of random ones, at most 4 exhaustive searches failed and at most
//    42 messages were shown.
inline constexpr int MaxExactAdjustments = 9;

inline constexpr int MaxGreedyFailures = GreedySearchCap;

// 1 (mode) + 2 * 16 + 1 (switch) + 2 * 9 = 52.
inline constexpr int MaxRunMessages = 1 + 2 * MaxGreedyFailures + 1 + 2 * MaxExactAdjustments;
