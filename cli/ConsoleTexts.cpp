/*
 * Turns error numbers, size limits and paths into the sentences the console tool says, in Turkish
 * or English. The message functions take the language's table from ConsoleTextsFor and fill the
 * numbered places of one of its texts; the messages about reading and writing first get their
 * reason from ErrnoText. Strings are handed back and nothing is printed, so the caller chooses
 * where a message goes.
 */
#include "ConsoleTexts.h"

#include "DisplayText.h"
#include "ProgramLanguage.h"

#include <cerrno>
#include <cstdlib>

namespace {

// ConsoleTextsIn: the table in each language (po/, cmake/Texts.cmake).
#include "ConsoleTexts.inc"

// The errno values that reading a named file or standard input, or writing
// standard output, can meet in practice.
struct ErrnoName {
    int error;
    // A pointer to a field, not a text, so that one list of errno values serves the tables of both
    // languages.
    SheetText ConsoleTexts::*text;
};
constexpr ErrnoName ErrnoTexts[] = {
    {ENOENT, &ConsoleTexts::errnoNoEntry},
    {EACCES, &ConsoleTexts::errnoAccess},
    {EPERM, &ConsoleTexts::errnoPermission},
    {EISDIR, &ConsoleTexts::errnoIsFolder},
    {ENOTDIR, &ConsoleTexts::errnoNotFolder},
    {EIO, &ConsoleTexts::errnoInputOutput},
    {ENOSPC, &ConsoleTexts::errnoNoSpace},
    {EDQUOT, &ConsoleTexts::errnoQuota},
    {EFBIG, &ConsoleTexts::errnoFileTooLarge},
    {EBADF, &ConsoleTexts::errnoBadDescriptor},
    {EPIPE, &ConsoleTexts::errnoBrokenPipe},
    {ENAMETOOLONG, &ConsoleTexts::errnoNameTooLong},
    {ELOOP, &ConsoleTexts::errnoLoop},
    {EMFILE, &ConsoleTexts::errnoTooManyOpen},
    {ENFILE, &ConsoleTexts::errnoTooManyOpenInSystem},
    {ENOMEM, &ConsoleTexts::errnoNoMemory},
    {EAGAIN, &ConsoleTexts::errnoNotReady},
};

// For reading only, not for typing into a shell; ShellWord makes that form.
std::string Quoted(std::string_view name) { return "'" + EscapeControlCharacters(name) + "'"; }

} // namespace

const ConsoleTexts& ConsoleTextsFor(Language language)
{
    return TableIn(ConsoleTextsIn, language == Language::English ? SheetLanguage::English : SheetLanguage::Turkish);
}

Language LanguageFromEnvironment()
{
    return EnglishFromEnvironment([](const char* name) { return std::getenv(name); }) ? Language::English
                                                                                       : Language::Turkish;
}

std::string ErrnoText(int error, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    for (const auto& [value, text] : ErrnoTexts) {
        if (value == error) return std::string(texts.*text);
    }
    return Fill(texts.errnoOther, {std::to_string(error)});
}

std::string ReadErrorMessage(std::string_view name, int error, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    const std::string reason = ErrnoText(error, language);
    if (name.empty()) return Fill(texts.readStandardInputError, {reason});
    return Fill(texts.readFileError, {Quoted(name), reason});
}

std::string WriteErrorMessage(int error, Language language)
{
    return Fill(ConsoleTextsFor(language).writeError, {ErrnoText(error, language)});
}

std::string CellTooLongMessage(std::size_t line, std::size_t cell, std::size_t maxBytes, Language language)
{
    return Fill(ConsoleTextsFor(language).cellTooLong,
                {std::to_string(line + 1), std::to_string(cell + 1), std::to_string(maxBytes)});
}

std::string ProblemTooLongMessage(std::size_t maxBytes, Language language)
{
    return Fill(ConsoleTextsFor(language).problemTooLong, {std::to_string(maxBytes)});
}

std::string ShellWord(std::string_view text)
{
    // Bytes outside this list, such as a space, "~" or those of a Turkish letter, send the word
    // into quotes.
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./+,:@%=";
    // A name that starts with "-" would be read as an option: "./" before it
    // keeps it a file, as a relative name it is one.
    const std::string prefix = text.starts_with('-') ? "./" : "";
    // The search finds nothing in an empty text either, so that is tested apart: it must become ''
    // or the word would vanish from the command.
    if (!text.empty() && text.find_first_not_of(Plain) == std::string_view::npos) return prefix + std::string(text);
    std::string word = prefix + "'";
    for (const char c : text) {
        // Within single quotes a shell gives the backslash no meaning, so the quotes must be
        // closed first: it's becomes 'it'\''s'.
        if (c == '\'') {
            word += "'\\''"; // close, an escaped quote, open again
        } else {
            word += c;
        }
    }
    return word + "'";
}

std::string TextbookAcceptsMessage(std::string_view fileArgument, bool maximum, Language language)
{
    // A command line, the same in every language: what is to be typed.
    std::string command = std::string(ProgramName) + " --worksheet";
    if (maximum) command += " --max";
    // Goes in as it stands, so the caller must have passed the path through ShellWord already.
    if (!fileArgument.empty()) command += " " + std::string(fileArgument);
    return Fill(ConsoleTextsFor(language).textbookAccepts, {command});
}
