#pragma once

#include "Decimal.h"
#include "Problem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An assignment of a problem as given: per row (machine), its column (job),
// or none where the machine stays without a job.
using RealAssignment = std::vector<std::optional<std::size_t>>;

// Every optimal assignment of a problem: a property of the problem, whichever
// method solved it. The smaller side is served in full, each of its members
// by a partner of its own; of the larger side, the rest stay without one (in
// the balanced problem, with a dummy: two assignments that differ only in
// which dummy a real row or column is paired with are one here).
struct Optima {
    std::uint64_t count = 0; // 0: no assignment avoids the forbidden cells
    Decimal best;            // the best total, when there is an assignment
    // The first ones, up to the limit asked for, ordered by the partner of the
    // smaller side's first member, then of its second, ...: by the machine of
    // job 1, then of job 2, ... (the order the window's 4 × 4 has always
    // listed them in); with more jobs than machines, by the job of machine 1,
    // then of machine 2, ...
    std::vector<RealAssignment> listed;
};

// Counted exactly (every count of a problem up to MaxProblemSide on each side
// fits), listed up to `limit`. Throws std::invalid_argument for a larger one.
Optima FindOptima(const Problem& problem, std::size_t limit);

// The real pairs of an assignment, job by job, as every sheet writes them:
// "1-2 2-1 3-4" (job 1 on machine 2, ...).
std::string AssignmentPairsText(const RealAssignment& assignment, std::size_t columns);
