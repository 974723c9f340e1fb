// step_check_bench: what checking one step of a student's hand-worked
// textbook run costs on 12 × 12 problems, the largest the method takes: the
// page checks each step as it is handed in, so each check should take well
// under one frame (16 ms). The states are reached by right steps along the
// run; each benchmark checks the step due there, right and (where it makes a
// difference) wrong, and the verdict written as JSON. Problems: a dense
// random one (values 0 to 999) and the product matrix i · j, whose run needs
// 55 adjustment rounds and whose last matrix holds many zeros.
//
// The page sends each check as one request that replays every step accepted
// before it (AnswerPracticeRequest), so the request at the end of a whole
// walk-through, which reads the JSON, replays all of it, checks the last
// step and writes the answer, must fit within the same frame.

#include "JsonReader.h"
#include "PracticeSession.h"
#include "ProblemText.h"
#include "StepCheck.h"
#include "StepJson.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr std::size_t Side = 12;

Problem DenseProblem()
{
    std::mt19937_64 engine(20261216);
    Problem problem{Side, Side, {}, ObjectiveMode::Minimum};
    for (std::size_t cell = 0; cell < Side * Side; ++cell) {
        problem.cells.push_back(Decimal::FromInteger(static_cast<std::int64_t>(engine() % 1000)));
    }
    return problem;
}

Problem ProductProblem()
{
    Problem problem{Side, Side, {}, ObjectiveMode::Minimum};
    for (std::size_t cell = 0; cell < Side * Side; ++cell) {
        problem.cells.push_back(Decimal::FromInteger(static_cast<std::int64_t>((cell / Side) * (cell % Side))));
    }
    return problem;
}

StudentStep RightStep(const PracticeState& state)
{
    const StepHint hint = HintFor(state, 3);
    StudentStep step;
    step.kind = state.next;
    if (hint.matrix) step.matrix = *hint.matrix;
    step.boxed = hint.cells;
    step.optimal = hint.optimal;
    step.count = hint.count;
    step.rowLines = hint.rows;
    step.columnLines = hint.columns;
    if (hint.value) step.value = *hint.value;
    step.answer = hint.answer;
    return step;
}

// The first state whose step due is `kind`, by right steps from the start.
PracticeState Reach(const Problem& problem, PracticeStepKind kind)
{
    PracticeState state = StartPractice(problem);
    while (state.next != kind && state.next != PracticeStepKind::Finished) state = *CheckStep(state, RightStep(state)).next;
    return state;
}

void Check(benchmark::State& bench, const Problem& problem, PracticeStepKind kind, bool wrong)
{
    const PracticeState state = Reach(problem, kind);
    if (state.next != kind) {
        bench.SkipWithError("the step is never due");
        return;
    }
    StudentStep step = RightStep(state);
    if (wrong) {
        // One boxed zero fewer, one line more, a cell or θ off by one, a pair left out.
        if (!step.boxed.empty()) step.boxed.pop_back();
        if (kind == PracticeStepKind::Cover) {
            std::size_t row = 0;
            while (std::find(step.rowLines.begin(), step.rowLines.end(), row) != step.rowLines.end()) ++row;
            step.rowLines.push_back(row);
        }
        if (!step.matrix.cells.empty() && step.matrix.cells.front()) *step.matrix.cells.front() += Decimal::FromInteger(1);
        step.value += Decimal::FromInteger(1);
        step.answer = step.answer.substr(0, step.answer.rfind(' '));
    }
    for (auto _ : bench) {
        const StepVerdict verdict = CheckStep(state, step);
        if (verdict.right == wrong) bench.SkipWithError("unexpected verdict");
        const std::string json = StepVerdictJson(verdict, state, SheetLanguage::Turkish);
        benchmark::DoNotOptimize(json.data());
    }
}

void Start(benchmark::State& bench, const Problem& problem)
{
    for (auto _ : bench) {
        const PracticeState state = StartPractice(problem);
        benchmark::DoNotOptimize(state.matrix.cells.data());
    }
}

// The request that replays the whole walk-through but its last step, checks
// that one and asks for the rest of the way (none is left).
void LastStepRequest(benchmark::State& bench, const Problem& problem)
{
    std::string text;
    for (char c : FormatProblem(problem)) text += c == '\n' ? std::string("\\n") : std::string(1, c);
    const std::string start = "{\"problem\": \"" + text + "\"";
    const JsonReading first = ReadJson(AnswerPracticeRequest(start + "}"));
    const JsonValue* worked = first.value ? first.value->Find("worked") : nullptr;
    if (worked == nullptr || worked->items.empty()) {
        bench.SkipWithError("no worked path");
        return;
    }
    std::string steps;
    for (std::size_t i = 0; i + 1 < worked->items.size(); ++i) {
        steps += (i > 0 ? "," : "") + StudentStepJson(*ReadStudentStep(worked->items[i], "", SheetLanguage::Turkish).step);
    }
    const std::string last = StudentStepJson(*ReadStudentStep(worked->items.back(), "", SheetLanguage::Turkish).step);
    const std::string request = start + ", \"steps\": [" + steps + "], \"check\": " + last + "}";
    if (AnswerPracticeRequest(request).find("\"right\": true") == std::string::npos) {
        bench.SkipWithError("the last step is not accepted");
        return;
    }
    for (auto _ : bench) {
        const std::string answer = AnswerPracticeRequest(request);
        benchmark::DoNotOptimize(answer.data());
    }
    bench.counters["steps"] = static_cast<double>(worked->items.size());
    bench.counters["requestBytes"] = static_cast<double>(request.size());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const Problem dense = DenseProblem();
    const Problem product = ProductProblem();
    const std::pair<const char*, PracticeStepKind> steps[] = {
        {"rowStep", PracticeStepKind::RowStep},       {"boxing", PracticeStepKind::Boxing},
        {"cover", PracticeStepKind::Cover},           {"theta", PracticeStepKind::Theta},
        {"adjusted", PracticeStepKind::Adjusted},     {"assignment", PracticeStepKind::Assignment},
    };
    for (const auto& [name, problem] : {std::pair{"dense", &dense}, std::pair{"product", &product}}) {
        benchmark::RegisterBenchmark((std::string("StartPractice/") + name).c_str(), Start, *problem)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("PracticeRequest/lastStep/") + name).c_str(), LastStepRequest, *problem)
            ->Unit(benchmark::kMicrosecond);
        for (const auto& [step, kind] : steps) {
            for (const bool wrong : {false, true}) {
                const std::string label = std::string("CheckStep/") + name + "/" + step + (wrong ? "/wrong" : "/right");
                benchmark::RegisterBenchmark(label.c_str(), Check, *problem, kind, wrong)->Unit(benchmark::kMicrosecond);
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
