// worksheet_bench: making 1,000 exercises with their answer keys, next to
// running the same 1,000 problems alone, in one binary and one run (the
// machines are shared, so the ratio is what carries over).
//
//   GenerateExercisesWithKeys  draw, run and check 1,000 problems (every
//                              candidate is run; those not of the kind are
//                              drawn again), then write the exercise sheet
//                              and the answer key as plain text
//   KeyWithWorksheets          the same with the full worked solution of
//                              every problem in the key, in HTML
//   RunProblemsAlone           RunSolve on the 1,000 problems that the
//                              generator made, on a view that keeps nothing

#include "Exercises.h"
#include "Formats.h"
#include "MatrixText.h"
#include "SolveRun.h"
#include "StoredInputView.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t ExerciseCount = 1000;
constexpr std::uint64_t Seed = 20261215;

// The default kind of the console tool: values 1 to 20, any number of rounds,
// no switch to the exhaustive search.
const ExerciseKind Kind{};

std::vector<std::vector<std::string>> ProblemLines()
{
    std::vector<std::vector<std::string>> problems;
    const auto exercises = GenerateExercises(Kind, ExerciseCount, Seed);
    for (const Exercise& exercise : *exercises) {
        std::vector<std::string> lines;
        for (const MatrixRow& row : exercise.cost) lines.push_back(FormatMatrixRow(row));
        problems.push_back(lines);
    }
    return problems;
}

void GenerateExercisesWithKeys(benchmark::State& state)
{
    for (auto _ : state) {
        const auto exercises = GenerateExercises(Kind, ExerciseCount, Seed);
        std::string sheet = RenderText(ExerciseSheet(*exercises, Kind, Seed, SheetLanguage::Turkish));
        std::string key = RenderText(AnswerKey(*exercises, Kind, Seed, SheetLanguage::Turkish, false));
        benchmark::DoNotOptimize(sheet.data());
        benchmark::DoNotOptimize(key.data());
    }
    state.counters["exercises"] = static_cast<double>(ExerciseCount);
}

void KeyWithWorksheets(benchmark::State& state)
{
    for (auto _ : state) {
        const auto exercises = GenerateExercises(Kind, ExerciseCount, Seed);
        std::string key = RenderHtml(AnswerKey(*exercises, Kind, Seed, SheetLanguage::Turkish, true));
        benchmark::DoNotOptimize(key.data());
        state.counters["bytes"] = static_cast<double>(key.size());
    }
}

void RunProblemsAlone(benchmark::State& state)
{
    const auto problems = ProblemLines();
    StoredInputView view({}, Kind.mode);
    for (auto _ : state) {
        for (const auto& lines : problems) {
            view.SetInput(lines, Kind.mode);
            RunSolve(view);
        }
    }
    state.counters["problems"] = static_cast<double>(problems.size());
}

BENCHMARK(GenerateExercisesWithKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyWithWorksheets)->Unit(benchmark::kMillisecond);
BENCHMARK(RunProblemsAlone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
