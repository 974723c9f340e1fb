#include "ConsoleTool.h"

#include "ConsoleView.h"
#include "DisplayText.h"
#include "IntegerText.h"
#include "RunInput.h"
#include "RunRecord.h"
#include "SolveRun.h"

#include <array>
#include <cerrno>
#include <optional>
#include <ostream>
#include <variant>

namespace {

// The options, and with them the options' part of --help. The manual pages
// of atama-cli are made from --help in both languages:
//   LC_ALL=tr_TR.UTF-8 atama-cli --help   Turkish (also any locale not "en...")
//   LC_ALL=en_US.UTF-8 atama-cli --help   English
// (the tool only looks at the variables, so the locales need not be
// installed), and atama-cli --version.
const std::array<OptionSpec, 5> Options{{
    {"--min", "", {}, {"en küçük toplamı arar (varsayılan)", "look for the smallest total (the default)"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.mode = ObjectiveMode::Minimum;
         return std::string();
     }},
    {"--max", "", {}, {"en büyük toplamı arar", "look for the largest total"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.mode = ObjectiveMode::Maximum;
         return std::string();
     }},
    {"--trace", "", {},
     {"her çıktı işlemini sekmeyle ayrılmış bir satır\nolarak yazar (aşağıda)",
      "write each output operation as one tab-separated\nline (below)"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.trace = true;
         return std::string();
     }},
    {"--help", "-h", {}, {"bu yardımı gösterir ve çıkar", "show this help and exit"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.help = true;
         return std::string();
     }},
    {"--version", "", {}, {"sürümü gösterir ve çıkar", "show the version and exit"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.version = true;
         return std::string();
     }},
}};

const Bilingual HelpUsage{
    "Kullanım: atama-cli [SEÇENEK]... [DOSYA]\n",
    "Usage: atama-cli [OPTION]... [FILE]\n",
};

const Bilingual HelpDescription{
    "4 x 4 atama problemini (dört iş, dört makina; en küçük ya da en büyük toplam)\n"
    "Macar yöntemiyle kâğıt üzerinde çözüldüğü gibi adım adım çözer ve her ara\n"
    "matrisi gösterir. Matris DOSYA'dan, DOSYA yoksa ya da '-' ise standart\n"
    "girdiden okunur: her satır bir sıra, her değer ';' ile biter\n"
    "(ör. 10;14;15;13;). Değerler 32 bitlik tamsayılardır, onluk ya da onaltılık\n"
    "($A, 0x0E). Önce çalıştırmanın iletileri geldikçe, sonra bölmeler yazılır.\n",
    "Solves the 4 x 4 assignment problem (four jobs, four machines; smallest or\n"
    "largest total) by the Hungarian method, step by step as it is worked on\n"
    "paper, and shows every intermediate matrix. The matrix is read from FILE,\n"
    "or from standard input when FILE is absent or '-': one row per line, each\n"
    "value closed by ';' (e.g. 10;14;15;13;). Values are 32-bit integers,\n"
    "decimal or hexadecimal ($A, 0x0E). The run's messages are printed as they\n"
    "come, then the panes.\n",
};

const Bilingual HelpOptionsHeading{"Seçenekler:\n", "Options:\n"};

const Bilingual HelpDetails{
    "--trace satırları (her satırın son alanı satırın sonuna kadar sürer ve\n"
    "girdideki veriyi olduğu gibi taşır, denetim karakterleri dahil):\n"
    "  message<TAB>ileti        kullanıcıya gösterilen bir ileti\n"
    "  clear<TAB>MemoN          boşaltılan bölme (Memo2..Memo6)\n"
    "  add<TAB>MemoN<TAB>satır  bölmeye eklenen satır\n"
    "  error<TAB>ileti          son satır, bir değer tamsayı değilse\n"
    "\n"
    "Okunabilir çıktıda denetim karakterleri görünür biçimde yazılır (\\e, \\t,\n"
    "\\x01, \\u0085; ters bölü \\\\ olur), iletideki çok uzun bir değerin yalnızca\n"
    "baştan ve sondan 40'ar karakteri gösterilir.\n"
    "\n"
    "Sınırlar: bir çalıştırma ilk beş satırdan ötesini, bir satırda da beşinci\n"
    "';' işaretinden ötesini okumaz (beşinci satır ya da beşinci değer zaten\n"
    "reddedilir); bu yüzden sonu gelmeyen bir girdi de belleği doldurmaz. Bir\n"
    "değer, baştaki boşluklar ve sıfırlar dahil, en fazla 65536 bayt olabilir;\n"
    "daha uzunu, biçime uysa bile, reddedilir.\n"
    "\n"
    "Çıkış durumu:\n"
    "  0  atama bulundu\n"
    "  1  girdi reddedildi: tamsayı olmayan bir değer, 4'ten fazla satır ya da\n"
    "     satırda 4'ten fazla değer, çok uzun bir değer\n"
    "  2  kullanım hatası, okunamayan dosya ya da yazılamayan çıktı\n",
    "--trace lines (the last field of each line runs to the end of the line and\n"
    "carries the data of the input as it is, control characters included):\n"
    "  message<TAB>text         a message shown to the user\n"
    "  clear<TAB>MemoN          a pane emptied (Memo2..Memo6)\n"
    "  add<TAB>MemoN<TAB>line   a line appended to a pane\n"
    "  error<TAB>message        the last line, when a value is not an integer\n"
    "\n"
    "Readable output shows control characters visibly (\\e, \\t, \\x01, \\u0085;\n"
    "a backslash becomes \\\\), and of a very long value in a message only the\n"
    "first and the last 40 characters.\n"
    "\n"
    "Limits: a run reads nothing past the fifth line, nor past the fifth ';' of\n"
    "a line (a fifth line or a fifth value is refused anyway), so input without\n"
    "end does not fill the memory. A value may hold at most 65536 bytes, leading\n"
    "blanks and zeros included; a longer one is refused even when it has the\n"
    "right form.\n"
    "\n"
    "Exit status:\n"
    "  0  the assignment was found\n"
    "  1  the input was refused: a value that is not an integer, more than 4\n"
    "     lines or more than 4 values in a line, a value that is too long\n"
    "  2  a usage error, a file that cannot be read, output that cannot be\n"
    "     written\n",
};

// The column at which the options' descriptions start in --help.
constexpr std::size_t HelpColumn = 24;

std::string OptionNames(const OptionSpec& option, Language language)
{
    std::string names = "  ";
    names += option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
    names += option.name;
    if (!option.valueName.In(language).empty()) names += "=" + std::string(option.valueName.In(language));
    return names;
}

// Counts characters, not bytes, so that the descriptions line up after
// Turkish letters.
std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return width;
}

const OptionSpec* FindOption(std::string_view name)
{
    for (const OptionSpec& option : Options) {
        if (option.name == name || (!option.shortName.empty() && option.shortName == name)) return &option;
    }
    return nullptr;
}

// The options, or the message of a usage error.
std::variant<ConsoleOptions, std::string> ParseArguments(std::span<const std::string_view> args, Language language)
{
    const Bilingual unknownOption{"bilinmeyen seçenek: ", "unknown option: "};
    const Bilingual needsValue{"' seçeneği bir değer ister", "' needs a value"};
    const Bilingual takesNoValue{"' seçeneği değer almaz", "' takes no value"};
    const Bilingual oneFile{"en fazla bir dosya verilebilir", "at most one file may be given"};
    const Bilingual optionWord{"'", "option '"};

    ConsoleOptions options;
    bool fileGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (fileGiven) return std::string(oneFile.In(language));
            options.file = arg;
            fileGiven = true;
            continue;
        }
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (option == nullptr) return std::string(unknownOption.In(language)) + EscapeControlCharacters(arg);
        const bool takesValue = !option->valueName.turkish.empty();
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!takesValue) {
                return std::string(optionWord.In(language)) + std::string(name) + std::string(takesNoValue.In(language));
            }
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 == args.size()) {
                return std::string(optionWord.In(language)) + std::string(name) + std::string(needsValue.In(language));
            }
            value = args[++i];
        }
        std::string error = option->apply(options, value, language);
        if (!error.empty()) return error;
    }
    return options;
}

// Flushes out; a failed write anywhere before ends the tool with a message.
int Finish(std::ostream& out, std::ostream& err, int status, Language language)
{
    out.flush();
    if (out) return status;
    const auto* buffer = dynamic_cast<const FileOutputBuffer*>(out.rdbuf());
    const int error = buffer != nullptr && buffer->Error() != 0 ? buffer->Error() : EIO;
    err << WriteErrorMessage(error, language) << '\n' << std::flush;
    return ExitFailed;
}

} // namespace

std::span<const OptionSpec> ConsoleOptionTable() { return Options; }

std::string HelpText(Language language)
{
    std::string text(HelpUsage.In(language));
    text += HelpDescription.In(language);
    text += '\n';
    text += HelpOptionsHeading.In(language);
    for (const OptionSpec& option : Options) {
        std::string names = OptionNames(option, language);
        std::string_view help = option.help.In(language);
        // Long names stand on a line of their own, the description below.
        const std::size_t width = DisplayWidth(names);
        if (width + 2 > HelpColumn) {
            text += names + '\n';
            names.clear();
        }
        bool first = true;
        while (!help.empty() || first) {
            const std::size_t end = help.find('\n');
            const std::string_view line = help.substr(0, end);
            text += first ? names : std::string();
            text += std::string(HelpColumn - (first ? DisplayWidth(names) : 0), ' ');
            text += line;
            text += '\n';
            help.remove_prefix(end == std::string_view::npos ? help.size() : end + 1);
            first = false;
        }
    }
    text += '\n';
    text += HelpDetails.In(language);
    return text;
}

std::string VersionText() { return std::string(ProgramName) + " " + ATAMA_VERSION + "\n"; }

int RunConsoleTool(std::span<const std::string_view> args, InputSource& standardInput, std::ostream& out,
                   std::ostream& err, Language language)
{
    auto parsed = ParseArguments(args, language);
    if (const std::string* usageError = std::get_if<std::string>(&parsed)) {
        err << ProgramName << ": " << *usageError << '\n' << UsageHint.In(language) << std::flush;
        return ExitFailed;
    }
    const ConsoleOptions& options = std::get<ConsoleOptions>(parsed);
    if (options.help) {
        out << HelpText(language);
        return Finish(out, err, ExitFound, language);
    }
    if (options.version) {
        out << VersionText();
        return Finish(out, err, ExitFound, language);
    }

    const bool fromStandardInput = options.file.empty() || options.file == "-";
    std::optional<FileInput> file;
    try {
        if (!fromStandardInput) file.emplace(options.file);
    } catch (const IoError& error) {
        err << ReadErrorMessage(options.file, error.error, language) << '\n' << std::flush;
        return ExitFailed;
    }
    InputSource& source = fromStandardInput ? standardInput : *file;
    if (fromStandardInput && standardInput.IsTerminal()) err << TerminalHint.In(language) << std::flush;

    RunInput input(source);
    try {
        input.Read();
    } catch (const IoError& error) {
        err << ReadErrorMessage(fromStandardInput ? "" : options.file, error.error, language) << '\n' << std::flush;
        return Finish(out, err, ExitFailed, language);
    }
    if (const std::optional<CellTooLong>& tooLong = input.TooLong()) {
        err << CellTooLongMessage(tooLong->line, tooLong->cell, MaxCellBytes, language) << '\n' << std::flush;
        return Finish(out, err, ExitRefused, language);
    }

    ConsoleView view(input, options.mode, options.trace, out);
    int status = ExitFound;
    try {
        RunRecord record;
        RunSolve(view, &record);
        if (!options.trace) view.PrintPanes();
        status = record.outcome == RunOutcome::Solved ? ExitFound : ExitRefused;
    } catch (const EConvertError& error) {
        if (options.trace) {
            out << "error\t" << error.Message() << '\n';
        } else {
            out.flush();
            err << ReadableErrorText(error.Message()) << '\n' << std::flush;
        }
        status = ExitRefused;
    }
    return Finish(out, err, status, language);
}
