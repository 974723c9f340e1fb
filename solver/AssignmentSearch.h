#pragma once

#include "IntMatrix.h"

// What one search did, for tests and measurements.
struct SearchStats {
    int rowScans = 0;
    int withdrawals = 0;
};

// Looks for one zero in every row, no two in one column, by the method taught
// on paper: each row takes its first free zero from the left and blocks the
// rest of its row and column for the rows below (blocking mark = row + 1);
// a row without a free zero withdraws the choice of the row above, which is
// then marked MarkRejected and never chosen again in this search. Because a
// rejection outlives later changes above it, the search can fail although a
// full assignment exists. On success the marks hold four MarkAssigned cells;
// on failure only MarkRejected and MarkFree cells are left.
bool SearchAssignment(const IntMatrix& workMatrix, IntMatrix& markMatrix, SearchStats* stats = nullptr);

// The same search, except that withdrawing a row's choice also frees every
// rejection in the rows below it, since those were made under the withdrawn
// choice. That makes it a complete depth-first search: it succeeds exactly
// when the zeros admit a full assignment, and then finds the first one in
// column order. Its marks take the same form as SearchAssignment's.
bool SearchAllAssignments(const IntMatrix& workMatrix, IntMatrix& markMatrix, SearchStats* stats = nullptr);
