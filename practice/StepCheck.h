#pragma once

#include "Decimal.h"
#include "Optima.h"
#include "Problem.h"
#include "TextbookPrices.h"
#include "TextbookRecord.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A student working the textbook method by hand, one step at a time, and the
// check of each step. What is right is worked out from the student's own
// accepted choices (their boxed zeros, their cover, their θ), never from the
// single path the recorded run took: two students with two different minimum
// covers get two different matrices after the adjustment, and both are right.
// The recorded run (SolveTextbook) is used only for what every path shares:
// whether the problem is solvable at all and the optimal total.
//
// The student starts from the balanced (square) matrix: dummy rows or columns
// of cost 0 are already there, and the state says which they are. Rows and
// columns count from 0 here, as in the run's record.

enum class PracticeStepKind {
    Conversion, // Maximum only: the matrix with every real value taken from the largest
    RowStep,    // the matrix after each row's smallest value is taken from it
    ColumnStep, // likewise down each column
    Boxing,     // a largest set of independent zeros
    Decision,   // optimal or not, and how many zeros are boxed
    Cover,      // the fewest lines through every zero
    Theta,      // the smallest uncovered value
    Adjusted,   // the matrix after θ is taken from uncovered cells and added where lines cross
    Assignment, // the answer as JOB-MACHINE pairs, on the zeros of the last matrix
    Total,      // its total on the problem's own values
    Finished,   // nothing more to do (or nothing to do: the problem has no assignment)
};

struct PracticeState {
    Problem problem;
    BalancingStep balancing;           // the square problem; says which rows or columns are dummies
    bool feasible = true;              // false: no assignment avoids the forbidden cells, nothing to practise
    PracticeStepKind next = PracticeStepKind::RowStep;
    std::size_t round = 0;             // 1 from the first boxing on
    TextbookMatrix matrix;             // the matrix the student works on now
    std::vector<std::optional<std::size_t>> boxed; // accepted this round: per row, its boxed column
    std::vector<bool> rowLines;        // the accepted cover of this round (empty before it)
    std::vector<bool> columnLines;
    std::optional<Decimal> theta;      // the accepted θ of this round
    RealAssignment assignment;         // the accepted answer: per real row, its real column
    std::shared_ptr<const TextbookRun> run; // the recorded run, for the optimum and the answer check
    // The prices of the matrix (StepPrices.h): none before a maximum's
    // conversion or without any assignment.
    std::optional<TextbookPriceState> prices;

    std::size_t Side() const { return matrix.side; }
};

// The first state: the balanced matrix, its next step the conversion (for a
// maximum) or the row step; Finished at once for a problem without any
// assignment. The problem must be one SolveTextbook takes.
PracticeState StartPractice(const Problem& problem);

// What the student hands in; only the fields of its kind are read.
struct StudentStep {
    PracticeStepKind kind = PracticeStepKind::RowStep;
    TextbookMatrix matrix;                  // Conversion, RowStep, ColumnStep, Adjusted
    std::vector<CellPosition> boxed;        // Boxing
    bool optimal = false;                   // Decision
    std::size_t count = 0;                  // Decision: the boxed zeros counted
    std::vector<std::size_t> rowLines;      // Cover: the rows with a line
    std::vector<std::size_t> columnLines;   // Cover: the columns with a line
    Decimal value;                          // Theta, Total
    std::string answer;                     // Assignment: "1-2 2-1 3-3", as the answer check reads it
};

enum class StepFaultKind {
    WrongStep,          // expected: the step due (StepFault::step)
    MatrixShape,        // the matrix is not side × side
    ValueOutOfRange,    // cells: a value far beyond any the method can reach (nothing else is checked)
    ForbiddenChanged,   // cells: a forbidden cell given a value, or a value made forbidden
    NegativeValue,      // cells: below zero
    NotLargestMinus,    // cells: not largest − value (expected: the largest)
    LineNotByMinimum,   // line (a row at RowStep, a column at ColumnStep): given what was taken, expected its smallest
    WrongCells,         // cells: wrong, without a simpler account
    CellOutOfRange,     // cells: outside the matrix
    BoxedNotZero,       // cells
    TwoBoxedInRow,      // line: the row; cells: its boxed zeros
    TwoBoxedInColumn,   // line: the column; cells: its boxed zeros
    NotLargestSet,      // givenCount boxed, expectedCount possible; cells: an alternating path that adds one
    CountWrong,         // givenCount said, expectedCount boxed
    OptimalTooFew,      // optimal claimed with givenCount = expectedCount boxed < side (count: side)
    NotOptimalClaimed,  // not optimal claimed though every row has a boxed zero
    LineOutOfRange,     // line: a row or column number outside the matrix (givenCount: 0 row, 1 column)
    ZeroUncovered,      // cells: zeros without a line
    TooManyLines,       // givenCount lines, expectedCount enough
    ThetaNotSmallest,   // given θ, expected the smallest uncovered value; cells: where it stands uncovered
    ThetaFromCovered,   // given θ found only under lines (cells)
    UncoveredNotReduced,   // cells: uncovered, not reduced by θ (expected: θ)
    CrossingNotIncreased,  // cells: where two lines cross, not increased by θ
    CoveredChanged,        // cells: under one line, changed
    AnswerUnreadable,      // the answer's text cannot be read (answerFault, position from 0, found)
    MissingJob,            // line: the job (column) without a machine
    IdleMachine,           // line: the machine (row) without a job
    RepeatedJob,           // line: the job given twice
    RepeatedMachine,       // line: the machine given two jobs
    ForbiddenPair,         // cells: a pair on a forbidden cell
    PairNotOnZero,         // cells: a pair on a non-zero of the last matrix
    NotOptimal,            // given: its total, expected: the optimum
    TotalWrong,            // given, expected
};

struct StepFault {
    StepFaultKind kind = StepFaultKind::WrongCells;
    std::vector<CellPosition> cells;
    std::optional<std::size_t> line;
    std::optional<Decimal> given;
    std::optional<Decimal> expected;
    std::size_t givenCount = 0;
    std::size_t expectedCount = 0;
    PracticeStepKind step = PracticeStepKind::RowStep; // WrongStep: the step due
    std::size_t position = 0;                          // AnswerUnreadable
    std::string found;                                 // AnswerUnreadable
};

struct StepVerdict {
    bool right = false;
    std::vector<StepFault> faults;
    // Everything the faults point at, once each, for the page to mark.
    std::vector<CellPosition> markedCells;
    std::vector<std::size_t> markedRows;
    std::vector<std::size_t> markedColumns;
    std::optional<PracticeState> next; // when right
};

// Checks the step against the state, one StartPractice gave or a right
// verdict's next state; the state itself is never changed. A step of another kind than the one due
// is WrongStep. Any valid choice is right: any largest independent set of
// zeros, any minimum cover, any optimal assignment.
StepVerdict CheckStep(const PracticeState& state, const StudentStep& step);

// Graded help for the step due: 1 what to do, 2 where to look, 3 the answer.
struct StepHint {
    PracticeStepKind step = PracticeStepKind::Finished;
    int level = 1;
    std::vector<CellPosition> cells;   // level 2 and 3: cells to look at, or the boxed zeros
    std::vector<std::size_t> rows;     // rows to look at, or with a line
    std::vector<std::size_t> columns;
    std::optional<TextbookMatrix> matrix; // level 3 of a matrix step
    std::optional<Decimal> value;         // level 3 of θ and the total; the largest value at level 2 of a conversion
    std::size_t count = 0;                // the decision: the boxed zeros
    std::size_t side = 0;                 // the decision: the side they are compared with
    bool optimal = false;                 // level 3 of the decision
    std::string answer;                   // level 3 of the assignment
};

// Level below 1 counts as 1, above 3 as 3.
StepHint HintFor(const PracticeState& state, int level);

// The optimal total of the problem as given (the recorded run's).
Decimal OptimalTotal(const PracticeState& state);
