#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// The rules of an integer cell text, written a second time and differently
// from the solver's reader (std::from_chars does the digits), so that each
// checks the other: blanks, then a decimal number with at most one sign in the
// 32-bit range, or a hexadecimal prefix and digits of at most 32 significant
// bits; nothing after the digits.
inline std::optional<std::int32_t> ReferenceIntegerValue(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    std::size_t prefix = 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        prefix = 2;
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        prefix = 1;
    }
    if (prefix != 0) {
        std::string_view digits = text.substr(prefix);
        if (digits.empty()) return std::nullopt;
        // from_chars stops at the first character that is not a digit of the
        // base (it takes no sign for an unsigned type), and reports a value
        // beyond 32 bits as out of range; leading zeros never count.
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
        if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
        return static_cast<std::int32_t>(bits);
    }

    // from_chars takes a "-" but no "+", so a "+" is dropped first; what
    // follows it must then begin with a digit.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
