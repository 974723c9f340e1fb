#pragma once

#include <cstddef>
#include <cstdint>

// What a request for exercises asks of either method, and what it may spend.

enum class OptimumCount { Any, Unique, Several };

// Whether a problem with `count` optimal assignments has as many as asked for.
bool OptimaMatch(std::uint64_t count, OptimumCount wanted);

// What a run of the window's 4 × 4 method costs, in draws (a draw: a candidate matrix and its
// optima). The web page's build runs slower against its draws than the
// console's, and the budget is meant for the slower of the two.
inline constexpr std::size_t DrawsPerRun = 16;

// How much one request may do before it gives up, in draws, each run counted
// as DrawsPerRun of them. Counted, never timed, so that a request gives up on
// every machine alike, in the web page as in the console; the default keeps
// the slowest request within a few seconds in the web page.
struct ExerciseBudget {
    std::size_t work = 1000000;
};

// For several optima, how many draws of one exercise are taken as they come
// before ties are planted into them: in wide ranges ties are too rare to wait
// for, while in narrow ones they come by themselves within a few draws.
inline constexpr std::size_t PlainDrawsBeforePlanting = 500;
