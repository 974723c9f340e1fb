#include "AnswerText.h"

#include "Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

ParsedAnswer Fault(std::string_view answer, AnswerFault fault, std::size_t byte, std::string_view found)
{
    ParsedAnswer parsed;
    parsed.fault = fault;
    parsed.position = CharacterIndex(answer, byte);
    parsed.found = std::string(found);
    return parsed;
}

// The character at byte, whole even when it takes several bytes.
std::string_view CharacterAt(std::string_view text, std::size_t byte)
{
    long ignored = 0;
    return text.substr(byte, DecodeCodePoint(text, byte, ignored));
}

// A stated total: at most one sign, digits, and a point or comma with more
// digits after it; nothing for any other text, or for a value whose units
// would not fit 64 bits.
std::optional<Decimal> ReadTotal(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::size_t point = text.find_first_of(".,");
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), IsDigit)) return std::nullopt;
    if (point != std::string_view::npos && (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), IsDigit))) {
        return std::nullopt;
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (fraction.size() > static_cast<std::size_t>(DecimalPlaces)) return std::nullopt;
    // The largest whole part whose units, any fraction added, still fit.
    constexpr std::int64_t limit = (std::numeric_limits<std::int64_t>::max() - (DecimalScale - 1)) / DecimalScale;
    std::int64_t value = 0;
    for (char digit : whole) {
        if (value > (limit - (digit - '0')) / 10) return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    std::int64_t units = value * DecimalScale;
    std::int64_t scale = DecimalScale;
    for (char digit : fraction) {
        scale /= 10;
        units += (digit - '0') * scale;
    }
    return Decimal::FromUnits(negative ? -units : units);
}

} // namespace

ParsedAnswer ParseAnswer(std::string_view answer, std::size_t side)
{
    const auto largest = static_cast<int>(side);
    ParsedAnswer parsed;
    std::size_t at = 0;
    const auto skipSeparators = [&] {
        while (at < answer.size() && IsSeparator(answer[at])) ++at;
    };
    // Digits only; the value stops growing past 99, so that "01" and "001"
    // both read as 1 and no run of digits can overflow it.
    const auto readNumber = [&](int& value) {
        const std::size_t start = at;
        value = 0;
        for (; at < answer.size() && IsDigit(answer[at]); ++at) value = std::min(99, value * 10 + (answer[at] - '0'));
        return answer.substr(start, at - start);
    };
    const auto endsPart = [&](std::size_t i) { return i == answer.size() || IsSeparator(answer[i]) || answer[i] == '='; };
    skipSeparators();
    if (at == answer.size()) return Fault(answer, AnswerFault::Empty, 0, {});
    while (at < answer.size() && answer[at] != '=') {
        if (!IsDigit(answer[at])) return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        const std::size_t jobStart = at;
        AnswerPair pair;
        const std::string_view job = readNumber(pair.job);
        if (pair.job < 1 || pair.job > largest) return Fault(answer, AnswerFault::NumberOutOfRange, jobStart, job);
        if (at == answer.size() || answer[at] != '-') {
            if (endsPart(at)) return Fault(answer, AnswerFault::MissingDash, jobStart, job);
            return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        }
        ++at;
        if (endsPart(at)) return Fault(answer, AnswerFault::MissingMachine, jobStart, answer.substr(jobStart, at - jobStart));
        if (!IsDigit(answer[at])) return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        const std::size_t machineStart = at;
        const std::string_view machine = readNumber(pair.machine);
        if (pair.machine < 1 || pair.machine > largest) {
            return Fault(answer, AnswerFault::NumberOutOfRange, machineStart, machine);
        }
        if (!endsPart(at)) return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        parsed.pairs.push_back(pair);
        skipSeparators();
    }
    if (at == answer.size()) return parsed;
    const std::size_t equals = at; // at "="
    if (parsed.pairs.empty()) return Fault(answer, AnswerFault::NoPairs, equals, "=");
    ++at;
    while (at < answer.size() && (answer[at] == ' ' || answer[at] == '\t')) ++at;
    if (at == answer.size()) return Fault(answer, AnswerFault::MissingTotal, equals, "=");
    const std::size_t start = at;
    // The total runs to the next separator; a comma between two digits is
    // its decimal comma, and then it is not one.
    const auto decimalComma = [&](std::size_t i) {
        return answer[i] == ',' && i > start && IsDigit(answer[i - 1]) && i + 1 < answer.size() && IsDigit(answer[i + 1]);
    };
    while (at < answer.size() && (!IsSeparator(answer[at]) || decimalComma(at))) ++at;
    // A separator right after "=" stands where the total should: name it.
    const std::string_view text = at > start ? answer.substr(start, at - start) : answer.substr(start, 1);
    const std::optional<Decimal> total = ReadTotal(text);
    if (!total) return Fault(answer, AnswerFault::InvalidTotal, start, text);
    skipSeparators();
    if (at < answer.size()) {
        std::size_t stop = at;
        while (stop < answer.size() && !IsSeparator(answer[stop])) ++stop;
        return Fault(answer, AnswerFault::TextAfterTotal, at, answer.substr(at, stop - at));
    }
    parsed.statedTotal = total;
    parsed.statedTotalText = std::string(text);
    return parsed;
}
