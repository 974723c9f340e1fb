#pragma once

#include "Document.h"
#include "ExerciseRequest.h"
#include "Optima.h"
#include "RunRecord.h"
#include "SheetTexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
    Optima optima;    // counted, none listed
    int rounds = 0;   // adjustments the run made
};

// The number of adjustments in a run, and whether it switched.
int AdjustmentRounds(const RunRecord& record);

// True when the solved run matches the kind (mode aside, which made it).
bool MatchesKind(const RunRecord& record, const Optima& optima, const ExerciseKind& kind);

// What a search for exercises found and what it spent.
struct ExerciseSearch {
    std::vector<Exercise> exercises; // in order; fewer than asked for when the budget ran out
    std::size_t draws = 0;           // candidates drawn or built
    std::size_t runs = 0;            // of them, those run through the method

    std::size_t Work() const { return draws + DrawsPerRun * runs; }
};

// Up to count problems of the kind, all different, from the seed: the same
// kind, count and seed give the same problems on every machine, and the first
// problems do not depend on how many are asked for. Each is run, and kept only
// when the run ends with the optimum of all 24 assignments and has the kind
// asked for. Stops early when the budget runs out (no such problem in the
// range, or too rare), and finds none for a range whose values a run does not
// read (beyond 32 bits).
ExerciseSearch SearchExercises(const ExerciseKind& kind, std::size_t count, std::uint64_t seed,
                               const ExerciseBudget& budget = {});

// The same, all or nothing.
std::optional<std::vector<Exercise>> GenerateExercises(const ExerciseKind& kind, std::size_t count, std::uint64_t seed,
                                                       const ExerciseBudget& budget = {});

// The sheet the students get: every problem with ruled grids and room for
// the answer, each on a page of its own when printed, every page headed by a
// line for the student's name and number; not the seed, which is the key's.
SheetDocument ExerciseSheet(const std::vector<Exercise>& exercises, const ExerciseKind& kind, std::uint64_t seed,
                            SheetLanguage language);

// The teacher's key: for every problem an optimal assignment and its total,
// the adjustment rounds, how many assignments are optimal, whether the run
// switched; with worksheets, the worked solution of each after the table.
SheetDocument AnswerKey(const std::vector<Exercise>& exercises, const ExerciseKind& kind, std::uint64_t seed,
                        SheetLanguage language, bool withWorksheets);
