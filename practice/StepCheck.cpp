#include "StepCheck.h"

#include "AnswerCheck.h"
#include "StepPrices.h"
#include "TextbookMethod.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

using Boxing = std::vector<std::optional<std::size_t>>;

StepFault Fault(StepFaultKind kind)
{
    StepFault fault;
    fault.kind = kind;
    return fault;
}

StepFault CellsFault(StepFaultKind kind, std::vector<CellPosition> cells)
{
    StepFault fault = Fault(kind);
    fault.cells = std::move(cells);
    return fault;
}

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
// reach, the forbidden cells, no negative value (unless the row step, still
// to come, will lift them). True when the matrix can be compared cell by cell.
bool CheckMatrixFrame(const TextbookMatrix& given, const TextbookMatrix& expected, std::vector<StepFault>& faults,
                      bool negativeAllowed = false)
{
    if (given.side != expected.side || given.cells.size() != expected.cells.size()) {
        faults.push_back(Fault(StepFaultKind::MatrixShape));
        return false;
    }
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
            if (cell.has_value() != expected.At(row, column).has_value()) forbidden.push_back({row, column});
            else if (cell && *cell < Decimal() && !negativeAllowed) negative.push_back({row, column});
        }
    }
    if (!forbidden.empty()) faults.push_back(CellsFault(StepFaultKind::ForbiddenChanged, forbidden));
    if (!negative.empty()) faults.push_back(CellsFault(StepFaultKind::NegativeValue, negative));
    return true;
}

// Cells that hold a value where the expected matrix holds another, skipping
// the ones already found (forbidden, or negative where that is not allowed).
std::vector<CellPosition> DifferingCells(const TextbookMatrix& given, const TextbookMatrix& expected,
                                         bool negativeAllowed = false)
{
    std::vector<CellPosition> cells;
    for (std::size_t row = 0; row < given.side; ++row) {
        for (std::size_t column = 0; column < given.side; ++column) {
            const ProblemCell& cell = given.At(row, column);
            if (!cell || !expected.At(row, column) || (*cell < Decimal() && !negativeAllowed)) continue;
            if (*cell != *expected.At(row, column)) cells.push_back({row, column});
        }
    }
    return cells;
}

// True when sum(row, column) = a[row] + b[column] over every allowed cell for
// some a and b. Then every assignment's total over `sum` is the same, the sum
// of all a and b, so a matrix that differs from another by such a sum has the
// same optimal assignments. Forbidden cells may split the matrix into parts
// without a row or a column in common; each part gets its own constants.
bool IsRowPlusColumn(const TextbookMatrix& sum)
{
    const std::size_t side = sum.side;
    std::vector<std::optional<Decimal>> a(side);
    std::vector<std::optional<Decimal>> b(side);
    std::vector<std::pair<bool, std::size_t>> queue; // (a column, its index)
    for (std::size_t start = 0; start < side; ++start) {
        if (a[start]) continue;
        a[start] = Decimal();
        queue.assign(1, {false, start});
        while (!queue.empty()) {
            const auto [isColumn, line] = queue.back();
            queue.pop_back();
            for (std::size_t other = 0; other < side; ++other) {
                const ProblemCell& cell = isColumn ? sum.At(other, line) : sum.At(line, other);
                if (!cell) continue;
                std::optional<Decimal>& unknown = isColumn ? a[other] : b[other];
                const Decimal known = isColumn ? *b[line] : *a[line];
                if (!unknown) {
                    unknown = *cell - known;
                    queue.push_back({!isColumn, other});
                } else if (*unknown + known != *cell) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The conversions a student is taught, each of which the row step then
// finishes: the largest value minus each (the method's own, dummy cells left
// 0), each row's largest minus each, each column's largest minus each, and
// the negation. Dummy cells take part as the zeros they are.
enum class ConversionForm { Largest, RowLargest, ColumnLargest, Negated };

TextbookMatrix ConvertedBy(const PracticeState& state, ConversionForm form)
{
    if (form == ConversionForm::Largest) return ConvertMaximum(state.balancing).matrix;
    const TextbookMatrix& matrix = state.matrix;
    const std::size_t side = matrix.side;
    std::vector<std::optional<Decimal>> rowLargest(side);
    std::vector<std::optional<Decimal>> columnLargest(side);
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column < side; ++column) {
            const ProblemCell& cell = matrix.At(row, column);
            if (!cell) continue;
            if (!rowLargest[row] || *rowLargest[row] < *cell) rowLargest[row] = *cell;
            if (!columnLargest[column] || *columnLargest[column] < *cell) columnLargest[column] = *cell;
        }
    }
    TextbookMatrix converted = matrix;
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column < side; ++column) {
            ProblemCell& cell = converted.cells[row * side + column];
            if (!cell) continue;
            const Decimal from = form == ConversionForm::RowLargest      ? *rowLargest[row]
                                 : form == ConversionForm::ColumnLargest ? *columnLargest[column]
                                                                         : Decimal();
            cell = from - *cell;
        }
    }
    return converted;
}

void CheckConversion(const PracticeState& state, const TextbookMatrix& given, std::vector<StepFault>& faults)
{
    const TextbookMatrix& before = state.matrix;
    const ConversionStep conversion = ConvertMaximum(state.balancing);
    if (!CheckMatrixFrame(given, conversion.matrix, faults, true)) return;
    if (!faults.empty()) return;
    TextbookMatrix sum = given;
    for (std::size_t i = 0; i < sum.cells.size(); ++i) {
        if (sum.cells[i]) sum.cells[i] = *sum.cells[i] + *before.cells[i];
    }
    if (IsRowPlusColumn(sum)) return;
    // Wrong: named against the taught form it comes closest to, the method's
    // own first when two come as close.
    std::optional<ConversionForm> closest;
    std::vector<CellPosition> cells;
    for (const ConversionForm form :
         {ConversionForm::Largest, ConversionForm::RowLargest, ConversionForm::ColumnLargest, ConversionForm::Negated}) {
        std::vector<CellPosition> differing = DifferingCells(given, ConvertedBy(state, form), true);
        if (!closest || differing.size() < cells.size()) {
            closest = form;
            cells = std::move(differing);
        }
    }
    const auto isDummy = [&](const CellPosition& cell) {
        return state.balancing.IsDummyRow(cell.row) || state.balancing.IsDummyColumn(cell.column);
    };
    if (!cells.empty() && std::all_of(cells.begin(), cells.end(), isDummy)) {
        faults.push_back(CellsFault(StepFaultKind::DummyCells, std::move(cells)));
        return;
    }
    const StepFaultKind kind = *closest == ConversionForm::Largest      ? StepFaultKind::NotLargestMinus
                               : *closest == ConversionForm::RowLargest ? StepFaultKind::NotRowLargestMinus
                               : *closest == ConversionForm::ColumnLargest ? StepFaultKind::NotColumnLargestMinus
                                                                           : StepFaultKind::NotNegated;
    StepFault fault = CellsFault(kind, std::move(cells));
    if (kind == StepFaultKind::NotLargestMinus) fault.expected = conversion.largest;
    faults.push_back(std::move(fault));
}

bool SameMatrix(const TextbookMatrix& a, const TextbookMatrix& b) { return a.side == b.side && a.cells == b.cells; }

// The row step, or with `columns` the column step: a line whose every value
// fell by one amount that is not its smallest value is named as such; any
// other wrong cell is named as a cell.
void CheckReduction(const PracticeState& state, const TextbookMatrix& given, bool columns, std::vector<StepFault>& faults)
{
    const TextbookMatrix& before = state.matrix;
    const ReductionStep step = columns ? ReduceColumns(before) : ReduceRows(before);
    if (!CheckMatrixFrame(given, step.matrix, faults)) return;
    const std::vector<CellPosition> differing = DifferingCells(given, step.matrix);
    if (differing.empty()) return;
    if (!columns && faults.empty()) {
        // The method's order is the row step first: a matrix the other
        // order, or both steps at once, would give is named, not accepted.
        const TextbookMatrix columnFirst = ReduceColumns(before).matrix;
        if (SameMatrix(given, ReduceColumns(step.matrix).matrix)) {
            faults.push_back(Fault(StepFaultKind::BothReductions));
            return;
        }
        // (A column step that changes nothing is no step taken.)
        if (!SameMatrix(columnFirst, before) &&
            (SameMatrix(given, columnFirst) || SameMatrix(given, ReduceRows(columnFirst).matrix))) {
            faults.push_back(Fault(StepFaultKind::ColumnStepFirst));
            return;
        }
    }
    const std::size_t side = before.side;
    // A dummy cell that still costs 0 stays 0 in both steps (its line holds
    // a 0, so nothing is taken from it); one given a cost is named as the
    // dummy cell it is, and left out of its line's account.
    std::set<CellPosition> dummy;
    for (const CellPosition& cell : differing) {
        const bool isDummy = state.balancing.IsDummyRow(cell.row) || state.balancing.IsDummyColumn(cell.column);
        const ProblemCell& was = before.At(cell.row, cell.column);
        if (isDummy && was && *was == Decimal() && *step.matrix.At(cell.row, cell.column) == Decimal()) {
            dummy.insert(cell);
        }
    }
    if (!dummy.empty()) faults.push_back(CellsFault(StepFaultKind::DummyCells, {dummy.begin(), dummy.end()}));
    const auto at = [&](const TextbookMatrix& matrix, std::size_t line, std::size_t i) -> const ProblemCell& {
        return columns ? matrix.At(i, line) : matrix.At(line, i);
    };
    std::vector<bool> explained(side, false);
    for (std::size_t line = 0; line < side; ++line) {
        std::optional<Decimal> taken;
        bool uniform = true;
        for (std::size_t i = 0; i < side && uniform; ++i) {
            const ProblemCell& was = at(before, line, i);
            const ProblemCell& now = at(given, line, i);
            if (!was || !now || dummy.contains(columns ? CellPosition{i, line} : CellPosition{line, i})) continue;
            const Decimal difference = *was - *now;
            if (taken && *taken != difference) uniform = false;
            taken = difference;
        }
        if (!uniform || !taken || *taken == step.minima[line]) continue;
        StepFault fault = Fault(StepFaultKind::LineNotByMinimum);
        fault.line = line;
        fault.given = *taken;
        fault.expected = step.minima[line];
        faults.push_back(std::move(fault));
        explained[line] = true;
    }
    std::vector<CellPosition> rest;
    for (const CellPosition& cell : differing) {
        if (!explained[columns ? cell.column : cell.row] && !dummy.contains(cell)) rest.push_back(cell);
    }
    if (!rest.empty()) faults.push_back(CellsFault(StepFaultKind::WrongCells, std::move(rest)));
}

void CheckAdjusted(const PracticeState& state, const TextbookMatrix& given, std::vector<StepFault>& faults)
{
    const CoverStep cover = CoverOf(state);
    const AdjustmentStep step = AdjustByTheta(state.matrix, cover);
    if (!CheckMatrixFrame(given, step.matrix, faults)) return;
    std::vector<CellPosition> uncovered;
    std::vector<CellPosition> crossing;
    std::vector<CellPosition> once;
    std::vector<CellPosition> reduced;
    for (const CellPosition& cell : DifferingCells(given, step.matrix)) {
        if (!cover.Covers(cell.row, cell.column)) uncovered.push_back(cell);
        else if (cover.CoveredTwice(cell.row, cell.column)) crossing.push_back(cell);
        else if (*given.At(cell.row, cell.column) == *state.matrix.At(cell.row, cell.column) - step.theta) reduced.push_back(cell);
        else once.push_back(cell);
    }
    const std::pair<StepFaultKind, std::vector<CellPosition>*> groups[] = {
        {StepFaultKind::UncoveredNotReduced, &uncovered},
        {StepFaultKind::CrossingNotIncreased, &crossing},
        {StepFaultKind::CoveredReduced, &reduced},
        {StepFaultKind::CoveredChanged, &once},
    };
    for (const auto& [kind, cells] : groups) {
        if (cells->empty()) continue;
        StepFault fault = CellsFault(kind, std::move(*cells));
        fault.expected = step.theta;
        faults.push_back(std::move(fault));
    }
}

void CheckBoxing(const PracticeState& state, const std::vector<CellPosition>& given, std::vector<StepFault>& faults,
                 Boxing& accepted)
{
    const TextbookMatrix& matrix = state.matrix;
    const std::size_t side = matrix.side;
    std::vector<CellPosition> outside;
    std::vector<CellPosition> notZero;
    std::vector<std::vector<CellPosition>> byRow(side);
    std::vector<std::vector<CellPosition>> byColumn(side);
    const std::set<CellPosition> distinct(given.begin(), given.end());
    for (const CellPosition& cell : distinct) {
        if (cell.row >= side || cell.column >= side) {
            outside.push_back(cell);
            continue;
        }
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
    if (!faults.empty()) return;
    accepted.assign(side, std::nullopt);
    for (const CellPosition& cell : distinct) accepted[cell.row] = cell.column;
    if (const std::optional<PathImprovement> path = FindAlternatingPath(matrix, accepted)) {
        StepFault fault = CellsFault(StepFaultKind::NotLargestSet, path->path);
        fault.givenCount = distinct.size();
        fault.expectedCount = LargestIndependentZeros(matrix);
        faults.push_back(std::move(fault));
    }
}

void CheckDecision(const PracticeState& state, const StudentStep& step, std::vector<StepFault>& faults)
{
    const std::size_t boxed = static_cast<std::size_t>(
        std::count_if(state.boxed.begin(), state.boxed.end(), [](const auto& column) { return column.has_value(); }));
    if (step.count != boxed) {
        StepFault fault = Fault(StepFaultKind::CountWrong);
        fault.givenCount = step.count;
        fault.expectedCount = boxed;
        faults.push_back(std::move(fault));
    }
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
            fault.givenCount = kind;
            faults.push_back(std::move(fault));
        }
    };
    take(step.rowLines, rows, 0);
    take(step.columnLines, columns, 1);
    if (!faults.empty()) return;
    std::vector<CellPosition> uncovered;
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column < side; ++column) {
            if (matrix.IsZero(row, column) && !rows[row] && !columns[column]) uncovered.push_back({row, column});
        }
    }
    if (!uncovered.empty()) {
        faults.push_back(CellsFault(StepFaultKind::ZeroUncovered, std::move(uncovered)));
        return;
    }
    // König: a cover of every zero has at least as many lines as the largest
    // set of independent zeros, and some cover has exactly that many.
    const std::size_t lines = static_cast<std::size_t>(std::count(rows.begin(), rows.end(), true) +
                                                        std::count(columns.begin(), columns.end(), true));
    const std::size_t needed = LargestIndependentZeros(matrix);
    if (lines > needed) {
        StepFault fault = Fault(StepFaultKind::TooManyLines);
        fault.givenCount = lines;
        fault.expectedCount = needed;
        // The lines that can go one at a time: every zero on them is on
        // another line too. A cover with none may still be too large; it
        // then needs other lines, not fewer of the same.
        const auto coveredElsewhere = [&](bool row, std::size_t line) {
            for (std::size_t i = 0; i < side; ++i) {
                const std::size_t r = row ? line : i;
                const std::size_t c = row ? i : line;
                if (matrix.IsZero(r, c) && !(row ? columns[c] : rows[r])) return false;
            }
            return true;
        };
        for (std::size_t i = 0; i < side; ++i) {
            if (rows[i] && coveredElsewhere(true, i)) fault.rows.push_back(i);
            if (columns[i] && coveredElsewhere(false, i)) fault.columns.push_back(i);
        }
        faults.push_back(std::move(fault));
    }
}

void CheckTheta(const PracticeState& state, Decimal given, std::size_t tries, std::vector<StepFault>& faults)
{
    const CoverStep cover = CoverOf(state);
    const TextbookMatrix& matrix = state.matrix;
    const Decimal theta = AdjustByTheta(matrix, cover).theta;
    if (given == theta) return;
    std::vector<CellPosition> uncoveredGiven;
    std::vector<CellPosition> coveredGiven;
    std::vector<CellPosition> smallest;
    std::vector<CellPosition> uncovered;
    for (std::size_t row = 0; row < matrix.side; ++row) {
        for (std::size_t column = 0; column < matrix.side; ++column) {
            const ProblemCell& cell = matrix.At(row, column);
            if (!cell) continue;
            const bool covered = cover.Covers(row, column);
            if (*cell == given) (covered ? coveredGiven : uncoveredGiven).push_back({row, column});
            if (!covered && *cell == theta) smallest.push_back({row, column});
            if (!covered) uncovered.push_back({row, column});
        }
    }
    const bool fromCovered = uncoveredGiven.empty() && !coveredGiven.empty();
    const bool first = tries == 0;
    StepFault fault = CellsFault(fromCovered ? StepFaultKind::ThetaFromCovered
                                 : first     ? StepFaultKind::ThetaRule
                                             : StepFaultKind::ThetaNotSmallest,
                                 fromCovered ? coveredGiven
                                 : first     ? uncovered
                                             : smallest);
    fault.given = given;
    if (!first) fault.expected = theta;
    faults.push_back(std::move(fault));
}

// The pairs written the other way round, MACHINE-JOB as a matrix's cells are
// often read, its stated total kept.
std::string Reversed(const ParsedAnswer& answer)
{
    std::string text;
    for (const AnswerPair& pair : answer.pairs) {
        if (!text.empty()) text += ' ';
        text += std::to_string(pair.machine) + "-" + std::to_string(pair.job);
    }
    if (answer.statedTotal) text += " = " + answer.statedTotalText;
    return text;
}

void CheckAssignment(const PracticeState& state, const std::string& answer, std::size_t tries,
                     std::vector<StepFault>& faults, RealAssignment& accepted, bool tryReversed = true);

// A wrong answer whose pairs, read the other way round, would be right or at
// least all on zeros of the last matrix: the order is what is wrong, and the
// student is told so rather than given a list of cells off the zeros.
bool NamedReversed(const PracticeState& state, const ParsedAnswer& parsed, std::size_t tries, std::vector<StepFault>& faults)
{
    const auto offZeros = [](const StepFault& fault) {
        return fault.kind == StepFaultKind::AnswerUnreadable || fault.kind == StepFaultKind::ForbiddenPair ||
               fault.kind == StepFaultKind::PairNotOnZero;
    };
    if (parsed.pairs.empty() || std::none_of(faults.begin(), faults.end(), offZeros)) return false;
    std::vector<StepFault> reversedFaults;
    RealAssignment ignored;
    CheckAssignment(state, Reversed(parsed), tries, reversedFaults, ignored, false);
    if (std::any_of(reversedFaults.begin(), reversedFaults.end(), offZeros)) return false;
    std::vector<CellPosition> cells;
    for (const AnswerPair& pair : parsed.pairs) {
        cells.push_back({static_cast<std::size_t>(pair.job - 1), static_cast<std::size_t>(pair.machine - 1)});
    }
    // What else is wrong is told of the pairs as the student meant them.
    faults.assign(1, CellsFault(StepFaultKind::PairsReversed, std::move(cells)));
    faults.insert(faults.end(), reversedFaults.begin(), reversedFaults.end());
    return true;
}

void CheckAssignment(const PracticeState& state, const std::string& answer, std::size_t tries,
                     std::vector<StepFault>& faults, RealAssignment& accepted, bool tryReversed)
{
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
        if (state.matrix.At(cell.row, cell.column) && !state.matrix.IsZero(cell.row, cell.column)) offZero.push_back(cell);
    }
    if (!offZero.empty()) faults.push_back(CellsFault(StepFaultKind::PairNotOnZero, std::move(offZero)));
    if (!faults.empty()) {
        if (tryReversed) NamedReversed(state, verdict.answer, tries, faults);
        return;
    }
    if (!verdict.optimal) {
        // Real pairs on zeros whose dummies cannot all be: the total tells.
        StepFault fault = Fault(StepFaultKind::NotOptimal);
        fault.given = verdict.total;
        fault.expected = verdict.best;
        faults.push_back(std::move(fault));
        return;
    }
    if (!verdict.totalRight) {
        StepFault fault = Fault(tries == 0 ? StepFaultKind::TotalRule : StepFaultKind::TotalWrong);
        fault.given = verdict.answer.statedTotal;
        if (tries == 0) {
            for (std::size_t row = 0; row < verdict.assignment.size(); ++row) {
                if (verdict.assignment[row]) fault.cells.push_back({row, *verdict.assignment[row]});
            }
        } else {
            fault.expected = verdict.total;
        }
        faults.push_back(std::move(fault));
        return;
    }
    accepted = verdict.assignment;
}

Decimal TotalOf(const PracticeState& state)
{
    Decimal total;
    for (std::size_t row = 0; row < state.assignment.size(); ++row) {
        if (state.assignment[row]) total += *state.problem.At(row, *state.assignment[row]);
    }
    return total;
}

void Mark(StepVerdict& verdict, const PracticeState& state)
{
    std::set<CellPosition> cells;
    std::set<std::size_t> rows;
    std::set<std::size_t> columns;
    const std::size_t side = state.Side();
    for (const StepFault& fault : verdict.faults) {
        for (const CellPosition& cell : fault.cells) {
            if (cell.row < side && cell.column < side) cells.insert(cell);
        }
        if (!fault.line || *fault.line >= side) continue;
        switch (fault.kind) {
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
    for (const StepFault& fault : verdict.faults) {
        for (std::size_t row : fault.rows) {
            if (row < side) rows.insert(row);
        }
        for (std::size_t column : fault.columns) {
            if (column < side) columns.insert(column);
        }
    }
    verdict.markedCells.assign(cells.begin(), cells.end());
    verdict.markedRows.assign(rows.begin(), rows.end());
    verdict.markedColumns.assign(columns.begin(), columns.end());
}

} // namespace

PracticeState StartPractice(const Problem& problem)
{
    auto run = std::make_shared<const TextbookRun>(SolveTextbook(problem));
    PracticeState state;
    state.problem = problem;
    state.balancing = run->balancing;
    state.matrix = run->balancing.matrix;
    state.feasible = run->outcome == TextbookOutcome::Solved;
    state.next = !state.feasible                         ? PracticeStepKind::Finished
                 : problem.mode == ObjectiveMode::Maximum ? PracticeStepKind::Conversion
                                                          : PracticeStepKind::RowStep;
    state.run = std::move(run);
    if (state.next == PracticeStepKind::RowStep) state.prices = StartPrices(state.Side());
    return state;
}

Decimal OptimalTotal(const PracticeState& state) { return state.run->total; }

StepVerdict CheckStep(const PracticeState& state, const StudentStep& step)
{
    StepVerdict verdict;
    if (step.kind != state.next || state.next == PracticeStepKind::Finished) {
        StepFault fault = Fault(StepFaultKind::WrongStep);
        fault.step = state.next;
        verdict.faults.push_back(std::move(fault));
        return verdict;
    }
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
        next.next = step.optimal ? PracticeStepKind::Assignment : PracticeStepKind::Cover;
        break;
    case PracticeStepKind::Cover:
        CheckCover(state, step, faults, next.rowLines, next.columnLines);
        next.next = PracticeStepKind::Theta;
        break;
    case PracticeStepKind::Theta:
        CheckTheta(state, step.value, step.tries, faults);
        next.theta = step.value;
        next.next = PracticeStepKind::Adjusted;
        break;
    case PracticeStepKind::Adjusted:
        CheckAdjusted(state, step.matrix, faults);
        next.matrix = step.matrix;
        next.boxed.clear();
        next.rowLines.clear();
        next.columnLines.clear();
        next.theta.reset();
        ++next.round;
        next.next = PracticeStepKind::Boxing;
        break;
    case PracticeStepKind::Assignment:
        CheckAssignment(state, step.answer, step.tries, faults, next.assignment);
        next.next = PracticeStepKind::Total;
        break;
    case PracticeStepKind::Total: {
        const Decimal total = TotalOf(state);
        // A maximum's total taken on the converted matrix, the method's
        // conversion, is a mistake of its own: the values added are not the
        // problem's.
        std::optional<Decimal> converted;
        if (state.problem.mode == ObjectiveMode::Maximum) {
            const TextbookMatrix conversion = ConvertMaximum(state.balancing).matrix;
            converted = Decimal();
            for (std::size_t row = 0; row < state.assignment.size(); ++row) {
                if (state.assignment[row]) *converted += *conversion.At(row, *state.assignment[row]);
            }
        }
        if (step.value != total && converted && step.value == *converted) {
            StepFault fault = Fault(StepFaultKind::TotalOfConverted);
            fault.given = step.value;
            for (std::size_t row = 0; row < state.assignment.size(); ++row) {
                if (state.assignment[row]) fault.cells.push_back({row, *state.assignment[row]});
            }
            faults.push_back(std::move(fault));
        } else if (step.value != total) {
            StepFault fault = Fault(step.tries == 0 ? StepFaultKind::TotalRule : StepFaultKind::TotalWrong);
            fault.given = step.value;
            if (step.tries == 0) {
                for (std::size_t row = 0; row < state.assignment.size(); ++row) {
                    if (state.assignment[row]) fault.cells.push_back({row, *state.assignment[row]});
                }
            } else {
                fault.expected = total;
            }
            faults.push_back(std::move(fault));
        }
        next.next = PracticeStepKind::Finished;
        break;
    }
    case PracticeStepKind::Finished: break;
    }
    verdict.right = faults.empty();
    if (verdict.right) next.prices = PricesAfterStep(state, next);
    if (verdict.right) verdict.next = std::move(next);
    Mark(verdict, state);
    return verdict;
}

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
        hint.count = hint.cells.size();
        hint.side = side;
        if (answer) hint.optimal = hint.count == side;
        break;
    case PracticeStepKind::Cover: {
        if (!answer) {
            hint.cells = zeros();
            break;
        }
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
            if (state.next == PracticeStepKind::Adjusted) hint.matrix = step.matrix;
            break;
        }
        // θ: the uncovered cells; the adjustment: the crossings as well.
        for (std::size_t row = 0; row < side; ++row) {
            for (std::size_t column = 0; column < side; ++column) {
                if (!matrix.At(row, column)) continue;
                const bool uncovered = !cover.Covers(row, column);
                const bool crossing = cover.CoveredTwice(row, column);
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
        for (std::size_t row = 0; row < state.assignment.size(); ++row) {
            if (state.assignment[row]) hint.cells.push_back({row, *state.assignment[row]});
        }
        if (answer) hint.value = TotalOf(state);
        break;
    case PracticeStepKind::Finished: break;
    }
    return hint;
}
