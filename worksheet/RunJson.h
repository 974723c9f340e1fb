#pragma once

#include "ObjectiveMode.h"
#include "RunRecord.h"

#include <cstddef>
#include <string>
#include <string_view>

// A run as JSON, for scripts, teachers' tools and the page: the record, the
// output operations the window shows for it, and for refused input the error
// box and the diagnosis of the input. One writer for the console tool's
// --json and the page's module, so that both give the same bytes. Strings
// are escaped as JsonString (JsonWriter.h) says; the "input" lines of a run
// whose bytes are not UTF-8 are then no longer byte for byte what was read.

// Raised whenever a field changes its meaning or goes away; new fields may
// come without it.
inline constexpr int RunJsonSchema = 1;

// The run of a computed record: a document ending with a line break.
std::string RunJson(const RunRecord& record);

// Input that a reader refused before any run, as the console tool refuses a
// cell over its length limit (line and cell from 0): nothing was computed or
// shown, only the error box with the message.
std::string InputLimitJson(ObjectiveMode mode, std::size_t line, std::size_t cell, std::string_view message);
