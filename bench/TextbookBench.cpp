// textbook_bench: what a whole textbook run on a 12 × 12 problem costs, with
// its record, on dense random problems (values 0 to 999, a fixed set) and on
// the hardest kind we know, the product matrix i · j, which needs 55
// adjustment rounds. Next to them, as a yardstick measured in the same run,
// the tests' independent optimum (a dynamic programme over the sets of
// columns) on the same random problems: the machines are shared, so the ratio
// carries over, not the times. Each benchmark reports the rounds per run.

#include "AssignmentOracle.h"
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
