/*
 * Makes random cost matrices, keeps those whose solver run fits the kind asked for, and lays the
 * kept ones out as a student sheet and an answer key. GenerateExercises stores the run, its optima
 * and its rounds in each Exercise. ExerciseSheet and AnswerKey only read them, so the key shows
 * the very runs that verified the problems. Both number the exercises by their place in the vector
 * and must therefore get the same vector, in the same order.
 */
#include "Exercises.h"

#include "ExerciseRandom.h"
#include "IntegerText.h"
#include "MatrixText.h"
#include "Worksheet.h"

#include <set>
#include <stdexcept>

namespace {

std::string Number(std::int64_t value) { return IntToStr(value); }

// A negative maxRounds means no upper limit: from 2 on reads as "at least", from 0 on as "any".
// With a limit, 1 to 3 gives "1–3", and 2 to 2 just "2". The seed is printed with the settings,
// since both are needed to make the same problems again.
std::string KindText(const ExerciseKind& kind, std::uint64_t seed, const SheetTexts& texts)
{
    std::string rounds;
    if (kind.maxRounds < 0) {
        rounds = kind.minRounds == 0 ? std::string(texts.roundsAny) : Fill(texts.roundsAtLeast, {Number(kind.minRounds)});
    } else if (kind.minRounds == kind.maxRounds) {
        rounds = Number(kind.minRounds);
    } else {
        rounds = Number(kind.minRounds) + "–" + Number(kind.maxRounds);
    }
    // Any adds nothing; the other two bring their own "; ", so that no stray separator is left
    // when there is nothing to say.
    const std::string optima = kind.optima == OptimumCount::Unique    ? "; " + std::string(texts.uniqueYes)
                               : kind.optima == OptimumCount::Several ? "; " + std::string(texts.uniqueNo)
                                                                      : std::string();
    return Fill(texts.exercisesSettings,
                {Number(kind.low), Number(kind.high), rounds,
                 kind.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum,
                 kind.exhaustive ? texts.exhaustiveRequired : texts.exhaustiveExcluded, optima, std::to_string(seed)});
}

// The title serves twice, as the document's title and as its level 1 heading; the exercises come
// under it at level 2.
SheetDocument Begin(std::string_view title, const SheetTexts& texts)
{
    SheetDocument document;
    document.title = std::string(title);
    document.languageCode = std::string(texts.languageCode);
    document.Add(HeadingBlock{1, document.title});
    return document;
}

} // namespace

// Counts the searches that carry an adjustment; a search without one adds nothing.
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
    // The two must agree in both directions: a run that switched is refused when exhaustive is
    // false, and one that did not switch is refused when it is true.
    if ((record.Switch() != SwitchReason::None) != kind.exhaustive) return false;
    if (kind.optima == OptimumCount::Unique && optima.assignments.size() != 1) return false;
    if (kind.optima == OptimumCount::Several && optima.assignments.size() < 2) return false;
    return true;
}

// The budget applies to each exercise anew, so 10 exercises with a budget of 200000 may take up to
// 2000000 tries. The draws come from one generator in a fixed order, and changing that order
// changes the problems a seed gives.
std::optional<std::vector<Exercise>> GenerateExercises(const ExerciseKind& kind, std::size_t count, std::uint64_t seed,
                                                       std::size_t tryBudget)
{
    ExerciseRandom random(seed);
    std::vector<Exercise> exercises;
    std::set<IntMatrix> seen;
    std::vector<std::string> lines(MatrixSize);
    while (exercises.size() < count) {
        bool found = false;
        for (std::size_t attempt = 0; attempt < tryBudget && !found; ++attempt) {
            Exercise exercise;
            for (MatrixRow& row : exercise.cost) {
                for (MatrixCell& cell : row) cell = random.Between(kind.low, kind.high);
            }
            // A repeated matrix uses up a try, which is what ends the search in a tiny range: with
            // low and high both 1 there is a single matrix, so a second exercise runs out of
            // budget.
            if (seen.count(exercise.cost) != 0) continue;
            // The run takes lines of text, so the matrix is written out first; the check below
            // compares what the run read with the matrix drawn.
            for (int r = 0; r < MatrixSize; ++r) lines[static_cast<std::size_t>(r)] = FormatMatrixRow(exercise.cost[r]);
            exercise.record = RecordRun(lines, kind.mode);
            exercise.optima = FindOptima(exercise.cost, kind.mode);
            // Verified by its run: a problem the run does not solve to the
            // optimum would be a fault of the solver, never a sheet's answer.
            if (exercise.record.outcome != RunOutcome::Solved || exercise.record.costMatrix != exercise.cost ||
                exercise.record.assignment.total != exercise.optima.best) {
                throw std::logic_error("the run missed the optimum of " + lines[0] + lines[1] + lines[2] + lines[3]);
            }
            // The rounds and the switch are known only after a run, so problems of the wrong kind
            // cost a full run each.
            if (!MatchesKind(exercise.record, exercise.optima, kind)) continue;
            exercise.rounds = AdjustmentRounds(exercise.record);
            // Must come before the move below, which gives up the exercise's contents.
            seen.insert(exercise.cost);
            exercises.push_back(std::move(exercise));
            found = true;
        }
        // One exercise that cannot be found discards those already made; the caller never gets a
        // shorter list.
        if (!found) return std::nullopt;
    }
    return exercises;
}

SheetDocument ExerciseSheet(const std::vector<Exercise>& exercises, const ExerciseKind& kind, std::uint64_t seed,
                            SheetLanguage language)
{
    const SheetTexts& texts = TextsFor(language);
    SheetDocument document = Begin(texts.exercisesTitle, texts);
    document.Add(ParagraphBlock{std::string(texts.exercisesIntro)});
    document.Add(ParagraphBlock{KindText(kind, seed, texts)});
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        // No break before the first exercise, which shares its page with the title and the
        // settings.
        if (i > 0) document.Add(PageBreakBlock{});
        document.Add(HeadingBlock{2, Fill(texts.exerciseHeading, {Number(static_cast<std::int64_t>(i + 1))})});
        document.Add(ParagraphBlock{std::string(ModeText(kind.mode, texts))});
        document.Add(CostMatrixBlock(exercises[i].cost, texts));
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
    // One flag for each header column, in the same order; the assignment and the yes or no are the
    // two that are not numbers.
    table.numeric = {true, false, true, true, true, false};
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Exercise& exercise = exercises[i];
        table.rows.push_back({Number(static_cast<std::int64_t>(i + 1)), MatchingText(MatchingOf(exercise.record.assignment)),
                              Number(exercise.record.assignment.total), Number(exercise.rounds),
                              Number(static_cast<std::int64_t>(exercise.optima.assignments.size())),
                              std::string(exercise.record.Switch() != SwitchReason::None ? texts.yes : texts.no)});
    }
    document.Add(table);
    if (withWorksheets) {
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            // Unlike the student sheet, the first exercise gets a break too, since the table
            // stands before it.
            document.Add(PageBreakBlock{});
            document.Add(HeadingBlock{2, Fill(texts.exerciseHeading, {Number(static_cast<std::int64_t>(i + 1))})});
            AddWorksheet(document, exercises[i].record, texts, 3);
        }
    }
    return document;
}
