#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text as a JSON string, quotes included. Strings are UTF-8: quotes,
// backslashes and control characters (below U+0020, DEL, U+2028, U+2029) are
// escaped, and a byte that is not part of a well-formed UTF-8 sequence
// becomes U+FFFD, since JSON text holds characters, not bytes.
std::string JsonString(std::string_view text);

// Writes JSON with two blanks of indentation per level; a container opened
// on one line keeps everything inside it on that line, so that a matrix row,
// a pair or an event reads as one line. The caller closes what it opens.
class JsonWriter {
public:
    void Open(char bracket, bool oneLine = false);
    void Close(char bracket);
    void BeginObject(bool oneLine = false) { Open('{', oneLine); }
    void EndObject() { Close('}'); }
    void BeginArray(bool oneLine = false) { Open('[', oneLine); }
    void EndArray() { Close(']'); }

    JsonWriter& Key(std::string_view key);
    void String(std::string_view text);
    void Number(std::int64_t value);
    void Bool(bool value);
    void Null();

    // The document, ended by a line break.
    std::string Finish();

private:
    struct Level {
        bool oneLine = false;
        bool empty = true;
    };

    void NewLine();
    void BeforeValue();

    std::string out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};
