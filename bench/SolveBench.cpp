// solver_bench: what one solve costs, next to what solving a 4x4 matrix must
// cost at least. Every figure is per matrix, over a fixed set of random
// matrices, and the table at the end divides each by the floors measured in
// the same run, because the machines are shared and only ratios carry over.
//
// Floors: trying all 24 assignments, and the same plus writing the four input
// rows as "a;b;c;d;" text (a run must at least show a matrix). For comparison:
// the O(n^3) Hungarian method with potentials, as general-purpose assignment
// libraries implement it.

#include "Adjustment.h"
#include "AssignmentSearch.h"
#include "IntMatrix.h"
#include "IntegerText.h"
#include "MatrixText.h"
#include "Reduction.h"
#include "Report.h"
#include "SolveRun.h"
#include "SolveView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::size_t MatrixCount = 10000;
constexpr std::uint32_t MatrixSeed = 20261215;

using InputLines = std::array<std::string, MatrixSize>;

// A view that serves one matrix's lines and keeps nothing of what a run shows.
class DiscardingView final : public SolveView {
public:
    void Load(const InputLines& lines, ObjectiveMode mode)
    {
        lines_ = &lines;
        mode_ = mode;
    }

    bool MaximumChecked() override { return mode_ == ObjectiveMode::Maximum; }
    bool MinimumChecked() override { return mode_ == ObjectiveMode::Minimum; }
    std::size_t InputLineCount() override { return MatrixSize; }
    std::string_view InputLine(std::size_t index) override
    {
        return index < MatrixSize ? std::string_view((*lines_)[index]) : std::string_view{};
    }
    void ClearPane(OutputPane) override {}
    void AddPaneLine(OutputPane, std::string_view) override {}
    void ShowModalMessage(std::string_view) override {}

private:
    const InputLines* lines_ = nullptr;
    ObjectiveMode mode_ = ObjectiveMode::Minimum;
};

// A view that counts what one run does, so that each step's cost can be
// weighed by how often a run takes it, and keeps what the set-up needs.
class CountingView final : public SolveView {
public:
    CountingView(const InputLines& lines, ObjectiveMode mode) : lines_(lines), mode_(mode) {}

    bool MaximumChecked() override { return mode_ == ObjectiveMode::Maximum; }
    bool MinimumChecked() override { return mode_ == ObjectiveMode::Minimum; }
    std::size_t InputLineCount() override { return MatrixSize; }
    std::string_view InputLine(std::size_t index) override
    {
        return index < MatrixSize ? std::string_view(lines_[index]) : std::string_view{};
    }
    void ClearPane(OutputPane) override {}
    void AddPaneLine(OutputPane pane, std::string_view text) override
    {
        if (pane == OutputPane::Memo3) ++(exact ? exactSearchLines : greedySearchLines);
        if (pane == OutputPane::Memo4) finalMarks.emplace_back(text);
        if (pane == OutputPane::Memo5) summary = text;
    }
    void ShowModalMessage(std::string_view text) override
    {
        if (text == "hatalı sonuç:)") ++(exact ? exactFailures : greedyFailures);
        if (text.starts_with("en küçük eleman= ")) ++adjustments;
        if (text.starts_with("ilerleme yok")) exact = true;
    }

    bool exact = false;
    int greedySearchLines = 0;
    int exactSearchLines = 0;
    int greedyFailures = 0;
    int exactFailures = 0;
    int adjustments = 0;
    std::vector<std::string> finalMarks;
    std::string summary;

private:
    const InputLines& lines_;
    ObjectiveMode mode_;
};

struct Assignment {
    std::array<int, MatrixSize> columnOfRow{};
    MatrixCell total = 0;
};

// The 24 ways of giving each row its own column.
constexpr std::array<std::array<int, MatrixSize>, 24> Permutations = [] {
    std::array<std::array<int, MatrixSize>, 24> all{};
    std::array<int, MatrixSize> columns{0, 1, 2, 3};
    for (auto& permutation : all) {
        permutation = columns;
        std::next_permutation(columns.begin(), columns.end());
    }
    return all;
}();

Assignment BruteForce(const IntMatrix& cost, ObjectiveMode mode)
{
    const MatrixCell sign = mode == ObjectiveMode::Maximum ? -1 : 1;
    std::size_t best = 0;
    MatrixCell bestTotal = std::numeric_limits<MatrixCell>::max();
    for (std::size_t k = 0; k < Permutations.size(); ++k) {
        const auto& columns = Permutations[k];
        const MatrixCell total =
            sign * (cost[0][columns[0]] + cost[1][columns[1]] + cost[2][columns[2]] + cost[3][columns[3]]);
        if (total < bestTotal) {
            bestTotal = total;
            best = k;
        }
    }
    return {Permutations[best], sign * bestTotal};
}

// The rows as "a;b;c;d;" text, each handed on as a view would receive it.
void WriteRowsAsText(const IntMatrix& matrix)
{
    char buffer[MaxMatrixRowTextLength];
    for (const MatrixRow& row : matrix) {
        char* end = buffer;
        for (MatrixCell value : row) {
            end = std::to_chars(end, buffer + sizeof buffer, value).ptr;
            *end++ = ';';
        }
        std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(text.size());
        benchmark::ClobberMemory();
    }
}

// The shortest-augmenting-path Hungarian method with row and column
// potentials, O(n^3), 1-based as it is usually written.
Assignment TextbookHungarian(const IntMatrix& cost, ObjectiveMode mode)
{
    constexpr int n = MatrixSize;
    constexpr MatrixCell infinity = std::numeric_limits<MatrixCell>::max() / 4;
    const MatrixCell sign = mode == ObjectiveMode::Maximum ? -1 : 1;
    std::array<MatrixCell, n + 1> u{};
    std::array<MatrixCell, n + 1> v{};
    std::array<int, n + 1> rowOfColumn{};
    std::array<int, n + 1> way{};
    for (int i = 1; i <= n; ++i) {
        rowOfColumn[0] = i;
        int j0 = 0;
        std::array<MatrixCell, n + 1> minimum;
        minimum.fill(infinity);
        std::array<bool, n + 1> used{};
        do {
            used[j0] = true;
            const int i0 = rowOfColumn[j0];
            MatrixCell delta = infinity;
            int j1 = 0;
            for (int j = 1; j <= n; ++j) {
                if (used[j]) continue;
                const MatrixCell reduced = sign * cost[i0 - 1][j - 1] - u[i0] - v[j];
                if (reduced < minimum[j]) {
                    minimum[j] = reduced;
                    way[j] = j0;
                }
                if (minimum[j] < delta) {
                    delta = minimum[j];
                    j1 = j;
                }
            }
            for (int j = 0; j <= n; ++j) {
                if (used[j]) {
                    u[rowOfColumn[j]] += delta;
                    v[j] -= delta;
                } else {
                    minimum[j] -= delta;
                }
            }
            j0 = j1;
        } while (rowOfColumn[j0] != 0);
        do {
            const int j1 = way[j0];
            rowOfColumn[j0] = rowOfColumn[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    Assignment result;
    for (int j = 1; j <= n; ++j) {
        result.columnOfRow[rowOfColumn[j] - 1] = j - 1;
        result.total += cost[rowOfColumn[j] - 1][j - 1];
    }
    return result;
}

IntMatrix MarksFromRows(const std::vector<std::string>& rows)
{
    IntMatrix marks{};
    for (std::size_t row = 0; row < MatrixSize && row < rows.size(); ++row) {
        std::string_view rest = rows[row];
        for (std::size_t column = 0; column < MatrixSize && !rest.empty(); ++column) {
            const std::size_t end = rest.find(';');
            marks[row][column] = StrToInt(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
    return marks;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "solver_bench: %s\n", what.c_str());
    std::exit(1);
}

// The inputs of every step for one mode: each step sees the matrices it sees
// in real runs (the cover and the adjustment only those whose search failed).
struct ModeCases {
    ObjectiveMode mode;
    std::vector<IntMatrix> cost;
    std::vector<InputLines> lines;
    std::vector<IntMatrix> rowReduced;
    std::vector<IntMatrix> reduced; // after both reductions: the first search's input
    std::vector<IntMatrix> failedSearch; // reduced matrices whose first greedy search failed
    std::vector<IntMatrix> failedCover; // their greedy cover
    std::vector<IntMatrix> adjustable; // those whose cover leaves a cell uncovered
    std::vector<IntMatrix> adjustableCover;
    std::vector<IntMatrix> finalMarks; // what the last search of the run left
    // How often a run takes each step, per matrix.
    std::map<std::string, double> callsPerMatrix;
};

ModeCases MakeCases(ObjectiveMode mode)
{
    ModeCases cases;
    cases.mode = mode;
    std::mt19937 generator(MatrixSeed);
    long greedySearches = 0, exactSearches = 0, greedyFailures = 0, exactFailures = 0, adjustments = 0;
    for (std::size_t k = 0; k < MatrixCount; ++k) {
        IntMatrix cost{};
        InputLines lines;
        for (int row = 0; row < MatrixSize; ++row) {
            for (MatrixCell& value : cost[row]) value = static_cast<MatrixCell>(generator() % 100);
            lines[static_cast<std::size_t>(row)] = FormatMatrixRow(cost[row]);
        }
        cases.cost.push_back(cost);
        cases.lines.push_back(lines);

        IntMatrix work = cost;
        ReduceRows(work, mode);
        cases.rowReduced.push_back(work);
        ReduceColumns(work);
        cases.reduced.push_back(work);
        IntMatrix marks{};
        if (!SearchAssignment(work, marks)) {
            cases.failedSearch.push_back(work);
            CoverZeros(work, marks);
            cases.failedCover.push_back(marks);
            if (HasUncoveredCell(marks)) {
                cases.adjustable.push_back(work);
                cases.adjustableCover.push_back(marks);
            }
        }

        CountingView view(lines, mode);
        RunSolve(view);
        cases.finalMarks.push_back(MarksFromRows(view.finalMarks));
        const Assignment brute = BruteForce(cost, mode);
        const Assignment textbook = TextbookHungarian(cost, mode);
        const std::string expected = "4 tane eşleşme var. " + IntToStr(brute.total) + " toplam en kısa süre";
        if (view.summary != expected) Fail("the run's summary '" + view.summary + "' is not '" + expected + "'");
        if (textbook.total != brute.total) Fail("the textbook Hungarian method missed the optimum");
        greedySearches += view.greedySearchLines / MatrixSize;
        exactSearches += view.exactSearchLines / MatrixSize;
        greedyFailures += view.greedyFailures;
        exactFailures += view.exactFailures;
        adjustments += view.adjustments;
    }
    const double count = MatrixCount;
    auto& calls = cases.callsPerMatrix;
    calls["ParseMatrixLines"] = 1;
    calls["ReduceRows"] = 1;
    calls["ReduceColumns"] = 1;
    // Memo2 once and Memo3 before every search; Memo6 belongs to AdjustMatrix
    // and Memo4 to ReportAssignment.
    calls["AddMatrixLines"] = 1 + static_cast<double>(greedySearches + exactSearches) / count;
    calls["SearchAssignment"] = static_cast<double>(greedySearches) / count;
    calls["SearchAllAssignments"] = static_cast<double>(exactSearches) / count;
    calls["CoverZeros"] = static_cast<double>(greedyFailures) / count;
    calls["CoverZerosMinimally"] = static_cast<double>(exactFailures) / count;
    calls["AdjustMatrix"] = static_cast<double>(adjustments) / count;
    calls["ReportAssignment"] = 1;
    return cases;
}

const ModeCases& Cases(ObjectiveMode mode)
{
    static const ModeCases minimum = MakeCases(ObjectiveMode::Minimum);
    static const ModeCases maximum = MakeCases(ObjectiveMode::Maximum);
    return mode == ObjectiveMode::Maximum ? maximum : minimum;
}

// Walks through a set of inputs round and round, one per iteration.
template <typename T>
class Cycle {
public:
    explicit Cycle(const std::vector<T>& items) : items_(items) {}
    std::size_t Next()
    {
        const std::size_t index = next_;
        if (++next_ == items_.size()) next_ = 0;
        return index;
    }

private:
    const std::vector<T>& items_;
    std::size_t next_ = 0;
};

void BruteForceFloor(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.cost);
    for (auto _ : state) {
        Assignment result = BruteForce(cases.cost[cycle.Next()], mode);
        benchmark::DoNotOptimize(result);
    }
}

void BruteForceWithTextFloor(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.cost);
    for (auto _ : state) {
        const IntMatrix& cost = cases.cost[cycle.Next()];
        Assignment result = BruteForce(cost, mode);
        benchmark::DoNotOptimize(result);
        WriteRowsAsText(cost);
    }
}

void HungarianReference(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.cost);
    for (auto _ : state) {
        Assignment result = TextbookHungarian(cases.cost[cycle.Next()], mode);
        benchmark::DoNotOptimize(result);
    }
}

void WholeRun(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.lines);
    DiscardingView view;
    for (auto _ : state) {
        view.Load(cases.lines[cycle.Next()], mode);
        RunSolve(view);
    }
}

void StepParse(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.lines);
    DiscardingView view;
    for (auto _ : state) {
        view.Load(cases.lines[cycle.Next()], mode);
        IntMatrix work{};
        IntMatrix cost{};
        benchmark::DoNotOptimize(ParseMatrixLines(view, work, cost));
        benchmark::DoNotOptimize(work);
        benchmark::DoNotOptimize(cost);
    }
}

void StepReduceRows(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.cost);
    for (auto _ : state) {
        IntMatrix work = cases.cost[cycle.Next()];
        ReduceRows(work, mode);
        benchmark::DoNotOptimize(work);
    }
}

void StepReduceColumns(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.rowReduced);
    for (auto _ : state) {
        IntMatrix work = cases.rowReduced[cycle.Next()];
        ReduceColumns(work);
        benchmark::DoNotOptimize(work);
    }
}

void StepAddMatrixLines(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.reduced);
    DiscardingView view;
    for (auto _ : state) AddMatrixLines(view, OutputPane::Memo3, cases.reduced[cycle.Next()]);
}

template <bool (*Search)(const IntMatrix&, IntMatrix&, SearchStats*)>
void StepSearch(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.reduced);
    IntMatrix marks{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Search(cases.reduced[cycle.Next()], marks, nullptr));
        benchmark::DoNotOptimize(marks);
    }
}

template <void (*Cover)(const IntMatrix&, IntMatrix&)>
void StepCover(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    if (cases.failedSearch.empty()) return state.SkipWithError("no search failed");
    Cycle cycle(cases.failedSearch);
    IntMatrix marks{};
    for (auto _ : state) {
        Cover(cases.failedSearch[cycle.Next()], marks);
        benchmark::DoNotOptimize(marks);
    }
}

void StepAdjust(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    if (cases.adjustable.empty()) return state.SkipWithError("no cover to adjust by");
    Cycle cycle(cases.adjustable);
    DiscardingView view;
    for (auto _ : state) {
        const std::size_t k = cycle.Next();
        IntMatrix work = cases.adjustable[k];
        AdjustMatrix(work, cases.adjustableCover[k], view);
        benchmark::DoNotOptimize(work);
    }
}

void StepReport(benchmark::State& state, ObjectiveMode mode)
{
    const ModeCases& cases = Cases(mode);
    Cycle cycle(cases.finalMarks);
    DiscardingView view;
    for (auto _ : state) {
        const std::size_t k = cycle.Next();
        ReportAssignment(cases.finalMarks[k], cases.cost[k], view);
    }
}

std::string_view ModeName(ObjectiveMode mode) { return mode == ObjectiveMode::Maximum ? "max" : "min"; }

// Prints the usual console output, then a table of every benchmark's median
// time per matrix divided by the floors of its mode.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            times_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        char line[200];
        for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
            const std::string suffix = "/" + std::string(ModeName(mode));
            const double brute = Median("BruteForce" + suffix);
            const double floor = Median("BruteForceWithText" + suffix);
            if (brute <= 0 || floor <= 0) continue;
            const ModeCases& cases = Cases(mode);
            out << "\nPer matrix, " << ModeName(mode) << " (median CPU time over the repetitions):\n";
            std::snprintf(line, sizeof line, "%-28s %10s %11s %10s %12s %13s\n", "", "ns/call", "calls/run",
                          "ns/matrix", "x brute", "x brute+text");
            out << line;
            auto row = [&](const std::string& name, double calls) {
                const double perCall = Median(name + suffix);
                if (perCall <= 0) return 0.0;
                const double perMatrix = perCall * calls;
                std::snprintf(line, sizeof line, "%-28s %10.1f %11.3f %10.1f %12.2f %13.2f\n", name.c_str(),
                              perCall, calls, perMatrix, perMatrix / brute, perMatrix / floor);
                out << line;
                return perMatrix;
            };
            row("BruteForce", 1);
            row("BruteForceWithText", 1);
            row("TextbookHungarian", 1);
            const double whole = row("RunSolve", 1);
            double steps = 0;
            for (const auto& [name, calls] : cases.callsPerMatrix) steps += row(name, calls);
            if (steps > 0) {
                std::snprintf(line, sizeof line, "%-28s %10s %11s %10.1f %12.2f %13.2f\n", "(sum of the steps)", "", "",
                              steps, steps / brute, steps / floor);
                out << line;
            }
            // What the text alone must cost: a run shows every matrix it
            // makes (Memo2, Memo3 before each search, Memo6 after each
            // adjustment, Memo4), the floor only one.
            const double matricesShown = cases.callsPerMatrix.at("AddMatrixLines") +
                                         cases.callsPerMatrix.at("AdjustMatrix") + 1;
            const double textOnly = matricesShown * (floor - brute);
            std::snprintf(line, sizeof line,
                          "A run shows %.2f matrices; their text alone, at the floor's rate, costs %.1f ns = %.2f x "
                          "brute force with text\n",
                          matricesShown, textOnly, textOnly / floor);
            out << line;
            if (whole > 0) {
                std::snprintf(line, sizeof line, "RunSolve / brute force with text = %.2f (target at most 3)\n",
                              whole / floor);
                out << line;
            }
        }
    }

private:
    double Median(const std::string& name) const
    {
        auto found = times_.find(name);
        if (found == times_.end() || found->second.empty()) return 0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
};

using BenchmarkFunction = void (*)(benchmark::State&, ObjectiveMode);

void Register(const std::string& name, BenchmarkFunction function)
{
    for (ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
        const std::string fullName = name + "/" + std::string(ModeName(mode));
        benchmark::RegisterBenchmark(fullName.c_str(), function, mode)->Unit(benchmark::kNanosecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    std::fprintf(stderr, "solver_bench: preparing %zu matrices per mode...\n", MatrixCount);
    Cases(ObjectiveMode::Minimum);
    Cases(ObjectiveMode::Maximum);

    Register("BruteForce", BruteForceFloor);
    Register("BruteForceWithText", BruteForceWithTextFloor);
    Register("TextbookHungarian", HungarianReference);
    Register("RunSolve", WholeRun);
    Register("ParseMatrixLines", StepParse);
    Register("ReduceRows", StepReduceRows);
    Register("ReduceColumns", StepReduceColumns);
    Register("AddMatrixLines", StepAddMatrixLines);
    Register("SearchAssignment", StepSearch<SearchAssignment>);
    Register("SearchAllAssignments", StepSearch<SearchAllAssignments>);
    Register("CoverZeros", StepCover<CoverZeros>);
    Register("CoverZerosMinimally", StepCover<CoverZerosMinimally>);
    Register("AdjustMatrix", StepAdjust);
    Register("ReportAssignment", StepReport);

    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
