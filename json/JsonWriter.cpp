/*
 * Builds JSON by appending to one string, with a stack of open containers that decides how values
 * are separated. Keys, values and opening brackets pass through BeforeValue first, which writes
 * the comma and line break due in front of them. Finish moves the text out, so it comes last.
 */
#include "JsonWriter.h"

#include "IntegerText.h"
#include "Utf8Text.h"

void JsonWriter::Open(char bracket, bool oneLine)
{
    BeforeValue();
    out_ += bracket;
    levels_.push_back({oneLine || (!levels_.empty() && levels_.back().oneLine), true});
}

void JsonWriter::Close(char bracket)
{
    // Needs an open level. It is popped before the line break, so that the bracket is indented
    // like the container's own line; an empty container closes directly, as "[]".
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.oneLine && !level.empty) NewLine();
    out_ += bracket;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    out_ += JsonString(key);
    out_ += ": ";
    afterKey_ = true;
    return *this;
}

void JsonWriter::String(std::string_view text)
{
    BeforeValue();
    out_ += JsonString(text);
}

void JsonWriter::Number(std::int64_t value)
{
    BeforeValue();
    out_ += IntToStr(value);
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null()
{
    BeforeValue();
    out_ += "null";
}

std::string JsonWriter::Finish()
{
    out_ += '\n';
    return std::move(out_);
}

void JsonWriter::NewLine()
{
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
}

void JsonWriter::BeforeValue()
{
    // The key has already written the separator, so its value follows on the same line.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) out_ += level.oneLine ? ", " : ",";
    if (!level.oneLine) NewLine();
    level.empty = false;
}

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    ForEachCodePoint(text, [&out](long c, std::string_view bytes) {
        switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
        }
        // A negative code marks bytes that are no character.
        if (c < 0) {
            out += "\\ufffd";
        } else if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
            out += "\\u" + HexDigits(static_cast<unsigned long>(c), 4, false);
        } else {
            out += bytes;
        }
    });
    out += '"';
    return out;
}
