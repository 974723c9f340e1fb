#pragma once

#include "ConsoleTexts.h"
#include "ProgramExercises.h"
#include "Formats.h"
#include "QuestionBank.h"
#include "ObjectiveMode.h"
#include "SheetTexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What atama-cli is asked to do: its arguments read once, against the
// option table in ConsoleCommand.cpp, into one job with the options it takes.
// Every combination the tool cannot do is a usage error here, before any
// work, so that what runs a command checks nothing again.

// Where the matrix comes from: a file, or standard input (no file, or "-").
struct InputFile {
    std::string path;

    bool IsStandardInput() const { return path.empty() || path == "-"; }
};

// Which method works the problem: the window's own run (4 × 4 only), or the
// method as textbooks teach it (any shape up to 12 × 12, forbidden cells,
// decimals).
enum class SheetMethod { Program, Textbook };

// How a run on the matrix is written: the window's messages and panes, one
// line per output operation (--trace), or a JSON document (--json).
enum class RunForm { Readable, Trace, Json };

struct RunCommand {
    ObjectiveMode mode = ObjectiveMode::Minimum;
    InputFile input;
    RunForm form = RunForm::Readable;
    SheetMethod method = SheetMethod::Program; // Json only
};

// The form of a document of the worksheet library.
struct SheetOutput {
    SheetFormat format = SheetFormat::Text;
    SheetLanguage language = SheetLanguage::Turkish;
};

// --worksheet: the worked solution of the run on the matrix.
struct WorksheetCommand {
    ObjectiveMode mode = ObjectiveMode::Minimum;
    InputFile input;
    SheetOutput output;
    SheetMethod method = SheetMethod::Textbook;
};

// --check: an answer to the problem in the matrix.
struct CheckCommand {
    ObjectiveMode mode = ObjectiveMode::Minimum;
    InputFile input;
    std::string answer;
    SheetOutput output;
    SheetMethod method = SheetMethod::Textbook;
};

// --exercises: the sheet, its key, or the key with every worked solution.
enum class ExerciseDocument { Sheet, Key, KeyWithSolutions };

struct ExercisesCommand {
    ExerciseKind kind; // its mode from --min or --max
    std::size_t count = 0;
    std::uint64_t seed = 1;
    ExerciseDocument document = ExerciseDocument::Sheet;
    SheetOutput output;
    SheetMethod method = SheetMethod::Textbook;
    // The textbook method's shape and forbidden cells (the program's is 4 × 4, none).
    std::size_t rows = 4;
    std::size_t columns = 4;
    std::size_t blocked = 0;
    // The textbook method's problems only where every cover of fewest lines
    // gives the same rounds (--same-rounds).
    bool sameRounds = false;
    // A version per student (--students, a file or "-" for standard input)
    // or anonymous versions (--versions); neither: one sheet.
    std::optional<std::string> studentsFile{};
    std::size_t versions = 0;
    // The question bank instead of a document (--format=moodle), and what its
    // questions ask.
    bool moodle = false;
    MoodleAsk moodleAsk = MoodleAsk::Assignment;
    // Where the teacher hosts the page (--practice-url): each problem of the
    // sheet then links to its practice view. Empty: no links.
    std::string practicePage{};
    // The practice set as a package for a learning platform (--format=scorm),
    // written to packageFile (--output), with the page's files from webDir
    // (--web-dir; else the environment's or the installed page's).
    bool scorm = false;
    std::string packageFile{};
    std::optional<std::string> webDir{};
};

struct HelpCommand {};
struct VersionCommand {};

using ConsoleCommand =
    std::variant<RunCommand, WorksheetCommand, CheckCommand, ExercisesCommand, HelpCommand, VersionCommand>;

// A command line the tool refuses: the message, in the language.
struct UsageError {
    std::string message;
};

// The language of the tool's own words (--help, usage errors, refusals,
// notices): the one --lang names, wherever it stands among the options,
// else the given one (the environment's). A --lang the tool cannot read
// leaves the given one, in which its refusal is said.
Language ToolLanguage(std::span<const std::string_view> args, Language language);

// Reads the arguments (without the program's name). Each option may be given
// once, and of --min and --max, or of --unique and --multiple, only one.
// --help and --version go before the rules on combinations, not before a
// malformed argument.
std::variant<ConsoleCommand, UsageError> ParseCommand(std::span<const std::string_view> args, Language language);

// The longest page address --practice-url takes: a link must stay short
// enough for a small QR code.
inline constexpr std::size_t MaxPracticeUrlBytes = 300;

// The most exercises one sheet may hold.
inline constexpr std::size_t MaxExercises = 1000;

// The refusal of a class whose exercises together are more than
// MaxClassProblems.
std::string ClassTooLargeMessage(std::size_t students, std::size_t perStudent, Language language);

// The --help text (its options' part made from the option table), and the
// --version line.
std::string HelpText(Language language);
std::string VersionText();
