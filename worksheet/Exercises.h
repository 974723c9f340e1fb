#pragma once

#include "Document.h"
#include "Optima.h"
#include "RunRecord.h"
#include "SheetTexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

enum class OptimumCount { Any, Unique, Several };

// What kind of problem to make.
struct ExerciseKind {
    ObjectiveMode mode = ObjectiveMode::Minimum;
    std::int64_t low = 1; // cost values, both ends included
    std::int64_t high = 20;
    int minRounds = 0;    // adjustment rounds the run needs, from minRounds
    int maxRounds = -1;   // to maxRounds; -1: no upper limit
    OptimumCount optima = OptimumCount::Any;
    // true: the run must switch to its exhaustive search; false: it must not.
    bool exhaustive = false;
};

struct Exercise {
    IntMatrix cost{};
    RunRecord record; // the run on it, which verified it
    Optima optima;
    int rounds = 0;   // adjustments the run made
};

// The number of adjustments in a run, and whether it switched.
int AdjustmentRounds(const RunRecord& record);

// True when the solved run matches the kind (mode aside, which made it).
bool MatchesKind(const RunRecord& record, const Optima& optima, const ExerciseKind& kind);

// Tries at most this many random matrices for one exercise before giving up.
inline constexpr std::size_t ExerciseTryBudget = 200000;

// count problems of the kind, all different, from the seed: the same kind,
// count and seed give the same problems on every machine. Each is run, and
// kept only when the run ends with the optimum of all 24 assignments and has
// the kind asked for. Nothing when the budget runs out for some exercise
// (no such problem in the range, or too rare).
std::optional<std::vector<Exercise>> GenerateExercises(const ExerciseKind& kind, std::size_t count, std::uint64_t seed,
                                                       std::size_t tryBudget = ExerciseTryBudget);

// The sheet the students get: every problem with room for the answer, each on
// a page of its own when printed.
SheetDocument ExerciseSheet(const std::vector<Exercise>& exercises, const ExerciseKind& kind, std::uint64_t seed,
                            SheetLanguage language);

// The teacher's key: for every problem an optimal assignment and its total,
// the adjustment rounds, how many assignments are optimal, whether the run
// switched; with worksheets, the worked solution of each after the table.
SheetDocument AnswerKey(const std::vector<Exercise>& exercises, const ExerciseKind& kind, std::uint64_t seed,
                        SheetLanguage language, bool withWorksheets);
