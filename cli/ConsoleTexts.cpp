/*
 * Builds the tool's messages in Turkish or English and returns them as strings, writing nothing
 * itself. An errno value is looked up in a table, and the read and write messages put the phrase
 * found there after what failed. Names shown in a message and names meant for a shell command are
 * quoted by different rules, so the two kinds of quoting cannot replace each other.
 */
#include "ConsoleTexts.h"

#include "DisplayText.h"
#include "ProgramLanguage.h"

#include <cerrno>
#include <cstdlib>

namespace {

// The errno values that reading a named file or standard input, or writing
// standard output, can meet in practice.
struct ErrnoName {
    int error;
    Bilingual text;
};
// Each pair holds the Turkish text first, then the English one. ErrnoText searches from the top,
// and a value without an entry is shown as its number.
const ErrnoName ErrnoTexts[] = {
    {ENOENT, {"böyle bir dosya ya da klasör yok", "no such file or folder"}},
    {EACCES, {"erişim izni yok", "permission denied"}},
    {EPERM, {"bu işleme izin verilmiyor", "operation not permitted"}},
    {EISDIR, {"bu bir klasör, dosya değil", "this is a folder, not a file"}},
    {ENOTDIR, {"yoldaki bir ad klasör değil", "a name in the path is not a folder"}},
    {EIO, {"giriş/çıkış hatası", "input/output error"}},
    {ENOSPC, {"aygıtta yer kalmadı", "no space left on the device"}},
    {EDQUOT, {"disk kotası doldu", "disk quota exceeded"}},
    {EFBIG, {"dosya çok büyük", "file too large"}},
    {EBADF, {"dosya tanıtıcısı kapalı ya da geçersiz", "the file descriptor is closed or not valid"}},
    {EPIPE, {"okuyan taraf boruyu kapattı", "the reading end of the pipe is closed"}},
    {ENAMETOOLONG, {"dosya adı çok uzun", "file name too long"}},
    {ELOOP, {"sembolik bağlar çok fazla ya da döngüde", "too many symbolic links, or a loop"}},
    {EMFILE, {"açık dosya sayısı sınırda", "too many open files"}},
    {ENFILE, {"sistemde açık dosya sayısı sınırda", "too many open files in the system"}},
    {ENOMEM, {"bellek yetmedi", "out of memory"}},
    {EAGAIN, {"girdi şu an okunamıyor (engellemesiz kip)", "input not ready (non-blocking mode)"}},
};

std::string Quoted(std::string_view name) { return "'" + EscapeControlCharacters(name) + "'"; }

} // namespace

Language LanguageFromEnvironment()
{
    // EnglishFromEnvironment gets the environment through this lookup, which gives null for a
    // variable that is not set. Whatever it does not count as English ends up Turkish.
    return EnglishFromEnvironment([](const char* name) { return std::getenv(name); }) ? Language::English
                                                                                       : Language::Turkish;
}

std::string ErrnoText(int error, Language language)
{
    for (const auto& [value, text] : ErrnoTexts) {
        if (value == error) return std::string(text.In(language));
    }
    // A value outside the table still gives a usable message: 9999 becomes "system error 9999".
    const std::string number = std::to_string(error);
    return language == Language::English ? "system error " + number : "sistem hatası " + number;
}

std::string ReadErrorMessage(std::string_view name, int error, Language language)
{
    std::string message;
    if (language == Language::English) {
        // An empty name stands for standard input. "-" gets no such treatment here and would be
        // quoted like a file name.
        message = name.empty() ? "cannot read standard input: " : "cannot read " + Quoted(name) + ": ";
    } else {
        message = name.empty() ? "standart girdi okunamadı: " : Quoted(name) + " okunamadı: ";
    }
    return message + ErrnoText(error, language);
}

std::string WriteErrorMessage(int error, Language language)
{
    const Bilingual text{"standart çıktıya yazılamadı: ", "cannot write to standard output: "};
    return std::string(text.In(language)) + ErrnoText(error, language);
}

std::string CellTooLongMessage(std::size_t line, std::size_t cell, std::size_t maxBytes, Language language)
{
    const std::string lineNumber = std::to_string(line + 1);
    const std::string cellNumber = std::to_string(cell + 1);
    const std::string bytes = std::to_string(maxBytes);
    if (language == Language::English) {
        return "value " + cellNumber + " of line " + lineNumber + " is too long: a value may hold at most "
            + bytes + " bytes, leading blanks and zeros included";
    }
    return lineNumber + ". satırın " + cellNumber + ". değeri çok uzun: bir değer, baştaki boşluklar ve sıfırlar"
        " dahil, en fazla " + bytes + " bayt olabilir";
}

// Ctrl+D ends terminal input only on an empty line; after typed characters it just hands those to
// the reader, hence the advice to start a new line.
const Bilingual TerminalHint{
    "Matrisi yazın: her satır bir sıra, her değer ';' ile biter (ör. 10;14;15;13;).\n"
    "Bitirmek için yeni bir satırın başında Ctrl+D'ye basın.\n",
    "Type the matrix: one row per line, each value closed by ';' (e.g. 10;14;15;13;).\n"
    "To finish, press Ctrl+D at the start of a new line.\n",
};

const Bilingual UsageHint{
    "'atama-cli --help' yardımı gösterir.\n",
    "'atama-cli --help' shows the help.\n",
};

std::string ProblemTooLongMessage(std::size_t maxBytes, Language language)
{
    const std::string bytes = std::to_string(maxBytes);
    if (language == Language::English) {
        return "the input is too long for a problem: the textbook method reads at most " + bytes + " bytes";
    }
    return "girdi bir problem için çok uzun: ders kitabı yöntemi en fazla " + bytes + " bayt okur";
}

// Makes text one word for a POSIX shell: plain names stay as they are, others go in single quotes,
// so "a b" becomes 'a b'. A lone "-" becomes ./-, a file of that name, so it must not be passed
// here to mean standard input.
std::string ShellWord(std::string_view text)
{
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./+,:@%=";
    // A name that starts with "-" would be read as an option: "./" before it
    // keeps it a file, as a relative name it is one.
    const std::string prefix = text.starts_with('-') ? "./" : "";
    // The empty check is needed because find_first_not_of finds nothing in an empty text either;
    // unquoted, it would vanish from the command, while below it becomes ''.
    if (!text.empty() && text.find_first_not_of(Plain) == std::string_view::npos) return prefix + std::string(text);
    // The prefix stays outside the quotes, and the shell joins both parts into one word: "-a b"
    // gives ./'-a b'.
    std::string word = prefix + "'";
    for (const char c : text) {
        if (c == '\'') {
            // A backslash means nothing inside single quotes, so the quote has to be written
            // outside them: it's becomes 'it'\''s'.
            word += "'\\''"; // close, an escaped quote, open again
        } else {
            word += c;
        }
    }
    return word + "'";
}

// fileArgument goes into the command unchanged, so the caller must already have quoted it for the
// shell, as ShellWord does. When it is empty the command names no file and so reads standard
// input. Only a maximum problem adds an option, since WorksheetCommand starts from the minimum.
std::string TextbookAcceptsMessage(std::string_view fileArgument, bool maximum, Language language)
{
    std::string command = std::string(ProgramName) + " --worksheet";
    if (maximum) command += " --max";
    if (!fileArgument.empty()) command += " " + std::string(fileArgument);
    if (language == Language::English) {
        return "the textbook method solves this problem (any size up to 12 x 12, decimals, forbidden cells); "
               "its worked solution: " +
               command;
    }
    return "ders kitabı yöntemi bu problemi çözer (12 x 12'ye kadar her boyut, ondalık değerler, yasak hücreler); "
           "çözümün çalışma kâğıdı: " +
           command;
}
