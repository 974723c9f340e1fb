#include "AssignmentOracle.h"
#include "Formats.h"
#include "MatrixText.h"
#include "ProgramExercises.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct KindCase {
    std::string name;
    ExerciseKind kind;
};

ExerciseKind Kind(ObjectiveMode mode, int minRounds, int maxRounds, OptimumCount optima, bool exhaustive = false)
{
    ExerciseKind kind;
    kind.mode = mode;
    kind.minRounds = minRounds;
    kind.maxRounds = maxRounds;
    kind.optima = optima;
    kind.exhaustive = exhaustive;
    return kind;
}

ExerciseKind InRange(ExerciseKind kind, std::int64_t low, std::int64_t high)
{
    kind.low = low;
    kind.high = high;
    return kind;
}

// Each problem is run again here, apart from the generator, and must be of
// the kind asked for, and all different.
void ExpectAllOfTheKind(const std::vector<Exercise>& exercises, const ExerciseKind& kind)
{
    std::set<IntMatrix> distinct;
    for (const Exercise& exercise : exercises) {
        std::vector<std::string> lines;
        for (const MatrixRow& row : exercise.cost) {
            lines.push_back(FormatMatrixRow(row));
            for (MatrixCell value : row) {
                EXPECT_GE(value, kind.low);
                EXPECT_LE(value, kind.high);
            }
        }
        const RunRecord run = RecordRun(lines, kind.mode);
        const TriedOptima optima = OptimaByTrying(ProblemOf(exercise.cost, kind.mode));
        ASSERT_EQ(run.outcome, RunOutcome::Solved);
        EXPECT_EQ(std::optional<Decimal>(Decimal::FromInteger(run.assignment.total)), optima.best);
        int rounds = 0;
        for (const SearchRecord& search : run.searches) rounds += search.adjustment ? 1 : 0;
        EXPECT_EQ(rounds, exercise.rounds);
        EXPECT_GE(rounds, kind.minRounds);
        if (kind.maxRounds >= 0) {
            EXPECT_LE(rounds, kind.maxRounds);
        }
        EXPECT_EQ(run.Switch() != SwitchReason::None, kind.exhaustive);
        EXPECT_EQ(exercise.optima.count, optima.assignments.size());
        if (kind.optima == OptimumCount::Unique) {
            EXPECT_EQ(optima.assignments.size(), 1u);
        } else if (kind.optima == OptimumCount::Several) {
            EXPECT_GE(optima.assignments.size(), 2u);
        }
        distinct.insert(exercise.cost);
    }
    EXPECT_EQ(distinct.size(), exercises.size());
}

TEST(GenerateExercises, EveryProblemIsOfTheKindAskedFor)
{
    const KindCase cases[] = {
        {"no adjustment", Kind(ObjectiveMode::Minimum, 0, 0, OptimumCount::Any)},
        {"one adjustment, unique", Kind(ObjectiveMode::Minimum, 1, 1, OptimumCount::Unique)},
        {"two adjustments, maximum", Kind(ObjectiveMode::Maximum, 2, 2, OptimumCount::Any)},
        {"three or more", Kind(ObjectiveMode::Minimum, 3, -1, OptimumCount::Any)},
        {"several optima", Kind(ObjectiveMode::Maximum, 0, -1, OptimumCount::Several)},
        {"exhaustive", Kind(ObjectiveMode::Minimum, 0, -1, OptimumCount::Any, true)},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto exercises = GenerateExercises(c.kind, 6, 99);
        ASSERT_TRUE(exercises.has_value());
        ASSERT_EQ(exercises->size(), 6u);
        ExpectAllOfTheKind(*exercises, c.kind);
    }
}

// Among wide ranges several optima are too rare to wait for: after a fixed
// number of plain draws the generator plants a tie, so that each exercise
// costs a bounded number of draws and runs.
TEST(GenerateExercises, SeveralOptimaInAWideRangeComeWithinAFewDrawsEach)
{
    const KindCase cases[] = {
        {"minimum, 1..40000", InRange(Kind(ObjectiveMode::Minimum, 0, -1, OptimumCount::Several), 1, 40000)},
        {"maximum, whole range", InRange(Kind(ObjectiveMode::Maximum, 0, -1, OptimumCount::Several), -1000000, 1000000)},
        {"two adjustments", InRange(Kind(ObjectiveMode::Minimum, 2, 2, OptimumCount::Several), 1, 100000)},
        {"exhaustive", InRange(Kind(ObjectiveMode::Maximum, 0, -1, OptimumCount::Several, true), 1, 100000)},
        {"two values", InRange(Kind(ObjectiveMode::Minimum, 0, -1, OptimumCount::Several), 0, 1)},
    };
    constexpr std::size_t Count = 40;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExerciseBudget budget{Count * (PlainDrawsBeforePlanting + 2000)};
        const ExerciseSearch search = SearchExercises(c.kind, Count, 5, budget);
        ASSERT_EQ(search.exercises.size(), Count) << search.draws << " draws, " << search.runs << " runs";
        ExpectAllOfTheKind(search.exercises, c.kind);
    }
}

// A planted tie raises the cells of the best assignment that the runner-up
// does not share, the runner-up being, among equals, the first by the
// machine of job 1, then of job 2, ...: the 69th problem of this seed comes
// from a planting where two runners-up tie, and every sheet made with the
// seed holds it.
TEST(GenerateExercises, PlantsATieWithTheSameRunnerUpForTheSameSeed)
{
    const auto exercises = GenerateExercises(InRange(Kind(ObjectiveMode::Minimum, 0, -1, OptimumCount::Several), 1, 2000), 69, 23);
    ASSERT_TRUE(exercises);
    const IntMatrix planted{{{1602, 1035, 1195, 602}, {1275, 1358, 450, 1432}, {1452, 1446, 599, 1013}, {1473, 1213, 216, 1934}}};
    EXPECT_EQ(exercises->back().cost, planted);
}

// A round is an adjustment: a failed search whose cover left nothing to
// adjust by (the run then switches) is no round.
TEST(AdjustmentRounds, CountsAdjustmentsNotFailedSearches)
{
    const std::vector<std::string> sample{"10;14;15;13;", "12;13;16;12;", "8;12;12;11;", "13;16;18;13;"};
    EXPECT_EQ(AdjustmentRounds(RecordRun(sample, ObjectiveMode::Minimum)), 0);
    EXPECT_EQ(AdjustmentRounds(RecordRun(sample, ObjectiveMode::Maximum)), 1);
    EXPECT_EQ(AdjustmentRounds(RecordRun({"5;3;8;9;", "5;9;1;9;", "5;2;3;5;", "2;2;9;3;"}, ObjectiveMode::Minimum)), 2);
    const RunRecord fullCover = RecordRun({"2;2;2;3;", "0;3;1;3;", "2;0;0;1;", "1;2;2;3;"}, ObjectiveMode::Minimum);
    ASSERT_EQ(fullCover.searches.size(), 3u);
    EXPECT_EQ(AdjustmentRounds(fullCover), 1);
}

TEST(GenerateExercises, TheSameSeedGivesTheSameSheetAndKey)
{
    const ExerciseKind kind = Kind(ObjectiveMode::Minimum, 1, -1, OptimumCount::Any);
    const auto sheet = [&](std::uint64_t seed, bool key) {
        const auto exercises = GenerateExercises(kind, 5, seed);
        const SheetDocument document = key ? AnswerKey(*exercises, kind, seed, SheetLanguage::English, true)
                                           : ExerciseSheet(*exercises, kind, seed, SheetLanguage::English);
        return RenderMarkdown(document);
    };
    EXPECT_EQ(sheet(7, false), sheet(7, false));
    EXPECT_EQ(sheet(7, true), sheet(7, true));
    EXPECT_NE(sheet(7, false), sheet(8, false));
    // The first problems do not depend on how many are asked for.
    const auto three = GenerateExercises(kind, 3, 7);
    const auto five = GenerateExercises(kind, 5, 7);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*three)[i].cost, (*five)[i].cost);
}

TEST(GenerateExercises, GivesUpOnAKindTheRangeCannotHold)
{
    // Every assignment is optimal, and no run adjusts.
    const ExerciseKind oneValue = InRange(Kind(ObjectiveMode::Minimum, 2, 2, OptimumCount::Unique), 1, 1);
    const ExerciseSearch search = SearchExercises(oneValue, 1, 1, {1000});
    EXPECT_TRUE(search.exercises.empty());
    EXPECT_EQ(search.draws, 1000u);
    EXPECT_FALSE(GenerateExercises(oneValue, 1, 1, {1000}).has_value());
    // Values a run does not read: nothing, rather than a run that refuses them.
    for (const auto& [low, high] : {std::pair<std::int64_t, std::int64_t>{1, 3000000000}, {-3000000000, -2999999990}, {5, 1}}) {
        SCOPED_TRACE(std::to_string(low) + ".." + std::to_string(high));
        EXPECT_FALSE(GenerateExercises(InRange(Kind(ObjectiveMode::Minimum, 0, -1, OptimumCount::Any), low, high), 1, 1)
                         .has_value());
    }
}

// A kind that exists but is rare stops when the request's budget runs out,
// however many exercises it asks for, with the ones it found so far: the same
// as the first ones of a request for that many.
TEST(GenerateExercises, GivesUpOnARareKindWhenTheBudgetRunsOut)
{
    const ExerciseKind rare = Kind(ObjectiveMode::Minimum, 8, -1, OptimumCount::Any);
    const ExerciseBudget budget{50000};
    const ExerciseSearch search = SearchExercises(rare, 1000, 11, budget);
    EXPECT_GE(search.Work(), budget.work);
    EXPECT_LE(search.Work(), budget.work + DrawsPerRun) << "one candidate past the budget at most";
    ASSERT_FALSE(search.exercises.empty());
    ASSERT_LT(search.exercises.size(), 1000u);
    ExpectAllOfTheKind(search.exercises, rare);
    const auto fewer = GenerateExercises(rare, search.exercises.size(), 11, budget);
    ASSERT_TRUE(fewer.has_value());
    for (std::size_t i = 0; i < fewer->size(); ++i) EXPECT_EQ((*fewer)[i].cost, search.exercises[i].cost);
    EXPECT_FALSE(GenerateExercises(rare, 1000, 11, budget).has_value());
}

TEST(AnswerKey, ListsTheRunsAssignmentTotalAndRounds)
{
    const ExerciseKind kind = Kind(ObjectiveMode::Maximum, 1, 1, OptimumCount::Unique);
    const auto exercises = GenerateExercises(kind, 2, 3);
    const std::string key = RenderMarkdown(AnswerKey(*exercises, kind, 3, SheetLanguage::Turkish, false));
    const Exercise& first = (*exercises)[0];
    EXPECT_NE(key.find("Değerler 1 ile 20 arası; düzeltme turu: 1; en büyük toplam (Maximum); kesin aramaya geçmeyen; tek optimal atama; tohum 3."), std::string::npos) << key;
    EXPECT_NE(key.find(std::to_string(first.record.assignment.total)), std::string::npos);
    EXPECT_EQ(key.find("Arama 1"), std::string::npos) << "no worked solution unless asked for";
    const std::string full = RenderText(AnswerKey(*exercises, kind, 3, SheetLanguage::Turkish, true));
    EXPECT_NE(full.find("Alıştırma 2"), std::string::npos);
    EXPECT_NE(full.find("Düzeltme 1"), std::string::npos);
}

} // namespace

// The student's sheet gives the problem and room to work, but nothing of the
// answer's shape: the rounds, the switch and the number of optima are the key's.
TEST(ExerciseSheet, KeepsTheAnswersShapeForTheKeyAndLeavesGridsToWorkIn)
{
    const ExerciseKind kind = Kind(ObjectiveMode::Minimum, 1, 1, OptimumCount::Unique);
    const auto exercises = GenerateExercises(kind, 1, 3);
    const SheetDocument sheet = ExerciseSheet(*exercises, kind, 3, SheetLanguage::Turkish);
    const std::string text = RenderText(sheet);
    EXPECT_NE(text.find("Değerler 1 ile 20 arası; en küçük toplam (Minimum)."), std::string::npos) << text;
    // Nor the seed, from which anyone could make the key.
    for (const char* shape : {"düzeltme turu", "kesin arama", "optimal atama", "tohum"}) {
        EXPECT_EQ(text.find(shape), std::string::npos) << shape;
    }
    std::size_t blankGrids = 0;
    for (const SheetBlock& block : sheet.blocks) {
        const auto* matrix = std::get_if<MatrixBlock>(&block);
        if (matrix == nullptr) continue;
        bool blank = true;
        for (const auto& row : matrix->cells) {
            for (const SheetCell& cell : row) blank = blank && cell.text.empty();
        }
        if (!blank) continue;
        ++blankGrids;
        EXPECT_TRUE(matrix->ruled);
        EXPECT_EQ(matrix->rowMarginTitle, "satırın en küçüğü");
        EXPECT_EQ(matrix->columnMarginTitle, "sütunun en küçüğü");
    }
    // The row step, the column step, the lines and the adjusted matrix of its
    // one round, and one to spare.
    EXPECT_EQ(blankGrids, 5u);
    // Every page headed by the lines for the name and the number.
    ASSERT_FALSE(sheet.blocks.empty());
    const auto* head = std::get_if<PageHeadBlock>(&sheet.blocks.front());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->nameLabel, "Adı Soyadı:");
    EXPECT_EQ(head->numberLabel, "Numarası:");
}
