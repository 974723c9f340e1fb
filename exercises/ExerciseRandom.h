#pragma once

#include <cstdint>
#include <random>

// The random source of the exercise generator. std::mt19937_64 gives the
// same numbers on every standard library; the distributions of <random> do
// not, so the mapping onto a range is done here, without bias: draws from the
// incomplete last block of the range are thrown away.
class ExerciseRandom {
public:
    explicit ExerciseRandom(std::uint64_t seed) : engine_(seed) {}

    // A value from low to high, both included; low <= high.
    std::int64_t Between(std::int64_t low, std::int64_t high);

private:
    std::mt19937_64 engine_;
};
