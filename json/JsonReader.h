#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A strict reader of JSON, for the requests the page sends: anything that is
// not plain JSON is refused with what is wrong and where, so that
// a request is never half understood. Strings must be UTF-8 (escapes included:
// a \uXXXX surrogate must come in its pair), an object may not name a member
// twice, numbers keep the text they were written in (the reader never rounds
// them: a cost of 0.1 stays exactly "0.1"), and nesting deeper than a limit is
// refused before it can exhaust the stack.

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    std::string text;             // String: the decoded text; Number: the number as written
    std::vector<JsonValue> items; // Array: the elements; Object: the members' values
    std::vector<std::string> keys; // Object: the members' names, keys[i] naming items[i]

    // The member of an object by name; nothing when there is none or this is
    // not an object.
    const JsonValue* Find(std::string_view key) const;
};

enum class JsonFault {
    None,
    UnexpectedEnd,       // the document stops inside a value
    UnexpectedCharacter, // a character no value may hold here (character)
    TrailingContent,     // more after the document's one value
    BadEscape,           // a backslash followed by anything JSON does not name
    LoneSurrogate,       // a \uD800..\uDFFF escape without its other half
    ControlCharacter,    // a raw control character inside a string
    InvalidUtf8,         // bytes that are not UTF-8
    BadNumber,           // a number not in JSON's form ("01", "1.", "-", "1e")
    TooDeep,             // arrays and objects nested deeper than the limit
    DuplicateKey,        // an object naming a member twice (key)
};

struct JsonReading {
    std::optional<JsonValue> value;
    JsonFault fault = JsonFault::None;
    std::size_t position = 0; // byte offset of what is wrong, from 0 (DuplicateKey: of the repeated name)
    std::string key;          // DuplicateKey: the name given twice
};

inline constexpr std::size_t JsonDefaultDepth = 64;

JsonReading ReadJson(std::string_view text, std::size_t maxDepth = JsonDefaultDepth);

// A number as JSON writes it, exponent and all, in plain decimal digits
// without one, exactly: "1e2" is "100", "-2.5E-1" is "-0.25", "0.10" stays
// "0.10" (a number without an exponent comes back as written). Nothing when
// the plain form would need more than maxDigits digits ("1e400"): no reader
// of such a number could take it exactly.
std::optional<std::string> JsonPlainNumber(std::string_view number, std::size_t maxDigits = 40);
