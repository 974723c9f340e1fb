#pragma once

#include "Decimal.h"
#include "Problem.h"
#include "ProblemText.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// The textbook method's run as data (SolveTextbook in TextbookMethod.h): every
// step, every matrix, every mark and the reason for it, in the order the
// method makes them. Worked solutions, exports and a step-by-step tutor read
// this record alone; nothing downstream runs a step again. Rows and columns
// count from 0 here; row r is machine r + 1, column c job c + 1.

// A square work matrix: each cell a value, or nothing where the pairing is
// blocked. Blocked cells stay blocked in every matrix of a run.
struct TextbookMatrix {
    std::size_t side = 0;
    std::vector<ProblemCell> cells; // row by row: cells[row * side + column]

    const ProblemCell& At(std::size_t row, std::size_t column) const { return cells[row * side + column]; }
    ProblemCell& At(std::size_t row, std::size_t column) { return cells[row * side + column]; }
    bool IsZero(std::size_t row, std::size_t column) const
    {
        const ProblemCell& cell = At(row, column);
        return cell.has_value() && *cell == Decimal();
    }

    friend bool operator==(const TextbookMatrix&, const TextbookMatrix&) = default;
};

struct CellPosition {
    std::size_t row = 0;
    std::size_t column = 0;

    friend auto operator<=>(const CellPosition&, const CellPosition&) = default;
};

// The problem made square. Dummy rows (machines that do not exist) come after
// the real rows, dummy columns after the real columns; every dummy cell costs 0
// and is never blocked. A problem has dummy rows or dummy columns, never both.
struct BalancingStep {
    std::size_t realRows = 0;
    std::size_t realColumns = 0;
    TextbookMatrix matrix; // the problem's own values, dummy cells 0

    std::size_t Side() const { return matrix.side; }
    bool IsDummyRow(std::size_t row) const { return row >= realRows; }
    bool IsDummyColumn(std::size_t column) const { return column >= realColumns; }
};

// Maximum only: every real value subtracted from the largest real value; the
// smallest total of the converted matrix is the largest of the original one.
struct ConversionStep {
    Decimal largest;       // the largest non-blocked value of the problem
    TextbookMatrix matrix; // largest − value in every real cell; dummy cells stay 0
};

// The row step (each row's smallest non-blocked value taken from each of its
// cells) or the column step (likewise down each column).
struct ReductionStep {
    std::vector<Decimal> minima; // one per row, or one per column
    TextbookMatrix matrix;       // after the step
};

// Why a zero was boxed.
enum class BoxReason {
    SingleInRow,    // the only free zero of its row; the other free zeros of its column were crossed
    SingleInColumn, // the only free zero of its column; the other free zeros of its row were crossed
    ChosenByTie,    // no row or column had a single free zero: the first row with the fewest free
                    // zeros, its leftmost free zero; the other free zeros of its row and column were crossed
};

struct BoxDecision {
    CellPosition cell;
    BoxReason reason = BoxReason::SingleInRow;
    std::vector<CellPosition> crossed; // in row-major order
};

// One improvement of the boxed set along an alternating path of zeros. The
// path starts in a row without a boxed zero and ends in a column without one;
// its cells alternate between a zero that becomes boxed (even positions: 0, 2,
// ...) and a boxed zero that loses its box (odd positions), so each
// improvement boxes one zero more.
struct PathImprovement {
    std::vector<CellPosition> path;
};

// The search for independent zeros: the textbook's boxing and crossing, then,
// when that set is not the largest possible, the improvements that make it so.
struct AssignmentStep {
    std::vector<BoxDecision> decisions;
    std::vector<std::optional<std::size_t>> boxedAfterDecisions; // per row: its boxed column, if any
    std::vector<PathImprovement> improvements;
    std::vector<std::optional<std::size_t>> boxed; // per row, after the improvements: a largest independent set

    std::size_t BoxedCount() const
    {
        return static_cast<std::size_t>(
            std::count_if(boxed.begin(), boxed.end(), [](const auto& column) { return column.has_value(); }));
    }
};

// The marking that draws the fewest lines through all zeros.
enum class TickKind { Row, Column };
enum class TickReason {
    NoBoxedZero,            // a row without a boxed zero
    ZeroInTickedRow,        // a column with a zero in the ticked row `cause`
    BoxedZeroInTickedColumn // a row whose boxed zero lies in the ticked column `cause`
};

struct Tick {
    TickKind kind = TickKind::Row;
    std::size_t index = 0;
    TickReason reason = TickReason::NoBoxedZero;
    std::optional<std::size_t> cause; // the ticked row or column that led to this tick
};

struct CoverStep {
    std::vector<Tick> ticks;        // in the order made
    std::vector<bool> rowLines;     // lines through the unticked rows
    std::vector<bool> columnLines;  // and through the ticked columns

    std::size_t LineCount() const
    {
        return static_cast<std::size_t>(std::count(rowLines.begin(), rowLines.end(), true) +
                                        std::count(columnLines.begin(), columnLines.end(), true));
    }
    bool Covers(std::size_t row, std::size_t column) const { return rowLines[row] || columnLines[column]; }
    bool CoveredTwice(std::size_t row, std::size_t column) const { return rowLines[row] && columnLines[column]; }
};

// θ, the smallest uncovered value, taken from every uncovered cell and added
// where two lines cross.
struct AdjustmentStep {
    Decimal theta;
    CellPosition thetaAt;  // the first cell, row by row, that holds θ uncovered
    TextbookMatrix matrix; // after the adjustment
};

// One round: the search for independent zeros on a matrix and, when it finds
// fewer than the side, the cover and the adjustment.
struct TextbookRound {
    TextbookMatrix matrix; // the matrix searched
    AssignmentStep assignment;
    std::optional<CoverStep> cover;           // absent in the last round, which is optimal
    std::optional<AdjustmentStep> adjustment; // present exactly when cover is

    bool Optimal() const { return assignment.BoxedCount() == matrix.side; }
};

enum class TextbookOutcome {
    Solved,
    Infeasible, // no assignment avoids the blocked cells
};

// Why a problem has no assignment, on the problem as given (dummy lines allow
// everything, so they never stand in the way). The side that must be served in
// full is the smaller one, either side of a square problem: members of that
// side whose allowed cells lie in fewer lines of the other side, all together,
// than there are members. The fewest such members, so a member without any
// allowed cell comes first.
enum class HallSide { Rows, Columns };

struct HallViolator {
    HallSide side = HallSide::Rows;
    std::vector<std::size_t> rows;    // ascending: the members, or on the columns' side their allowed rows
    std::vector<std::size_t> columns; // ascending: the members' allowed columns, or on the columns' side the members
    // How many changes, each allowing one forbidden cell or leaving out one
    // machine or job, it takes at least to make the problem solvable.
    std::size_t shortfall = 0;
    // Forbidden cells each of which, once allowed on its own, makes the
    // problem solvable (none when the shortfall is more than one), row-major.
    std::vector<CellPosition> openings;
    // Members each of which, left out of the problem on its own, makes the
    // rest solvable, ascending; never the side's only line.
    std::vector<std::size_t> removals;

    const std::vector<std::size_t>& Members() const { return side == HallSide::Rows ? rows : columns; }
    const std::vector<std::size_t>& Partners() const { return side == HallSide::Rows ? columns : rows; }
};

struct TextbookRun {
    Problem problem; // as given
    BalancingStep balancing;
    TextbookOutcome outcome = TextbookOutcome::Solved;

    // Infeasible only:
    std::optional<HallViolator> violator;

    // Solved only:
    std::optional<ConversionStep> conversion; // Maximum only
    ReductionStep rowReduction;
    ReductionStep columnReduction;
    std::vector<TextbookRound> rounds; // the last one optimal, every other one adjusted
    // Per real row: its real column, or none (the machine stays without a job).
    std::vector<std::optional<std::size_t>> columnOfRow;
    // Per real column: its real row, or none (the job stays without a machine).
    std::vector<std::optional<std::size_t>> rowOfColumn;
    Decimal total; // on the problem's own values

    // The values of the problem's text a reader may have meant as thousands
    // (ReadProblem), for the sheets to say how they were read; none for a
    // problem that came from no text.
    std::vector<ThousandsLikeValue> thousandsLike;
    // How the rows of that text were told apart, for the sheets to say when it
    // was not by ";" or tabs; all false for a problem that came from no text.
    ValueSeparation separation;

    std::size_t AdjustmentRounds() const { return rounds.empty() ? 0 : rounds.size() - 1; }
};
