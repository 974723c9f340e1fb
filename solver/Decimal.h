#pragma once

#include <compare>
#include <cstdint>
#include <string>

// Values of a problem are exact decimals with at most DecimalPlaces digits
// after the point (courses set costs such as 12,5 or 0,25). Each is held as a
// whole count of 1/DecimalScale, so sums, differences and comparisons are
// exact integer arithmetic and no floating point is ever involved.
inline constexpr int DecimalPlaces = 4;
inline constexpr std::int64_t DecimalScale = 10000;

// The largest magnitude an input value may have. With at most 12 × 12 cells
// every value any step builds (a difference of two inputs, a sum of 12 of
// them, a cell after any number of adjustments, which never exceeds the
// spread of the inputs times the side) stays below 10^15 units, far inside
// 64 bits.
inline constexpr std::int64_t MaxInputMagnitude = 1'000'000'000;

class Decimal {
public:
    constexpr Decimal() = default;

    // A value given in units of 1/DecimalScale.
    static constexpr Decimal FromUnits(std::int64_t units) { return Decimal(units); }
    static constexpr Decimal FromInteger(std::int64_t whole) { return Decimal(whole * DecimalScale); }

    constexpr std::int64_t Units() const { return units_; }
    constexpr bool IsInteger() const { return units_ % DecimalScale == 0; }

    friend constexpr auto operator<=>(Decimal, Decimal) = default;
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return Decimal(a.units_ + b.units_); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return Decimal(a.units_ - b.units_); }
    constexpr Decimal operator-() const { return Decimal(-units_); }
    constexpr Decimal& operator+=(Decimal other)
    {
        units_ += other.units_;
        return *this;
    }
    constexpr Decimal& operator-=(Decimal other)
    {
        units_ -= other.units_;
        return *this;
    }

    // The shortest exact text: "-" for negatives, no leading zeros, no
    // trailing zeros after the point and no point for whole values ("12",
    // "12.5", "-0.0025", "0"). decimalPoint is '.' or, for Turkish, ','.
    std::string ToText(char decimalPoint = '.') const;

private:
    constexpr explicit Decimal(std::int64_t units) : units_(units) {}

    std::int64_t units_ = 0;
};
