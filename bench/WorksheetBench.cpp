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
//   CostliestKinds/...         1,000 exercises of the kinds that cost the
//                              generator most: several optima among wide
//                              ranges (ties planted after the plain draws),
//                              and kinds too rare or impossible, which give
//                              up when the request's budget runs out; each
//                              reports what it found, drew and ran
//   TextbookWorkedSolution/...  the textbook method's whole worked solution
//                              of a 12 × 12 problem, solved and written in
//                              each format: a random one with decimals and
//                              forbidden cells, and the product matrix
//                              i · j, whose 55 adjustment rounds make the
//                              longest sheet we know

#include "ProgramExercises.h"
#include "Formats.h"
#include "MatrixText.h"
#include "SolveRun.h"
#include "StoredInputView.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"

#include <benchmark/benchmark.h>

#include <random>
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

ExerciseKind CostlyKind(ObjectiveMode mode, std::int64_t low, std::int64_t high, int minRounds, int maxRounds,
                        OptimumCount optima, bool exhaustive)
{
    ExerciseKind kind;
    kind.mode = mode;
    kind.low = low;
    kind.high = high;
    kind.minRounds = minRounds;
    kind.maxRounds = maxRounds;
    kind.optima = optima;
    kind.exhaustive = exhaustive;
    return kind;
}

void CostliestKinds(benchmark::State& state, const ExerciseKind& kind)
{
    ExerciseSearch search;
    for (auto _ : state) {
        search = SearchExercises(kind, ExerciseCount, Seed);
        benchmark::DoNotOptimize(search.exercises.data());
    }
    state.counters["found"] = static_cast<double>(search.exercises.size());
    state.counters["draws"] = static_cast<double>(search.draws);
    state.counters["runs"] = static_cast<double>(search.runs);
    state.counters["work"] = static_cast<double>(search.Work());
}

Problem SquareProblem(std::size_t side)
{
    Problem problem;
    problem.rows = side;
    problem.columns = side;
    problem.cells.resize(side * side);
    return problem;
}

// Values 0.25 to 99.75 in quarters, one cell in 17 forbidden (never the
// diagonal, so an assignment exists).
Problem RandomProblem()
{
    Problem problem = SquareProblem(MaxProblemSide);
    std::mt19937_64 random(Seed);
    std::uniform_int_distribution<std::int64_t> quarters(1, 399);
    std::uniform_int_distribution<int> forbidden(0, 16);
    for (std::size_t row = 0; row < problem.rows; ++row) {
        for (std::size_t column = 0; column < problem.columns; ++column) {
            const std::int64_t value = quarters(random);
            if (row != column && forbidden(random) == 0) continue;
            problem.At(row, column) = Decimal::FromUnits(value * (DecimalScale / 4));
        }
    }
    return problem;
}

Problem ProductProblem()
{
    Problem problem = SquareProblem(MaxProblemSide);
    for (std::size_t row = 0; row < problem.rows; ++row) {
        for (std::size_t column = 0; column < problem.columns; ++column) {
            problem.At(row, column) = Decimal::FromInteger(static_cast<std::int64_t>((row + 1) * (column + 1)));
        }
    }
    return problem;
}

void TextbookWorkedSolution(benchmark::State& state, const Problem& problem, SheetFormat format)
{
    std::size_t bytes = 0;
    std::size_t rounds = 0;
    for (auto _ : state) {
        const TextbookRun run = SolveTextbook(problem);
        const std::string sheet = RenderSheet(TextbookSheetOf(run, SheetLanguage::Turkish), format);
        benchmark::DoNotOptimize(sheet.data());
        bytes = sheet.size();
        rounds = run.AdjustmentRounds();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["rounds"] = static_cast<double>(rounds);
}

void RegisterTextbookWorkedSolutions()
{
    struct Named {
        const char* name;
        SheetFormat format;
    };
    for (const auto& [problemName, problem] : {std::pair{"random", RandomProblem()}, std::pair{"product", ProductProblem()}}) {
        for (const Named format : {Named{"text", SheetFormat::Text}, Named{"markdown", SheetFormat::Markdown},
                                   Named{"latex", SheetFormat::Latex}, Named{"html", SheetFormat::Html}}) {
            const std::string name = std::string("TextbookWorkedSolution/") + problemName + "/" + format.name;
            benchmark::RegisterBenchmark(name.c_str(), TextbookWorkedSolution, problem, format.format)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

const bool textbookRegistered = (RegisterTextbookWorkedSolutions(), true);

BENCHMARK(GenerateExercisesWithKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyWithWorksheets)->Unit(benchmark::kMillisecond);
BENCHMARK(RunProblemsAlone)->Unit(benchmark::kMillisecond);

constexpr auto Min = ObjectiveMode::Minimum;
constexpr auto Max = ObjectiveMode::Maximum;
constexpr auto Several = OptimumCount::Several;

// atama-cli --exercises=1000 --multiple --range=1..40000, and its kin.
BENCHMARK_CAPTURE(CostliestKinds, several_1_to_40000, CostlyKind(Min, 1, 40000, 0, -1, Several, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostliestKinds, several_max_whole_range, CostlyKind(Max, -1000000, 1000000, 0, -1, Several, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostliestKinds, several_exhaustive_1_to_100000, CostlyKind(Min, 1, 100000, 0, -1, Several, true))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostliestKinds, several_3_rounds_up_1_to_40000, CostlyKind(Min, 1, 40000, 3, -1, Several, false))
    ->Unit(benchmark::kMillisecond);
// These give up when the budget is spent: a rare kind (--rounds=12), the kind
// whose runs cost most per unit of the budget (wide range, many rounds), and
// an impossible one (--rounds=20).
BENCHMARK_CAPTURE(CostliestKinds, rare_12_rounds, CostlyKind(Min, 1, 20, 12, 12, OptimumCount::Any, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostliestKinds, unique_10_rounds_up_max_1_to_40000,
                  CostlyKind(Max, 1, 40000, 10, -1, OptimumCount::Unique, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostliestKinds, impossible_20_rounds_1_to_2, CostlyKind(Min, 1, 2, 20, 20, OptimumCount::Any, false))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
