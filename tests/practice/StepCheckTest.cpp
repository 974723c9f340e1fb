/*
 * Tests the step check for assignment problems worked by hand, in three ways. A table of
 * deliberate mistakes pins down the fault, cells and text that each one yields; sweeps over small
 * matrices compare verdicts with separately computed answers; and whole walks from the start to
 * Finished must end at the best total. A state deep in the method is normally reached by feeding
 * right steps to CheckStep, which hands out the next state inside a right verdict. Positions in
 * the code count from 0, while answers, texts and JSON count from 1.
 */
#include "AssignmentOracle.h"
#include "RightStep.h"
#include "StepCheck.h"
#include "StepJson.h"
#include "StepTexts.h"
#include "TextbookMethod.h"
#include "TextbookProblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// 4 1 3 / 2 0 5 / 3 2 2: after the row and column steps 2 0 2 / 1 0 5 / 0 0 0,
// two independent zeros at most, the only minimum cover column 2 and row 3,
// θ = 1, adjusted 1 0 1 / 0 0 4 / 0 1 0, optimum 2-1 1-2 3-3 = 5.
const Problem Small = ProblemFromText(ObjectiveMode::Minimum, "4 1 3 / 2 0 5 / 3 2 2");
// Forbidden cells are (row 1, column 2) and (row 2, column 3). The row minima 3, 2 and 1 make the
// right row step 0 x 2 / 0 2 x / 0 5 1, from which the two forbidden-cell mistakes in the table
// differ by one cell each.
const Problem Forbidden = ProblemFromText(ObjectiveMode::Minimum, "3 x 5 / 2 4 x / 1 6 2");
// Balanced with dummy machine 4; the largest value is 9.
const Problem WideMaximum = ProblemFromText(ObjectiveMode::Maximum, "1 2 3 5 / 2 4 6 7 / 3 6 9 8");

// Reads a matrix in the same notation as a problem, x marking a forbidden cell. The row count
// becomes the side, so the text must have as many rows as columns; nothing here checks that.
TextbookMatrix Square(const std::string& text)
{
    // The objective is only there to satisfy the parser: rows and cells are all that is taken from
    // the problem.
    const Problem problem = ProblemFromText(ObjectiveMode::Minimum, text);
    return TextbookMatrix{problem.rows, problem.cells};
}

// Hands in a step that is expected to be right and returns the state after it. On a refusal it
// records a failure and returns the state unchanged, so a caller that loops must notice the lack
// of progress itself, as Reach does with its guard.
PracticeState Advance(const PracticeState& state, const StudentStep& step)
{
    const StepVerdict verdict = CheckStep(state, step);
    if (!verdict.right) {
        // ADD_FAILURE does not leave the function, which GoogleTest's fatal assertions could do
        // only in a function returning void; hence the explicit return below.
        ADD_FAILURE() << "a right step refused: " << StepName(state.next) << ": "
                      << (verdict.faults.empty() ? "" : StepFaultText(verdict.faults.front(), state, SheetLanguage::English));
        return state;
    }
    // Dereferenced only after the check above, since a refused step carries no next state.
    return *verdict.next;
}

// The state once every step before the target has been done right.
PracticeState Reach(const Problem& problem, PracticeStepKind target)
{
    PracticeState state = StartPractice(problem);
    // Stops at the first time the target comes up, so a step that recurs in later rounds is
    // reached in its first round. The Finished test ends the walk when the target is never needed,
    // and the guard ends it when Advance keeps returning the same state after a refusal.
    for (int guard = 0; state.next != target && state.next != PracticeStepKind::Finished && guard < 1000; ++guard) {
        state = Advance(state, RightStep(state));
    }
    // Catches both early ends of the loop: the walk finished without the target, or the guard ran
    // out.
    EXPECT_EQ(state.next, target);
    return state;
}

// One deliberate mistake: the problem is walked with right steps up to `at`, then `step` is handed
// in. The kind of `step` may differ from `at`, which is how a step out of turn is expressed.
struct FaultCase {
    std::string name;
    Problem problem;
    PracticeStepKind at;
    StudentStep step;
    StepFaultKind fault;
    std::vector<CellPosition> cells; // the fault's cells, in any order
    std::string turkish;             // a part of its Turkish text, or ""
};

// Serves the four steps whose answer is a whole matrix: conversion, row step, column step and
// adjusted matrix. The text may be of another size than the problem, which is how the wrong-size
// case is made.
StudentStep MatrixStep(PracticeStepKind kind, const std::string& text)
{
    StudentStep step;
    step.kind = kind;
    step.matrix = Square(text);
    return step;
}

// Cells are given from 0, so {2, 1} is the zero in row 3, column 2. Nothing is filtered here:
// positions outside the matrix go through to the check.
StudentStep BoxingStep(std::vector<CellPosition> cells)
{
    StudentStep step;
    step.kind = PracticeStepKind::Boxing;
    step.boxed = std::move(cells);
    return step;
}

// Carries two claims that are judged separately: whether the boxed zeros are enough for an
// optimum, and how many there are. For Small the right pair is false and 2.
StudentStep DecisionStep(bool optimal, std::size_t count)
{
    StudentStep step;
    step.kind = PracticeStepKind::Decision;
    step.optimal = optimal;
    step.count = count;
    return step;
}

// Lines are given as lists of indexes from 0. For Small the minimum cover, column 2 and row 3, is
// therefore CoverStep({2}, {1}).
StudentStep CoverStep(std::vector<std::size_t> rows, std::vector<std::size_t> columns)
{
    StudentStep step;
    step.kind = PracticeStepKind::Cover;
    step.rowLines = std::move(rows);
    step.columnLines = std::move(columns);
    return step;
}

// The text must read as a number, because the parsed result is dereferenced at once.
StudentStep ValueStep(PracticeStepKind kind, const std::string& value)
{
    StudentStep step;
    step.kind = kind;
    step.value = *CellFromText(value);
    return step;
}

// The answer is a list of job-machine pairs counted from 1, with an optional stated total. A job
// is a column and a machine a row, so 2-1 stands for the cell in row 1, column 2, which is {0, 1}
// in the code.
StudentStep AnswerStep(const std::string& answer)
{
    StudentStep step;
    step.kind = PracticeStepKind::Assignment;
    step.answer = answer;
    return step;
}

// The step as handed in after `tries` wrong answers to it.
StudentStep Tried(StudentStep step, std::size_t tries)
{
    // The parameter is a copy, so the caller's step keeps its own count. The count matters for a
    // wrong θ or total: without earlier tries the fault holds the right value back, afterwards it
    // gives it.
    step.tries = tries;
    return step;
}

// 1 2 3 5 / 2 4 6 7 / 3 6 9 8 to be minimised: balanced with dummy machine 4.
const Problem WideMinimum = ProblemFromText(ObjectiveMode::Minimum, "1 2 3 5 / 2 4 6 7 / 3 6 9 8");

using K = PracticeStepKind;
using F = StepFaultKind;

// Walks each case to its step, hands in the mistake and looks at the verdict, the marked cells and
// the texts in both languages. The expected fault need only be among those reported, so a mistake
// may break several rules at once.
TEST(CheckStep, NamesEachMistakeWithItsCells)
{
    // The expected cells count from 0 and the Turkish texts from 1: {2, 2} appears as row 3,
    // column 3. For a row step on Small the right matrix is 3 0 2 / 2 0 5 / 1 0 0. Taking 1
    // instead of 2 from the last row gives 2 1 1, a whole line reduced by the wrong amount, so
    // LineNotByMinimum; 1 0 1 differs in a single cell, so WrongCells.
    const FaultCase cases[] = {
        {"a step out of turn", Small, K::RowStep, BoxingStep({{1, 1}}), F::WrongStep, {}, "beklenen adım başka"},
        {"a row reduced by less than its smallest", Small, K::RowStep, MatrixStep(K::RowStep, "3 0 2 / 2 0 5 / 2 1 1"),
         F::LineNotByMinimum, {}, "3. satırdan 1 çıkarıldı; en küçük değeri 2"},
        {"one cell wrong in the row step", Small, K::RowStep, MatrixStep(K::RowStep, "3 0 2 / 2 0 5 / 1 0 1"),
         F::WrongCells, {{2, 2}}, "(3. satır, 3. sütun)"},
        {"a negative value", Small, K::RowStep, MatrixStep(K::RowStep, "3 0 2 / 2 0 5 / -1 0 0"), F::NegativeValue,
         {{2, 0}}, ""},
        // Beyond any value a run reaches: refused before any difference is taken.
        {"a value out of reach", Small, K::RowStep,
         MatrixStep(K::RowStep, "3 0 2 / 2 0 5 / 1 0 -922337203685477.5807"), F::ValueOutOfRange, {{2, 2}}, ""},
        {"a row step of the wrong size", Small, K::RowStep, MatrixStep(K::RowStep, "3 0 / 2 0"), F::MatrixShape, {},
         "3 x 3"},
        {"a forbidden cell given a value", Forbidden, K::RowStep, MatrixStep(K::RowStep, "0 0 2 / 0 2 x / 0 5 1"),
         F::ForbiddenChanged, {{0, 1}}, ""},
        {"a cell made forbidden", Forbidden, K::RowStep, MatrixStep(K::RowStep, "0 x 2 / 0 2 x / 0 5 x"),
         F::ForbiddenChanged, {{2, 2}}, ""},
        {"a column left as it was", Small, K::ColumnStep, MatrixStep(K::ColumnStep, "3 0 2 / 2 0 5 / 1 0 0"),
         F::LineNotByMinimum, {}, "1. sütundan 0 çıkarıldı; en küçük değeri 1"},
        {"a real cell not taken from the largest", WideMaximum, K::Conversion,
         MatrixStep(K::Conversion, "8 7 6 4 / 7 4 3 2 / 6 3 0 1 / 0 0 0 0"), F::NotLargestMinus, {{1, 1}}, "9"},
        {"a dummy cell converted", WideMaximum, K::Conversion,
         MatrixStep(K::Conversion, "8 7 6 4 / 7 5 3 2 / 6 3 0 1 / 9 0 0 0"), F::DummyCells, {{3, 0}},
         "Kukla hücrelerin maliyeti 0'dır; şu kukla hücreler"},
        // Each column's largest minus each: the dummy row must become the
        // columns' largest values too, or the totals of the assignments drift.
        {"a column conversion with the dummy row left 0", WideMaximum, K::Conversion,
         MatrixStep(K::Conversion, "2 4 6 3 / 1 2 3 1 / 0 0 0 0 / 0 0 0 0"), F::DummyCells,
         {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, ""},
        {"a row conversion with a slip", WideMaximum, K::Conversion,
         MatrixStep(K::Conversion, "3 3 2 0 / 5 3 1 0 / 6 3 0 1 / 0 0 0 0"), F::NotRowLargestMinus, {{0, 0}},
         "satırındaki en büyük değer"},
        {"a column conversion with a slip", WideMaximum, K::Conversion,
         MatrixStep(K::Conversion, "2 4 6 3 / 1 2 3 1 / 0 0 1 0 / 3 6 9 8"), F::NotColumnLargestMinus, {{2, 2}},
         "sütunundaki en büyük değer"},
        {"a negation with a slip", WideMaximum, K::Conversion,
         MatrixStep(K::Conversion, "-2 -2 -3 -5 / -2 -4 -6 -7 / -3 -6 -9 -8 / 0 0 0 0"), F::NotNegated, {{0, 0}},
         "ters işaretlisi"},
        {"a dummy row given costs in the row step", WideMinimum, K::RowStep,
         MatrixStep(K::RowStep, "0 1 2 4 / 0 2 4 5 / 0 3 6 5 / 9 9 9 9"), F::DummyCells,
         {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, "bu adımda şu hücreler 0 kalır"},
        {"the column step done first", Small, K::RowStep, MatrixStep(K::RowStep, "2 1 1 / 0 0 3 / 1 2 0"),
         F::ColumnStepFirst, {}, "önce satır adımı gelir"},
        {"the column step, then the row step", Small, K::RowStep, MatrixStep(K::RowStep, "1 0 0 / 0 0 3 / 1 2 0"),
         F::ColumnStepFirst, {}, ""},
        // The columns hold their zeros already: handing the matrix back is no column step.
        {"a row step not taken", ProblemFromText(ObjectiveMode::Minimum, "0 0 0 / 1 1 1 / 2 2 2"), K::RowStep,
         MatrixStep(K::RowStep, "0 0 0 / 1 1 1 / 2 2 2"), F::LineNotByMinimum, {}, "2. satırdan 0 çıkarıldı"},
        {"both steps at once", Small, K::RowStep, MatrixStep(K::RowStep, "2 0 2 / 1 0 5 / 0 0 0"), F::BothReductions, {},
         "ikisinden sonraki"},
        {"a boxed cell that is not zero", Small, K::Boxing, BoxingStep({{0, 0}}), F::BoxedNotZero, {{0, 0}}, ""},
        {"two boxed zeros in a row", Small, K::Boxing, BoxingStep({{2, 0}, {2, 1}}), F::TwoBoxedInRow, {{2, 0}, {2, 1}},
         "3. satırda iki kutulu sıfır"},
        {"two boxed zeros in a column", Small, K::Boxing, BoxingStep({{0, 1}, {1, 1}}), F::TwoBoxedInColumn,
         {{0, 1}, {1, 1}}, "2. sütunda"},
        {"a boxed cell outside the matrix", Small, K::Boxing, BoxingStep({{0, 1}, {3, 0}}), F::CellOutOfRange, {{3, 0}},
         ""},
        // From row 1 over its zero in column 2, whose box moves to the zero in column 1.
        {"a boxing that can grow", Small, K::Boxing, BoxingStep({{2, 1}}), F::NotLargestSet, {{0, 1}, {2, 1}, {2, 0}},
         "1 sıfır kutulandı; 2 bağımsız sıfır kutulanabilir. 1. satırdaki sıfır"},
        {"a count that is wrong", Small, K::Decision, DecisionStep(false, 3), F::CountWrong, {}, "3 değil, 2"},
        {"optimal claimed too soon", Small, K::Decision, DecisionStep(true, 2), F::OptimalTooFew, {},
         "Kutulu sıfır sayısı 2 < 3"},
        {"a zero left uncovered", Small, K::Cover, CoverStep({2}, {}), F::ZeroUncovered, {{0, 1}, {1, 1}},
         "(1. satır, 2. sütun)"},
        {"more lines than needed", Small, K::Cover, CoverStep({0, 1, 2}, {}), F::TooManyLines, {},
         "3 çizgi çizildi; 2 çizgi yeterli."},
        // Row 1's only zero is under column 2's line as well.
        {"a line that can go", Small, K::Cover, CoverStep({0, 2}, {1}), F::TooManyLines, {},
         "3 çizgi çizildi; 2 çizgi yeterli. Şunlardan herhangi biri olmadan da bütün sıfırlar örtülü kalır: 1. satır."},
        {"a line outside the matrix", Small, K::Cover, CoverStep({2}, {1, 5}), F::LineOutOfRange, {}, "6 numaralı"},
        {"θ not the smallest uncovered value", Small, K::Theta, Tried(ValueStep(K::Theta, "2"), 1), F::ThetaNotSmallest,
         {{1, 0}}, "θ örtülmemiş hücrelerin en küçüğüdür: 1"},
        {"a first θ not the smallest uncovered value", Small, K::Theta, ValueStep(K::Theta, "2"), F::ThetaRule,
         {{0, 0}, {0, 2}, {1, 0}, {1, 2}}, "θ örtülmemiş hücrelerin en küçük değeridir; 2 değil."},
        {"θ from a covered cell", Small, K::Theta, ValueStep(K::Theta, "0"), F::ThetaFromCovered,
         {{0, 1}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}, ""},
        {"an uncovered cell not reduced", Small, K::Adjusted, MatrixStep(K::Adjusted, "1 0 2 / 0 0 4 / 0 1 0"),
         F::UncoveredNotReduced, {{0, 2}}, ""},
        {"a crossing not increased", Small, K::Adjusted, MatrixStep(K::Adjusted, "1 0 1 / 0 0 4 / 0 0 0"),
         F::CrossingNotIncreased, {{2, 1}}, "İki çizginin kesiştiği hücreye θ = 1 eklenir"},
        {"a once-covered cell changed", Small, K::Adjusted, MatrixStep(K::Adjusted, "1 1 1 / 0 0 4 / 0 1 0"),
         F::CoveredChanged, {{0, 1}}, ""},
        {"a pair on a non-zero", Small, K::Assignment, AnswerStep("1-1 2-2 3-3"), F::PairNotOnZero, {{0, 0}}, ""},
        {"a job without a machine", Small, K::Assignment, AnswerStep("2-1 1-2"), F::MissingJob, {}, "İş 3"},
        {"a machine with two jobs", Small, K::Assignment, AnswerStep("2-1 1-2 3-2"), F::RepeatedMachine, {}, "Makina 2"},
        {"an answer that cannot be read", Small, K::Assignment, AnswerStep("2-1 1-2 3x"), F::AnswerUnreadable, {}, ""},
        {"a stated total that is wrong", Small, K::Assignment, Tried(AnswerStep("2-1 1-2 3-3 = 6"), 2), F::TotalWrong, {},
         "Toplam 6 değil, 5"},
        {"a first stated total that is wrong", Small, K::Assignment, AnswerStep("2-1 1-2 3-3 = 6"), F::TotalRule,
         {{0, 1}, {1, 0}, {2, 2}}, "Toplam 6 değil: atanan"},
        // Machine 3 job 3, machine 2 job 4, machine 1 job 2: right the other way round.
        {"pairs written machine-job", WideMaximum, K::Assignment, AnswerStep("3-3 2-4 1-2"), F::PairsReversed,
         {{2, 2}, {1, 3}, {0, 1}}, "makina-iş sırasıyla"},
        {"a pair on a forbidden cell", Forbidden, K::Assignment, AnswerStep("2-1 1-2 3-3"), F::ForbiddenPair, {{0, 1}},
         ""},
        {"a total that is wrong", Small, K::Total, Tried(ValueStep(K::Total, "6"), 1), F::TotalWrong, {},
         "Toplam 6 değil, 5"},
        // 27 − 18: the converted values of the optimum, 9 − 2, 9 − 7, 9 − 9.
        {"a maximum's total on the converted matrix", WideMaximum, K::Total, ValueStep(K::Total, "9"),
         F::TotalOfConverted, {{0, 1}, {1, 3}, {2, 2}}, "dönüştürülmüş matrisin"},
        {"a first total that is wrong", Small, K::Total, ValueStep(K::Total, "6"), F::TotalRule, {{0, 1}, {1, 0}, {2, 2}},
         "Toplam 6 değil: atanan hücrelerin"},
    };
    for (const FaultCase& c : cases) {
        // Adds the case's name to any failure below, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        const PracticeState state = Reach(c.problem, c.at);
        const StepVerdict verdict = CheckStep(state, c.step);
        EXPECT_FALSE(verdict.right);
        // A refused step must not carry a state to go on from.
        EXPECT_FALSE(verdict.next);
        // Searches by kind instead of taking the first fault, as the order in which several faults
        // are reported is not what this test is about.
        const auto fault = std::find_if(verdict.faults.begin(), verdict.faults.end(),
                                        [&](const StepFault& f) { return f.kind == c.fault; });
        std::string found;
        // Collects the names of the faults that were reported, so that a missing one shows what
        // came in its place.
        for (const StepFault& f : verdict.faults) found += " " + std::string(StepFaultName(f.kind));
        // Fatal on purpose: the lines below dereference the iterator. A failure here also ends the
        // test, leaving the later cases unrun.
        ASSERT_NE(fault, verdict.faults.end()) << "found:" << found;
        // Compared as sets, so neither the order of the cells nor a repeated cell makes a
        // difference.
        EXPECT_EQ(std::set<CellPosition>(fault->cells.begin(), fault->cells.end()),
                  std::set<CellPosition>(c.cells.begin(), c.cells.end()));
        // Checks one direction only: the fault's cells must be marked, but the verdict may mark
        // others as well, for instance those of a second fault.
        for (const CellPosition& cell : c.cells) {
            if (cell.row >= state.Side() || cell.column >= state.Side()) continue; // nothing there to mark
            EXPECT_TRUE(std::find(verdict.markedCells.begin(), verdict.markedCells.end(), cell) != verdict.markedCells.end());
        }
        const std::string turkish = StepFaultText(*fault, state, SheetLanguage::Turkish);
        EXPECT_NE(turkish.find(c.turkish), std::string::npos) << turkish;
        // Guards against one language's text being returned for both.
        EXPECT_NE(StepFaultText(*fault, state, SheetLanguage::English), turkish);
    }
}

// Row 3 of Small, 3 2 2, became 2 1 1: 1 was taken where the minimum is 2, so only index 2 is
// marked. In the column step the first column 3 2 1 was left as it was although its minimum is 1;
// the other two already hold a zero and are rightly unchanged, so only index 0 is marked.
TEST(CheckStep, MarksTheLineAtFault)
{
    const StepVerdict row = CheckStep(Reach(Small, K::RowStep), MatrixStep(K::RowStep, "3 0 2 / 2 0 5 / 2 1 1"));
    EXPECT_EQ(row.markedRows, std::vector<std::size_t>{2});
    EXPECT_TRUE(row.markedColumns.empty());
    const StepVerdict column = CheckStep(Reach(Small, K::ColumnStep), MatrixStep(K::ColumnStep, "3 0 2 / 2 0 5 / 1 0 0"));
    EXPECT_EQ(column.markedColumns, std::vector<std::size_t>{0});
    EXPECT_TRUE(column.markedRows.empty());
}

// A state whose next step is on the given matrix, from a problem of the same values.
PracticeState StateOn(const TextbookMatrix& matrix, PracticeStepKind next)
{
    // Starting from a real problem gives the remaining members their starting values; only the
    // matrix and the next step are then replaced. What earlier steps would have recorded, such as
    // the lines of a cover, is not there, so a test of a step that depends on it must set it.
    PracticeState state = StartPractice(Problem{matrix.side, matrix.side, matrix.cells, ObjectiveMode::Minimum});
    state.matrix = matrix;
    state.next = next;
    return state;
}

// Tries all 512 sets of cells on each of the 512 zero patterns, 262144 boxings in all. A boxing
// must be accepted exactly when its cells are zeros, no two share a row or column, and there are
// as many as the largest independent set.
TEST(CheckStep, AcceptsExactlyTheLargestIndependentZerosOnEveryThreeByThreePattern)
{
    const std::size_t side = 3;
    for (unsigned pattern = 0; pattern < (1u << 9); ++pattern) {
        TextbookMatrix matrix{side, {}};
        std::vector<bool> zeros;
        for (unsigned cell = 0; cell < 9; ++cell) {
            zeros.push_back((pattern >> cell & 1u) != 0);
            // Cells that are not zero alternate between 1 and 2; only where the zeros lie should
            // matter to the boxing.
            matrix.cells.push_back(Decimal::FromInteger(zeros.back() ? 0 : 1 + cell % 2));
        }
        // The size to reach, computed apart from CheckStep. For the pattern without zeros it is 0,
        // and then the empty boxing is the only right one.
        const std::size_t largest = LargestIndependentSet(zeros, side);
        const PracticeState state = StateOn(matrix, K::Boxing);
        // Bit n of `set` stands for cell n, counted row by row: bit 5 is row 5 / 3 = 1, column 5 %
        // 3 = 2.
        for (unsigned set = 0; set < (1u << 9); ++set) {
            StudentStep step = BoxingStep({});
            std::vector<bool> rowUsed(side), columnUsed(side);
            bool valid = true;
            for (unsigned cell = 0; cell < 9; ++cell) {
                if ((set >> cell & 1u) == 0) continue;
                const std::size_t row = cell / side, column = cell % side;
                // Must come before the row and column are marked as used, or each cell would clash
                // with itself. Once false, `valid` stays false for the rest of the set.
                valid = valid && zeros[cell] && !rowUsed[row] && !columnUsed[column];
                rowUsed[row] = columnUsed[column] = true;
                // Invalid cells are added too, because the check has to see and refuse them.
                step.boxed.push_back({row, column});
            }
            const bool expected = valid && step.boxed.size() == largest;
            if (CheckStep(state, step).right != expected) {
                ADD_FAILURE() << "pattern " << pattern << ", boxed set " << set << ": expected " << expected;
                // Leaves at the first disagreement; going on could print thousands of failures
                // with the same cause.
                return;
            }
        }
    }
}

// Every set of lines on the pattern: right exactly when it covers every zero
// with as many lines as the largest set of independent zeros.
void CheckEveryCover(const std::vector<bool>& zeros, std::size_t side)
{
    TextbookMatrix matrix{side, {}};
    for (std::size_t cell = 0; cell < side * side; ++cell) {
        // One value for all other cells is enough, since a cover is judged by the zeros alone.
        matrix.cells.push_back(Decimal::FromInteger(zeros[cell] ? 0 : 3));
    }
    // By König's theorem the fewest lines that cover all zeros equal the most independent zeros,
    // so this one number serves as the line count of a minimum cover.
    const std::size_t largest = LargestIndependentSet(zeros, side);
    const PracticeState state = StateOn(matrix, K::Cover);
    // The low `side` bits choose rows and the next `side` bits columns, giving 64 sets for side 3
    // and 256 for side 4. With side 3, lines = 20 has bits 2 and 4 set: row index 2 and column
    // index 4 - 3 = 1.
    for (unsigned lines = 0; lines < (1u << (2 * side)); ++lines) {
        StudentStep step = CoverStep({}, {});
        for (std::size_t i = 0; i < side; ++i) {
            if ((lines >> i & 1u) != 0) step.rowLines.push_back(i);
            if ((lines >> (side + i) & 1u) != 0) step.columnLines.push_back(i);
        }
        bool covers = true;
        for (std::size_t cell = 0; cell < side * side; ++cell) {
            // A cell is lined when the bit of its row or of its column is set; a cell where two
            // lines cross counts the same as one under a single line.
            const bool lined = (lines >> (cell / side) & 1u) != 0 || (lines >> (side + cell % side) & 1u) != 0;
            covers = covers && (!zeros[cell] || lined);
        }
        // Both halves are needed: enough lines in the wrong places leave a zero open, and a cover
        // with a spare line is not a minimum. With no zeros at all only the empty set of lines is
        // right.
        const bool expected = covers && step.rowLines.size() + step.columnLines.size() == largest;
        if (CheckStep(state, step).right != expected) {
            ADD_FAILURE() << "lines " << lines << ": expected " << expected;
            return;
        }
    }
}

// The 3 x 3 patterns are all tried. Those of 4 x 4 number 65536 with 256 line sets each, so a
// sample of 300 stands for them.
TEST(CheckStep, AcceptsExactlyTheMinimumCovers)
{
    for (unsigned pattern = 0; pattern < (1u << 9); ++pattern) {
        SCOPED_TRACE("3 x 3 pattern " + std::to_string(pattern));
        std::vector<bool> zeros;
        for (unsigned cell = 0; cell < 9; ++cell) zeros.push_back((pattern >> cell & 1u) != 0);
        CheckEveryCover(zeros, 3);
    }
    // The seed is constant and the raw output of mt19937 is laid down by the standard, so the same
    // trials come up on each run and a reported trial number can be looked up again.
    std::mt19937 engine(41);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE("4 x 4 trial " + std::to_string(trial));
        std::vector<bool> zeros;
        // Makes about two cells in five zero, which mixes matrices with few zeros and ones with
        // many.
        for (int cell = 0; cell < 16; ++cell) zeros.push_back(engine() % 5 < 2);
        CheckEveryCover(zeros, 4);
    }
}

// Walks the problem from start to end with right steps, the cover of each
// round chosen by `cover` among every minimum cover the check accepts;
// returns the accepted total.
template <typename ChooseCover>
Decimal Walk(const Problem& problem, ChooseCover cover)
{
    // An infeasible problem would start at Finished and give back a default total without a single
    // step, so callers leave such problems out beforehand.
    PracticeState state = StartPractice(problem);
    Decimal total;
    for (int guard = 0; state.next != PracticeStepKind::Finished; ++guard) {
        // A generous bound on the steps, so that a walk going round in circles becomes a failure
        // instead of a hang.
        if (guard > 2000) {
            ADD_FAILURE() << "the walk does not end";
            break;
        }
        // The recorded step is fetched first even for a cover, because `cover` is given it to
        // compare its own choice with.
        StudentStep step = RightStep(state);
        if (state.next == PracticeStepKind::Cover) step = cover(state, step);
        // Noted before the check; should the step be refused, the failure below is what tells that
        // this total was not accepted.
        if (state.next == PracticeStepKind::Total) total = step.value;
        const StepVerdict verdict = CheckStep(state, step);
        if (!verdict.right) {
            ADD_FAILURE() << "a right step refused: " << StepName(state.next);
            break;
        }
        // Writes the verdict as JSON at each step, so the writer is exercised on all the states a
        // walk passes through, not just on a few chosen ones.
        EXPECT_NE(StepVerdictJson(verdict, state, SheetLanguage::English).find("\"right\": true"), std::string::npos);
        state = *verdict.next;
    }
    return total;
}

// Follows RightStep through each textbook problem and compares three results: the number of
// adjustment rounds with the solver's own run, the total with an independent optimum, and the
// length of the final assignment with the number of rows.
TEST(CheckStep, AWalkWithTheRecordsChoicesEndsAtTheOptimum)
{
    for (const NamedProblem& named : TextbookProblems()) {
        SCOPED_TRACE(named.name);
        PracticeState state = StartPractice(named.problem);
        if (!state.feasible) {
            // A problem without any allowed assignment is finished from the start, so whatever
            // step is handed in counts as out of turn.
            EXPECT_EQ(state.next, PracticeStepKind::Finished);
            EXPECT_EQ(CheckStep(state, RightStep(state)).faults.front().kind, StepFaultKind::WrongStep);
            continue;
        }
        const TextbookRun run = SolveTextbook(named.problem);
        std::size_t rounds = 0;
        StudentStep total;
        while (state.next != PracticeStepKind::Finished) {
            const StudentStep step = RightStep(state);
            // Each round of the method has one adjusted matrix, so counting these steps counts the
            // rounds.
            if (step.kind == PracticeStepKind::Adjusted) ++rounds;
            if (step.kind == PracticeStepKind::Total) total = step;
            const PracticeState next = Advance(state, step);
            // Advance returns the same state after a refusal and has already recorded the failure.
            // Leaving here keeps the loop, which has no guard of its own, from running forever.
            if (next.next == state.next) return;
            state = next;
        }
        EXPECT_EQ(rounds, run.AdjustmentRounds());
        EXPECT_EQ(total.value, *BestTotalBySubsets(named.problem));
        // Compared with the rows of the problem as stated, not with the balanced side, which can
        // be larger.
        EXPECT_EQ(state.assignment.size(), named.problem.rows);
    }
}

// Every line set the check accepts at this state.
std::vector<StudentStep> AcceptedCovers(const PracticeState& state)
{
    std::vector<StudentStep> accepted;
    const std::size_t side = state.Side();
    // Tries every combination of lines with the same bit layout as CheckEveryCover. The cost grows
    // fourfold with each unit of side: 1024 checks for side 5, the largest used here. As the
    // column bits are the high ones, the later entries lean towards column lines.
    for (unsigned lines = 0; lines < (1u << (2 * side)); ++lines) {
        StudentStep step = CoverStep({}, {});
        for (std::size_t i = 0; i < side; ++i) {
            if ((lines >> i & 1u) != 0) step.rowLines.push_back(i);
            if ((lines >> (side + i) & 1u) != 0) step.columnLines.push_back(i);
        }
        if (CheckStep(state, step).right) accepted.push_back(step);
    }
    return accepted;
}

// A matrix can have several minimum covers, and each leads to different adjusted matrices. The
// optimum must be reached whichever is drawn, so the walks here take another cover than the
// recorded one wherever the last accepted cover differs.
TEST(CheckStep, AWalkWithAnotherMinimumCoverStillReachesTheOptimum)
{
    std::mt19937 engine(7);
    std::size_t otherCovers = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // Sides run from 2 to 5 independently, so many problems are rectangular and need dummy
        // rows or columns.
        const std::size_t rows = 2 + engine() % 4, columns = 2 + engine() % 4;
        Problem problem{rows, columns, {}, trial % 3 == 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum};
        for (std::size_t cell = 0; cell < rows * columns; ++cell) {
            // About one cell in nine is forbidden; the others cost 0 to 5, a narrow range that
            // makes ties and therefore alternative covers likely.
            problem.cells.push_back(engine() % 9 == 0 ? ProblemCell() : ProblemCell(Decimal::FromInteger(engine() % 6)));
        }
        if (!StartPractice(problem).feasible) continue;
        SCOPED_TRACE("trial " + std::to_string(trial));
        // The last accepted cover, which the ticking seldom draws.
        const Decimal total = Walk(problem, [&](const PracticeState& state, const StudentStep& record) {
            const std::vector<StudentStep> covers = AcceptedCovers(state);
            EXPECT_FALSE(covers.empty());
            const StudentStep& chosen = covers.back();
            // Counts the rounds that really left the recorded path; without this the test could
            // pass while repeating the recorded walk.
            if (chosen.rowLines != record.rowLines || chosen.columnLines != record.columnLines) ++otherCovers;
            // `chosen` refers into the local vector, but the lambda's deduced return type is a
            // plain value, so a copy leaves before the vector is destroyed.
            return chosen;
        });
        EXPECT_EQ(total, *BestTotalBySubsets(problem));
    }
    EXPECT_GT(otherCovers, 0u); // the walks did leave the record's path
}

// The right steps from the state to the end; the total the walk accepts.
std::optional<Decimal> WalkOn(PracticeState state)
{
    // Stays empty until the Total step is met. A refusal also returns empty, without recording a
    // failure here, so the caller's comparison with a known total is what brings it to light.
    std::optional<Decimal> total;
    for (int guard = 0; state.next != PracticeStepKind::Finished && guard < 2000; ++guard) {
        const StudentStep step = RightStep(state);
        if (step.kind == PracticeStepKind::Total) total = step.value;
        const StepVerdict verdict = CheckStep(state, step);
        if (!verdict.right) return std::nullopt;
        state = *verdict.next;
    }
    return total;
}

TEST(CheckStep, AcceptsEveryConversionThatKeepsTheOptimaAndWalksOnFromIt)
{
    // Each conversion's walk must come to the best total the oracle finds.
    const std::optional<Decimal> best = BestTotalBySubsets(WideMaximum);
    // Without this, a missing optimum and a refused walk would both be empty and compare as equal
    // further down.
    ASSERT_TRUE(best);
    // All five give the same order of assignments as the original values. In the last, the real
    // rows are 10 minus each value and the dummy row 5 minus 0. An assignment uses one cell per
    // row, so its cost is 3 * 10 + 5 = 35 minus its original total: the best total 18 = 2 + 7 + 9
    // becomes the smallest cost, 17.
    const struct {
        const char* name;
        const char* matrix;
    } conversions[] = {
        {"the largest value minus each", "8 7 6 4 / 7 5 3 2 / 6 3 0 1 / 0 0 0 0"},
        {"each row's largest minus each", "4 3 2 0 / 5 3 1 0 / 6 3 0 1 / 0 0 0 0"},
        {"each column's largest minus each, the dummy row too", "2 4 6 3 / 1 2 3 1 / 0 0 0 0 / 3 6 9 8"},
        {"the negation, the row step to follow", "-1 -2 -3 -5 / -2 -4 -6 -7 / -3 -6 -9 -8 / 0 0 0 0"},
        {"any constant per row and column", "9 8 7 5 / 8 6 4 3 / 7 4 1 2 / 5 5 5 5"},
    };
    const PracticeState start = StartPractice(WideMaximum);
    for (const auto& conversion : conversions) {
        SCOPED_TRACE(conversion.name);
        const StudentStep step = MatrixStep(K::Conversion, conversion.matrix);
        const StepVerdict verdict = CheckStep(start, step);
        // Fatal because the next state is dereferenced several times below.
        ASSERT_TRUE(verdict.right) << (verdict.faults.empty() ? "" : StepFaultText(verdict.faults.front(), start, SheetLanguage::English));
        // What follows is worked on the student's own matrix.
        EXPECT_EQ(verdict.next->matrix.cells, step.matrix.cells);
        // The level 3 hint carries the finished matrix of the row step. It must be the reduction
        // of the matrix handed in, not of some standard conversion, or a student who chose another
        // valid form would be refused afterwards.
        const StepHint row = HintFor(*verdict.next, 3);
        EXPECT_EQ(row.matrix->cells, ReduceRows(step.matrix).matrix.cells);
        EXPECT_EQ(WalkOn(*verdict.next), best);
    }
}

// Builds random conversions of the form a[row] + b[column] - value, which must be accepted and
// lead to the optimum, then spoils one cell and expects a refusal.
TEST(CheckStep, AConversionIsRightExactlyWhenItDiffersFromTheNegationByRowAndColumnConstants)
{
    std::mt19937 engine(31);
    for (int trial = 0; trial < 40; ++trial) {
        const std::size_t rows = 2 + engine() % 3, columns = 2 + engine() % 3;
        Problem problem{rows, columns, {}, ObjectiveMode::Maximum};
        for (std::size_t cell = 0; cell < rows * columns; ++cell) {
            problem.cells.push_back(engine() % 6 == 0 ? ProblemCell() : ProblemCell(Decimal::FromInteger(engine() % 9)));
        }
        const PracticeState start = StartPractice(problem);
        // Random forbidden cells can leave no complete assignment; such a problem has no
        // conversion step to test.
        if (!start.feasible) continue;
        SCOPED_TRACE("trial " + std::to_string(trial));
        const std::size_t side = start.Side();
        std::vector<int> a(side), b(side);
        // The cast comes before the subtraction because the engine yields unsigned numbers, on
        // which - 10 would wrap around. The constants run from -10 to 10, so converted values may
        // be negative.
        for (int& value : a) value = static_cast<int>(engine() % 21) - 10;
        for (int& value : b) value = static_cast<int>(engine() % 21) - 10;
        StudentStep step;
        step.kind = K::Conversion;
        // Copied from the start state so that the size includes the dummy lines and the forbidden
        // cells are in place.
        step.matrix = start.matrix;
        std::vector<std::size_t> allowed;
        for (std::size_t row = 0; row < side; ++row) {
            for (std::size_t column = 0; column < side; ++column) {
                ProblemCell& cell = step.matrix.cells[row * side + column];
                if (!cell) continue;
                // An assignment takes one cell from each row and column, so its cost becomes the
                // sum of all a and b minus its original total. The constants are the same for all
                // assignments, hence the smallest cost belongs to the largest total.
                cell = Decimal::FromInteger(a[row] + b[column]) - *cell;
                allowed.push_back(row * side + column);
            }
        }
        const StepVerdict verdict = CheckStep(start, step);
        ASSERT_TRUE(verdict.right);
        EXPECT_EQ(WalkOn(*verdict.next), BestTotalBySubsets(problem));
        // Without forbidden cells every cell lies on a rectangle of cells,
        // so one cell off by one breaks the form, whichever cell it is.
        if (allowed.size() == side * side) {
            // In an intact form, the two opposite corner pairs of a rectangle differ by the same
            // amount as in the negation, whatever the constants; raising one corner by 1 upsets
            // that. With forbidden cells this may fail to show: a cell alone in its row can be
            // shifted by that row's constant and still fit.
            StudentStep wrong = step;
            *wrong.matrix.cells[allowed[engine() % allowed.size()]] += Decimal::FromInteger(1);
            EXPECT_FALSE(CheckStep(start, wrong).right);
        }
    }
}

TEST(CheckStep, NamesCoveredCellsReducedByTheta)
{
    // Uncovered 2 3 / 1 5 (θ = 1); row 2 and column 1 carry the lines.
    PracticeState state = StateOn(Square("0 2 3 / 0 4 0 / 0 1 5"), K::Adjusted);
    // The state keeps one flag per line, unlike a StudentStep, which lists indexes. They have to
    // be set by hand because StateOn skips the cover step that would have recorded them.
    state.rowLines = {false, true, false};
    state.columnLines = {true, false, false};
    // Right in all but the middle cell: the uncovered 2 3 / 1 5 became 1 2 / 0 4 and the crossing
    // in row 2, column 1 rose from 0 to 1, but the 4 under row 2's line alone was lowered to 3.
    const StepVerdict verdict = CheckStep(state, MatrixStep(K::Adjusted, "0 1 2 / 1 3 0 / 0 0 4"));
    // Exactly one fault: a covered cell lowered by θ has its own kind and must not be reported as
    // a plain change to a covered cell as well.
    ASSERT_EQ(verdict.faults.size(), 1u);
    EXPECT_EQ(verdict.faults.front().kind, F::CoveredReduced);
    EXPECT_EQ(verdict.faults.front().cells, (std::vector<CellPosition>{{1, 1}}));
    EXPECT_NE(StepFaultText(verdict.faults.front(), state, SheetLanguage::English).find("θ = 1 is taken only from uncovered"),
              std::string::npos);
    // The same matrix with the 4 put back is accepted, which shows that this cell was the only
    // mistake.
    EXPECT_TRUE(CheckStep(state, MatrixStep(K::Adjusted, "0 1 2 / 1 4 0 / 0 0 4")).right);
}

// Hands in the same wrong θ and the same wrong total twice. The first answer states the rule and
// the cells to look at; only with an earlier try counted does the fault include the right value.
TEST(CheckStep, AFirstWrongValueKeepsTheRightOneBack)
{
    const PracticeState theta = Reach(Small, K::Theta);
    const PracticeState total = Reach(Small, K::Total);
    // Holds pointers to the two states above, which outlive the table.
    const struct {
        const PracticeState* state;
        StudentStep step;
        const char* first; // the whole first answer: the rule and the cells, no value
        const char* right;
    } cases[] = {
        {&theta, ValueStep(K::Theta, "2"),
         "θ is the smallest value among the uncovered cells, and 2 is not it; the uncovered cells: (row 1, column 1), "
         "(row 1, column 3), (row 2, column 1), (row 2, column 3).",
         "1"},
        {&total, ValueStep(K::Total, "6"),
         "The total is not 6: add up the problem's own values of the assigned cells: (row 1, column 2), (row 2, column 1), "
         "(row 3, column 3).",
         "5"},
    };
    for (const auto& [state, step, text, right] : cases) {
        SCOPED_TRACE(StepName(step.kind));
        const StepVerdict first = CheckStep(*state, step);
        ASSERT_EQ(first.faults.size(), 1u);
        // The value must be absent from the fault itself, not merely from its text, since the JSON
        // below is written from the same fault.
        EXPECT_FALSE(first.faults.front().expected);
        const std::string json = StepVerdictJson(first, *state, SheetLanguage::English);
        EXPECT_NE(json.find("\"expected\": null"), std::string::npos) << json;
        // The whole text is compared, not a part of it, so a right value slipping into the
        // sentence would be noticed.
        EXPECT_EQ(StepFaultText(first.faults.front(), *state, SheetLanguage::English), text);
        // Nothing but the count of tries has changed, so the difference in the verdict comes from
        // that alone.
        const StepVerdict second = CheckStep(*state, Tried(step, 1));
        ASSERT_EQ(second.faults.size(), 1u);
        EXPECT_EQ(second.faults.front().expected, CellFromText(right));
    }
}

TEST(CheckStep, AcceptsAnyOptimalAssignment)
{
    // Two optima of 1 1 / 1 1; the adjustments leave both on zeros.
    const PracticeState state = Reach(ProblemFromText(ObjectiveMode::Minimum, "1 1 / 1 1"), K::Assignment);
    // The last form states the total as well, 1 + 1 = 2, which is checked along with the pairs.
    for (const std::string answer : {"1-1 2-2", "2-1 1-2", "1-1 2-2 = 2"}) {
        SCOPED_TRACE(answer);
        EXPECT_TRUE(CheckStep(state, AnswerStep(answer)).right);
    }
    // The dummy pairs of a rectangular problem may be written or left out.
    const PracticeState wide = Reach(WideMaximum, K::Assignment);
    // Two different optima, each worth 18: jobs 3, 4 and 2 on machines 3, 2 and 1 give 9 + 7 + 2,
    // and on machines 3, 1 and 2 they give 9 + 5 + 4. Machine 4 is the dummy, so the pair 1-4 adds
    // nothing.
    EXPECT_TRUE(CheckStep(wide, AnswerStep("3-3 4-2 2-1")).right);
    EXPECT_TRUE(CheckStep(wide, AnswerStep("3-3 4-1 2-2")).right);
    EXPECT_TRUE(CheckStep(wide, AnswerStep("3-3 4-1 2-2 1-4")).right);
}

// Writes out every pairing of each balanced matrix, up to 24 for side 4, and expects acceptance
// exactly when its total equals the optimum. Costs of 0 to 2 make several optimal assignments
// common, so accepting only the recorded one would show.
TEST(CheckStep, AcceptsExactlyTheOptimalAssignmentsAmongEveryPairing)
{
    std::mt19937 engine(12);
    for (int trial = 0; trial < 40; ++trial) {
        const std::size_t rows = 2 + engine() % 3, columns = 2 + engine() % 3;
        Problem problem{rows, columns, {}, trial % 2 == 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum};
        for (std::size_t cell = 0; cell < rows * columns; ++cell) {
            problem.cells.push_back(engine() % 7 == 0 ? ProblemCell() : ProblemCell(Decimal::FromInteger(engine() % 3)));
        }
        const std::optional<Decimal> best = BestTotalBySubsets(problem);
        // Without a possible assignment the walk could not reach the Assignment step.
        if (!best) continue;
        SCOPED_TRACE("trial " + std::to_string(trial));
        const PracticeState state = Reach(problem, K::Assignment);
        std::vector<std::size_t> columnOf(state.Side());
        // next_permutation visits all orders only when it starts from the sorted one.
        std::iota(columnOf.begin(), columnOf.end(), std::size_t{0});
        do {
            // Every pair written, dummies included, and the real pairs alone.
            std::string answer;
            std::string real;
            // Starts at zero and turns empty for good once the pairing uses a forbidden cell.
            // `best` has a value here, so an empty total never equals it and such a pairing must
            // be refused.
            std::optional<Decimal> total = Decimal();
            for (std::size_t row = 0; row < state.Side(); ++row) {
                // The job, which is the column, is written first and the machine second, both
                // counted from 1.
                answer += std::to_string(columnOf[row] + 1) + "-" + std::to_string(row + 1) + " ";
                // A pair with a dummy row or column goes into the full answer but not into the
                // real one or the total.
                if (row >= rows || columnOf[row] >= columns) continue;
                real += std::to_string(columnOf[row] + 1) + "-" + std::to_string(row + 1) + " ";
                const ProblemCell& cell = problem.At(row, columnOf[row]);
                total = cell && total ? std::optional<Decimal>(*total + *cell) : std::nullopt;
            }
            EXPECT_EQ(CheckStep(state, AnswerStep(answer)).right, total == best) << answer;
            // The verdict must be the same without the dummy pairs: leaving them out neither
            // rescues a poor assignment nor spoils an optimal one.
            EXPECT_EQ(CheckStep(state, AnswerStep(real)).right, total == best) << real;
        } while (std::next_permutation(columnOf.begin(), columnOf.end()));
    }
}

// The level asked for is brought into the range 1 to 3: 0 gives the first hint and 9 the last.
// Each level tells more, first the task, then the cells to look at, then the lines themselves.
TEST(HintFor, GoesFromWhatToDoToWhereToTheAnswer)
{
    const PracticeState state = Reach(Small, K::Cover);
    const StepHint what = HintFor(state, 0);
    EXPECT_EQ(what.level, 1);
    EXPECT_TRUE(what.cells.empty());
    const StepHint where = HintFor(state, 2);
    EXPECT_EQ(where.cells.size(), 5u); // the zeros
    const StepHint answer = HintFor(state, 9);
    EXPECT_EQ(answer.level, 3);
    // Row index 2 and column index 1 are the lines that the text further down calls 3 and 2.
    EXPECT_EQ(answer.rows, std::vector<std::size_t>{2});
    EXPECT_EQ(answer.columns, std::vector<std::size_t>{1});
    for (const SheetLanguage language : {SheetLanguage::Turkish, SheetLanguage::English}) {
        EXPECT_NE(StepHintText(what, language), StepHintText(answer, language));
    }
    EXPECT_NE(StepHintText(answer, SheetLanguage::Turkish).find("satırlar 3; sütunlar 2"), std::string::npos);
}

// Looks for fragments of the JSON, so spacing and line breaks in the writer's output are part of
// what is expected here.
TEST(StepJson, WritesDecimalsForbiddenCellsAndFaultsForThePage)
{
    const PracticeState state = StartPractice(ProblemFromText(ObjectiveMode::Minimum, "1.5 x / 2 3"));
    const std::string start = PracticeStateJson(state);
    EXPECT_NE(start.find("\"next\": \"rowStep\""), std::string::npos) << start;
    // Decimals are written as strings, which keeps 1.5 exact for a reader whose numbers are
    // binary, and a forbidden cell as null.
    EXPECT_NE(start.find("[\"1.5\", null]"), std::string::npos) << start;
    const std::string wide = PracticeStateJson(StartPractice(WideMaximum));
    EXPECT_NE(wide.find("\"next\": \"conversion\""), std::string::npos) << wide;
    // The problem has 3 rows and 4 columns, so one row is added and listed by its number from 1;
    // no column is needed.
    EXPECT_NE(wide.find("\"dummyRows\": [4]"), std::string::npos) << wide;
    EXPECT_NE(wide.find("\"dummyColumns\": []"), std::string::npos) << wide;

    const PracticeState cover = Reach(Small, K::Cover);
    // With row 3 alone covered, the zeros of column 2 in rows 1 and 2 stay open, and those are the
    // two cells expected as marked.
    const std::string verdict = StepVerdictJson(CheckStep(cover, CoverStep({2}, {})), cover, SheetLanguage::English);
    EXPECT_NE(verdict.find("\"kind\": \"zeroUncovered\""), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("\"markedCells\": [{\"row\": 1, \"column\": 2}, {\"row\": 2, \"column\": 2}]"),
              std::string::npos)
        << verdict;
    EXPECT_NE(verdict.find("A zero left uncovered: (row 1, column 2)"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("\"next\": null"), std::string::npos) << verdict;

    // A line too many: which can go, in the fault and marked.
    const StepVerdict extra = CheckStep(cover, CoverStep({0, 2}, {1}));
    // Row 1 has its only zero in column 2, which is lined already, so it can go. Row 3 is needed
    // for its zeros in columns 1 and 3, and column 2 for the zero in row 2.
    EXPECT_EQ(extra.markedRows, std::vector<std::size_t>{0});
    const std::string extraJson = StepVerdictJson(extra, cover, SheetLanguage::English);
    EXPECT_NE(extraJson.find("\"rows\": [1],\n      \"columns\": []"), std::string::npos) << extraJson;
    EXPECT_NE(extraJson.find("without any one of these: row 1."), std::string::npos) << extraJson;

    // The minimum cover, given as indexes 2 and 1, comes back after acceptance as row 3 and column
    // 2.
    const std::string right = StepVerdictJson(CheckStep(cover, CoverStep({2}, {1})), cover, SheetLanguage::Turkish);
    EXPECT_NE(right.find("\"right\": true"), std::string::npos);
    EXPECT_NE(right.find("\"rowLines\": [3]"), std::string::npos) << right;
    EXPECT_NE(right.find("\"columnLines\": [2]"), std::string::npos) << right;
}

} // namespace
