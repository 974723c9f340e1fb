#pragma once

#include "TextbookRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// An assignment of the problem as given: per real row (machine), its real
// column (job), or none where the machine stays without a job.
using RealAssignment = std::vector<std::optional<std::size_t>>;

struct TextbookOptima {
    // Every optimal assignment of the problem as given; two that differ only
    // in which dummy row or column a real one is paired with are one.
    std::uint64_t count = 0;
    std::vector<RealAssignment> listed; // the first ones, up to the limit, in a fixed order
};

// From the zeros of a solved run's last matrix (complementary slackness,
// TextbookOptima.cpp): counted exactly, listed up to `limit`. Nothing for an
// infeasible run.
TextbookOptima FindTextbookOptima(const TextbookRun& run, std::size_t limit);
