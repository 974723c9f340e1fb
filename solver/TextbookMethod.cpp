#include "TextbookMethod.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>

// Why the values stay exact and far inside 64 bits.
//
// Inputs are at most MaxInputMagnitude (10^9) in magnitude, 10^13 units of
// Decimal, and dummy cells are 0, so the values of the balanced matrix, and
// of the converted one (largest − value, and 0), lie within a spread S of at
// most 2 · 10^13 units. The row and column steps leave every cell between 0
// and S. An adjustment is the same as adding θ to a dual value of each ticked
// row and taking θ from one of each ticked column: the cells change by
// exactly that, and since a largest boxed set leaves more ticked rows than
// ticked columns (below), the sum of the dual values grows by at least θ.
// That sum starts at the sum of the row and column minima, at least n times
// the smallest value, and, as every cell stays at 0 or more, never exceeds
// the cost of an optimal assignment, at most n times the largest value. So all
// the θs of a run add up to at most n · S, and no cell ever exceeds
// (n + 1) · S ≤ 13 · 2 · 10^13 units, below 2^49. Totals add at most 12 input
// values. Nothing comes near 2^63.
//
// Why θ always exists and is positive.
//
// The steps run only on feasible problems (FindHallViolator first). Every zero
// is covered: a zero in a ticked row lies in a column it got ticked, a zero in
// an unticked row lies under that row's line. So uncovered cells are not zero,
// and never negative, and θ > 0 where one exists. With a largest boxed set of
// size ν < n, the ticked rows T are the n − ν rows without a boxed zero and the
// rows of the boxed zeros in the ticked columns C, each ticked column holding
// one (otherwise an alternating path would end there and the set would not be
// largest): |T| = n − ν + |C| > |C|. If every non-blocked cell of T lay in C,
// the rows T would share fewer columns than they are, and no assignment would
// avoid the blocked cells. So some non-blocked cell of T lies in an unticked
// column, uncovered. The lines, the unticked rows and the ticked columns, are
// n − |T| + |C| = ν, as many as the boxed zeros.
//
// Why a run ends within MaxAdjustmentRounds(n) = n (n − 1) / 2 adjustments.
//
// 1. Every row and every column always holds a zero. The row and column steps
//    leave one in each. An adjustment keeps the boxed zeros: they lie in a
//    ticked row and a ticked column (the rule that ticks a row ticks it for
//    its boxed zero in a ticked column), which neither gains nor loses, or in
//    an unticked row and an unticked column, which is covered once. Every
//    row and column with a boxed zero keeps it. A row without one is ticked,
//    and its zeros lie in ticked columns, which it does not change. A column
//    without one is unticked (see above), and its zeros lie in unticked rows
//    (ticked rows' zeros tick their columns), covered once: they stay.
// 2. The ticked rows are those an alternating path of zeros reaches from a row
//    without a boxed zero, and the ticked columns their zeros' columns. For a
//    given zero pattern these sets are the same for every largest boxed set
//    (the rows reached are exactly those some largest set leaves without a
//    box), so it does not matter which one the boxing found. Nor, then, does
//    the cover, θ or any later matrix: the tie rule changes which zeros a
//    round boxes, never how many rounds a run takes.
// 3. Let ν be the largest number of independent zeros before an adjustment,
//    and C the ticked columns, 1 ≤ |C| ≤ ν (the rows without a boxed zero hold
//    zeros, by 1; every ticked column holds a boxed zero). The adjustment
//    keeps every zero between a ticked row and a ticked column and every
//    boxed zero, so ν does not fall, and it makes a new zero at the uncovered
//    cell that held θ: a ticked row, an unticked column. If ν stays, the same
//    boxed set is a largest one, every alternating path from before still
//    exists, and the new zero extends one to a column not ticked before: the
//    next round ticks more than |C| columns. With |C| rising from at least 1
//    and never above ν, at most ν adjustments happen while the largest set
//    has ν zeros.
// 4. ν starts at 1 or more (by 1) and a round with ν = n adjusts nothing, so
//    a run adjusts at most 1 + 2 + ... + (n − 1) = n (n − 1) / 2 times. The
//    driver enforces it: a run that would adjust more throws
//    RunawayTextbookRun, a logic error, instead of going on.

namespace {

using Boxing = std::vector<std::optional<std::size_t>>;

constexpr std::int64_t MaxInputUnits = MaxInputMagnitude * DecimalScale;

TextbookMatrix SquareMatrix(std::size_t side) { return TextbookMatrix{side, std::vector<ProblemCell>(side * side)}; }

// A largest matching of the non-blocked cells, by augmenting paths, rows in
// order: per row its column, per column its row.
struct AllowedMatching {
    std::vector<std::optional<std::size_t>> columnOfRow;
    std::vector<std::optional<std::size_t>> rowOfColumn;
};

bool Augment(const TextbookMatrix& matrix, std::size_t row, std::vector<bool>& visited, AllowedMatching& matching)
{
    for (std::size_t column = 0; column < matrix.side; ++column) {
        if (!matrix.At(row, column) || visited[column]) continue;
        visited[column] = true;
        const std::optional<std::size_t> holder = matching.rowOfColumn[column];
        if (!holder || Augment(matrix, *holder, visited, matching)) {
            matching.columnOfRow[row] = column;
            matching.rowOfColumn[column] = row;
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<ProblemShapeFault> FindProblemFault(const Problem& problem)
{
    if (problem.rows == 0) return ProblemShapeFault::NoRows;
    if (problem.rows > MaxProblemSide) return ProblemShapeFault::TooManyRows;
    if (problem.columns == 0) return ProblemShapeFault::NoColumns;
    if (problem.columns > MaxProblemSide) return ProblemShapeFault::TooManyColumns;
    if (problem.cells.size() != problem.rows * problem.columns) return ProblemShapeFault::CellCount;
    for (const ProblemCell& cell : problem.cells) {
        if (cell && (cell->Units() > MaxInputUnits || cell->Units() < -MaxInputUnits)) return ProblemShapeFault::ValueTooLarge;
    }
    return std::nullopt;
}

BalancingStep BalanceProblem(const Problem& problem)
{
    BalancingStep step;
    step.realRows = problem.rows;
    step.realColumns = problem.columns;
    step.matrix = SquareMatrix(std::max(problem.rows, problem.columns));
    for (std::size_t row = 0; row < step.matrix.side; ++row) {
        for (std::size_t column = 0; column < step.matrix.side; ++column) {
            step.matrix.At(row, column) = step.IsDummyRow(row) || step.IsDummyColumn(column)
                                              ? ProblemCell(Decimal())
                                              : problem.At(row, column);
        }
    }
    return step;
}

namespace {

std::size_t LargestAllowedMatching(const TextbookMatrix& matrix)
{
    AllowedMatching matching{Boxing(matrix.side), Boxing(matrix.side)};
    std::size_t size = 0;
    for (std::size_t row = 0; row < matrix.side; ++row) {
        std::vector<bool> visited(matrix.side, false);
        if (Augment(matrix, row, visited, matching)) ++size;
    }
    return size;
}

// Real pairs a complete assignment would need, less those the allowed cells
// can give at once: 0 exactly when the problem is solvable. Dummy lines take
// any line of the other side, so only the smaller side's real lines count.
std::size_t Shortfall(const Problem& problem)
{
    const BalancingStep balanced = BalanceProblem(problem);
    return balanced.Side() - LargestAllowedMatching(balanced.matrix);
}

Problem WithoutLine(const Problem& problem, HallSide side, std::size_t line)
{
    Problem rest{side == HallSide::Rows ? problem.rows - 1 : problem.rows,
                 side == HallSide::Columns ? problem.columns - 1 : problem.columns, {}, problem.mode};
    for (std::size_t row = 0; row < problem.rows; ++row) {
        if (side == HallSide::Rows && row == line) continue;
        for (std::size_t column = 0; column < problem.columns; ++column) {
            if (side == HallSide::Columns && column == line) continue;
            rest.cells.push_back(problem.At(row, column));
        }
    }
    return rest;
}

// The fewest members of one side whose allowed cells meet fewer lines of the
// other side than they are; sets of one size in lexicographic order. At most
// 2^12 sets of at most 12 members each: counting beats cleverness here.
std::optional<HallViolator> SmallestViolator(const Problem& problem, HallSide side)
{
    const bool onRows = side == HallSide::Rows;
    const std::size_t members = onRows ? problem.rows : problem.columns;
    const std::size_t others = onRows ? problem.columns : problem.rows;
    const auto allowed = [&](std::size_t member, std::size_t other) {
        return onRows ? problem.At(member, other).has_value() : problem.At(other, member).has_value();
    };
    std::optional<std::vector<std::size_t>> best;
    std::vector<std::size_t> bestPartners;
    for (std::uint32_t set = 1; set < (std::uint32_t{1} << members); ++set) {
        std::vector<std::size_t> chosen;
        for (std::size_t member = 0; member < members; ++member) {
            if (set & (std::uint32_t{1} << member)) chosen.push_back(member);
        }
        if (best && (chosen.size() > best->size() || (chosen.size() == best->size() && chosen > *best))) continue;
        std::vector<std::size_t> partners;
        for (std::size_t other = 0; other < others; ++other) {
            if (std::any_of(chosen.begin(), chosen.end(), [&](std::size_t member) { return allowed(member, other); })) {
                partners.push_back(other);
            }
        }
        if (partners.size() >= chosen.size()) continue;
        best = std::move(chosen);
        bestPartners = std::move(partners);
    }
    if (!best) return std::nullopt;
    HallViolator violator;
    violator.side = side;
    (onRows ? violator.rows : violator.columns) = std::move(*best);
    (onRows ? violator.columns : violator.rows) = std::move(bestPartners);
    return violator;
}

} // namespace

std::optional<HallViolator> FindHallViolator(const Problem& problem)
{
    const std::size_t shortfall = Shortfall(problem);
    if (shortfall == 0) return std::nullopt;

    // Only the smaller side must be served in full (the larger one has dummy
    // lines to spare), and by Hall's theorem it then holds a violating set.
    // A square problem holds one on either side; the smaller set tells more,
    // the rows' one on a tie.
    std::optional<HallViolator> violator;
    if (problem.rows <= problem.columns) violator = SmallestViolator(problem, HallSide::Rows);
    if (problem.columns <= problem.rows) {
        std::optional<HallViolator> onColumns = SmallestViolator(problem, HallSide::Columns);
        if (onColumns && (!violator || onColumns->columns.size() < violator->rows.size())) violator = std::move(onColumns);
    }
    if (!violator) throw std::logic_error("an unsolvable problem without a set of lines that breaks Hall's condition");
    violator->shortfall = shortfall;

    // Each change alters the shortfall by at most one, so with a shortfall
    // above one no single change is a fix; still, every claimed fix is tried.
    for (std::size_t row = 0; row < problem.rows; ++row) {
        for (std::size_t column = 0; column < problem.columns; ++column) {
            if (problem.At(row, column)) continue;
            Problem opened = problem;
            opened.At(row, column) = Decimal();
            if (Shortfall(opened) == 0) violator->openings.push_back({row, column});
        }
    }
    const std::size_t sideLines = violator->side == HallSide::Rows ? problem.rows : problem.columns;
    if (sideLines > 1) {
        for (const std::size_t member : violator->Members()) {
            if (Shortfall(WithoutLine(problem, violator->side, member)) == 0) violator->removals.push_back(member);
        }
    }
    return violator;
}

// Conversion after balancing, with the dummy cells left at 0. Every complete
// assignment takes the same number of dummy cells (those of the dummy rows or
// columns, one each), so whatever they cost is the same constant in every
// total and the optimum is the same for any value; 0 is the textbooks' value,
// and it keeps the largest value one of the problem's own, so the converted
// real cells are never negative. A real cell's converted cost is largest −
// value, so each total of the converted matrix is k · largest − the original
// total, k the number of real pairs, the same in every assignment: the
// smallest converted total is the largest original one.
ConversionStep ConvertMaximum(const BalancingStep& balanced)
{
    std::optional<Decimal> largest;
    for (std::size_t row = 0; row < balanced.realRows; ++row) {
        for (std::size_t column = 0; column < balanced.realColumns; ++column) {
            const ProblemCell& cell = balanced.matrix.At(row, column);
            if (cell && (!largest || *cell > *largest)) largest = *cell;
        }
    }
    // A feasible problem pairs its smaller side with real cells only.
    if (!largest) throw std::logic_error("a maximum problem without a non-blocked value reached its conversion");
    ConversionStep step{*largest, balanced.matrix};
    for (std::size_t row = 0; row < balanced.realRows; ++row) {
        for (std::size_t column = 0; column < balanced.realColumns; ++column) {
            ProblemCell& cell = step.matrix.At(row, column);
            if (cell) cell = *largest - *cell;
        }
    }
    return step;
}

namespace {

// The row step on the matrix, or with `transposed` the column step.
ReductionStep Reduce(const TextbookMatrix& matrix, bool transposed)
{
    ReductionStep step{{}, matrix};
    const auto cell = [&](std::size_t line, std::size_t i) -> ProblemCell& {
        return transposed ? step.matrix.At(i, line) : step.matrix.At(line, i);
    };
    for (std::size_t line = 0; line < matrix.side; ++line) {
        std::optional<Decimal> smallest;
        for (std::size_t i = 0; i < matrix.side; ++i) {
            if (cell(line, i) && (!smallest || *cell(line, i) < *smallest)) smallest = *cell(line, i);
        }
        if (!smallest) throw std::logic_error("a line of blocked cells reached the reduction");
        step.minima.push_back(*smallest);
        for (std::size_t i = 0; i < matrix.side; ++i) {
            if (cell(line, i)) *cell(line, i) -= *smallest;
        }
    }
    return step;
}

// The boxing by the textbook rule: the state of every zero, and the decisions.
class ZeroBoxing {
public:
    explicit ZeroBoxing(const TextbookMatrix& matrix)
        : boxed(matrix.side), side_(matrix.side), marks_(side_ * side_, Mark::None)
    {
        for (std::size_t row = 0; row < side_; ++row) {
            for (std::size_t column = 0; column < side_; ++column) {
                if (matrix.IsZero(row, column)) marks_[row * side_ + column] = Mark::Free;
            }
        }
    }

    // Single free zeros in rows, then in columns, again and again; when none
    // is left but free zeros are, one chosen by the tie rule; until no zero is
    // free.
    void Run()
    {
        for (;;) {
            bool decided = false;
            for (std::size_t row = 0; row < side_; ++row) {
                if (const std::optional<CellPosition> single = Single(row, false)) {
                    Box(*single, BoxReason::SingleInRow);
                    decided = true;
                }
            }
            for (std::size_t column = 0; column < side_; ++column) {
                if (const std::optional<CellPosition> single = Single(column, true)) {
                    Box(*single, BoxReason::SingleInColumn);
                    decided = true;
                }
            }
            if (decided) continue;
            // The tie rule: the first row with the fewest free zeros, its
            // leftmost free zero.
            std::optional<std::size_t> chosenRow;
            std::size_t fewest = 0;
            for (std::size_t row = 0; row < side_; ++row) {
                const std::size_t count = FreeCount(row, false);
                if (count > 0 && (!chosenRow || count < fewest)) {
                    chosenRow = row;
                    fewest = count;
                }
            }
            if (!chosenRow) return;
            for (std::size_t column = 0; column < side_; ++column) {
                if (MarkAt(*chosenRow, column) == Mark::Free) {
                    Box({*chosenRow, column}, BoxReason::ChosenByTie);
                    break;
                }
            }
        }
    }

    std::vector<BoxDecision> decisions;
    Boxing boxed;

private:
    enum class Mark { None, Free, Boxed, Crossed };

    Mark& MarkAt(std::size_t row, std::size_t column) { return marks_[row * side_ + column]; }
    Mark& MarkOn(std::size_t line, std::size_t i, bool column) { return column ? MarkAt(i, line) : MarkAt(line, i); }

    std::size_t FreeCount(std::size_t line, bool column)
    {
        std::size_t count = 0;
        for (std::size_t i = 0; i < side_; ++i) count += MarkOn(line, i, column) == Mark::Free ? 1 : 0;
        return count;
    }

    std::optional<CellPosition> Single(std::size_t line, bool column)
    {
        if (FreeCount(line, column) != 1) return std::nullopt;
        for (std::size_t i = 0; i < side_; ++i) {
            if (MarkOn(line, i, column) == Mark::Free) return column ? CellPosition{i, line} : CellPosition{line, i};
        }
        return std::nullopt;
    }

    void Box(CellPosition cell, BoxReason reason)
    {
        BoxDecision decision{cell, reason, {}};
        MarkAt(cell.row, cell.column) = Mark::Boxed;
        boxed[cell.row] = cell.column;
        const bool crossRow = reason != BoxReason::SingleInRow;
        const bool crossColumn = reason != BoxReason::SingleInColumn;
        for (std::size_t row = 0; row < side_; ++row) {
            for (std::size_t column = 0; column < side_; ++column) {
                const bool inLine = (crossRow && row == cell.row) || (crossColumn && column == cell.column);
                if (inLine && MarkAt(row, column) == Mark::Free) {
                    MarkAt(row, column) = Mark::Crossed;
                    decision.crossed.push_back({row, column});
                }
            }
        }
        decisions.push_back(std::move(decision));
    }

    std::size_t side_;
    std::vector<Mark> marks_;
};

} // namespace

ReductionStep ReduceRows(const TextbookMatrix& matrix) { return Reduce(matrix, false); }

ReductionStep ReduceColumns(const TextbookMatrix& matrix) { return Reduce(matrix, true); }

std::optional<PathImprovement> FindAlternatingPath(const TextbookMatrix& matrix, const Boxing& boxed)
{
    // Breadth first from every row without a boxed zero at once, rows and
    // columns in order, so the path found is a shortest one and always the
    // same: row to column over an unboxed zero, column to row over its boxed
    // zero, until a column without one.
    const std::size_t side = matrix.side;
    Boxing rowOfColumn(side);
    for (std::size_t row = 0; row < side; ++row) {
        if (boxed[row]) rowOfColumn[*boxed[row]] = row;
    }
    std::vector<std::optional<std::size_t>> reachedFrom(side); // per column, the row whose zero reached it
    std::vector<bool> rowSeen(side, false);
    std::deque<std::size_t> queue;
    for (std::size_t row = 0; row < side; ++row) {
        if (!boxed[row]) {
            rowSeen[row] = true;
            queue.push_back(row);
        }
    }
    while (!queue.empty()) {
        const std::size_t row = queue.front();
        queue.pop_front();
        for (std::size_t column = 0; column < side; ++column) {
            if (!matrix.IsZero(row, column) || reachedFrom[column] || boxed[row] == column) continue;
            reachedFrom[column] = row;
            if (!rowOfColumn[column]) {
                // Back from the end: the zero that reached each column, and
                // before it the boxed zero of that zero's row.
                PathImprovement improvement;
                std::size_t at = column;
                for (;;) {
                    const std::size_t from = *reachedFrom[at];
                    improvement.path.push_back({from, at});
                    if (!boxed[from]) break;
                    at = *boxed[from];
                    improvement.path.push_back({from, at});
                }
                std::reverse(improvement.path.begin(), improvement.path.end());
                return improvement;
            }
            const std::size_t next = *rowOfColumn[column];
            if (!rowSeen[next]) {
                rowSeen[next] = true;
                queue.push_back(next);
            }
        }
    }
    return std::nullopt;
}

AssignmentStep BoxZeros(const TextbookMatrix& matrix)
{
    ZeroBoxing boxing(matrix);
    boxing.Run();
    AssignmentStep step;
    step.decisions = std::move(boxing.decisions);
    step.boxedAfterDecisions = std::move(boxing.boxed);
    step.boxed = step.boxedAfterDecisions;
    // Each improvement boxes one zero more, so at most `side` of them.
    while (std::optional<PathImprovement> improvement = FindAlternatingPath(matrix, step.boxed)) {
        for (std::size_t i = 0; i < improvement->path.size(); i += 2) {
            step.boxed[improvement->path[i].row] = improvement->path[i].column;
        }
        step.improvements.push_back(std::move(*improvement));
    }
    return step;
}

CoverStep MarkCover(const TextbookMatrix& matrix, const Boxing& boxed)
{
    const std::size_t side = matrix.side;
    CoverStep cover;
    std::vector<bool> rowTicked(side, false);
    std::vector<bool> columnTicked(side, false);
    std::vector<std::size_t> newRows;
    for (std::size_t row = 0; row < side; ++row) {
        if (!boxed[row]) {
            rowTicked[row] = true;
            newRows.push_back(row);
            cover.ticks.push_back({TickKind::Row, row, TickReason::NoBoxedZero, std::nullopt});
        }
    }
    // Columns from the rows ticked last, then rows from the columns ticked
    // last, until a pass ticks nothing new.
    while (!newRows.empty()) {
        std::vector<std::size_t> newColumns;
        for (const std::size_t row : newRows) {
            for (std::size_t column = 0; column < side; ++column) {
                if (matrix.IsZero(row, column) && !columnTicked[column]) {
                    columnTicked[column] = true;
                    newColumns.push_back(column);
                    cover.ticks.push_back({TickKind::Column, column, TickReason::ZeroInTickedRow, row});
                }
            }
        }
        newRows.clear();
        for (const std::size_t column : newColumns) {
            for (std::size_t row = 0; row < side; ++row) {
                if (boxed[row] == column && !rowTicked[row]) {
                    rowTicked[row] = true;
                    newRows.push_back(row);
                    cover.ticks.push_back({TickKind::Row, row, TickReason::BoxedZeroInTickedColumn, column});
                }
            }
        }
    }
    cover.rowLines.resize(side);
    cover.columnLines = columnTicked;
    for (std::size_t row = 0; row < side; ++row) cover.rowLines[row] = !rowTicked[row];
    return cover;
}

AdjustmentStep AdjustByTheta(const TextbookMatrix& matrix, const CoverStep& cover)
{
    std::optional<CellPosition> smallest;
    for (std::size_t row = 0; row < matrix.side; ++row) {
        for (std::size_t column = 0; column < matrix.side; ++column) {
            const ProblemCell& cell = matrix.At(row, column);
            if (!cell || cover.Covers(row, column)) continue;
            if (!smallest || *cell < *matrix.At(smallest->row, smallest->column)) smallest = CellPosition{row, column};
        }
    }
    if (!smallest) throw std::logic_error("a cover of a feasible run left no non-blocked cell uncovered");
    AdjustmentStep step{*matrix.At(smallest->row, smallest->column), *smallest, matrix};
    for (std::size_t row = 0; row < matrix.side; ++row) {
        for (std::size_t column = 0; column < matrix.side; ++column) {
            ProblemCell& cell = step.matrix.At(row, column);
            if (!cell) continue;
            if (!cover.Covers(row, column)) *cell -= step.theta;
            else if (cover.CoveredTwice(row, column)) *cell += step.theta;
        }
    }
    return step;
}

TextbookRun SolveTextbook(const Problem& problem)
{
    if (const std::optional<ProblemShapeFault> fault = FindProblemFault(problem)) throw InvalidProblem(*fault);
    TextbookRun run;
    run.problem = problem;
    run.balancing = BalanceProblem(problem);
    // Feasibility first, so that every later step works on a problem that has
    // an assignment: no line is wholly blocked, and θ always exists.
    run.violator = FindHallViolator(problem);
    if (run.violator) {
        run.outcome = TextbookOutcome::Infeasible;
        return run;
    }
    if (problem.mode == ObjectiveMode::Maximum) run.conversion = ConvertMaximum(run.balancing);
    run.rowReduction = ReduceRows(run.conversion ? run.conversion->matrix : run.balancing.matrix);
    run.columnReduction = ReduceColumns(run.rowReduction.matrix);

    const std::size_t side = run.balancing.Side();
    TextbookMatrix work = run.columnReduction.matrix;
    for (;;) {
        TextbookRound round{work, BoxZeros(work), std::nullopt, std::nullopt};
        if (round.Optimal()) {
            run.rounds.push_back(std::move(round));
            break;
        }
        if (run.rounds.size() == MaxAdjustmentRounds(side)) throw RunawayTextbookRun();
        round.cover = MarkCover(work, round.assignment.boxed);
        round.adjustment = AdjustByTheta(work, *round.cover);
        work = round.adjustment->matrix;
        run.rounds.push_back(std::move(round));
    }

    const Boxing& boxed = run.rounds.back().assignment.boxed;
    run.columnOfRow.assign(problem.rows, std::nullopt);
    run.rowOfColumn.assign(problem.columns, std::nullopt);
    for (std::size_t row = 0; row < problem.rows; ++row) {
        const std::size_t column = *boxed[row];
        if (run.balancing.IsDummyColumn(column)) continue;
        run.columnOfRow[row] = column;
        run.rowOfColumn[column] = row;
        run.total += *problem.At(row, column);
    }
    return run;
}
