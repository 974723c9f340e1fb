#pragma once

#include "ConsoleIo.h"
#include "ConsoleTexts.h"
#include "ObjectiveMode.h"
#include "WorksheetTool.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

// atama-cli as a function: the program's main(), the tests and the web build
// all run the tool through RunConsoleTool, each with its own input and output.

// Exit status of a run of the tool.
inline constexpr int ExitFound = 0;    // the run found the assignment (also --help, --version)
inline constexpr int ExitRefused = 1;  // the input was refused: no assignment
inline constexpr int ExitFailed = 2;   // a usage error, or a file that cannot be read or written

// What the command line asks for.
struct ConsoleOptions {
    ObjectiveMode mode = ObjectiveMode::Minimum;
    bool trace = false;
    bool json = false;
    bool help = false;
    bool version = false;
    // The input file; empty or "-" for standard input.
    std::string file;
    // Options of further output forms: add their fields here, and their
    // entries to the option table in ConsoleTool.cpp (which also makes their
    // lines of --help).
    // The worked solution, exercise sheets and answer check (WorksheetTool.h).
    WorksheetOptions sheet;
    bool fileGiven = false;
};

// One option of the command line, as the table in ConsoleTool.cpp lists it.
struct OptionSpec {
    std::string_view name;      // "--max"
    std::string_view shortName; // "-h", or empty
    // The value's name in --help ("--format=BİÇİM"); both empty for an option
    // that takes no value. A value is given as "--name=value" or "--name value".
    Bilingual valueName;
    // Its line(s) in --help; "\n" separates lines.
    Bilingual help;
    // Applies the option to the options; gives an error message, in the
    // language, for a value it does not accept, and the empty text otherwise.
    std::string (*apply)(ConsoleOptions& options, std::string_view value, Language language);
};

// The --help text, and the --version line.
std::string HelpText(Language language);
std::string VersionText();

// Runs the tool as the program does with these arguments (without the
// program's name): reads the matrix from the file the arguments name, or
// from standardInput, writes the run to out and the tool's errors to err, in
// the language. Gives the exit status. A failed write to out ends with a
// message on err and ExitFailed; when out's buffer is a FileOutputBuffer the
// message names the system's reason.
int RunConsoleTool(std::span<const std::string_view> args, InputSource& standardInput, std::ostream& out,
                   std::ostream& err, Language language);
