/*
 * Builds the JSON text by appending to one string, while a stack of open levels decides the
 * separators. Each value, key and opening bracket goes through BeforeValue first, which writes the
 * comma and indentation due.
 */
#include "JsonWriter.h"

#include "IntegerText.h"
#include "RunJson.h"

void JsonWriter::Open(char bracket, bool oneLine)
{
    BeforeValue();
    out_ += bracket;
    levels_.push_back({oneLine || (!levels_.empty() && levels_.back().oneLine), true});
}

void JsonWriter::Close(char bracket)
{
    const Level level = levels_.back();
    levels_.pop_back();
    // The level is popped already, so the bracket lines up with the line its container began on;
    // an empty container stays "[]".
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
    // A value after its key follows the ": " directly, since Key has already written the comma and
    // indentation.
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
