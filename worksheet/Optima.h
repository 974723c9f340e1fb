#pragma once

#include "IntMatrix.h"
#include "ObjectiveMode.h"

#include <array>
#include <vector>

// One of the 24 ways of giving every job its own machine, in the convention
// of the report: jobs are the matrix columns, machines its rows.
// machineOf[column] is the row chosen in that column, both counted from 0.
struct Matching {
    std::array<int, 4> machineOf{};

    friend bool operator==(const Matching&, const Matching&) = default;
};

// All 24 assignments, machineOf in lexicographic order.
const std::array<Matching, 24>& AllMatchings();

MatrixCell MatchingTotal(const IntMatrix& cost, const Matching& assignment);

struct Optima {
    MatrixCell best = 0;
    std::vector<Matching> assignments; // every one with the best total, in the order of AllMatchings
};

// Tries all 24: the smallest total in Minimum mode, the largest in Maximum mode.
Optima FindOptima(const IntMatrix& cost, ObjectiveMode mode);
