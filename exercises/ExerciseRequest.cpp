/*
 * Checks a problem's number of optima against the one requested.
 */
#include "ExerciseRequest.h"

bool OptimaMatch(std::uint64_t count, OptimumCount wanted)
{
    if (wanted == OptimumCount::Unique) return count == 1;
    if (wanted == OptimumCount::Several) return count >= 2;
    // Any accepts every count, even 0.
    return true;
}
