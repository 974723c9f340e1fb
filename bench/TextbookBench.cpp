// textbook_bench: what a whole textbook run on a 12 × 12 problem costs, with
// its record, on dense random problems (values 0 to 999, a fixed set) and on
// the hardest kind we know, the product matrix i · j, which needs 55
// adjustment rounds. Next to them, as a yardstick measured in the same run,
// the tests' independent optimum (a dynamic programme over the sets of
// columns) on the same random problems: the machines are shared, so the ratio
// carries over, not the times. Each benchmark reports the rounds per run.
// TextbookExercises/6x6 makes 1,000 exercises of 6 × 6 with three forbidden
// cells each, as atama-cli --exercises=1000 --method=textbook --size=6x6
// --blocked=3 --key does: the search with its runs and optima, the answer
// key, and the key written as text; it reports what the search drew and ran.

#include "AssignmentOracle.h"
#include "ClassSheets.h"
#include "Formats.h"
#include "TextbookExercises.h"
#include "TextbookMethod.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t ProblemCount = 1000;
constexpr std::size_t Side = 12;

std::vector<Problem> DenseProblems(ObjectiveMode mode)
{
    std::vector<Problem> problems;
    std::mt19937_64 engine(20261216);
    for (std::size_t i = 0; i < ProblemCount; ++i) {
        Problem problem{Side, Side, {}, mode};
        for (std::size_t cell = 0; cell < Side * Side; ++cell) {
            problem.cells.push_back(Decimal::FromInteger(static_cast<std::int64_t>(engine() % 1000)));
        }
        problems.push_back(std::move(problem));
    }
    return problems;
}

Problem ProductProblem(ObjectiveMode mode)
{
    Problem problem{Side, Side, {}, mode};
    for (std::size_t cell = 0; cell < Side * Side; ++cell) {
        problem.cells.push_back(Decimal::FromInteger(static_cast<std::int64_t>((cell / Side) * (cell % Side))));
    }
    return problem;
}

void Solve(benchmark::State& state, const std::vector<Problem>& problems)
{
    std::size_t next = 0;
    std::size_t rounds = 0;
    for (auto _ : state) {
        const TextbookRun run = SolveTextbook(problems[next]);
        rounds += run.AdjustmentRounds();
        benchmark::DoNotOptimize(run.total);
        next = (next + 1) % problems.size();
    }
    state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}

void DynamicProgramme(benchmark::State& state, const std::vector<Problem>& problems)
{
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BestTotalBySubsets(problems[next]));
        next = (next + 1) % problems.size();
    }
}

void ExercisesWithKey(benchmark::State& state)
{
    TextbookExerciseKind kind;
    kind.rows = 6;
    kind.columns = 6;
    kind.blocked = 3;
    TextbookExerciseSearch search;
    std::size_t bytes = 0;
    for (auto _ : state) {
        search = SearchTextbookExercises(kind, 1000, 1);
        if (search.exercises.size() != 1000) state.SkipWithError("fewer than 1,000 exercises");
        const std::string key = RenderSheet(TextbookAnswerKey(search.exercises, kind, 1, SheetLanguage::English, false),
                                            SheetFormat::Text);
        bytes = key.size();
        benchmark::DoNotOptimize(key.data());
    }
    state.counters["draws"] = static_cast<double>(search.draws);
    state.counters["runs"] = static_cast<double>(search.runs);
    state.counters["keyBytes"] = static_cast<double>(bytes);
}

// A class of 40 with six 4 × 4 problems each, as atama-cli --exercises=6
// --versions=40 --key --worksheet --format=html does: the search, the key
// with every worked solution, written as HTML, and the students' sheets with
// their links and QR codes, as HTML too. Goal: well under a second.
void ClassOfForty(benchmark::State& state)
{
    const TextbookExerciseKind kind;
    const std::vector<std::string> names = VersionNames(40, SheetLanguage::Turkish);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const ClassExercises found = SearchClassExercises(kind, 6, names, 1);
        if (found.versions.size() != 40) state.SkipWithError("fewer than 40 versions");
        const std::string key = RenderSheet(ClassAnswerKey(found, kind, 1, SheetLanguage::Turkish, true), SheetFormat::Html);
        const std::string sheets = RenderSheet(
            ClassExerciseSheets(found, kind, 1, SheetLanguage::Turkish, "https://okul.example/atama/"), SheetFormat::Html);
        bytes = key.size() + sheets.size();
        benchmark::DoNotOptimize(key.data());
        benchmark::DoNotOptimize(sheets.data());
    }
    state.counters["htmlBytes"] = static_cast<double>(bytes);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const std::vector<Problem> denseMinimum = DenseProblems(ObjectiveMode::Minimum);
    const std::vector<Problem> denseMaximum = DenseProblems(ObjectiveMode::Maximum);
    const std::vector<Problem> product{ProductProblem(ObjectiveMode::Minimum)};
    benchmark::RegisterBenchmark("SolveTextbook/dense/min", Solve, denseMinimum);
    benchmark::RegisterBenchmark("SolveTextbook/dense/max", Solve, denseMaximum);
    benchmark::RegisterBenchmark("SolveTextbook/product", Solve, product);
    benchmark::RegisterBenchmark("DynamicProgramme/dense/min", DynamicProgramme, denseMinimum);
    benchmark::RegisterBenchmark("TextbookExercises/6x6", ExercisesWithKey)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClassSheets/40x6/html", ClassOfForty)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
