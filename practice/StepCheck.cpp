/*
 * Judges one step of a student working an assignment problem by the reduce, box, cover and adjust
 * method, and gives hints for the step due. StartPractice solves the problem once and builds the
 * first state; CheckStep compares a step with what the method yields from that state, and the
 * checkers it calls add their findings to one list of faults. An empty list makes the step right,
 * and only then does the verdict carry a following state, which the caller passes in with the next
 * step. Since the recomputation starts from the boxing and cover the student had accepted,
 * different but equally good choices can be followed to the end. HintFor reads the same state and
 * leaves it unchanged.
 */
#include "StepCheck.h"

#include "AnswerCheck.h"
#include "StepPrices.h"
#include "TextbookMethod.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

using Boxing = std::vector<std::optional<std::size_t>>;

// The fields are filled by position, so a change to the order or number of StepFault's members has
// to be matched here. Callers set what their kind of fault needs afterwards.
StepFault Fault(StepFaultKind kind) { return StepFault{kind, {}, std::nullopt, std::nullopt, std::nullopt, 0, 0, {}, 0, {}}; }

// The cells come by value: callers move in a list they are done with and copy one they still need.
StepFault CellsFault(StepFaultKind kind, std::vector<CellPosition> cells)
{
    StepFault fault = Fault(kind);
    fault.cells = std::move(cells);
    return fault;
}

// Needs a state whose cover was already accepted, for both line lists are read from it and nothing
// is computed here.
CoverStep CoverOf(const PracticeState& state)
{
    CoverStep cover;
    cover.rowLines = state.rowLines;
    cover.columnLines = state.columnLines;
    return cover;
}

// The largest number of independent zeros of the matrix: the textbook's own
// boxing improved along alternating paths reaches it.
std::size_t LargestIndependentZeros(const TextbookMatrix& matrix) { return BoxZeros(matrix).BoxedCount(); }

// No matrix of a run holds a value of this magnitude or more (Decimal.h: they
// all stay below 10^15 units). A student's value beyond it is refused before
// any arithmetic, so that no difference taken later can overflow.
constexpr std::int64_t ReachableUnits = 10'000'000'000'000'000;

// The checks every matrix a student writes shares: its shape, values in
// reach, the forbidden cells, no negative value. True when the matrix can be
// compared cell by cell.
bool CheckMatrixFrame(const TextbookMatrix& given, const TextbookMatrix& expected, std::vector<StepFault>& faults)
{
    // Must come first: the loops below and in the callers index both matrices with given.side,
    // which is sound only when side and cell count agree.
    if (given.side != expected.side || given.cells.size() != expected.cells.size()) {
        faults.push_back(Fault(StepFaultKind::MatrixShape));
        return false;
    }
    // Values out of reach end the check with false, because callers such as CheckReduction go on
    // to subtract the student's values from the state's.
    std::vector<CellPosition> huge;
    for (std::size_t row = 0; row < given.side; ++row) {
        for (std::size_t column = 0; column < given.side; ++column) {
            const ProblemCell& cell = given.At(row, column);
            if (cell && (cell->Units() >= ReachableUnits || cell->Units() <= -ReachableUnits)) huge.push_back({row, column});
        }
    }
    if (!huge.empty()) {
        faults.push_back(CellsFault(StepFaultKind::ValueOutOfRange, std::move(huge)));
        return false;
    }
    std::vector<CellPosition> forbidden;
    std::vector<CellPosition> negative;
    for (std::size_t row = 0; row < given.side; ++row) {
        for (std::size_t column = 0; column < given.side; ++column) {
            const ProblemCell& cell = given.At(row, column);
            // A mismatch counts both ways, a value written into a forbidden cell or a forbidden
            // mark put over a value. A cell goes into one of the two lists at most.
            if (cell.has_value() != expected.At(row, column).has_value()) forbidden.push_back({row, column});
            else if (cell && *cell < Decimal()) negative.push_back({row, column});
        }
    }
    if (!forbidden.empty()) faults.push_back(CellsFault(StepFaultKind::ForbiddenChanged, forbidden));
    if (!negative.empty()) faults.push_back(CellsFault(StepFaultKind::NegativeValue, negative));
    // Still true when forbidden or negative cells were found, so the caller goes on to compare the
    // other cells and the student hears of all mistakes at once.
    return true;
}

// Cells that hold a value where the expected matrix holds another, skipping
// the ones already found (forbidden or negative).
std::vector<CellPosition> DifferingCells(const TextbookMatrix& given, const TextbookMatrix& expected)
{
    std::vector<CellPosition> cells;
    for (std::size_t row = 0; row < given.side; ++row) {
        for (std::size_t column = 0; column < given.side; ++column) {
            const ProblemCell& cell = given.At(row, column);
            // Skipping these cells keeps one mistake from being reported under two kinds. An empty
            // result therefore means no further mistakes, not that the matrices are equal.
            if (!cell || !expected.At(row, column) || *cell < Decimal()) continue;
            if (*cell != *expected.At(row, column)) cells.push_back({row, column});
        }
    }
    return cells;
}

void CheckConversion(const PracticeState& state, const TextbookMatrix& given, std::vector<StepFault>& faults)
{
    // Converted afresh from the balanced matrix. The fault carries the largest value, so that the
    // message can name the number to subtract from.
    const ConversionStep conversion = ConvertMaximum(state.balancing);
    if (!CheckMatrixFrame(given, conversion.matrix, faults)) return;
    std::vector<CellPosition> cells = DifferingCells(given, conversion.matrix);
    if (cells.empty()) return;
    StepFault fault = CellsFault(StepFaultKind::NotLargestMinus, std::move(cells));
    fault.expected = conversion.largest;
    faults.push_back(std::move(fault));
}

// The row step, or with `columns` the column step: a line whose every value
// fell by one amount that is not its smallest value is named as such; any
// other wrong cell is named as a cell.
void CheckReduction(const PracticeState& state, const TextbookMatrix& given, bool columns, std::vector<StepFault>& faults)
{
    // The matrix before the step serves twice: the right reduction is computed from it, and the
    // amount the student took from each line is read off against it.
    const TextbookMatrix& before = state.matrix;
    const ReductionStep step = columns ? ReduceColumns(before) : ReduceRows(before);
    if (!CheckMatrixFrame(given, step.matrix, faults)) return;
    const std::vector<CellPosition> differing = DifferingCells(given, step.matrix);
    if (differing.empty()) return;
    const std::size_t side = before.side;
    // Reads the i-th value of a line, whether lines are rows or columns, so that the loop below
    // serves both steps.
    const auto at = [&](const TextbookMatrix& matrix, std::size_t line, std::size_t i) -> const ProblemCell& {
        return columns ? matrix.At(i, line) : matrix.At(line, i);
    };
    std::vector<bool> explained(side, false);
    for (std::size_t line = 0; line < side; ++line) {
        // Stays empty when a line has no pair of values to compare, such as a line of forbidden
        // cells, and such a line is then passed over.
        std::optional<Decimal> taken;
        bool uniform = true;
        // With a row 5 7 9 whose smallest value is 5, a student's 2 4 6 gives the differences 3,
        // 3, 3: one line fault, given 3, expected 5. A student's 0 2 5 gives 5, 5, 4, which is not
        // uniform, so only the last cell is named, further down.
        for (std::size_t i = 0; i < side && uniform; ++i) {
            const ProblemCell& was = at(before, line, i);
            const ProblemCell& now = at(given, line, i);
            if (!was || !now) continue;
            const Decimal difference = *was - *now;
            // The loop stops at the first change, so comparing with the previous difference is as
            // good as comparing with the first.
            if (taken && *taken != difference) uniform = false;
            taken = difference;
        }
        // A uniform difference equal to the minimum is a rightly reduced line. An untouched line
        // has the difference 0 and is reported as such unless its minimum is 0.
        if (!uniform || !taken || *taken == step.minima[line]) continue;
        StepFault fault = Fault(StepFaultKind::LineNotByMinimum);
        fault.line = line;
        fault.given = *taken;
        fault.expected = step.minima[line];
        faults.push_back(std::move(fault));
        explained[line] = true;
    }
    // Wrong cells in a line already explained as a whole are dropped here, or the same slip would
    // be shown twice.
    std::vector<CellPosition> rest;
    for (const CellPosition& cell : differing) {
        if (!explained[columns ? cell.column : cell.row]) rest.push_back(cell);
    }
    if (!rest.empty()) faults.push_back(CellsFault(StepFaultKind::WrongCells, std::move(rest)));
}

void CheckAdjusted(const PracticeState& state, const TextbookMatrix& given, std::vector<StepFault>& faults)
{
    // The cover is the one the student had accepted, not one worked out anew: another cover with
    // as few lines can have another θ and lead to another matrix.
    const CoverStep cover = CoverOf(state);
    const AdjustmentStep step = AdjustByTheta(state.matrix, cover);
    if (!CheckMatrixFrame(given, step.matrix, faults)) return;
    std::vector<CellPosition> uncovered;
    std::vector<CellPosition> crossing;
    std::vector<CellPosition> once;
    // Each wrong cell is sorted by how many lines cross it, since that decides what should have
    // happened to it. With θ = 2, an uncovered 5 becomes 3, a 4 at a crossing becomes 6, and a 3
    // under a single line stays 3.
    for (const CellPosition& cell : DifferingCells(given, step.matrix)) {
        if (!cover.Covers(cell.row, cell.column)) uncovered.push_back(cell);
        else if (cover.CoveredTwice(cell.row, cell.column)) crossing.push_back(cell);
        else once.push_back(cell);
    }
    // Pointers to the lists let the loop below move each list out although it walks the pairs as
    // const.
    const std::pair<StepFaultKind, std::vector<CellPosition>*> groups[] = {
        {StepFaultKind::UncoveredNotReduced, &uncovered},
        {StepFaultKind::CrossingNotIncreased, &crossing},
        {StepFaultKind::CoveredChanged, &once},
    };
    for (const auto& [kind, cells] : groups) {
        if (cells->empty()) continue;
        StepFault fault = CellsFault(kind, std::move(*cells));
        fault.expected = step.theta;
        faults.push_back(std::move(fault));
    }
}

// Expects an empty fault list on entry, as the early return below takes any entry for a fault in
// the boxing. The boxing is written to `accepted` only past that point.
void CheckBoxing(const PracticeState& state, const std::vector<CellPosition>& given, std::vector<StepFault>& faults,
                 Boxing& accepted)
{
    const TextbookMatrix& matrix = state.matrix;
    const std::size_t side = matrix.side;
    std::vector<CellPosition> outside;
    std::vector<CellPosition> notZero;
    std::vector<std::vector<CellPosition>> byRow(side);
    std::vector<std::vector<CellPosition>> byColumn(side);
    // A cell sent twice counts once, so a repetition is neither two boxes in a row nor an extra
    // one in the count.
    const std::set<CellPosition> distinct(given.begin(), given.end());
    for (const CellPosition& cell : distinct) {
        // Cells beyond the matrix must stop here, before they index the matrix or the per-line
        // lists.
        if (cell.row >= side || cell.column >= side) {
            outside.push_back(cell);
            continue;
        }
        // A cell that is not zero is still filed under its row and column, so that it can also be
        // named as a second box there.
        if (!matrix.IsZero(cell.row, cell.column)) notZero.push_back(cell);
        byRow[cell.row].push_back(cell);
        byColumn[cell.column].push_back(cell);
    }
    if (!outside.empty()) faults.push_back(CellsFault(StepFaultKind::CellOutOfRange, outside));
    if (!notZero.empty()) faults.push_back(CellsFault(StepFaultKind::BoxedNotZero, notZero));
    for (std::size_t line = 0; line < side; ++line) {
        if (byRow[line].size() > 1) {
            StepFault fault = CellsFault(StepFaultKind::TwoBoxedInRow, byRow[line]);
            fault.line = line;
            faults.push_back(std::move(fault));
        }
    }
    for (std::size_t line = 0; line < side; ++line) {
        if (byColumn[line].size() > 1) {
            StepFault fault = CellsFault(StepFaultKind::TwoBoxedInColumn, byColumn[line]);
            fault.line = line;
            faults.push_back(std::move(fault));
        }
    }
    // The path search below gets only boxes that stand on zeros with no two in a line. Two in one
    // row could not even be stored, since there is one column per row.
    if (!faults.empty()) return;
    accepted.assign(side, std::nullopt);
    for (const CellPosition& cell : distinct) accepted[cell.row] = cell.column;
    // A boxing is a largest one exactly when no alternating path can improve it, so any largest
    // set passes, not just the one BoxZeros finds. With zeros at (1,1), (1,2) and (2,1) and only
    // (1,1) boxed, a path through all three swaps that box for (1,2) and (2,1).
    if (const std::optional<PathImprovement> path = FindAlternatingPath(matrix, accepted)) {
        StepFault fault = CellsFault(StepFaultKind::NotLargestSet, path->path);
        fault.givenCount = distinct.size();
        fault.expectedCount = LargestIndependentZeros(matrix);
        faults.push_back(std::move(fault));
    }
}

void CheckDecision(const PracticeState& state, const StudentStep& step, std::vector<StepFault>& faults)
{
    // Rows without a box hold no column, so this counts the boxes the student had accepted.
    const std::size_t boxed = static_cast<std::size_t>(
        std::count_if(state.boxed.begin(), state.boxed.end(), [](const auto& column) { return column.has_value(); }));
    if (step.count != boxed) {
        StepFault fault = Fault(StepFaultKind::CountWrong);
        fault.givenCount = step.count;
        fault.expectedCount = boxed;
        faults.push_back(std::move(fault));
    }
    // The claim is judged by the true count, apart from the stated one. With 3 boxes in a 4 × 4
    // matrix, "3, optimal" gets one fault, while "4, optimal" gets two.
    const bool optimal = boxed == state.Side();
    if (step.optimal && !optimal) {
        StepFault fault = Fault(StepFaultKind::OptimalTooFew);
        fault.givenCount = boxed;
        fault.expectedCount = state.Side();
        faults.push_back(std::move(fault));
    } else if (!step.optimal && optimal) {
        StepFault fault = Fault(StepFaultKind::NotOptimalClaimed);
        fault.givenCount = boxed;
        fault.expectedCount = state.Side();
        faults.push_back(std::move(fault));
    }
}

void CheckCover(const PracticeState& state, const StudentStep& step, std::vector<StepFault>& faults, std::vector<bool>& rows,
                std::vector<bool>& columns)
{
    const TextbookMatrix& matrix = state.matrix;
    const std::size_t side = matrix.side;
    // Flags per line make a line named twice count once when the lines are added up below.
    rows.assign(side, false);
    columns.assign(side, false);
    const auto take = [&](const std::vector<std::size_t>& lines, std::vector<bool>& into, std::size_t kind) {
        for (std::size_t line : lines) {
            if (line < side) {
                into[line] = true;
                continue;
            }
            StepFault fault = Fault(StepFaultKind::LineOutOfRange);
            fault.line = line;
            // The count field carries the direction here, 0 for a row and 1 for a column, because
            // the line number alone does not tell which list it came from.
            fault.givenCount = kind;
            faults.push_back(std::move(fault));
        }
    };
    take(step.rowLines, rows, 0);
    take(step.columnLines, columns, 1);
    // Line numbers out of range were not entered in the flags, so the cover is incomplete and
    // judging it further would mislead.
    if (!faults.empty()) return;
    std::vector<CellPosition> uncovered;
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column < side; ++column) {
            if (matrix.IsZero(row, column) && !rows[row] && !columns[column]) uncovered.push_back({row, column});
        }
    }
    // The number of lines means something only for a full cover, so a missed zero ends the check
    // before they are counted.
    if (!uncovered.empty()) {
        faults.push_back(CellsFault(StepFaultKind::ZeroUncovered, std::move(uncovered)));
        return;
    }
    // König: a cover of every zero has at least as many lines as the largest
    // set of independent zeros, and some cover has exactly that many.
    const std::size_t lines = static_cast<std::size_t>(std::count(rows.begin(), rows.end(), true) +
                                                        std::count(columns.begin(), columns.end(), true));
    const std::size_t needed = LargestIndependentZeros(matrix);
    // Any cover with the least number of lines passes, whichever lines it uses. If 3 boxes are
    // possible, 4 lines are one too many, and fewer than 3 would already have left a zero
    // uncovered.
    if (lines > needed) {
        StepFault fault = Fault(StepFaultKind::TooManyLines);
        fault.givenCount = lines;
        fault.expectedCount = needed;
        faults.push_back(std::move(fault));
    }
}

void CheckTheta(const PracticeState& state, Decimal given, std::vector<StepFault>& faults)
{
    const CoverStep cover = CoverOf(state);
    const TextbookMatrix& matrix = state.matrix;
    // Only θ is wanted here; the adjusted matrix that comes with it is dropped.
    const Decimal theta = AdjustByTheta(matrix, cover).theta;
    if (given == theta) return;
    std::vector<CellPosition> uncoveredGiven;
    std::vector<CellPosition> coveredGiven;
    std::vector<CellPosition> smallest;
    for (std::size_t row = 0; row < matrix.side; ++row) {
        for (std::size_t column = 0; column < matrix.side; ++column) {
            const ProblemCell& cell = matrix.At(row, column);
            if (!cell) continue;
            const bool covered = cover.Covers(row, column);
            // Both groups are gathered to find out where the student may have taken the value
            // from.
            if (*cell == given) (covered ? coveredGiven : uncoveredGiven).push_back({row, column});
            if (!covered && *cell == theta) smallest.push_back({row, column});
        }
    }
    // With uncovered values 3, 5 and 6 and a 1 under a line, an answer of 1 is told it came from a
    // covered cell and shown that cell. An answer of 5, or of 7, which stands nowhere, is shown
    // the 3 instead. A value found both under a line and outside counts as uncovered.
    const bool fromCovered = uncoveredGiven.empty() && !coveredGiven.empty();
    StepFault fault = CellsFault(fromCovered ? StepFaultKind::ThetaFromCovered : StepFaultKind::ThetaNotSmallest,
                                 fromCovered ? coveredGiven : smallest);
    fault.given = given;
    fault.expected = theta;
    faults.push_back(std::move(fault));
}

void CheckAssignment(const PracticeState& state, const std::string& answer, std::vector<StepFault>& faults,
                     RealAssignment& accepted)
{
    // The typed text is judged against the original problem and the assignment solved at the
    // start. An unreadable text ends the check, as there are no pairs to judge.
    const AnswerVerdict verdict = CheckAnswer(state.run->problem, answer, state.run->columnOfRow);
    if (verdict.answer.fault != AnswerFault::None) {
        StepFault fault = Fault(StepFaultKind::AnswerUnreadable);
        fault.position = verdict.answer.position;
        fault.found = verdict.answer.found;
        faults.push_back(std::move(fault));
        return;
    }
    const auto lineFault = [&](StepFaultKind kind, int number) {
        StepFault fault = Fault(kind);
        // Job and machine numbers count from 1 in the verdict, while faults hold indices from 0,
        // with machines as rows and jobs as columns.
        fault.line = static_cast<std::size_t>(number - 1);
        faults.push_back(std::move(fault));
    };
    for (int job : verdict.missingJobs) lineFault(StepFaultKind::MissingJob, job);
    for (int machine : verdict.idleMachines) lineFault(StepFaultKind::IdleMachine, machine);
    for (int job : verdict.repeatedJobs) lineFault(StepFaultKind::RepeatedJob, job);
    for (int machine : verdict.repeatedMachines) lineFault(StepFaultKind::RepeatedMachine, machine);
    std::vector<CellPosition> forbidden;
    for (const AnswerPair& pair : verdict.blockedPairs) {
        forbidden.push_back({static_cast<std::size_t>(pair.machine - 1), static_cast<std::size_t>(pair.job - 1)});
    }
    if (!forbidden.empty()) faults.push_back(CellsFault(StepFaultKind::ForbiddenPair, std::move(forbidden)));
    // Every optimal assignment lies on zeros of the last matrix, dummy pairs
    // included: the zeros show the student where to look.
    std::vector<CellPosition> offZero;
    for (const AnswerPair& pair : verdict.answer.pairs) {
        const CellPosition cell{static_cast<std::size_t>(pair.machine - 1), static_cast<std::size_t>(pair.job - 1)};
        // Forbidden cells hold no value and are left out here, having been named above.
        if (state.matrix.At(cell.row, cell.column) && !state.matrix.IsZero(cell.row, cell.column)) offZero.push_back(cell);
    }
    if (!offZero.empty()) faults.push_back(CellsFault(StepFaultKind::PairNotOnZero, std::move(offZero)));
    // Optimality and total are looked at only once the pairs themselves have no fault, so that the
    // student first mends the assignment.
    if (!faults.empty()) return;
    if (!verdict.optimal) {
        // Real pairs on zeros whose dummies cannot all be: the total tells.
        StepFault fault = Fault(StepFaultKind::NotOptimal);
        fault.given = verdict.total;
        fault.expected = verdict.best;
        faults.push_back(std::move(fault));
        return;
    }
    if (!verdict.totalRight) {
        StepFault fault = Fault(StepFaultKind::TotalWrong);
        // The same kind of fault as in the total step, but here about the total given along with
        // the pairs.
        fault.given = verdict.answer.statedTotal;
        fault.expected = verdict.total;
        faults.push_back(std::move(fault));
        return;
    }
    // Reached only without a fault, so an assignment stored in a state is an optimal one, and the
    // total step can add it up.
    accepted = verdict.assignment;
}

Decimal TotalOf(const PracticeState& state)
{
    // The values come from the problem as it was given, not from the reduced or converted matrix,
    // so a maximum gets its real total. Rows without a job add nothing.
    Decimal total;
    for (std::size_t row = 0; row < state.assignment.size(); ++row) {
        if (state.assignment[row]) total += *state.problem.At(row, *state.assignment[row]);
    }
    return total;
}

// Gathers what the view should highlight from all the faults. The sets drop repeats and leave the
// marks in order. The state has to be the one before the step.
void Mark(StepVerdict& verdict, const PracticeState& state)
{
    std::set<CellPosition> cells;
    std::set<std::size_t> rows;
    std::set<std::size_t> columns;
    const std::size_t side = state.Side();
    for (const StepFault& fault : verdict.faults) {
        for (const CellPosition& cell : fault.cells) {
            // Positions beyond the matrix stay in their fault but are not marked, as there is no
            // such cell to highlight.
            if (cell.row < side && cell.column < side) cells.insert(cell);
        }
        if (!fault.line || *fault.line >= side) continue;
        switch (fault.kind) {
        // One kind of fault serves both reductions, so the step that was due tells whether its
        // line is a row or a column.
        case StepFaultKind::LineNotByMinimum:
            (state.next == PracticeStepKind::ColumnStep ? columns : rows).insert(*fault.line);
            break;
        case StepFaultKind::TwoBoxedInRow:
        case StepFaultKind::IdleMachine:
        case StepFaultKind::RepeatedMachine: rows.insert(*fault.line); break;
        case StepFaultKind::TwoBoxedInColumn:
        case StepFaultKind::MissingJob:
        case StepFaultKind::RepeatedJob: columns.insert(*fault.line); break;
        default: break;
        }
    }
    verdict.markedCells.assign(cells.begin(), cells.end());
    verdict.markedRows.assign(rows.begin(), rows.end());
    verdict.markedColumns.assign(columns.begin(), columns.end());
}

} // namespace

PracticeState StartPractice(const Problem& problem)
{
    // The run is shared and const: a copy of the state, such as CheckStep makes for each step,
    // points to the same solution instead of solving or copying it again.
    auto run = std::make_shared<const TextbookRun>(SolveTextbook(problem));
    PracticeState state;
    state.problem = problem;
    state.balancing = run->balancing;
    state.matrix = run->balancing.matrix;
    state.feasible = run->outcome == TextbookOutcome::Solved;
    // A problem without an assignment starts out finished, and CheckStep then refuses every step.
    // A minimum skips the conversion.
    state.next = !state.feasible                         ? PracticeStepKind::Finished
                 : problem.mode == ObjectiveMode::Maximum ? PracticeStepKind::Conversion
                                                          : PracticeStepKind::RowStep;
    // Moved last, as the lines above still read from the run.
    state.run = std::move(run);
    // A maximum has no prices yet, since its matrix still waits for the conversion.
    if (state.next == PracticeStepKind::RowStep) state.prices = StartPrices(state.Side());
    return state;
}

// Comes from the solution found at the start and does not depend on the steps taken so far.
Decimal OptimalTotal(const PracticeState& state) { return state.run->total; }

StepVerdict CheckStep(const PracticeState& state, const StudentStep& step)
{
    StepVerdict verdict;
    // A step of another kind is answered with the kind that is due, and its content is not looked
    // at. The second condition refuses steps after the end, even one of the kind Finished.
    if (step.kind != state.next || state.next == PracticeStepKind::Finished) {
        StepFault fault = Fault(StepFaultKind::WrongStep);
        fault.step = state.next;
        verdict.faults.push_back(std::move(fault));
        return verdict;
    }
    // A draft of the following state, filled with the student's own values before it is known
    // whether they are right. It is handed out only if no fault turns up, so a wrong value cannot
    // reach a later step.
    PracticeState next = state;
    std::vector<StepFault>& faults = verdict.faults;
    switch (step.kind) {
    case PracticeStepKind::Conversion:
        CheckConversion(state, step.matrix, faults);
        next.matrix = step.matrix;
        next.next = PracticeStepKind::RowStep;
        break;
    case PracticeStepKind::RowStep:
    case PracticeStepKind::ColumnStep: {
        const bool columns = step.kind == PracticeStepKind::ColumnStep;
        CheckReduction(state, step.matrix, columns, faults);
        next.matrix = step.matrix;
        next.next = columns ? PracticeStepKind::Boxing : PracticeStepKind::ColumnStep;
        if (columns) next.round = 1;
        break;
    }
    case PracticeStepKind::Boxing:
        CheckBoxing(state, step.boxed, faults, next.boxed);
        next.next = PracticeStepKind::Decision;
        break;
    case PracticeStepKind::Decision:
        CheckDecision(state, step, faults);
        // Follows the student's claim, which is enough because a wrong claim is a fault and the
        // draft is then dropped.
        next.next = step.optimal ? PracticeStepKind::Assignment : PracticeStepKind::Cover;
        break;
    case PracticeStepKind::Cover:
        CheckCover(state, step, faults, next.rowLines, next.columnLines);
        next.next = PracticeStepKind::Theta;
        break;
    case PracticeStepKind::Theta:
        CheckTheta(state, step.value, faults);
        next.theta = step.value;
        next.next = PracticeStepKind::Adjusted;
        break;
    case PracticeStepKind::Adjusted:
        CheckAdjusted(state, step.matrix, faults);
        next.matrix = step.matrix;
        // Boxes, cover and θ belong to the matrix just replaced, so the next round has to begin
        // without them.
        next.boxed.clear();
        next.rowLines.clear();
        next.columnLines.clear();
        next.theta.reset();
        ++next.round;
        next.next = PracticeStepKind::Boxing;
        break;
    case PracticeStepKind::Assignment:
        CheckAssignment(state, step.answer, faults, next.assignment);
        next.next = PracticeStepKind::Total;
        break;
    case PracticeStepKind::Total: {
        const Decimal total = TotalOf(state);
        if (step.value != total) {
            StepFault fault = Fault(StepFaultKind::TotalWrong);
            fault.given = step.value;
            fault.expected = total;
            faults.push_back(std::move(fault));
        }
        next.next = PracticeStepKind::Finished;
        break;
    }
    case PracticeStepKind::Finished: break;
    }
    verdict.right = faults.empty();
    // Has to come before the draft is moved into the verdict. The prices follow from the states on
    // both sides of the step.
    if (verdict.right) next.prices = PricesAfterStep(state, next);
    if (verdict.right) verdict.next = std::move(next);
    Mark(verdict, state);
    return verdict;
}

// Level 1 names only the step due, level 2 shows where to look, and level 3 gives the answer. A
// level outside 1 to 3 is taken as the nearest of them.
StepHint HintFor(const PracticeState& state, int level)
{
    StepHint hint;
    hint.step = state.next;
    hint.level = std::clamp(level, 1, 3);
    if (hint.level == 1 || state.next == PracticeStepKind::Finished) return hint;
    const TextbookMatrix& matrix = state.matrix;
    const std::size_t side = matrix.side;
    const auto zeros = [&] {
        std::vector<CellPosition> cells;
        for (std::size_t row = 0; row < side; ++row) {
            for (std::size_t column = 0; column < side; ++column) {
                if (matrix.IsZero(row, column)) cells.push_back({row, column});
            }
        }
        return cells;
    };
    const bool answer = hint.level == 3;
    switch (state.next) {
    case PracticeStepKind::Conversion: {
        const ConversionStep conversion = ConvertMaximum(state.balancing);
        // The largest value is given from level 2 on; only the finished matrix waits for level 3.
        hint.value = conversion.largest;
        if (answer) hint.matrix = conversion.matrix;
        break;
    }
    case PracticeStepKind::RowStep:
    case PracticeStepKind::ColumnStep: {
        const bool columns = state.next == PracticeStepKind::ColumnStep;
        const ReductionStep step = columns ? ReduceColumns(matrix) : ReduceRows(matrix);
        if (answer) {
            hint.matrix = step.matrix;
            break;
        }
        // Where each line's smallest value stands (its first place).
        for (std::size_t line = 0; line < side; ++line) {
            for (std::size_t i = 0; i < side; ++i) {
                const CellPosition cell = columns ? CellPosition{i, line} : CellPosition{line, i};
                const ProblemCell& value = matrix.At(cell.row, cell.column);
                // Forbidden cells are passed over, and the break keeps a minimum that occurs twice
                // in a line from being shown twice.
                if (value && *value == step.minima[line]) {
                    hint.cells.push_back(cell);
                    break;
                }
            }
        }
        break;
    }
    case PracticeStepKind::Boxing:
        if (!answer) {
            hint.cells = zeros();
            break;
        }
        {
            // One largest boxing out of possibly several; CheckBoxing accepts the others as well.
            const AssignmentStep step = BoxZeros(matrix);
            for (std::size_t row = 0; row < side; ++row) {
                if (step.boxed[row]) hint.cells.push_back({row, *step.boxed[row]});
            }
        }
        break;
    case PracticeStepKind::Decision:
        for (std::size_t row = 0; row < side; ++row) {
            if (state.boxed[row]) hint.cells.push_back({row, *state.boxed[row]});
        }
        // Level 2 already gives the count and the side to compare it with, and leaves the
        // conclusion to the student.
        hint.count = hint.cells.size();
        hint.side = side;
        if (answer) hint.optimal = hint.count == side;
        break;
    case PracticeStepKind::Cover: {
        if (!answer) {
            hint.cells = zeros();
            break;
        }
        // Worked out from the student's own boxes, which CheckBoxing has found to be a largest
        // set.
        const CoverStep cover = MarkCover(matrix, state.boxed);
        for (std::size_t i = 0; i < side; ++i) {
            if (cover.rowLines[i]) hint.rows.push_back(i);
            if (cover.columnLines[i]) hint.columns.push_back(i);
        }
        break;
    }
    case PracticeStepKind::Theta:
    case PracticeStepKind::Adjusted: {
        const CoverStep cover = CoverOf(state);
        for (std::size_t i = 0; i < side; ++i) {
            if (cover.rowLines[i]) hint.rows.push_back(i);
            if (cover.columnLines[i]) hint.columns.push_back(i);
        }
        const AdjustmentStep step = AdjustByTheta(matrix, cover);
        if (answer) {
            hint.value = step.theta;
            // The θ step gets the value alone, as the adjusted matrix belongs to the step after
            // it.
            if (state.next == PracticeStepKind::Adjusted) hint.matrix = step.matrix;
            break;
        }
        // θ: the uncovered cells; the adjustment: the crossings as well.
        for (std::size_t row = 0; row < side; ++row) {
            for (std::size_t column = 0; column < side; ++column) {
                if (!matrix.At(row, column)) continue;
                const bool uncovered = !cover.Covers(row, column);
                const bool crossing = cover.CoveredTwice(row, column);
                // At these cells the adjustment changes a value; for θ itself only the uncovered
                // ones matter.
                if (uncovered || (crossing && state.next == PracticeStepKind::Adjusted)) hint.cells.push_back({row, column});
            }
        }
        break;
    }
    case PracticeStepKind::Assignment: {
        if (!answer) {
            hint.cells = zeros();
            break;
        }
        const TextbookRun& run = *state.run;
        // Writes the pairs as job-machine, counted from 1, in the order of the jobs: rows 2, 0, 1
        // for the columns 0, 1, 2 give "1-3 2-1 3-2". A job without a machine is left out.
        for (std::size_t column = 0; column < run.problem.columns; ++column) {
            if (run.rowOfColumn[column]) {
                if (!hint.answer.empty()) hint.answer += ' ';
                hint.answer += std::to_string(column + 1) + "-" + std::to_string(*run.rowOfColumn[column] + 1);
                hint.cells.push_back({*run.rowOfColumn[column], column});
            }
        }
        break;
    }
    case PracticeStepKind::Total:
        // The cells whose costs are to be added are shown from level 2 on, taken from the
        // student's own assignment, which may differ from the solved one when several are optimal.
        for (std::size_t row = 0; row < state.assignment.size(); ++row) {
            if (state.assignment[row]) hint.cells.push_back({row, *state.assignment[row]});
        }
        if (answer) hint.value = TotalOf(state);
        break;
    case PracticeStepKind::Finished: break;
    }
    return hint;
}
