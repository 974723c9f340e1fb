#include "ExerciseRandom.h"

#include <limits>

std::int64_t ExerciseRandom::Between(std::int64_t low, std::int64_t high)
{
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    if (span == std::numeric_limits<std::uint64_t>::max()) return static_cast<std::int64_t>(engine_());
    const std::uint64_t count = span + 1;
    // The largest multiple of count that the engine can reach; draws at or
    // above it would favour the low end.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % count;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % count);
}
