#pragma once

#include "Problem.h"
#include "TextbookRecord.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

// The assignment method as the textbooks work it, for any problem up to
// MaxProblemSide on each side, square or not, with blocked cells: balancing,
// the conversion of a maximum problem, the row and column steps, then rounds
// of boxing independent zeros, the cover by ticking and the adjustment by θ,
// until the boxed zeros fill every row. Each step is a function of its own
// that returns what it found; SolveTextbook runs them and keeps everything in
// a TextbookRun (TextbookRecord.h). No floating point: every value is an exact
// Decimal, and no step can overflow (TextbookMethod.cpp says why).

// What makes a problem one the method does not take.
enum class ProblemShapeFault {
    NoRows,
    TooManyRows,    // more than MaxProblemSide
    NoColumns,
    TooManyColumns, // more than MaxProblemSide
    CellCount,      // cells does not hold rows × columns cells
    ValueTooLarge,  // a value's magnitude exceeds MaxInputMagnitude
};

// The first fault of the problem, in the order above, or none.
std::optional<ProblemShapeFault> FindProblemFault(const Problem& problem);

// SolveTextbook's answer to a problem with a fault. Readers refuse such input
// before it gets here, so meeting one is a fault of the caller.
struct InvalidProblem : std::invalid_argument {
    explicit InvalidProblem(ProblemShapeFault found)
        : std::invalid_argument("a problem outside the textbook method's limits"), fault(found)
    {
    }
    ProblemShapeFault fault;
};

// A run that needed more adjustment rounds than MaxAdjustmentRounds allows: a
// fault of the method, never of the input.
struct RunawayTextbookRun : std::logic_error {
    RunawayTextbookRun() : std::logic_error("a textbook run adjusted more often than any run can") {}
};

// The most adjustment rounds a run on a square matrix of this side can need:
// side × (side − 1) / 2 (the argument is in TextbookMethod.cpp).
constexpr std::size_t MaxAdjustmentRounds(std::size_t side) { return side * (side - 1) / 2; }

// Dummy rows or columns of cost 0 make the problem square.
BalancingStep BalanceProblem(const Problem& problem);

// On the problem's blocked cells alone: the fewest lines of a side that must be
// served in full that cannot each be given a line of their own, with the
// single changes that would make the problem solvable, or none when some
// assignment avoids every blocked cell.
std::optional<HallViolator> FindHallViolator(const Problem& problem);

// Maximum to minimum: each real value subtracted from the largest real value.
ConversionStep ConvertMaximum(const BalancingStep& balanced);

// The row step and the column step.
ReductionStep ReduceRows(const TextbookMatrix& matrix);
ReductionStep ReduceColumns(const TextbookMatrix& matrix);

// Boxing and crossing zeros by the textbook rule, then improving the boxed set
// along alternating paths until it is a largest set of independent zeros.
// Every row and column of the matrix must hold a non-blocked cell.
AssignmentStep BoxZeros(const TextbookMatrix& matrix);

// One improvement along an alternating path of zeros, or none when the boxed
// set (per row, its boxed column) is already a largest one.
std::optional<PathImprovement> FindAlternatingPath(const TextbookMatrix& matrix,
                                                   const std::vector<std::optional<std::size_t>>& boxed);

// The ticking procedure on a largest boxed set: as many lines as boxed zeros,
// through every zero.
CoverStep MarkCover(const TextbookMatrix& matrix, const std::vector<std::optional<std::size_t>>& boxed);

// θ, the smallest uncovered non-blocked value, taken from every uncovered cell
// and added where two lines cross. The cover must leave a non-blocked cell
// uncovered, as every cover of a feasible run does.
AdjustmentStep AdjustByTheta(const TextbookMatrix& matrix, const CoverStep& cover);

// The whole run, recorded. Throws InvalidProblem for a problem with a fault
// and never fails otherwise; an Infeasible run stops after balancing.
TextbookRun SolveTextbook(const Problem& problem);
