#pragma once

#include "ConsoleCommand.h"
#include "ConsoleIo.h"
#include "ConsoleTexts.h"
#include "ExitStatus.h"

#include <span>
#include <string>
#include <string_view>

// atama-cli as a function: the program's main(), the tests and the web build
// all run the tool through these, each with its own input and output.

// Runs the tool as the program does with these arguments (without the
// program's name): reads the matrix from the file the arguments name, or
// from standardInput, writes the run to out and the tool's messages to err,
// in the language. A failed write to out ends with a message on err and
// ExitStatus::Failed; when out's buffer is a FileOutputBuffer the message
// names the system's reason.
ExitStatus RunConsoleTool(std::span<const std::string_view> args, InputSource& standardInput, TextOutput& out,
                          TextOutput& err, Language language);

// The tool run on an input text, as the page runs it: how it ended, what it
// wrote, and what it had to say, without its name and without the hint at
// its --help that ends a usage error on a console.
struct ToolReport {
    ToolEnding ending = ToolEnding::Done;
    std::string output;
    std::string message;
};
ToolReport RunConsoleToolOnText(std::span<const std::string_view> args, std::string_view input, Language language);

// The report as a JSON document, for the page:
//   {"schema": 1, "ending": "done", "message": "", "output": "..."}
// ending: "done", "refused", "usage", "failed", "tooFewExercises", "right",
// "wrong" or "unreadable" (ToolEnding). The schema is raised when a field
// changes its meaning or goes away; new fields may come without it.
inline constexpr int ToolReportSchema = 1;
std::string ToolReportJson(const ToolReport& report);
