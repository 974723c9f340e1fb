// solver_bench: what a whole solve run costs, next to what solving a 4x4
// matrix must cost at least: trying all 24 assignments. Both run over the same
// fixed set of random matrices, in both modes; the figures printed at the end
// are per matrix and the ratio of the two, since the machines are shared and
// only ratios carry over. A run in the window also opens one to forty modal
// messages, which dwarf both.

#include "BruteForce.h"
#include "MatrixRows.h"
#include "SolveRun.h"
#include "StoredInputView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t MatrixCount = 10000;
constexpr std::uint32_t MatrixSeed = 20261215;

const std::vector<IntMatrix>& Matrices()
{
    static const std::vector<IntMatrix> matrices = [] {
        std::vector<IntMatrix> all(MatrixCount);
        std::mt19937 generator(MatrixSeed);
        for (IntMatrix& matrix : all) {
            for (MatrixRow& row : matrix) {
                for (MatrixCell& value : row) value = static_cast<MatrixCell>(generator() % 100);
            }
        }
        return all;
    }();
    return matrices;
}

void BruteForceFloor(benchmark::State& state, ObjectiveMode mode)
{
    const std::vector<IntMatrix>& matrices = Matrices();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BruteForceOptimum(matrices[next], mode));
        next = (next + 1) % matrices.size();
    }
}

// The views are made before the timing starts: what is timed is the run, from
// reading the lines to the report, with every pane line formatted.
void WholeRun(benchmark::State& state, ObjectiveMode mode)
{
    std::vector<StoredInputView> views;
    for (const IntMatrix& matrix : Matrices()) views.emplace_back(Rows(matrix), mode);
    std::size_t next = 0;
    for (auto _ : state) {
        RunSolve(views[next]);
        next = (next + 1) % views.size();
    }
}

const char* ModeName(ObjectiveMode mode) { return mode == ObjectiveMode::Maximum ? "max" : "min"; }

// The console output, then per mode the median time per matrix of each and
// their ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
            const double floor = Median(std::string("BruteForce/") + ModeName(mode));
            const double run = Median(std::string("RunSolve/") + ModeName(mode));
            if (floor <= 0 || run <= 0) continue;
            std::printf("%s: RunSolve %.0f ns per matrix, brute force %.0f ns, ratio %.2f\n", ModeName(mode), run, floor,
                        run / floor);
        }
    }

private:
    double Median(const std::string& name) const
    {
        const auto found = times_.find(name);
        if (found == times_.end() || found->second.empty()) return 0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
        benchmark::RegisterBenchmark((std::string("BruteForce/") + ModeName(mode)).c_str(), BruteForceFloor, mode);
        benchmark::RegisterBenchmark((std::string("RunSolve/") + ModeName(mode)).c_str(), WholeRun, mode);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
