#include "Decimal.h"

std::string Decimal::ToText(char decimalPoint) const
{
    // Work on the magnitude as unsigned so that even the most negative value
    // has one.
    const bool negative = units_ < 0;
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(units_) + 1 : static_cast<std::uint64_t>(units_);
    const std::uint64_t scale = DecimalScale;
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, DecimalPlaces - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += decimalPoint;
        text += digits;
    }
    return text;
}
