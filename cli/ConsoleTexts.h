#pragma once

#include "SheetTexts.h"

#include <cstddef>
#include <string>
#include <string_view>

// The console tool's own texts, in Turkish and in English: its help, its
// usage, file and input errors, and its hint at a terminal. The texts of a run
// (the messages, the pane lines, the conversion error) are not among them:
// they are the solver's and stay as they are in every language.

enum class Language { Turkish, English };

// The language of the tool's own texts, by the programs' rule
// (ProgramLanguage.h) on the process's environment.
Language LanguageFromEnvironment();

// Every text the tool says in its own words, one table per language, as the
// worksheet's (SheetTexts.h). A table is nothing but one literal per field, in
// the order of the fields, so that it can just as well be written from a
// translation catalogue (msgctxt "ConsoleTexts.fieldName"); what varies comes
// in through "{1}", "{2}", ... (Fill), and a message whose wording differs with
// a choice has a field for each.
struct ConsoleTexts {
    // What an errno value means: the values a user of the tool meets by name
    // (ErrnoText), any other by its number.
    SheetText errnoNoEntry;
    SheetText errnoAccess;
    SheetText errnoPermission;
    SheetText errnoIsFolder;
    SheetText errnoNotFolder;
    SheetText errnoInputOutput;
    SheetText errnoNoSpace;
    SheetText errnoQuota;
    SheetText errnoFileTooLarge;
    SheetText errnoBadDescriptor;
    SheetText errnoBrokenPipe;
    SheetText errnoNameTooLong;
    SheetText errnoLoop;
    SheetText errnoTooManyOpen;
    SheetText errnoTooManyOpenInSystem;
    SheetText errnoNoMemory;
    SheetText errnoNotReady;
    SheetText errnoOther; // {1} the errno value

    // Files, standard input and standard output.
    SheetText readStandardInputError; // {1} the reason (an errno text)
    SheetText readFileError;          // {1} the file's name, quoted, {2} the reason
    SheetText writeError;             // {1} the reason
    SheetText cellTooLong;            // {1} the line, {2} the value in it (both from 1), {3} the most bytes
    SheetText problemTooLong;         // {1} the most bytes
    SheetText textbookAccepts;        // {1} the command that writes the worked solution
    SheetText terminalHint;
    SheetText usageHint;

    // --help: the usage line, what the tool does, then the options in the
    // order of the option table (ConsoleCommand.cpp): for each the name of
    // its value when it takes one (xValue: "BİÇİM" in "--format=BİÇİM") and
    // its description (xOption, "\n" between its lines); then the details.
    SheetText helpUsage;
    SheetText helpDescription;
    SheetText helpOptionsHeading;
    SheetText minOption;
    SheetText maxOption;
    SheetText traceOption;
    SheetText jsonOption;
    SheetText worksheetOption;
    SheetText methodValue;
    SheetText methodOption;
    SheetText formatValue;
    SheetText formatOption;
    SheetText langValue;
    SheetText langOption;
    SheetText exercisesValue;
    SheetText exercisesOption;
    SheetText seedValue;
    SheetText seedOption;
    SheetText rangeValue;
    SheetText rangeOption;
    SheetText roundsValue;
    SheetText roundsOption;
    SheetText uniqueOption;
    SheetText multipleOption;
    SheetText sameRoundsOption;
    SheetText exhaustiveOption;
    SheetText sizeValue;
    SheetText sizeOption;
    SheetText blockedValue;
    SheetText blockedOption;
    SheetText studentsValue;
    SheetText studentsOption;
    SheetText versionsValue;
    SheetText versionsOption;
    SheetText moodleStepValue;
    SheetText moodleStepOption;
    SheetText practiceUrlValue;
    SheetText practiceUrlOption;
    SheetText outputValue;
    SheetText outputOption;
    SheetText webDirValue;
    SheetText webDirOption;
    SheetText keyOption;
    SheetText checkValue;
    SheetText checkOption;
    SheetText helpOption;
    SheetText versionOption;
    SheetText helpDetails;
    SheetText worksheetHelpDetails;
    SheetText pageHelpDetails;  // {1} the page's index.html, where the package installs it

    // Usage errors: an argument that cannot be read.
    SheetText unknownOption;  // {1} the argument
    SheetText needsValue;     // {1} the option
    SheetText takesNoValue;   // {1} the option
    SheetText oneFile;
    SheetText givenTwice;     // {1} the option
    SheetText notTogether;    // {1} the earlier option, {2} the later one

    // Usage errors: a value an option does not take; {1} the value, quoted.
    SheetText formatUnknown;
    SheetText versionsOutOfRange;
    SheetText practiceUrlInvalid;
    SheetText practiceUrlNoHost;
    SheetText moodleStepUnknown;
    SheetText methodUnknown;
    SheetText langUnknown;
    SheetText exercisesOutOfRange;
    SheetText seedInvalid;
    SheetText rangeInvalid;
    SheetText roundsInvalid;
    SheetText sizeInvalid;
    SheetText blockedInvalid;

    // Usage errors: options the tool cannot do together.
    SheetText jsonWithOthers;
    SheetText traceWithSheets;
    SheetText exercisesReadNoInput;
    SheetText exerciseKindNeedsExercises;
    SheetText classNeedsExercises;
    SheetText practiceUrlUnavailable;
    SheetText practiceUrlNeedsSheet;
    SheetText packageNeedsOutput;
    SheetText outputNeedsPackage;
    SheetText packageIsOneSet;
    SheetText packageUnavailable;
    SheetText moodleStepNeedsMoodle;
    SheetText sizeNeedsExercises;
    SheetText checkWithWorksheet;
    SheetText worksheetNeedsKey;
    SheetText methodNeedsSheet;
    SheetText exhaustiveNeedsProgram;
    SheetText sameRoundsNeedsTextbook;
    SheetText programIsFourByFour;
    SheetText classNeedsTextbook;
    SheetText moodleWithKey;
    SheetText tooManyBlocked; // {1} rows, {2} columns, {3} the most forbidden cells
    SheetText formatNeedsSheet;
    SheetText classTooLarge;  // {1} the most exercises, {2} students, {3} exercises each, {4} their product

    // The exercises and the class's list of students. The list's name, {1}
    // in the messages of the list, is its file's name, quoted, or
    // studentsFromStandardInput.
    SheetText tooFewExercises;
    SheetText tooFewExercisesFound; // {1} how many were found, {2} how many were asked for
    SheetText studentsFromStandardInput;
    SheetText studentsTooLong;    // {1} the list's name, {2} the most bytes
    SheetText studentsEmpty;      // {1} the list's name
    SheetText studentsTooMany;    // {1} the list's name, {2} the most students, {3} the line of the first one too many
    SheetText studentNameTooLong; // {1} the list's name, {2} the line, {3} the most characters
    SheetText studentNameNotText; // {1} the list's name, {2} the line
    SheetText studentNameInvisible; // {1} the list's name, {2} the line, {3} the character, as U+ and its number
    SheetText studentNameNotInLatex; // {1} the list's name, {2} the line, {3} the character and its code

    // The practice set's package for a learning platform (--format=scorm).
    SheetText webDirMissing;      // {1} the folder, quoted
    SheetText packageWriteError;  // {1} the package's file, quoted, {2} the reason
    SheetText packageTitle;       // {1} how many problems
};

const ConsoleTexts& ConsoleTextsFor(Language language);

// The name of the program in messages and in --version.
inline constexpr std::string_view ProgramName = "atama-cli";

// What an errno value means, in the language: the values a user of the tool
// meets (no such file, permission denied, a folder, an input/output error, a
// full disk, a closed descriptor, ...) by name, any other by its number.
std::string ErrnoText(int error, Language language);

// The tool's own messages, said in its name: the tool puts "atama-cli: "
// before them on standard error, the page shows them as they are.
// "cannot read <name>: <reason>"; name empty for standard input.
std::string ReadErrorMessage(std::string_view name, int error, Language language);
// "cannot write to standard output: <reason>".
std::string WriteErrorMessage(int error, Language language);
// A cell among those a run reads is over-long (line and cell from 0).
std::string CellTooLongMessage(std::size_t line, std::size_t cell, std::size_t maxBytes, Language language);

// The textbook method's input holds more than maxBytes bytes.
std::string ProblemTooLongMessage(std::size_t maxBytes, Language language);

// Said after the window's run refused an input that the textbook method
// accepts: how to get its worked solution. fileArgument is the input file as
// a shell word, or empty for standard input; maximum when --max was given.
std::string TextbookAcceptsMessage(std::string_view fileArgument, bool maximum, Language language);
// A path as one word of a POSIX shell: as it is when it needs no quoting,
// otherwise in single quotes.
std::string ShellWord(std::string_view text);
