#include "TextbookExercises.h"

#include "ClassTexts.h"
#include "CoverRounds.h"
#include "ExerciseRandom.h"
#include "PracticeLink.h"
#include "QrCode.h"
#include "TextbookMethod.h"
#include "TextbookPrices.h"
#include "TextbookSheet.h"
#include "TextbookTexts.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>

namespace {

bool WithinLimits(const TextbookExerciseKind& kind)
{
    return kind.rows >= 1 && kind.rows <= MaxProblemSide && kind.columns >= 1 && kind.columns <= MaxProblemSide &&
           kind.blocked <= MaxBlockedCells(kind.rows, kind.columns) && kind.low <= kind.high &&
           kind.low >= -MaxInputMagnitude && kind.high <= MaxInputMagnitude;
}

// The adjusted matrices the search for same rounds may spend on one problem.
constexpr std::size_t SameRoundsWalkBudget = CoverWalkBudget / 10;

bool RoundsMatch(std::size_t rounds, const TextbookExerciseKind& kind)
{
    const auto r = static_cast<long long>(rounds);
    return r >= kind.minRounds && (kind.maxRounds < 0 || r <= kind.maxRounds);
}

// A random order of 0 .. n − 1.
std::vector<std::size_t> Shuffled(std::size_t n, ExerciseRandom& random)
{
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = n; i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Between(0, static_cast<std::int64_t>(i - 1)));
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

// Where the forbidden cells go. One assignment of the square problem, drawn
// at random, is kept free, and the forbidden cells are drawn from the other
// real cells: that assignment then avoids them all, so the run is solved,
// while which cells stay open is no pattern a student could read off.
std::vector<bool> DrawBlocked(const TextbookExerciseKind& kind, ExerciseRandom& random)
{
    const std::size_t side = std::max(kind.rows, kind.columns);
    std::vector<bool> blocked(kind.rows * kind.columns, false);
    if (kind.blocked == 0) return blocked;
    const std::vector<std::size_t> kept = Shuffled(side, random); // per square row, its column
    std::vector<std::size_t> open;
    for (std::size_t r = 0; r < kind.rows; ++r) {
        for (std::size_t c = 0; c < kind.columns; ++c) {
            if (kept[r] != c) open.push_back(r * kind.columns + c);
        }
    }
    // The first `blocked` of a partial shuffle.
    for (std::size_t i = 0; i < kind.blocked; ++i) {
        const auto j = static_cast<std::size_t>(random.Between(static_cast<std::int64_t>(i), static_cast<std::int64_t>(open.size() - 1)));
        std::swap(open[i], open[j]);
        blocked[open[i]] = true;
    }
    return blocked;
}

Problem DrawProblem(const TextbookExerciseKind& kind, ExerciseRandom& random)
{
    const std::vector<bool> blocked = DrawBlocked(kind, random);
    Problem problem{kind.rows, kind.columns, std::vector<ProblemCell>(kind.rows * kind.columns), kind.mode};
    for (std::size_t cell = 0; cell < problem.cells.size(); ++cell) {
        if (!blocked[cell]) problem.cells[cell] = Decimal::FromInteger(random.Between(kind.low, kind.high));
    }
    return problem;
}

// Values whose reduced matrices keep few zeros in many lines: the product
// matrix row × column is the one that makes the method adjust most, and
// products of random factors, with noise of 0 or 1, give it many rounds
// (6 × 6, values 1 to 20: six rounds in one draw of about 20, against one in
// 30,000 plain ones). Measured from the lowest value in Minimum mode and down
// from the highest in Maximum mode, where the method works on their
// differences from the largest.
Problem DrawShapedProblem(const TextbookExerciseKind& kind, ExerciseRandom& random)
{
    const std::vector<bool> blocked = DrawBlocked(kind, random);
    const std::int64_t span = kind.high - kind.low;
    std::int64_t factor = 0; // the largest factor whose square fits the span
    while ((factor + 1) * (factor + 1) <= span) ++factor;
    std::vector<std::int64_t> rowFactor(kind.rows);
    std::vector<std::int64_t> columnFactor(kind.columns);
    for (std::int64_t& f : rowFactor) f = random.Between(0, factor);
    for (std::int64_t& f : columnFactor) f = random.Between(0, factor);
    Problem problem{kind.rows, kind.columns, std::vector<ProblemCell>(kind.rows * kind.columns), kind.mode};
    for (std::size_t r = 0; r < kind.rows; ++r) {
        for (std::size_t c = 0; c < kind.columns; ++c) {
            if (blocked[r * kind.columns + c]) continue;
            const std::int64_t offset = std::min(span, rowFactor[r] * columnFactor[c] + random.Between(0, 1));
            problem.At(r, c) = Decimal::FromInteger(kind.mode == ObjectiveMode::Minimum ? kind.low + offset : kind.high - offset);
        }
    }
    return problem;
}

// Makes a second assignment as good as the run's own. The run's last matrix
// is cost − u(row) − v(column) with no negative value, and zero on the run's
// assignment. Two machines that swap their jobs give another assignment whose
// new cells are worth their values in that matrix more; taking those values
// off the costs (in Maximum mode, adding them) leaves every cell of the last
// matrix at 0 or more, so no assignment becomes better, and makes the swapped
// one cost exactly the optimum. Dummy cells cost 0 and cannot change: a swap
// through one needs it at 0 already. False when no swap fits the range.
bool PlantTie(Problem& problem, const TextbookRun& run, const TextbookExerciseKind& kind, ExerciseRandom& random)
{
    const TextbookMatrix& last = run.rounds.back().matrix;
    const std::size_t side = last.side;
    const std::size_t realRows = run.balancing.realRows;
    const std::size_t realColumns = run.balancing.realColumns;
    std::vector<std::size_t> columnOf(side);
    for (std::size_t r = 0; r < side; ++r) columnOf[r] = *run.rounds.back().assignment.boxed[r];
    const bool minimum = kind.mode == ObjectiveMode::Minimum;
    struct Change {
        std::size_t row;
        std::size_t column;
        Decimal by; // the cell's value in the last matrix
    };
    std::vector<std::vector<Change>> swaps;
    for (std::size_t a = 0; a < side; ++a) {
        for (std::size_t b = a + 1; b < side; ++b) {
            std::vector<Change> changes;
            bool fits = true;
            for (const auto& [row, column] : {std::pair{a, columnOf[b]}, std::pair{b, columnOf[a]}}) {
                const ProblemCell& cell = last.At(row, column);
                if (!cell) {
                    fits = false;
                    break;
                }
                const bool real = row < realRows && column < realColumns;
                const Decimal by = *cell;
                if (!real) {
                    fits = fits && by == Decimal();
                    continue;
                }
                const Decimal planted = minimum ? *problem.At(row, column) - by : *problem.At(row, column) + by;
                fits = fits && planted >= Decimal::FromInteger(kind.low) && planted <= Decimal::FromInteger(kind.high);
                if (by != Decimal()) changes.push_back({row, column, by});
            }
            // A swap of two dummy pairs is the same real assignment.
            if (fits && !changes.empty()) swaps.push_back(std::move(changes));
        }
    }
    if (swaps.empty()) return false;
    const auto chosen = static_cast<std::size_t>(random.Between(0, static_cast<std::int64_t>(swaps.size() - 1)));
    for (const Change& change : swaps[chosen]) {
        ProblemCell& cell = problem.At(change.row, change.column);
        *cell += minimum ? -change.by : change.by;
    }
    return true;
}

using ProblemKey = std::vector<std::int64_t>;

ProblemKey KeyOf(const Problem& problem)
{
    ProblemKey key;
    key.reserve(problem.cells.size());
    for (const ProblemCell& cell : problem.cells) key.push_back(cell ? cell->Units() : std::numeric_limits<std::int64_t>::min());
    return key;
}

} // namespace

std::size_t TextbookRunWork(std::size_t side)
{
    return DrawsPerRun * std::max<std::size_t>(1, side * side / 16);
}

TextbookExerciseSearch SearchTextbookExercises(const TextbookExerciseKind& kind, std::size_t count, std::uint64_t seed,
                                               const ExerciseBudget& budget)
{
    TextbookExerciseSearch search;
    if (!WithinLimits(kind)) return search;
    const std::size_t runWork = TextbookRunWork(std::max(kind.rows, kind.columns));
    ExerciseRandom random(seed);
    std::set<ProblemKey> seen;
    std::size_t drawsForThisOne = 0;
    while (search.exercises.size() < count && search.Work() < budget.work) {
        ++search.draws;
        ++drawsForThisOne;
        // Every other draw only: shaped values suit a planted tie less well
        // than plain ones, and rounds that are merely uncommon still come plain.
        const bool shaped = kind.minRounds > 0 && drawsForThisOne > PlainDrawsBeforeShaping && drawsForThisOne % 2 == 0;
        TextbookExercise exercise{shaped ? DrawShapedProblem(kind, random) : DrawProblem(kind, random), {}, {}};
        if (seen.count(KeyOf(exercise.problem)) != 0) continue;
        ++search.runs;
        search.runWork += runWork;
        exercise.run = SolveTextbook(exercise.problem);
        // Verified by its run: the placement keeps an assignment free, so a
        // run that finds none would be a fault, never a sheet's answer.
        if (exercise.run.outcome != TextbookOutcome::Solved) {
            throw std::logic_error("a textbook exercise's forbidden cells left no assignment");
        }
        if (kind.optima == OptimumCount::Several && drawsForThisOne > PlainDrawsBeforePlanting) {
            if (FindOptima(exercise.problem, 0).count < 2) {
                if (!PlantTie(exercise.problem, exercise.run, kind, random)) continue;
                if (seen.count(KeyOf(exercise.problem)) != 0) continue;
                ++search.runs;
                search.runWork += runWork;
                exercise.run = SolveTextbook(exercise.problem);
            }
        }
        if (!RoundsMatch(exercise.run.AdjustmentRounds(), kind)) continue;
        if (kind.sameRounds) {
            // An adjusted matrix of the walks costs about a tenth of a run.
            // A problem whose walks outgrow the smaller budget is passed
            // over: half of all 12 × 12 ones agree within it, so waiting
            // for the rest would only make a sheet slower.
            const CoverRoundsRange range = WalkCoverRounds(exercise.run, SameRoundsWalkBudget);
            search.runWork += runWork * range.work / 10;
            if (!range.computed || range.fewest != range.most) continue;
        }
        exercise.optima = FindOptima(exercise.problem, ListedOptima);
        if (!OptimaMatch(exercise.optima.count, kind.optima)) continue;
        seen.insert(KeyOf(exercise.problem));
        search.exercises.push_back(std::move(exercise));
        drawsForThisOne = 0;
    }
    return search;
}

namespace {

// The labels of a problem's matrices as the worked solution writes them:
// numbers only from ShortLabelSide on, so that twelve columns fit a page.
MatrixBlock Frame(std::size_t rows, std::size_t columns, const Problem& problem, const TextbookTexts& texts)
{
    const bool shortLabels = std::max(problem.rows, problem.columns) >= ShortLabelSide;
    MatrixBlock block(rows, columns);
    if (shortLabels) block.corner = std::string(texts.shortCorner);
    for (std::size_t r = 0; r < rows; ++r) {
        block.rowLabels[r] = Fill(r < problem.rows ? texts.machineLabel : texts.dummyMachineLabel, {NumberText(r + 1)});
    }
    for (std::size_t c = 0; c < columns; ++c) {
        const bool real = c < problem.columns;
        block.columnLabels[c] = Fill(shortLabels ? (real ? texts.shortJobLabel : texts.shortDummyJobLabel)
                                                 : (real ? texts.jobLabel : texts.dummyJobLabel),
                                     {NumberText(c + 1)});
    }
    return block;
}

char PointOf(const TextbookTexts& texts) { return DecimalPoint(texts); }

MatrixBlock ProblemMatrix(const Problem& problem, const TextbookTexts& texts)
{
    MatrixBlock block = Frame(problem.rows, problem.columns, problem, texts);
    for (std::size_t r = 0; r < problem.rows; ++r) {
        for (std::size_t c = 0; c < problem.columns; ++c) {
            const ProblemCell& cell = problem.At(r, c);
            block.cells[r][c].text = cell ? cell->ToText(PointOf(texts)) : std::string(texts.blocked);
        }
    }
    return block;
}

// A square grid of the balanced problem to work a step in: its labels, dummy
// ones included, the forbidden cells, which no step changes, and a margin
// column and row for the smallest values taken and for the ticks.
MatrixBlock WorkingGrid(const Problem& problem, const TextbookTexts& texts)
{
    const std::size_t side = std::max(problem.rows, problem.columns);
    MatrixBlock grid = Frame(side, side, problem, texts);
    grid.ruled = true;
    grid.rowMarginTitle = std::string(texts.smallestMargin) + " / " + std::string(texts.tickMark);
    grid.columnMarginTitle = grid.rowMarginTitle;
    for (std::size_t r = 0; r < problem.rows; ++r) {
        for (std::size_t c = 0; c < problem.columns; ++c) {
            if (!problem.At(r, c)) grid.cells[r][c].text = std::string(texts.blocked);
        }
    }
    return grid;
}

// A grid each for the balancing and the conversion where the problem needs
// them, the row step and the column step, two for each round (the lines,
// then the adjusted matrix) and one to spare.
std::size_t WorkingGrids(const Problem& problem, int rounds)
{
    return 3 + 2 * static_cast<std::size_t>(std::max(rounds, 0)) + (problem.rows != problem.columns ? 1 : 0) +
           (problem.mode == ObjectiveMode::Maximum ? 1 : 0);
}

SheetDocument Begin(std::string_view title, const TextbookTexts& texts)
{
    return TitledDocument(title, texts.languageCode);
}

std::string GoalText(const TextbookExerciseKind& kind, const SheetTexts& sheet)
{
    return std::string(kind.mode == ObjectiveMode::Minimum ? sheet.goalMinimum : sheet.goalMaximum);
}

std::string RoundsText(const TextbookExerciseKind& kind, const SheetTexts& sheet)
{
    if (kind.maxRounds < 0) {
        return kind.minRounds == 0 ? std::string(sheet.roundsAny) : Fill(sheet.roundsAtLeast, {NumberText(kind.minRounds)});
    }
    if (kind.minRounds == kind.maxRounds) return NumberText(kind.minRounds);
    return NumberText(kind.minRounds) + "–" + NumberText(kind.maxRounds);
}

std::string Heading(std::size_t index, const SheetTexts& sheet)
{
    return Fill(sheet.exerciseHeading, {NumberText(index + 1)});
}

} // namespace

int TextbookGridRounds(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind)
{
    if (kind.maxRounds >= 0) return kind.maxRounds;
    int rounds = kind.minRounds;
    for (const TextbookExercise& exercise : exercises) rounds = std::max(rounds, static_cast<int>(exercise.run.AdjustmentRounds()));
    return rounds;
}

SheetDocument TextbookExerciseSheet(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind,
                                    std::uint64_t /*seed: on the key only*/, SheetLanguage language,
                                    std::string_view practicePage, int gridRounds)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    const SheetTexts& sheet = TextsFor(language);
    if (gridRounds < 0) gridRounds = TextbookGridRounds(exercises, kind);
    SheetDocument document = Begin(texts.exercisesTitle, texts);
    // Before the title, so that the first page has its head too.
    document.blocks.insert(document.blocks.begin(), PageHeadBlock{{}, std::string(sheet.nameLabel), std::string(sheet.numberLabel)});
    document.Add(ParagraphBlock{std::string(texts.exercisesIntro)});
    document.Add(ParagraphBlock{Fill(texts.exercisesSettings, {NumberText(kind.rows), NumberText(kind.columns), NumberText(kind.low),
                                                               NumberText(kind.high), GoalText(kind, sheet)})});
    if (kind.blocked > 0) {
        document.Add(ParagraphBlock{Fill(texts.exercisesBlocked, {NumberText(kind.blocked)}) + " " + std::string(texts.blockedNote)});
    }
    document.Add(ParagraphBlock{std::string(texts.pairConvention)});
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Problem& problem = exercises[i].problem;
        if (i > 0) document.Add(PageBreakBlock{});
        document.Add(HeadingBlock{2, Heading(i, sheet), true});
        document.Add(ParagraphBlock{std::string(problem.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum)});
        document.Add(ProblemMatrix(problem, texts));
        if (!practicePage.empty()) {
            std::string link = PracticeLink(practicePage, problem);
            std::optional<QrCode> code = EncodeQr(link);
            document.Add(LinkBlock{std::string(ClassTextsFor(language).practiceLink), std::move(link), code.value_or(QrCode{})});
        }
        document.Add(ParagraphBlock{std::string(texts.exercisesWorkingSpace)});
        for (std::size_t grid = 0; grid < WorkingGrids(problem, gridRounds); ++grid) document.Add(WorkingGrid(problem, texts));
        document.Add(AnswerLineBlock{std::string(sheet.answerLabel)});
        document.Add(AnswerLineBlock{std::string(sheet.totalLabel)});
    }
    return document;
}

SheetDocument TextbookAnswerKey(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind,
                                std::uint64_t seed, SheetLanguage language, bool withWorksheets)
{
    SheetDocument document = TextbookKeyHeader(kind, seed, language);
    AddTextbookKeyTable(document, exercises, language, 2);
    AddTextbookKeySteps(document, exercises, language, 2);
    AddTextbookKeyPrices(document, exercises, language, 2);
    if (withWorksheets) AddTextbookKeySolutions(document, exercises, language, {});
    return document;
}

SheetDocument TextbookKeyHeader(const TextbookExerciseKind& kind, std::uint64_t seed, SheetLanguage language)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    const SheetTexts& sheet = TextsFor(language);
    SheetDocument document = Begin(sheet.keyTitle, texts);
    const std::string optima = kind.optima == OptimumCount::Unique    ? "; " + std::string(sheet.uniqueYes)
                               : kind.optima == OptimumCount::Several ? "; " + std::string(sheet.uniqueNo)
                                                                      : std::string();
    const std::string rounds =
        kind.sameRounds ? Fill(texts.keySameRounds, {RoundsText(kind, sheet)}) : RoundsText(kind, sheet);
    document.Add(ParagraphBlock{Fill(texts.keySettings, {NumberText(kind.rows), NumberText(kind.columns), NumberText(kind.blocked),
                                                         NumberText(kind.low), NumberText(kind.high), rounds,
                                                         GoalText(kind, sheet), optima, std::to_string(seed)})});
    document.Add(ParagraphBlock{std::string(texts.pairConvention)});
    return document;
}

void AddTextbookKeyTable(SheetDocument& document, const std::vector<TextbookExercise>& exercises, SheetLanguage language,
                         int headingLevel)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    const SheetTexts& sheet = TextsFor(language);
    TableBlock table;
    table.header = {std::string(sheet.keyExercise), std::string(sheet.keyAssignment), std::string(sheet.keyTotal),
                    std::string(sheet.keyRounds), std::string(sheet.keyOptima)};
    table.numeric = {true, false, true, true, true};
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const TextbookExercise& exercise = exercises[i];
        table.rows.push_back({NumberText(i + 1), AssignmentPairsText(exercise.run.columnOfRow, exercise.problem.columns),
                              exercise.run.total.ToText(PointOf(texts)), NumberText(exercise.run.AdjustmentRounds()),
                              std::to_string(exercise.optima.count)});
    }
    document.Add(table);

    const bool anySeveral = std::any_of(exercises.begin(), exercises.end(),
                                        [](const TextbookExercise& exercise) { return exercise.optima.count >= 2; });
    if (!anySeveral) return;
    document.Add(HeadingBlock{headingLevel, std::string(texts.optimaHeading)});
    document.Add(ParagraphBlock{std::string(texts.keyOptimaIntro)});
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Optima& found = exercises[i].optima;
        if (found.count < 2) continue;
        document.Add(ParagraphBlock{Fill(texts.keyOptimaOf, {Heading(i, sheet), std::to_string(found.count)})});
        ListBlock list;
        for (const RealAssignment& assignment : found.listed) {
            list.items.push_back(AssignmentPairsText(assignment, exercises[i].problem.columns));
        }
        document.Add(list);
        if (found.count > found.listed.size()) {
            document.Add(ParagraphBlock{Fill(texts.optimaMore, {std::to_string(found.count - found.listed.size())})});
        }
    }
}

namespace {

// Values in a table's cell, apart by spaces: the Turkish decimal mark is a
// comma.
std::string ValuesText(const std::vector<Decimal>& values, const TextbookTexts& texts)
{
    std::string text;
    for (const Decimal& value : values) text += (text.empty() ? "" : " ") + value.ToText(PointOf(texts));
    return text;
}

std::string RoundLinesText(const TextbookRun& run, const TextbookTexts& texts)
{
    std::string text;
    for (const TextbookRound& round : run.rounds) {
        if (!round.cover || !round.adjustment) continue;
        text += (text.empty() ? "" : "; ") + Fill(texts.keyRoundLines, {NumberText(round.cover->LineCount()),
                                                                        round.adjustment->theta.ToText(PointOf(texts))});
    }
    return text.empty() ? std::string(texts.noneShort) : text;
}

} // namespace

void AddTextbookKeySteps(SheetDocument& document, const std::vector<TextbookExercise>& exercises, SheetLanguage language,
                         int headingLevel)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    const SheetTexts& sheet = TextsFor(language);
    document.Add(HeadingBlock{headingLevel, std::string(texts.keyStepsHeading)});
    document.Add(ParagraphBlock{std::string(texts.keyStepsIntro)});
    TableBlock table;
    table.header = {std::string(sheet.keyExercise), std::string(texts.keyRowMinima), std::string(texts.keyColumnMinima),
                    std::string(texts.keyRoundsLines), std::string(sheet.keyTotal)};
    table.numeric = {true, false, false, false, true};
    std::vector<std::string> ranges;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const TextbookRun& run = exercises[i].run;
        table.rows.push_back({NumberText(i + 1), ValuesText(run.rowReduction.minima, texts),
                              ValuesText(run.columnReduction.minima, texts), RoundLinesText(run, texts),
                              run.total.ToText(PointOf(texts))});
        const std::size_t ticking = run.AdjustmentRounds();
        const CoverRoundsRange range = WalkCoverRounds(run);
        if (!range.computed) {
            ranges.push_back(Fill(texts.keyRoundsUnknown, {Heading(i, sheet), NumberText(ticking)}));
        } else if (range.fewest != ticking || range.most != ticking) {
            ranges.push_back(Fill(texts.keyRoundsRange, {Heading(i, sheet), NumberText(ticking), NumberText(range.fewest),
                                                         NumberText(range.most)}));
        }
    }
    document.Add(table);
    for (std::string& range : ranges) document.Add(ParagraphBlock{std::move(range)});
}

void AddTextbookKeyPrices(SheetDocument& document, const std::vector<TextbookExercise>& exercises, SheetLanguage language,
                          int headingLevel)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    const SheetTexts& sheet = TextsFor(language);
    const auto values = [&](const std::vector<Decimal>& list) {
        std::string text;
        for (const Decimal value : list) text += (text.empty() ? "" : " ") + value.ToText(PointOf(texts));
        return text;
    };
    ListBlock list;
    bool maximum = false;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const std::vector<TextbookPriceState> prices = TextbookPrices(exercises[i].run);
        if (prices.empty()) continue;
        maximum = maximum || exercises[i].run.conversion.has_value();
        list.items.push_back(Fill(texts.keyPricesOf, {Heading(i, sheet), values(prices.back().rows), values(prices.back().columns),
                                                      prices.back().bound.ToText(PointOf(texts))}));
    }
    if (list.items.empty()) return;
    document.Add(HeadingBlock{headingLevel, std::string(texts.keyPricesHeading)});
    document.Add(ParagraphBlock{std::string(texts.keyPricesIntro) + (maximum ? " " + std::string(texts.keyPricesMaximum) : "")});
    document.Add(list);
}

void AddTextbookKeySolutions(SheetDocument& document, const std::vector<TextbookExercise>& exercises,
                             SheetLanguage language, std::string_view namePrefix)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    const SheetTexts& sheet = TextsFor(language);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        document.Add(PageBreakBlock{});
        document.Add(HeadingBlock{2, std::string(namePrefix) + Heading(i, sheet)});
        AddTextbookSheet(document, exercises[i].run, texts, 3);
    }
}
