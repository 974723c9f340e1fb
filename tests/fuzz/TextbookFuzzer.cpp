// Fuzz target for the textbook method. The bytes make a problem:
//
//   byte 0: bit 0 the mode (set: maximum); bit 7 lets the shape and the values
//           go beyond the limits (up to 15 rows and columns, any 64-bit
//           value), and then bit 1 drops the last cell;
//   byte 1, byte 2: the rows and the columns (1 to 12, or 0 to 15);
//   then per cell one byte, by its top two bits: 00 a whole value from -32
//   to 31 (the low six bits), 01 a blocked cell, 10 a decimal from the next
//   two bytes (a signed count of 1/10000), 11 any value from the next eight
//   bytes (within the limits unless bit 7 of byte 0 is set).
//
// Missing bytes read as 0. A problem outside the limits must be refused with
// the fault FindProblemFault names. Every other must run to its end, its
// record must hold every invariant of TextbookChecks.h, and, where neither
// side is longer than MaxOracleSide, it must be infeasible exactly when
// the independent dynamic programme finds no assignment, and otherwise reach
// that programme's optimum.

#include "AssignmentOracle.h"
#include "FuzzCheck.h"
#include "TextbookChecks.h"
#include "TextbookMethod.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The largest side for which the independent optimum is computed.
constexpr std::size_t MaxOracleSide = 9;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Next() { return next_ < size_ ? data_[next_++] : 0; }

    std::uint64_t Next(int count)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | Next();
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

ProblemCell ReadCell(Bytes& bytes, bool outside)
{
    const std::uint8_t kind = bytes.Next();
    switch (kind >> 6) {
    case 0: return Decimal::FromInteger(static_cast<std::int64_t>(kind & 0x3F) - 32);
    case 1: return std::nullopt;
    case 2: return Decimal::FromUnits(static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes.Next(2))));
    default: {
        const std::uint64_t raw = bytes.Next(8);
        if (outside) return Decimal::FromUnits(static_cast<std::int64_t>(raw));
        const std::uint64_t limit = static_cast<std::uint64_t>(MaxInputMagnitude * DecimalScale);
        return Decimal::FromUnits(static_cast<std::int64_t>(raw % (2 * limit + 1)) - static_cast<std::int64_t>(limit));
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const std::uint8_t head = bytes.Next();
    const bool outside = (head & 0x80) != 0;
    Problem problem;
    problem.mode = (head & 1) != 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum;
    problem.rows = outside ? bytes.Next() % 16u : 1 + bytes.Next() % MaxProblemSide;
    problem.columns = outside ? bytes.Next() % 16u : 1 + bytes.Next() % MaxProblemSide;
    for (std::size_t i = 0; i < problem.rows * problem.columns; ++i) problem.cells.push_back(ReadCell(bytes, outside));
    if (outside && (head & 2) != 0 && !problem.cells.empty()) problem.cells.pop_back();

    const std::optional<ProblemShapeFault> fault = FindProblemFault(problem);
    if (fault) {
        try {
            SolveTextbook(problem);
            FuzzCheck(false, "a problem with a fault is refused");
        } catch (const InvalidProblem& refused) {
            FuzzCheck(refused.fault == *fault, "the refusal names the problem's fault");
        }
        return 0;
    }

    TextbookRun run;
    try {
        run = SolveTextbook(problem);
    } catch (const RunawayTextbookRun&) {
        FuzzCheck(false, "a run adjusts at most MaxAdjustmentRounds times");
    }
    const std::string broken = TextbookRunFault(run);
    FuzzCheck(broken.empty(), broken);
    // The record's checks already prove both outcomes (a valid assignment on
    // the zeros of a matrix the steps reduced without going negative is
    // optimal; the violator is checked cell by cell); the programme, whose cost
    // doubles with every column, checks them again on the smaller problems.
    if (std::max(problem.rows, problem.columns) > MaxOracleSide) return 0;
    const std::optional<Decimal> best = BestTotalBySubsets(problem);
    FuzzCheck((run.outcome == TextbookOutcome::Solved) == best.has_value(),
              "a run is infeasible exactly when no assignment avoids the blocked cells");
    FuzzCheck(!best || run.total == *best, "the total is the optimum");
    return 0;
}
