/*
 * Parses JSON text by recursive descent into a tree of JsonValue, and rewrites number text with an
 * exponent as plain decimal digits. One cursor moves forward through the text while Value, Array
 * and Object call each other to build the tree in place, and String and Number fill its leaves. A
 * step that fails records the fault with its byte offset and returns false; its callers hand that
 * false straight up, and Read turns the recorded state into the result. Numbers stay text
 * throughout, so making them plain is a separate call on that text.
 */
#include "JsonReader.h"

#include <algorithm>
#include <cstdint>

// Scans the names in order and answers with the item at the same index, so keys and items must
// stay in step. The pointer leads into items and is good only until that vector changes or this
// value goes away.
const JsonValue* JsonValue::Find(std::string_view key) const
{
    if (type != Type::Object) return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return &items[i];
    }
    return nullptr;
}

namespace {

// Serves one text: the cursor and the fault are never reset. The text is only viewed and must
// outlive the reader. The methods that read a value start with at_ on its first character and,
// when they succeed, leave it just past the last one; blanks around a value are the caller's to
// skip.
class Reader {
public:
    Reader(std::string_view text, std::size_t maxDepth) : text_(text), maxDepth_(maxDepth) {}

    JsonReading Read()
    {
        JsonReading reading;
        JsonValue value;
        SkipBlanks();
        if (Value(value, 0)) {
            SkipBlanks();
            // Looked at only after a whole value, so that a fault found inside the value is not
            // replaced by this one.
            if (at_ < text_.size()) Fail(JsonFault::TrailingContent);
        }
        // The recorded fault decides, not what Value returned, since trailing content is found
        // after Value has succeeded. The half-built value is dropped.
        if (fault_ != JsonFault::None) {
            reading.fault = fault_;
            reading.position = faultAt_;
            reading.key = std::move(key_);
            return reading;
        }
        reading.value = std::move(value);
        return reading;
    }

private:
    // Returns false in every case, so that a caller can record the fault and give up in one return
    // statement.
    bool Fail(JsonFault fault) { return Fail(fault, at_); }
    bool Fail(JsonFault fault, std::size_t at)
    {
        fault_ = fault;
        faultAt_ = at;
        return false;
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    // The caller must have ruled out the end of the text first.
    char Peek() const { return text_[at_]; }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
    }

    // Fails at the end of the text as UnexpectedEnd, elsewhere as an
    // unexpected character.
    bool Unexpected() { return Fail(AtEnd() ? JsonFault::UnexpectedEnd : JsonFault::UnexpectedCharacter); }

    // Compares one character at a time so that the fault stands at the first wrong one: "trux"
    // fails at offset 3. What follows the word is left to the caller, so the "x" of "truex" is
    // refused there.
    bool Literal(std::string_view word)
    {
        for (char c : word) {
            if (AtEnd() || Peek() != c) return Unexpected();
            ++at_;
        }
        return true;
    }

    // Chooses the kind by the first character alone. depth is the number of containers around this
    // value, and only arrays and objects raise it. The value must come in freshly made: "false"
    // relies on boolean's default, and String appends to the text it is given.
    bool Value(JsonValue& value, std::size_t depth)
    {
        if (AtEnd()) return Unexpected();
        switch (Peek()) {
        case '{': return Object(value, depth + 1);
        case '[': return Array(value, depth + 1);
        case '"': value.type = JsonValue::Type::String; return String(value.text);
        case 't': value.type = JsonValue::Type::Bool; value.boolean = true; return Literal("true");
        case 'f': value.type = JsonValue::Type::Bool; return Literal("false");
        case 'n': value.type = JsonValue::Type::Null; return Literal("null");
        default:
            if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return Number(value);
            return Unexpected();
        }
    }

    bool Array(JsonValue& value, std::size_t depth)
    {
        // depth counts this array too, so a limit of 1 takes [1] and refuses [[1]]. Testing before
        // any element is read bounds the recursion.
        if (depth > maxDepth_) return Fail(JsonFault::TooDeep);
        value.type = JsonValue::Type::Array;
        ++at_;
        SkipBlanks();
        // The empty array is settled here, outside the loop, so that a comma always demands
        // another value: in "[1,]" the "]" reaches Value and is refused.
        if (!AtEnd() && Peek() == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipBlanks();
            // The element is built in place. The reference to it holds during the nested call,
            // because that call grows only the element's own vectors, not this one.
            value.items.emplace_back();
            if (!Value(value.items.back(), depth)) return false;
            SkipBlanks();
            if (AtEnd()) return Unexpected();
            if (Peek() == ']') {
                ++at_;
                return true;
            }
            if (Peek() != ',') return Unexpected();
            ++at_;
        }
    }

    bool Object(JsonValue& value, std::size_t depth)
    {
        if (depth > maxDepth_) return Fail(JsonFault::TooDeep);
        value.type = JsonValue::Type::Object;
        std::vector<std::size_t> keyAt; // where each member's name starts
        ++at_;
        SkipBlanks();
        if (!AtEnd() && Peek() == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd() || Peek() != '"') return Unexpected();
            // The name goes in before its value is read, so keys is one longer than items for a
            // while. They are level again after each complete member, and a failure in between
            // discards the whole tree.
            value.keys.emplace_back();
            keyAt.push_back(at_);
            if (!String(value.keys.back())) return false;
            SkipBlanks();
            if (AtEnd() || Peek() != ':') return Unexpected();
            ++at_;
            SkipBlanks();
            value.items.emplace_back();
            if (!Value(value.items.back(), depth)) return false;
            SkipBlanks();
            if (AtEnd()) return Unexpected();
            if (Peek() == '}') {
                ++at_;
                break;
            }
            if (Peek() != ',') return Unexpected();
            ++at_;
        }
        // Sorted, so that an object of many members costs no more than its
        // size times its logarithm. The fault stands at the first name that
        // repeats an earlier one, where the writer has to look.
        std::vector<std::pair<std::string_view, std::size_t>> names;
        names.reserve(value.keys.size());
        // The views point into value.keys, which no longer grows from here on.
        for (std::size_t i = 0; i < value.keys.size(); ++i) names.emplace_back(value.keys[i], keyAt[i]);
        std::sort(names.begin(), names.end());
        std::optional<std::size_t> repeated;
        for (std::size_t i = 1; i < names.size(); ++i) {
            // Pairs sort by name and then by offset, so an entry equal to the one before it is a
            // repeat, and the first use of a name is never taken for one. Among the repeats the
            // smallest offset wins: {"b":1,"a":2,"a":3,"b":4} sorts to a at 7, a at 13, b at 1, b
            // at 19, and the fault stands at 13.
            if (names[i].first != names[i - 1].first || (repeated && names[*repeated].second < names[i].second)) continue;
            repeated = i;
        }
        if (repeated) {
            key_ = std::string(names[*repeated].first);
            return Fail(JsonFault::DuplicateKey, names[*repeated].second);
        }
        return true;
    }

    // Checks the form and keeps the characters without converting them. A malformed number is
    // reported at its first character, the sign included, not where the form breaks.
    bool Number(JsonValue& value)
    {
        value.type = JsonValue::Type::Number;
        const std::size_t start = at_;
        const auto digits = [&] {
            const std::size_t from = at_;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++at_;
            return at_ - from;
        };
        if (Peek() == '-') ++at_;
        const std::size_t wholeStart = at_;
        const std::size_t whole = digits();
        // The leading zero is looked for after the sign, so "-01" is refused like "01", while "0"
        // and "-0" pass.
        if (whole == 0 || (whole > 1 && text_[wholeStart] == '0')) return Fail(JsonFault::BadNumber, start);
        if (!AtEnd() && Peek() == '.') {
            ++at_;
            if (digits() == 0) return Fail(JsonFault::BadNumber, start);
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++at_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++at_;
            if (digits() == 0) return Fail(JsonFault::BadNumber, start);
        }
        value.text = std::string(text_.substr(start, at_ - start));
        return true;
    }

    static int HexDigit(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // The four hex digits after "\u", at_ on the "\".
    bool Escape16(std::uint32_t& unit)
    {
        const std::size_t start = at_;
        // Six bytes are the backslash, the "u" and four digits. The cursor moves only once all
        // four digits are good.
        if (text_.size() - at_ < 6) return Fail(JsonFault::BadEscape, start);
        unit = 0;
        for (std::size_t i = 2; i < 6; ++i) {
            const int digit = HexDigit(text_[at_ + i]);
            if (digit < 0) return Fail(JsonFault::BadEscape, start);
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        at_ += 6;
        return true;
    }

    // Encodes one code point as UTF-8 in the shortest form: 0xE9 becomes the bytes C3 A9. It
    // checks nothing itself; String has joined or refused surrogates before, so the code is at
    // most 0x10FFFF.
    static void Append(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // One UTF-8 character at at_ (its first byte 0x80 or above), copied.
    // Overlong forms, surrogates and code points past U+10FFFF are refused.
    bool Utf8(std::string& out)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
        const unsigned char lead = byte(0);
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        // C0 and C1 could only start overlong forms, F5 and above would pass U+10FFFF, and 80 to
        // BF cannot start a character. least is the smallest code point that needs this length.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1Fu, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0Fu, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07u, least = 0x10000;
        } else {
            return Fail(JsonFault::InvalidUtf8);
        }
        // Must come before the loop, which would otherwise read past the end when the text stops
        // inside a character.
        if (text_.size() - at_ < length) return Fail(JsonFault::InvalidUtf8);
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) return Fail(JsonFault::InvalidUtf8);
            code = (code << 6) | (byte(i) & 0x3Fu);
        }
        // The lead byte alone does not rule out every overlong form: E0 80 AF decodes to 0x2F,
        // below the 0x800 that three bytes call for.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Fail(JsonFault::InvalidUtf8);
        out.append(text_.substr(at_, length));
        at_ += length;
        return true;
    }

    // Decodes into out by appending, with the cursor on the opening quote. Plain ASCII is copied,
    // longer characters go through Utf8 and escapes are translated; the only way out with success
    // is the closing quote.
    bool String(std::string& out)
    {
        ++at_; // the opening quote
        for (;;) {
            if (AtEnd()) return Fail(JsonFault::UnexpectedEnd);
            const unsigned char c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return Fail(JsonFault::ControlCharacter);
            if (c >= 0x80) {
                if (!Utf8(out)) return false;
                continue;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                ++at_;
                continue;
            }
            if (at_ + 1 >= text_.size()) return Fail(JsonFault::UnexpectedEnd);
            const char escaped = text_[at_ + 1];
            const std::string_view simple = "\"\\/bfnrt";
            // Matches simple place by place: "n" stands at index 5 in one and the line feed at
            // index 5 in the other. A change to one string needs the same change in the other.
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const std::size_t i = simple.find(escaped); i != std::string_view::npos) {
                out += meant[i];
                at_ += 2;
                continue;
            }
            if (escaped != 'u') return Fail(JsonFault::BadEscape);
            // Escape16 moves the cursor, so the place of the first half is kept for the surrogate
            // faults below.
            const std::size_t start = at_;
            std::uint32_t unit = 0;
            if (!Escape16(unit)) return false;
            if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail(JsonFault::LoneSurrogate, start);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                std::uint32_t low = 0;
                // The test for a second escape comes first, so Escape16 is called only on one. If
                // its digits are bad, the BadEscape it recorded is overwritten by LoneSurrogate at
                // the first half.
                if (text_.substr(at_, 2) != "\\u" || !Escape16(low) || low < 0xDC00 || low > 0xDFFF) {
                    return Fail(JsonFault::LoneSurrogate, start);
                }
                // Each half carries ten bits above 0x10000: D83D and DE00 give 0x10000 + 0xF400 +
                // 0x200 = 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
            Append(out, unit);
        }
    }

    std::string_view text_;
    std::size_t maxDepth_;
    // Byte offset of the next character to read; it never passes text_.size(), which keeps the
    // subtractions from that size from wrapping.
    std::size_t at_ = 0;
    JsonFault fault_ = JsonFault::None;
    std::size_t faultAt_ = 0;
    // Set only for a repeated name and empty for the other faults.
    std::string key_;
};

} // namespace

JsonReading ReadJson(std::string_view text, std::size_t maxDepth) { return Reader(text, maxDepth).Read(); }

// Splits the number into its digits without the point and the place of the point among them; the
// exponent then only moves that place. No arithmetic touches the digits, so the result is exact.
std::optional<std::string> JsonPlainNumber(std::string_view number, std::size_t maxDigits)
{
    std::string sign;
    if (number.starts_with('-')) {
        sign = "-";
        number.remove_prefix(1);
    }
    const std::size_t e = number.find_first_of("eE");
    // Without an exponent e is npos and the mantissa is the whole number.
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view power = number.substr(e + 1);
        bool negative = false;
        if (!power.empty() && (power.front() == '+' || power.front() == '-')) {
            negative = power.front() == '-';
            power.remove_prefix(1);
        }
        if (power.empty()) return std::nullopt;
        for (char c : power) {
            if (c < '0' || c > '9') return std::nullopt;
            // Any exponent this large puts the digits beyond maxDigits anyway.
            if (exponent < 100'000) exponent = exponent * 10 + (c - '0');
        }
        if (negative) exponent = -exponent;
    }
    // The digits with the point moved: point = how many of them stand before it.
    std::string digits;
    long long point = 0;
    bool seenPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits += c;
        if (!seenPoint) ++point;
    }
    if (digits.empty()) return std::nullopt;
    if (e == std::string_view::npos) return sign + std::string(mantissa);
    // May leave the point outside the digits: "2.5e-3" has digits "25" and point 1 - 3 = -2.
    point += exponent;
    // Leading zeros of the whole part and trailing zeros of the fraction say
    // nothing; what is left must fit.
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0' && static_cast<long long>(first) < point) ++first;
    // Only zeros before the point go, and the point moves along with them: "0.05e1" has digits
    // "005" and point 2, which become "5" and point 0, giving "0.5". Zeros right after the point
    // carry value and stay.
    digits.erase(0, first);
    point -= static_cast<long long>(first);
    while (!digits.empty() && digits.back() == '0' && static_cast<long long>(digits.size()) > point) digits.pop_back();
    // Nothing is left only when each digit was a zero. The sign is kept, so "-0e5" gives "-0".
    if (digits.empty()) return sign + "0";
    const long long whole = std::max(point, 0LL);
    const long long fraction = std::max(static_cast<long long>(digits.size()) - point, 0LL);
    // Counts the zeros still to be filled in as well, and so bounds the strings built below:
    // "1e400" would need 401 digits. A lone "0" before the point is not counted.
    if (whole + fraction > static_cast<long long>(maxDigits)) return std::nullopt;
    std::string out = sign;
    // Three places for the point: before the digits ("2.5e-3" gives "0.0025"), at or past their
    // end ("1e2" gives "100"), or among them ("12.5e-1" gives "1.25").
    if (point <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= static_cast<long long>(digits.size())) {
        out += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
    return out;
}
