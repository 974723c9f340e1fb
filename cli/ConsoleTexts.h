#pragma once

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

struct Bilingual {
    std::string_view turkish;
    std::string_view english;

    std::string_view In(Language language) const { return language == Language::English ? english : turkish; }
};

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

// Said at a terminal before the tool waits for the matrix to be typed.
extern const Bilingual TerminalHint;
// The second line of every usage error.
extern const Bilingual UsageHint;
