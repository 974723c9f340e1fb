#pragma once

#include "AssignmentSearch.h"
#include "IntMatrix.h"

#include <vector>

// One chosen cell: job column + 1 goes to machine row + 1.
struct AssignedPair {
    int row = 0;
    int column = 0;
    MatrixCell cost = 0; // from the cost matrix, as typed

    friend bool operator==(const AssignedPair&, const AssignedPair&) = default;
};

struct Assignment {
    std::vector<AssignedPair> pairs; // column by column
    MatrixCell total = 0;            // exact: the sum of the pairs' costs, in 64 bits

    friend bool operator==(const Assignment&, const Assignment&) = default;
};

// The pairs that the marks assign, listed by column (the column names the
// job, the row the machine), each with its cost, and their total.
Assignment ReportAssignment(const SearchMarks& marks, const IntMatrix& costMatrix);
