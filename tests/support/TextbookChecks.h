/*
 * Replays a recorded textbook run stage by stage and returns the first rule it breaks, worded as
 * the rule that should hold. TextbookRunFault is the entry: it checks the balanced matrix, then
 * either the proof of infeasibility or the chain of conversion, reductions and rounds, each stage
 * against the matrix the one before it left. The helpers in textbook_checks each judge one stage
 * and lean on earlier checks: shapes are compared before cells are read, and a round's boxing is
 * checked before the cover that uses it. Nothing is kept between calls.
 */
#pragma once

#include "AssignmentOracle.h"
#include "TextbookMethod.h"
#include "TextbookRecord.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What every textbook run's record must show, checked on the record alone:
// the first property that does not hold, in words, or the empty text. Whether
// the total is the optimum, and whether an infeasible problem really has no
// assignment, the callers check against AssignmentOracle.h.
//
// - Balancing: the problem's cells in place, dummy cells 0, square.
// - Infeasible: the violating rows' non-blocked cells lie in exactly the
//   recorded columns, fewer than the rows; nothing else is recorded.
// - The conversion, the row and the column step take what they say from the
//   cells, and leave a zero in every line and nothing negative.
// - Every round works on the matrix the last one left, with the blocked cells
//   of the problem; its boxing follows the textbook rule decision by
//   decision; its improvements are alternating paths; its boxed set is
//   independent and as large as any (counted independently); a round that is
//   not optimal ticks by the rules until nothing more can be ticked, draws as
//   many lines as boxed zeros over every zero, and adjusts by the smallest
//   uncovered value; no more rounds than MaxAdjustmentRounds allows.
// - The assignment is the last round's boxed zeros on real cells, one column
//   per row and one row per column, and its total is the sum of the
//   problem's own values.

namespace textbook_checks {

using Boxing = std::vector<std::optional<std::size_t>>;

// Compares the shape and which cells are blocked, not the values. Callers run it first so that a
// cell present in one matrix can be read in the other without asking again.
inline bool SameBlockedCells(const TextbookMatrix& a, const TextbookMatrix& b)
{
    if (a.side != b.side || a.cells.size() != b.cells.size()) return false;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        if (a.cells[i].has_value() != b.cells[i].has_value()) return false;
    }
    return true;
}

// Blocked cells have no value and are passed over.
inline bool NoneNegative(const TextbookMatrix& matrix)
{
    return std::none_of(matrix.cells.begin(), matrix.cells.end(),
                        [](const ProblemCell& cell) { return cell && *cell < Decimal(); });
}

// The reduction took its minima from `before` into `after`, line by line.
inline std::string ReductionFault(const TextbookMatrix& before, const ReductionStep& step, bool columns)
{
    // The shapes have to agree before the loop, which reads the step's cell wherever the earlier
    // matrix has one and takes one minimum per line.
    if (!SameBlockedCells(before, step.matrix) || step.minima.size() != before.side) return "a step keeps the shape";
    for (std::size_t line = 0; line < before.side; ++line) {
        bool zero = false;
        for (std::size_t i = 0; i < before.side; ++i) {
            // `line` is the reduced row or column and `i` runs along it, so the same loop serves
            // both reductions.
            const std::size_t row = columns ? i : line;
            const std::size_t column = columns ? line : i;
            const ProblemCell& was = before.At(row, column);
            if (!was) continue;
            // A row 4 1 3 with minimum 1 has to become 3 0 2.
            if (*was - step.minima[line] != *step.matrix.At(row, column)) return "a step takes its minimum from each cell";
            zero = zero || step.matrix.IsZero(row, column);
        }
        if (!zero) return "a step leaves a zero in every line";
    }
    // Together with the zero found in each line, this proves that the amount taken was the line's
    // minimum: a smaller one leaves no zero, a larger one leaves a negative cell.
    if (!NoneNegative(step.matrix)) return "a step leaves nothing negative";
    return {};
}

// The boxing, decision by decision, as the rule allows it.
inline std::string BoxingFault(const TextbookMatrix& matrix, const AssignmentStep& step)
{
    const std::size_t n = matrix.side;
    // None is a cell that is not zero, Free a zero still undecided. Each decision turns its own
    // zero to Boxed and others to Crossed, and no zero becomes Free again.
    enum class Mark { None, Free, Boxed, Crossed };
    std::vector<Mark> marks(n * n, Mark::None);
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            if (matrix.IsZero(row, column)) marks[row * n + column] = Mark::Free;
        }
    }
    // Counts from the current marks at each call, so a decision is judged by what was free just
    // before it.
    const auto freeIn = [&](std::size_t line, bool column) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) count += marks[column ? i * n + line : line * n + i] == Mark::Free ? 1 : 0;
        return count;
    };
    Boxing boxed(n);
    for (const BoxDecision& decision : step.decisions) {
        const CellPosition cell = decision.cell;
        // The range is tested first, because the marks are indexed with the same cell.
        if (cell.row >= n || cell.column >= n || marks[cell.row * n + cell.column] != Mark::Free) {
            return "every boxed zero was free";
        }
        switch (decision.reason) {
        case BoxReason::SingleInRow:
            if (freeIn(cell.row, false) != 1) return "a zero boxed as single in its row is";
            break;
        case BoxReason::SingleInColumn:
            if (freeIn(cell.column, true) != 1) return "a zero boxed as single in its column is";
            break;
        case BoxReason::ChosenByTie: {
            std::optional<std::size_t> first;
            for (std::size_t line = 0; line < n; ++line) {
                // A line with a single free zero has to be used before any tie is broken. The
                // strict comparison below keeps the earliest row among equals and skips rows with
                // none: free counts 0 3 2 2 choose row 2, counted from 0.
                if (freeIn(line, false) == 1 || freeIn(line, true) == 1) return "the tie rule only decides without singles";
                if (freeIn(line, false) > 0 && (!first || freeIn(line, false) < freeIn(*first, false))) first = line;
            }
            if (cell.row != first) return "the tie rule takes the first row with the fewest free zeros";
            for (std::size_t column = 0; column < cell.column; ++column) {
                if (marks[cell.row * n + column] == Mark::Free) return "the tie rule takes the leftmost free zero";
            }
            break;
        }
        }
        // Boxed before the crossing loop, so that the loop, which takes free zeros only, does not
        // cross the chosen zero itself.
        marks[cell.row * n + cell.column] = Mark::Boxed;
        boxed[cell.row] = cell.column;
        std::vector<CellPosition> crossed;
        for (std::size_t row = 0; row < n; ++row) {
            for (std::size_t column = 0; column < n; ++column) {
                // A zero that is single in its row has no other free zero there, so only its
                // column is crossed, and the other way round for a column. A tie crosses both
                // lines.
                const bool inRow = row == cell.row && decision.reason != BoxReason::SingleInRow;
                const bool inColumn = column == cell.column && decision.reason != BoxReason::SingleInColumn;
                if ((inRow || inColumn) && marks[row * n + column] == Mark::Free) {
                    marks[row * n + column] = Mark::Crossed;
                    crossed.push_back({row, column});
                }
            }
        }
        // The zeros were gathered row by row, so the recorded list has to be in that order as
        // well.
        if (crossed != decision.crossed) return "a boxed zero crosses the free zeros of its lines";
    }
    if (std::count(marks.begin(), marks.end(), Mark::Free) != 0) return "the boxing leaves no zero free";
    // Compared before the improvements are replayed, since those change the boxed set.
    if (boxed != step.boxedAfterDecisions) return "the boxed set is the decisions' zeros";

    for (const PathImprovement& improvement : step.improvements) {
        const std::vector<CellPosition>& path = improvement.path;
        // An odd path has one more unboxed zero than boxed ones, so swapping the two kinds gains
        // exactly one boxed zero.
        if (path.empty() || path.size() % 2 == 0) return "an alternating path has an odd number of cells";
        if (boxed[path.front().row]) return "an alternating path starts in a row without a boxed zero";
        for (std::size_t i = 0; i < path.size(); ++i) {
            const CellPosition cell = path[i];
            if (cell.row >= n || cell.column >= n || !matrix.IsZero(cell.row, cell.column)) return "a path runs over zeros";
            const bool isBoxed = boxed[cell.row] == cell.column;
            // Cells at even places are unboxed and those at odd places boxed, judged by the set as
            // the earlier improvements left it.
            if (isBoxed != (i % 2 == 1)) return "a path alternates between unboxed and boxed zeros";
            if (i > 0 && (i % 2 == 1 ? cell.column != path[i - 1].column : cell.row != path[i - 1].row)) {
                return "a path goes down a column to a boxed zero, along its row to the next zero";
            }
        }
        // If the last column already held a boxed zero, the swap would put two boxed zeros in it.
        for (const Boxing::value_type& column : boxed) {
            if (column == path.back().column) return "an alternating path ends in a column without a boxed zero";
        }
        // Writing the even cells is the whole swap, since each boxed zero on the path shares its
        // row with the next even cell and is overwritten. The path (0,1), (2,1), (2,3) moves row 2
        // from column 1 to column 3 and gives column 1 to row 0.
        for (std::size_t i = 0; i < path.size(); i += 2) boxed[path[i].row] = path[i].column;
    }
    if (boxed != step.boxed) return "the improvements give the final boxed set";

    std::vector<bool> zeros(n * n, false);
    std::set<std::size_t> columns;
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) zeros[row * n + column] = matrix.IsZero(row, column);
        // Rows cannot clash, as each holds at most one column, so only a repeated column has to be
        // looked for.
        if (boxed[row] && !columns.insert(*boxed[row]).second) return "boxed zeros are independent";
    }
    // The count comes from a separate search on the bare pattern of zeros, so a boxing that
    // stopped too early is caught even when all its decisions followed the rule.
    if (step.BoxedCount() != LargestIndependentSet(zeros, n)) return "the boxed set is a largest set of independent zeros";
    return {};
}

// Replays the ticks in their recorded order and derives the lines from them. `boxed` has to be the
// round's final set, already checked by BoxingFault.
inline std::string CoverFault(const TextbookMatrix& matrix, const Boxing& boxed, const CoverStep& cover)
{
    const std::size_t n = matrix.side;
    if (cover.rowLines.size() != n || cover.columnLines.size() != n) return "a cover has a mark per line";
    std::vector<bool> rowTicked(n, false);
    std::vector<bool> columnTicked(n, false);
    for (const Tick& tick : cover.ticks) {
        if (tick.index >= n) return "ticks name lines of the matrix";
        const bool row = tick.kind == TickKind::Row;
        if ((row ? rowTicked : columnTicked)[tick.index]) return "no line is ticked twice";
        // A tick whose reason does not suit its kind, such as a column ticked for having no boxed
        // zero, leaves this false.
        bool holds = false;
        switch (tick.reason) {
        case TickReason::NoBoxedZero: holds = row && !boxed[tick.index] && !tick.cause; break;
        case TickReason::ZeroInTickedRow:
            // The cause is a row ticked earlier, and the zero lies where that row meets this
            // column.
            holds = !row && tick.cause && *tick.cause < n && rowTicked[*tick.cause] && matrix.IsZero(*tick.cause, tick.index);
            break;
        case TickReason::BoxedZeroInTickedColumn:
            // The cause is a column ticked earlier, and this row's boxed zero has to lie in it.
            holds = row && tick.cause && *tick.cause < n && columnTicked[*tick.cause] && boxed[tick.index] == *tick.cause;
            break;
        }
        // The mark is set only after the reason held, so a tick can rest on earlier ticks but not
        // on itself or later ones.
        if (!holds) return "every tick has its reason when it is made";
        (row ? rowTicked : columnTicked)[tick.index] = true;
    }
    // The loop above shows that no tick is unfounded, this one that none is missing; together they
    // fix the ticked set whatever order was taken.
    for (std::size_t row = 0; row < n; ++row) {
        if (!boxed[row] && !rowTicked[row]) return "every row without a boxed zero is ticked";
        for (std::size_t column = 0; column < n; ++column) {
            if (rowTicked[row] && matrix.IsZero(row, column) && !columnTicked[column]) {
                return "ticking goes on to every column with a zero in a ticked row";
            }
            if (columnTicked[column] && boxed[row] == column && !rowTicked[row]) {
                return "ticking goes on to every row with a boxed zero in a ticked column";
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Rows are reversed and columns are not: ticked rows 0 and 1 and ticked column 1 on a side
        // of 3 give lines through row 2 and column 1.
        if (cover.rowLines[i] == rowTicked[i] || cover.columnLines[i] != columnTicked[i]) {
            return "lines go through the unticked rows and the ticked columns";
        }
    }
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            if (matrix.IsZero(row, column) && !cover.Covers(row, column)) return "the lines cover every zero";
        }
    }
    const auto boxedCount = static_cast<std::size_t>(
        std::count_if(boxed.begin(), boxed.end(), [](const auto& column) { return column.has_value(); }));
    // Independent zeros need a line each, so no cover can have fewer lines than there are boxed
    // zeros. Equality therefore shows that the cover is a smallest one.
    if (cover.LineCount() != boxedCount) return "as many lines as the largest set of independent zeros";
    return {};
}

// Works θ out again from the matrix and the cover, then compares every cell. The recorded matrix
// is read only after its blocked cells were found to match.
inline std::string AdjustmentFault(const TextbookMatrix& matrix, const CoverStep& cover, const AdjustmentStep& adjustment)
{
    const std::size_t n = matrix.side;
    std::optional<Decimal> smallest;
    std::optional<CellPosition> first; // where, row by row, it is first met
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            const ProblemCell& cell = matrix.At(row, column);
            // The strict comparison keeps the first cell, row by row, among equal values, which is
            // the position the record has to name.
            if (cell && !cover.Covers(row, column) && (!smallest || *cell < *smallest)) {
                smallest = *cell;
                first = CellPosition{row, column};
            }
        }
    }
    if (!smallest || adjustment.theta != *smallest) return "θ is the smallest uncovered value";
    // A θ of zero would leave the matrix as it was, and the next round would repeat this one.
    if (!(adjustment.theta > Decimal())) return "θ is positive";
    if (adjustment.thetaAt != *first) return "θ's cell is the first uncovered one, row by row, that holds θ";
    if (!SameBlockedCells(matrix, adjustment.matrix)) return "blocked cells stay blocked";
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            const ProblemCell& was = matrix.At(row, column);
            if (!was) continue;
            // With 2 0 2 / 1 0 5 / 0 0 0 and lines through row 2 and column 1, θ is 1 and the
            // result is 1 0 1 / 0 0 4 / 0 1 0. Cells under one line keep their value, and the
            // crossing gains 1.
            Decimal expected = *was;
            if (!cover.Covers(row, column)) expected -= adjustment.theta;
            if (cover.CoveredTwice(row, column)) expected += adjustment.theta;
            if (*adjustment.matrix.At(row, column) != expected) {
                return "θ is taken from uncovered cells and added where lines cross, nothing else changes";
            }
        }
    }
    return {};
}

} // namespace textbook_checks

// Returns at the first broken rule, so each check may count on those above it. An empty text means
// that all of them held.
inline std::string TextbookRunFault(const TextbookRun& run)
{
    using namespace textbook_checks;
    const Problem& problem = run.problem;
    const BalancingStep& balancing = run.balancing;
    const std::size_t n = std::max(problem.rows, problem.columns);
    // The number of cells is checked before the loop below reads the matrix by row and column.
    if (balancing.Side() != n || balancing.matrix.cells.size() != n * n || balancing.realRows != problem.rows ||
        balancing.realColumns != problem.columns) {
        return "balancing makes the problem square";
    }
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            const bool real = row < problem.rows && column < problem.columns;
            if (balancing.matrix.At(row, column) != (real ? problem.At(row, column) : ProblemCell(Decimal()))) {
                return "balancing keeps the problem's cells and adds dummy cells of 0";
            }
        }
    }

    if (run.outcome == TextbookOutcome::Infeasible) {
        if (!run.violator || run.conversion || !run.rounds.empty()) {
            return "an infeasible run records its violator and nothing more";
        }
        const HallViolator& violator = *run.violator;
        const bool onRows = violator.side == HallSide::Rows;
        // The narrower side has to be served in full, or either side when the problem is square.
        // Lines of the wider side may stay unpaired, so a shortage among them would prove nothing.
        if (onRows ? problem.rows > problem.columns : problem.columns > problem.rows) {
            return "the violator lies on a side that must be served in full";
        }
        const std::vector<std::size_t>& members = violator.Members();
        const std::size_t memberCount = onRows ? problem.rows : problem.columns;
        const std::size_t otherCount = onRows ? problem.columns : problem.rows;
        // Sorted without equal neighbours means strictly ascending, so the last member is the
        // largest and its range check covers them all. The list is known not to be empty by the
        // time its last member is read.
        if (!std::is_sorted(members.begin(), members.end()) ||
            std::adjacent_find(members.begin(), members.end()) != members.end() || members.empty() ||
            members.back() >= memberCount) {
            return "the violator's members are real lines of its side, ascending";
        }
        std::vector<std::size_t> partners;
        for (std::size_t other = 0; other < otherCount; ++other) {
            for (const std::size_t member : members) {
                if (onRows ? problem.At(member, other) : problem.At(other, member)) {
                    partners.push_back(other);
                    // One member is enough. Stopping here lists each partner once and in ascending
                    // order, the order the record is compared in.
                    break;
                }
            }
        }
        if (partners != violator.Partners()) return "the violator's partners are those of its members' non-blocked cells";
        // This is the proof that no assignment exists. In 1 x / 2 x, two rows share the single
        // column 0, so one of them stays without a partner.
        if (partners.size() >= members.size()) return "the violator's members have fewer partners than members";
        if (violator.shortfall == 0) return "an infeasible run falls short of at least one pair";
        // Allowing one more cell adds at most one pair, so a shortfall of two or more cannot be
        // closed by a single cell.
        if (violator.openings.empty() != (violator.shortfall > 1)) {
            return "a single cell can be a fix exactly when the run falls one pair short";
        }
        for (const CellPosition& cell : violator.openings) {
            if (cell.row >= problem.rows || cell.column >= problem.columns || problem.At(cell.row, cell.column)) {
                return "an opening is a forbidden cell of the problem";
            }
        }
        if (!std::is_sorted(violator.openings.begin(), violator.openings.end())) return "the openings are row-major";
        for (const std::size_t removal : violator.removals) {
            // The binary search relies on the ascending order checked above.
            if (!std::binary_search(members.begin(), members.end(), removal)) return "a removal is a member of the violator";
        }
        return {};
    }

    if (run.violator) return "a solved run has no violator";
    if (run.conversion.has_value() != (problem.mode == ObjectiveMode::Maximum)) return "exactly the maximum runs convert";
    // Points at the matrix the row reduction has to start from: the balanced one, or the converted
    // one for a maximum.
    const TextbookMatrix* input = &balancing.matrix;
    if (run.conversion) {
        const ConversionStep& conversion = *run.conversion;
        bool found = false;
        if (!SameBlockedCells(balancing.matrix, conversion.matrix)) return "conversion keeps blocked cells blocked";
        for (std::size_t row = 0; row < n; ++row) {
            for (std::size_t column = 0; column < n; ++column) {
                const ProblemCell& was = balancing.matrix.At(row, column);
                if (!was) continue;
                const bool real = !balancing.IsDummyRow(row) && !balancing.IsDummyColumn(column);
                // Only real cells count. With all values negative, a dummy 0 would otherwise be
                // taken for the largest.
                if (real && *was > conversion.largest) return "the largest value is the largest";
                found = found || (real && *was == conversion.largest);
                const Decimal expected = real ? conversion.largest - *was : Decimal();
                if (conversion.matrix.At(row, column) != expected) {
                    return "conversion subtracts from the largest, dummies stay 0";
                }
            }
        }
        // The test in the loop alone would accept a number above every value; this one requires
        // that some real cell holds it.
        if (!found) return "the largest value is one of the problem's";
        input = &conversion.matrix;
    }
    if (std::string fault = ReductionFault(*input, run.rowReduction, false); !fault.empty()) return "row " + fault;
    // The columns are reduced on what the row step left, not on its input.
    if (std::string fault = ReductionFault(run.rowReduction.matrix, run.columnReduction, true); !fault.empty()) {
        return "column " + fault;
    }

    if (run.rounds.empty()) return "a solved run has rounds";
    if (run.AdjustmentRounds() > MaxAdjustmentRounds(n)) return "a run adjusts at most MaxAdjustmentRounds times";
    // Moves along the run: first the column step's matrix, then each round's adjusted one.
    const TextbookMatrix* expected = &run.columnReduction.matrix;
    for (std::size_t i = 0; i < run.rounds.size(); ++i) {
        const TextbookRound& round = run.rounds[i];
        if (round.matrix != *expected) return "each round works on the matrix the last one left";
        if (!SameBlockedCells(round.matrix, balancing.matrix) || !NoneNegative(round.matrix)) {
            return "every matrix keeps the blocked cells and nothing negative";
        }
        if (std::string fault = BoxingFault(round.matrix, round.assignment); !fault.empty()) return fault;
        const bool last = i + 1 == run.rounds.size();
        // Works both ways: an earlier optimal round should have ended the run, and a last round
        // that is not optimal ended it too soon.
        if (round.Optimal() != last) return "only the last round is optimal";
        if (last) {
            if (round.cover || round.adjustment) return "the optimal round adjusts nothing";
            break;
        }
        if (!round.cover || !round.adjustment) return "a round that is not optimal covers and adjusts";
        // The cover is judged against the boxed set that BoxingFault has just accepted for this
        // same matrix.
        if (std::string fault = CoverFault(round.matrix, round.assignment.boxed, *round.cover); !fault.empty()) return fault;
        if (std::string fault = AdjustmentFault(round.matrix, *round.cover, *round.adjustment); !fault.empty()) return fault;
        expected = &round.adjustment->matrix;
    }

    // `boxed` has an entry for every row of the square, dummy rows included; the loop below visits
    // the real rows only.
    const Boxing& boxed = run.rounds.back().assignment.boxed;
    if (run.columnOfRow.size() != problem.rows || run.rowOfColumn.size() != problem.columns) {
        return "the assignment has a place for every real row and column";
    }
    Decimal total;
    std::size_t pairs = 0;
    for (std::size_t row = 0; row < problem.rows; ++row) {
        const std::optional<std::size_t> column = run.columnOfRow[row];
        // A real row boxed in a dummy column has no partner. With 3 rows and 2 columns, the row
        // boxed in column 2 is the one left over.
        const std::optional<std::size_t> real =
            boxed[row] && !balancing.IsDummyColumn(*boxed[row]) ? boxed[row] : std::nullopt;
        if (column != real) return "the assignment is the last round's boxed zeros on real cells";
        if (!column) continue;
        if (run.rowOfColumn[*column] != row) return "rows and columns name each other";
        if (!problem.At(row, *column)) return "the assignment avoids blocked cells";
        // Summed from the problem's own cells, because the matrices of the rounds hold reduced and
        // perhaps converted values.
        total += *problem.At(row, *column);
        ++pairs;
    }
    const auto columnsTaken = static_cast<std::size_t>(
        std::count_if(run.rowOfColumn.begin(), run.rowOfColumn.end(), [](const auto& row) { return row.has_value(); }));
    // The loop matched each paired row with its column. Equal counts also rule out a column that
    // names a row which does not name it back.
    if (columnsTaken != pairs || pairs != std::min(problem.rows, problem.columns)) {
        return "every row of the narrower side has a partner";
    }
    if (total != run.total) return "the total is the sum of the assigned values";
    return {};
}
