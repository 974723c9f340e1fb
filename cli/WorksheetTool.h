#pragma once

#include "ConsoleCommand.h"
#include "ConsoleIo.h"
#include "ConsoleTexts.h"
#include "ExitStatus.h"
#include "InputRefusal.h"
#include "RunInput.h"

#include <cstddef>
#include <string_view>

// The jobs of the worksheet library: the worked solution, the exercise
// sheets and the answer check, their commands checked already.

// --exercises: writes the sheet or the key; a list of students comes from
// its file, or from standard input.
ToolResult RunExercises(const ExercisesCommand& command, InputSource& standardInput, TextOutput& out, Language language);

// --worksheet and --check on the run's input, which the caller has read and
// found no over-long cell in.
ToolResult RunWorksheet(const WorksheetCommand& command, RunInput& input, TextOutput& out);
ToolResult RunCheck(const CheckCommand& command, RunInput& input, TextOutput& out);

// The most bytes the textbook method reads: a 12 × 12 problem of the longest
// values takes a few kilobytes, and blank lines or blanks around values
// leave room to spare.
inline constexpr std::size_t MaxProblemTextBytes = 1 << 20;

// --worksheet, --json and --check by the textbook method, on the whole input text.
ToolResult RunTextbookWorksheet(const WorksheetCommand& command, std::string_view text, TextOutput& out);
ToolResult RunTextbookJson(const RunCommand& command, std::string_view text, TextOutput& out);
ToolResult RunTextbookCheck(const CheckCommand& command, std::string_view text, TextOutput& out);

// --worksheet, --check and --json --method=textbook on input refused for one
// of the tool's limits before it was read: the mode's document that says so,
// as a refused problem gets it (the worksheet's sentence also on standard
// error, in the sheet's language).
ToolResult RefuseAtLimit(const WorksheetCommand& command, const InputLimit& limit, TextOutput& out);
ToolResult RefuseAtLimit(const CheckCommand& command, const InputLimit& limit, TextOutput& out);
ToolResult RefuseAtLimit(const RunCommand& command, const InputLimit& limit, TextOutput& out);
