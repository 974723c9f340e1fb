#pragma once

#include "ConsoleTexts.h"
#include "Exercises.h"
#include "Formats.h"
#include "RunInput.h"
#include "SheetTexts.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

struct ConsoleOptions;

// The options of the worked solution, the exercise sheets and the answer
// check, part of ConsoleOptions.
struct WorksheetOptions {
    bool worksheet = false;                     // --worksheet
    SheetFormat format = SheetFormat::Text;     // --format
    bool formatGiven = false;
    std::optional<SheetLanguage> language;      // --lang; else the tool's language
    std::size_t exercises = 0;                  // --exercises N; 0: none
    std::uint64_t seed = 1;                     // --seed
    bool kindGiven = false;                     // any of --seed, --range, --rounds, --unique, --multiple, --exhaustive
    ExerciseKind kind;                          // its mode comes from --min/--max
    bool key = false;                           // --key
    std::optional<std::string> check;           // --check ANSWER
};

// The most exercises one sheet may hold.
inline constexpr std::size_t MaxExercises = 1000;

// Parsers of the options' values: the empty text, or the message of a usage
// error in the language.
std::string ApplyFormat(WorksheetOptions& options, std::string_view value, Language language);
std::string ApplyLanguage(WorksheetOptions& options, std::string_view value, Language language);
std::string ApplyExercises(WorksheetOptions& options, std::string_view value, Language language);
std::string ApplySeed(WorksheetOptions& options, std::string_view value, Language language);
std::string ApplyRange(WorksheetOptions& options, std::string_view value, Language language);
std::string ApplyRounds(WorksheetOptions& options, std::string_view value, Language language);

// The options together: a usage error for combinations that make no sense
// (--key without --exercises, --check with --exercises, ...), else empty.
std::string CheckWorksheetOptions(const WorksheetOptions& options, bool trace, bool fileGiven, Language language);

// True when the options ask for a worksheet, exercises or a check.
bool WantsSheet(const WorksheetOptions& options);

// --exercises: writes the sheet or the key; gives the exit status.
int RunExerciseSheet(const WorksheetOptions& options, ObjectiveMode mode, std::ostream& out, std::ostream& err,
                     Language language);

// --worksheet and --check on the run's input; gives the exit status.
int RunWorksheetOrCheck(const WorksheetOptions& options, ObjectiveMode mode, RunInput& input, std::ostream& out,
                        std::ostream& err, Language language);

// The paragraph of --help about these options.
extern const Bilingual WorksheetHelpDetails;
