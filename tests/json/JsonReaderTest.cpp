/*
 * Runs ReadJson and JsonPlainNumber over tables of short texts and compares the results with exact
 * expectations. An accepted text is turned into a tree that Shape flattens to one string, so a
 * single comparison covers types, order, names and contents. A refused text must give no value,
 * and its fault and position must match the table. The last tests work at the edge of the
 * permitted nesting and look members up by name.
 */
#include "JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A value written back in a canonical form, strings as their bytes in
// brackets, so that one expected text checks the whole tree.
std::string Shape(const JsonValue& value)
{
    switch (value.type) {
    case JsonValue::Type::Null: return "null";
    case JsonValue::Type::Bool: return value.boolean ? "true" : "false";
    // Numbers keep the characters they were written with, so "-0.25e+3" comes back as "#-0.25e+3"
    // and not as a computed value.
    case JsonValue::Type::Number: return "#" + value.text;
    case JsonValue::Type::String: return "<" + value.text + ">";
    case JsonValue::Type::Array: {
        std::string out = "[";
        for (std::size_t i = 0; i < value.items.size(); ++i) out += (i > 0 ? "," : "") + Shape(value.items[i]);
        return out + "]";
    }
    case JsonValue::Type::Object: {
        std::string out = "{";
        // keys and items run in parallel: keys[i] is the name of items[i]. Names are written bare
        // and string values in brackets, which keeps {a:<b>} apart from {a:b}.
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            out += (i > 0 ? "," : "") + value.keys[i] + ":" + Shape(value.items[i]);
        }
        return out + "}";
    }
    }
    return {};
}

TEST(JsonReader, ReadsEveryKindOfValue)
{
    // The surrogate case worked out: 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00) =
    // 0x1F600, which is F0 9F 98 80 in UTF-8. The last case adds its NUL as a char, because a
    // plain literal converted to a string would end there.
    const struct {
        std::string text;
        std::string shape;
    } cases[] = {
        {"null", "null"},
        {" \t\r\n true \n", "true"},
        {"false", "false"},
        {"0", "#0"},
        {"-0.25e+3", "#-0.25e+3"},
        {"12.5", "#12.5"},
        {"[]", "[]"},
        {"{}", "{}"},
        {R"([1, [2, []], {"a": null}])", "[#1,[#2,[]],{a:null}]"},
        {R"({"kind":"theta", "value":"2,5"})", "{kind:<theta>,value:<2,5>}"},
        // Escapes: the simple ones, \u in one, two and three bytes, and a
        // surrogate pair making four; raw UTF-8 passes as it is.
        {R"("a\"b\\c\/d\b\f\n\r\t")", "<a\"b\\c/d\b\f\n\r\t>"},
        {R"("\u0041\u00e7\u011F\u20AC")", "<A\xc3\xa7\xc4\x9f\xe2\x82\xac>"},
        {R"("\ud83d\ude00")", "<\xf0\x9f\x98\x80>"},
        {"\"\xc4\xb1\xe2\x88\x9e\xf0\x9f\x98\x80\"", "<\xc4\xb1\xe2\x88\x9e\xf0\x9f\x98\x80>"},
        {R"("\u0000")", std::string("<") + '\0' + ">"},
    };
    for (const auto& c : cases) {
        const JsonReading reading = ReadJson(c.text);
        // Must stop the test on failure, since the comparison below dereferences the value.
        ASSERT_TRUE(reading.value) << c.text << ": fault " << static_cast<int>(reading.fault) << " at "
                                   << reading.position;
        EXPECT_EQ(Shape(*reading.value), c.shape) << c.text;
    }
}

TEST(JsonReader, RefusesWhatIsNotJsonAndSaysWhere)
{
    const struct {
        std::string text;
        JsonFault fault;
        // A byte offset from 0. A bad number is placed at its first character, a bad escape or
        // lone surrogate at its backslash, a repeated name at its opening quote; a text that
        // breaks off is mostly placed at its end, but after a final backslash at that backslash.
        std::size_t position;
    } cases[] = {
        {"", JsonFault::UnexpectedEnd, 0},
        {"   ", JsonFault::UnexpectedEnd, 3},
        {"[1, 2", JsonFault::UnexpectedEnd, 5},
        {R"({"a": 1,})", JsonFault::UnexpectedCharacter, 8},
        {"[1,]", JsonFault::UnexpectedCharacter, 3},
        {"{'a': 1}", JsonFault::UnexpectedCharacter, 1},
        {R"({"a" 1})", JsonFault::UnexpectedCharacter, 5},
        {"tru", JsonFault::UnexpectedEnd, 3},
        {"nul1", JsonFault::UnexpectedCharacter, 3},
        {"NaN", JsonFault::UnexpectedCharacter, 0},
        {"1 2", JsonFault::TrailingContent, 2},
        {"{} x", JsonFault::TrailingContent, 3},
        {"01", JsonFault::BadNumber, 0},
        {"[-]", JsonFault::BadNumber, 1},
        {"1.", JsonFault::BadNumber, 0},
        {".5", JsonFault::UnexpectedCharacter, 0},
        {"1e", JsonFault::BadNumber, 0},
        {"+1", JsonFault::UnexpectedCharacter, 0},
        {R"("\x")", JsonFault::BadEscape, 1},
        {R"("\u12G4")", JsonFault::BadEscape, 1},
        {R"("\u12")", JsonFault::BadEscape, 1},
        {R"("ab\ude00")", JsonFault::LoneSurrogate, 3},
        {R"("\ud83d")", JsonFault::LoneSurrogate, 1},
        {R"("\ud83dx")", JsonFault::LoneSurrogate, 1},
        {R"("\ud83d\u0041")", JsonFault::LoneSurrogate, 1},
        {"\"a\tb\"", JsonFault::ControlCharacter, 2},
        {"\"a\nb\"", JsonFault::ControlCharacter, 2},
        {"\"abc", JsonFault::UnexpectedEnd, 4},
        {"\"\\", JsonFault::UnexpectedEnd, 1},
        // Bytes that are not UTF-8: a stray continuation byte, an overlong
        // form, an encoded surrogate, past U+10FFFF, a sequence cut short.
        {"\"\x80\"", JsonFault::InvalidUtf8, 1},
        {"\"\xc0\xaf\"", JsonFault::InvalidUtf8, 1},
        {"\"\xe0\x80\xaf\"", JsonFault::InvalidUtf8, 1},
        {"\"\xed\xa0\x80\"", JsonFault::InvalidUtf8, 1},
        {"\"\xf4\x90\x80\x80\"", JsonFault::InvalidUtf8, 1},
        {"\"\xe2\x88\"", JsonFault::InvalidUtf8, 1},
        {"\"\xe2\x88", JsonFault::InvalidUtf8, 1},
        {"\xef\xbb\xbf{}", JsonFault::UnexpectedCharacter, 0},
        // At the name that repeats, the first such in the text.
        {R"([{"a": 1, "b": 2, "a": 3}])", JsonFault::DuplicateKey, 18},
        {R"({"b": 1, "a": 2, "b": 3, "a": 4})", JsonFault::DuplicateKey, 17},
        {R"({"x": {"k": 1, "k": 2}})", JsonFault::DuplicateKey, 15},
    };
    for (const auto& c : cases) {
        const JsonReading reading = ReadJson(c.text);
        // These checks go on after a failure, so one run lists every case that differs.
        EXPECT_FALSE(reading.value) << c.text;
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        EXPECT_EQ(reading.position, c.position) << c.text;
    }
    // The repeated name itself is reported too, not just where it stands.
    EXPECT_EQ(ReadJson(R"({"a": 1, "b": 2, "a": 3})").key, "a");
}

TEST(JsonPlainNumber, WritesAnExponentOutInPlainDigitsExactly)
{
    // nullopt means that the number is not written out. The cases fix the limit from both sides:
    // 1e39 has 40 digits and passes, 1e40 would need 41 and does not, nor does 1e-41 with its 41
    // decimals. The twenty-digit exponents do not fit in 64 bits, so they must be refused without
    // wrapping round to a small one.
    const struct {
        const char* number;
        std::optional<std::string> plain;
    } cases[] = {
        {"0.10", "0.10"}, // no exponent: as written
        {"-3", "-3"},
        {"1e2", "100"},
        {"1E+2", "100"},
        {"1.5e1", "15"},
        {"1.50e1", "15"},
        {"25e-1", "2.5"},
        {"-2.5E-1", "-0.25"},
        {"1e-4", "0.0001"},
        {"0.001e3", "1"},
        {"123.456e2", "12345.6"},
        {"0e7", "0"},
        {"0.0e-3", "0"},
        {"5e0", "5"},
        {"1e39", "1000000000000000000000000000000000000000"}, // 40 digits
        {"1e40", std::nullopt},
        {"1e-41", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1e-99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonPlainNumber(c.number), c.plain) << c.number;
}

// Nesting is bounded before it can exhaust the stack; a document far deeper
// than any request ends quickly with the fault, arrays and objects alike.
TEST(JsonReader, BoundsTheNesting)
{
    // Depth counts the containers and not the 0 inside: depth 2 gives [[0]] or {"a":{"a":0}}.
    const auto nested = [](std::size_t depth, bool objects) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
        text += "0";
        for (std::size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
        return text;
    };
    for (bool objects : {false, true}) {
        // The exact boundary: the default depth is still read, one level more is not.
        EXPECT_TRUE(ReadJson(nested(JsonDefaultDepth, objects)).value);
        const JsonReading deep = ReadJson(nested(JsonDefaultDepth + 1, objects));
        EXPECT_EQ(deep.fault, JsonFault::TooDeep);
        // A row of "{" never gets deep, because the second one stands where a name must begin; a
        // row of "[" is valid nesting until the limit stops it.
        EXPECT_EQ(ReadJson(std::string(1'000'000, objects ? '{' : '[')).fault,
                  objects ? JsonFault::UnexpectedCharacter : JsonFault::TooDeep);
    }
    // The brackets within the limit take positions 0 to JsonDefaultDepth - 1, so the first one too
    // many stands at JsonDefaultDepth.
    EXPECT_EQ(ReadJson(std::string(1'000'000, '[')).position, JsonDefaultDepth);
}

TEST(JsonReader, FindsMembersByName)
{
    const JsonReading reading = ReadJson(R"({"steps": [], "hint": 2})");
    ASSERT_TRUE(reading.value);
    // Find gives a null pointer for a name that is absent, so this must hold before the next line
    // reads through it.
    ASSERT_NE(reading.value->Find("hint"), nullptr);
    EXPECT_EQ(reading.value->Find("hint")->text, "2");
    EXPECT_EQ(reading.value->Find("check"), nullptr);
    EXPECT_EQ(reading.value->items[0].Find("steps"), nullptr); // not an object
}

} // namespace
