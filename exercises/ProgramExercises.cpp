#include "ProgramExercises.h"

#include "ExerciseRandom.h"
#include "IntegerText.h"
#include "MatrixText.h"
#include "ProgramSheet.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>

namespace {

std::string KindText(const ExerciseKind& kind, std::uint64_t seed, const SheetTexts& texts)
{
    std::string rounds;
    if (kind.maxRounds < 0) {
        rounds = kind.minRounds == 0 ? std::string(texts.roundsAny) : Fill(texts.roundsAtLeast, {NumberText(kind.minRounds)});
    } else if (kind.minRounds == kind.maxRounds) {
        rounds = NumberText(kind.minRounds);
    } else {
        rounds = NumberText(kind.minRounds) + "–" + NumberText(kind.maxRounds);
    }
    const std::string optima = kind.optima == OptimumCount::Unique    ? "; " + std::string(texts.uniqueYes)
                               : kind.optima == OptimumCount::Several ? "; " + std::string(texts.uniqueNo)
                                                                      : std::string();
    return Fill(texts.exercisesSettings,
                {NumberText(kind.low), NumberText(kind.high), rounds,
                 kind.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum,
                 kind.exhaustive ? texts.exhaustiveRequired : texts.exhaustiveExcluded, optima, std::to_string(seed)});
}

// What the student's sheet says about its problems: nothing that gives away
// the shape of an answer (the rounds, whether the run goes exhaustive, how
// many optima there are), nor the seed, from which anyone could make the key
// again; the key says them.
std::string StudentKindText(const ExerciseKind& kind, const SheetTexts& texts)
{
    return Fill(texts.studentSettings, {NumberText(kind.low), NumberText(kind.high),
                                        kind.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum});
}

// The grids to work the steps in: the row step, the column step, two for
// each round (the lines, then the adjusted matrix) and one to spare, for the
// kind's most rounds, or where it sets none, the most a problem of the sheet
// needs, the same for every problem.
int WorkingGrids(const std::vector<Exercise>& exercises, const ExerciseKind& kind)
{
    int rounds = kind.maxRounds >= 0 ? kind.maxRounds : kind.minRounds;
    if (kind.maxRounds < 0) {
        for (const Exercise& exercise : exercises) rounds = std::max(rounds, exercise.rounds);
    }
    return 3 + 2 * rounds;
}

// Empty ruled grids with the problem's labels and a margin for what each
// row and column gives.
MatrixBlock BlankGrid(const IntMatrix& cost, const ExerciseKind& kind, const SheetTexts& texts)
{
    MatrixBlock grid = CostMatrixBlock(cost, texts);
    for (auto& row : grid.cells) {
        for (SheetCell& cell : row) cell.text.clear();
    }
    grid.ruled = true;
    grid.rowMarginTitle = std::string(kind.mode == ObjectiveMode::Minimum ? texts.rowMarginMinimum : texts.rowMarginMaximum);
    grid.columnMarginTitle = std::string(texts.columnMargin);
    return grid;
}

SheetDocument Begin(std::string_view title, const SheetTexts& texts)
{
    return TitledDocument(title, texts.languageCode);
}

// A run reads 32-bit values only; a problem beyond them could not be run.
bool RunReads(const ExerciseKind& kind)
{
    return kind.low <= kind.high && kind.low >= std::numeric_limits<std::int32_t>::min() &&
           kind.high <= std::numeric_limits<std::int32_t>::max();
}

// Makes the best assignment tie with the runner-up: in Minimum mode the
// cells of the best one that the runner-up does not share go up by the gap
// between their totals (in Maximum mode, down), shared out at random. Every
// other assignment was no better than the runner-up and has at best stayed
// as it was, so both are then optimal. False when the range leaves the cells
// too little room to take the gap.
bool PlantTie(IntMatrix& cost, const ExerciseKind& kind, ExerciseRandom& random)
{
    Problem problem = ProblemOf(cost, kind.mode);
    const Optima optima = FindOptima(problem, 1);
    if (optima.count >= 2) return true;
    const bool minimum = kind.mode == ObjectiveMode::Minimum;
    const Matching best = MatchingOf(optima.listed.front());
    // Every other assignment leaves out a cell of the best one, so the
    // runner-up is the best optimum of the problems that forbid one of them;
    // among equals, the first by the machine of job 1, then of job 2, ...
    Matching runnerUp;
    std::optional<Decimal> runnerUpTotal;
    for (std::size_t column = 0; column < MatrixSize; ++column) {
        ProblemCell& cell = problem.At(static_cast<std::size_t>(best.machineOf[column]), column);
        const ProblemCell kept = cell;
        cell.reset();
        const Optima other = FindOptima(problem, 1);
        cell = kept;
        const Matching first = MatchingOf(other.listed.front());
        if (!runnerUpTotal || (minimum ? other.best < *runnerUpTotal : other.best > *runnerUpTotal) ||
            (other.best == *runnerUpTotal && first.machineOf < runnerUp.machineOf)) {
            runnerUp = first;
            runnerUpTotal = other.best;
        }
    }
    MatrixCell gap = (minimum ? *runnerUpTotal - optima.best : optima.best - *runnerUpTotal).Units() / DecimalScale;
    std::array<MatrixCell, MatrixSize> room{};
    MatrixCell roomLeft = 0;
    for (int column = 0; column < MatrixSize; ++column) {
        const auto c = static_cast<std::size_t>(column);
        if (best.machineOf[c] == runnerUp.machineOf[c]) continue;
        const MatrixCell value = cost[best.machineOf[c]][c];
        room[c] = minimum ? kind.high - value : value - kind.low;
        roomLeft += room[c];
    }
    if (roomLeft < gap) return false;
    for (int column = 0; column < MatrixSize; ++column) {
        const auto c = static_cast<std::size_t>(column);
        if (room[c] == 0) continue;
        roomLeft -= room[c];
        // What the cells after this one cannot take, this one must.
        const MatrixCell share = random.Between(std::max<MatrixCell>(0, gap - roomLeft), std::min(gap, room[c]));
        cost[best.machineOf[c]][c] += minimum ? share : -share;
        gap -= share;
    }
    return true;
}

} // namespace

int AdjustmentRounds(const RunRecord& record)
{
    int rounds = 0;
    for (const SearchRecord& search : record.searches) rounds += search.adjustment ? 1 : 0;
    return rounds;
}

bool MatchesKind(const RunRecord& record, const Optima& optima, const ExerciseKind& kind)
{
    const int rounds = AdjustmentRounds(record);
    if (rounds < kind.minRounds || (kind.maxRounds >= 0 && rounds > kind.maxRounds)) return false;
    if ((record.Switch() != SwitchReason::None) != kind.exhaustive) return false;
    return OptimaMatch(optima.count, kind.optima);
}

ExerciseSearch SearchExercises(const ExerciseKind& kind, std::size_t count, std::uint64_t seed, const ExerciseBudget& budget)
{
    ExerciseSearch search;
    if (!RunReads(kind)) return search;
    ExerciseRandom random(seed);
    std::set<IntMatrix> seen;
    std::vector<std::string> lines(MatrixSize);
    std::size_t drawsForThisOne = 0;
    while (search.exercises.size() < count && search.Work() < budget.work) {
        ++search.draws;
        ++drawsForThisOne;
        Exercise exercise;
        for (MatrixRow& row : exercise.cost) {
            for (MatrixCell& cell : row) cell = random.Between(kind.low, kind.high);
        }
        if (kind.optima == OptimumCount::Several && drawsForThisOne > PlainDrawsBeforePlanting &&
            !PlantTie(exercise.cost, kind, random)) {
            continue;
        }
        if (seen.count(exercise.cost) != 0) continue;
        // The optima cost little beside a run: a candidate they rule out is
        // not run at all.
        exercise.optima = FindOptima(ProblemOf(exercise.cost, kind.mode), 0);
        if (!OptimaMatch(exercise.optima.count, kind.optima)) continue;
        for (int r = 0; r < MatrixSize; ++r) lines[static_cast<std::size_t>(r)] = FormatMatrixRow(exercise.cost[r]);
        ++search.runs;
        exercise.record = RecordRun(lines, kind.mode);
        // Verified by its run: a problem the run does not solve to the
        // optimum would be a fault of the solver, never a sheet's answer.
        if (exercise.record.outcome != RunOutcome::Solved || exercise.record.costMatrix != exercise.cost ||
            Decimal::FromInteger(exercise.record.assignment.total) != exercise.optima.best) {
            throw std::logic_error("the run missed the optimum of " + lines[0] + lines[1] + lines[2] + lines[3]);
        }
        if (!MatchesKind(exercise.record, exercise.optima, kind)) continue;
        exercise.rounds = AdjustmentRounds(exercise.record);
        seen.insert(exercise.cost);
        search.exercises.push_back(std::move(exercise));
        drawsForThisOne = 0;
    }
    return search;
}

std::optional<std::vector<Exercise>> GenerateExercises(const ExerciseKind& kind, std::size_t count, std::uint64_t seed,
                                                       const ExerciseBudget& budget)
{
    ExerciseSearch search = SearchExercises(kind, count, seed, budget);
    if (search.exercises.size() < count) return std::nullopt;
    return std::move(search.exercises);
}

SheetDocument ExerciseSheet(const std::vector<Exercise>& exercises, const ExerciseKind& kind, std::uint64_t /*seed: on the key only*/,
                            SheetLanguage language)
{
    const SheetTexts& texts = TextsFor(language);
    SheetDocument document = Begin(texts.exercisesTitle, texts);
    document.blocks.insert(document.blocks.begin(), PageHeadBlock{{}, std::string(texts.nameLabel), std::string(texts.numberLabel)});
    document.Add(ParagraphBlock{std::string(texts.exercisesIntro)});
    document.Add(ParagraphBlock{StudentKindText(kind, texts)});
    const int grids = WorkingGrids(exercises, kind);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (i > 0) document.Add(PageBreakBlock{});
        document.Add(HeadingBlock{2, Fill(texts.exerciseHeading, {NumberText(static_cast<std::int64_t>(i + 1))}), true});
        document.Add(ParagraphBlock{std::string(ModeText(kind.mode, texts))});
        document.Add(CostMatrixBlock(exercises[i].cost, texts));
        document.Add(ParagraphBlock{std::string(texts.workingSpace)});
        for (int grid = 0; grid < grids; ++grid) document.Add(BlankGrid(exercises[i].cost, kind, texts));
        document.Add(AnswerLineBlock{std::string(texts.answerLabel)});
        document.Add(AnswerLineBlock{std::string(texts.totalLabel)});
    }
    return document;
}

SheetDocument AnswerKey(const std::vector<Exercise>& exercises, const ExerciseKind& kind, std::uint64_t seed,
                        SheetLanguage language, bool withWorksheets)
{
    const SheetTexts& texts = TextsFor(language);
    SheetDocument document = Begin(texts.keyTitle, texts);
    document.Add(ParagraphBlock{KindText(kind, seed, texts)});
    TableBlock table;
    table.header = {std::string(texts.keyExercise), std::string(texts.keyAssignment), std::string(texts.keyTotal),
                    std::string(texts.keyRounds), std::string(texts.keyOptima), std::string(texts.keyExhaustive)};
    table.numeric = {true, false, true, true, true, false};
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Exercise& exercise = exercises[i];
        table.rows.push_back({NumberText(static_cast<std::int64_t>(i + 1)), MatchingText(MatchingOf(exercise.record.assignment)),
                              NumberText(exercise.record.assignment.total), NumberText(exercise.rounds),
                              NumberText(static_cast<std::int64_t>(exercise.optima.count)),
                              std::string(exercise.record.Switch() != SwitchReason::None ? texts.yes : texts.no)});
    }
    document.Add(table);
    if (withWorksheets) {
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            document.Add(PageBreakBlock{});
            document.Add(HeadingBlock{2, Fill(texts.exerciseHeading, {NumberText(static_cast<std::int64_t>(i + 1))})});
            AddProgramSheet(document, exercises[i].record, texts, 3);
        }
    }
    return document;
}
