#pragma once

#include <cstdint>
#include <limits>
#include <random>

// A draw from low to high inclusive, the same on every standard library:
// std::mt19937_64 is fixed by the standard, the distributions are not.
inline std::int64_t Draw(std::mt19937_64& engine, std::int64_t low, std::int64_t high)
{
    const std::uint64_t count = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % count;
    std::uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % count);
}
