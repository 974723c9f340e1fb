#pragma once

#include "ObjectiveMode.h"
#include "RunRecord.h"

#include <cstddef>
#include <string>
#include <string_view>

// A run as JSON, for scripts, teachers' tools and the page: the record, the
// output operations the window shows for it, and for refused input the error
// box and the diagnosis of the input. One writer for the console tool's
// --json and the page's module, so that both give the same bytes.
//
// Strings are UTF-8. Quotes, backslashes and control characters (below
// U+0020, DEL, U+2028, U+2029) are escaped; a byte that is not part of a
// well-formed UTF-8 sequence becomes U+FFFD, since JSON text holds
// characters, not bytes (the "input" lines of such a run are then no longer
// byte for byte what was read).

// Raised whenever a field changes its meaning or goes away; new fields may
// come without it.
inline constexpr int RunJsonSchema = 1;

// The run of a computed record: a document ending with a line break.
std::string RunJson(const RunRecord& record);

// Input that a reader refused before any run, as the console tool refuses a
// cell over its length limit (line and cell from 0): nothing was computed or
// shown, only the error box with the message.
std::string InputLimitJson(ObjectiveMode mode, std::size_t line, std::size_t cell, std::string_view message);

// The text as a JSON string, quotes included (the escapes above).
std::string JsonString(std::string_view text);
