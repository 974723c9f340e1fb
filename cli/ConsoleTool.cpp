#include "ConsoleTool.h"

#include "ConsoleView.h"
#include "DisplayText.h"
#include "IntegerText.h"
#include "RunInput.h"
#include "RunJson.h"
#include "RunRecord.h"
#include "SolveRun.h"
#include "Utf8Text.h"

#include <array>
#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// The options, and with them the options' part of --help. The manual pages
// of atama-cli are made from --help in both languages:
//   LC_ALL=tr_TR.UTF-8 atama-cli --help   Turkish (also any locale not "en...")
//   LC_ALL=en_US.UTF-8 atama-cli --help   English
// (the tool only looks at the variables, so the locales need not be
// installed), and atama-cli --version.
const std::array<OptionSpec, 18> Options{{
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
    {"--json", "", {},
     {"çalıştırmayı JSON belgesi olarak yazar: kayıt,\nolaylar, reddedilen girdide hata kutusu ve tanı",
      "write the run as a JSON document: its record, its\nevents, for refused input the error box and diagnosis"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.json = true;
         return std::string();
     }},
    {"--worksheet", "", {},
     {"çalıştırmayı adım adım açıklayan çözüm kâğıdını\nyazar (panellerin yerine)",
      "write the worked solution of the run, every step\nexplained (instead of the panes)"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.sheet.worksheet = true;
         return std::string();
     }},
    {"--format", "", {"BİÇİM", "FORMAT"},
     {"çözüm kâğıdının, alıştırmaların, anahtarın ve\ndenetimin biçimi: text (varsayılan), markdown,\nlatex ya da html",
      "format of the worked solution, exercises, key and\ncheck: text (the default), markdown, latex or html"},
     [](ConsoleOptions& options, std::string_view value, Language language) {
         return ApplyFormat(options.sheet, value, language);
     }},
    {"--lang", "", {"DİL", "LANG"},
     {"onların dili: tr ya da en (varsayılan: aracın dili)", "their language: tr or en (default: the tool's)"},
     [](ConsoleOptions& options, std::string_view value, Language language) {
         return ApplyLanguage(options.sheet, value, language);
     }},
    {"--exercises", "", {"N", "N"},
     {"N alıştırma üretir (1..1000; girdi okunmaz)", "make N exercises (1..1000; reads no input)"},
     [](ConsoleOptions& options, std::string_view value, Language language) {
         return ApplyExercises(options.sheet, value, language);
     }},
    {"--seed", "", {"TOHUM", "SEED"},
     {"alıştırmaların tohumu (varsayılan 1): aynı tohum\naynı kâğıdı verir",
      "the exercises' seed (default 1): the same seed\ngives the same sheet"},
     [](ConsoleOptions& options, std::string_view value, Language language) {
         return ApplySeed(options.sheet, value, language);
     }},
    {"--range", "", {"EK..EB", "LO..HI"},
     {"alıştırmalardaki değerlerin aralığı (varsayılan\n1..20)", "range of the exercises' values (default 1..20)"},
     [](ConsoleOptions& options, std::string_view value, Language language) {
         return ApplyRange(options.sheet, value, language);
     }},
    {"--rounds", "", {"TUR", "ROUNDS"},
     {"yöntemin gerektirdiği düzeltme turu: tam sayı (0, 1,\n2, ...) ya da en az (3+); varsayılan herhangi",
      "adjustment rounds the method needs: exactly (0, 1,\n2, ...) or at least (3+); default any"},
     [](ConsoleOptions& options, std::string_view value, Language language) {
         return ApplyRounds(options.sheet, value, language);
     }},
    {"--unique", "", {}, {"yalnız tek en iyi ataması olan problemler", "only problems with a unique optimal assignment"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.sheet.kind.optima = OptimumCount::Unique;
         options.sheet.kindGiven = true;
         return std::string();
     }},
    {"--multiple", "", {}, {"yalnız birden çok en iyi ataması olan problemler", "only problems with several optimal assignments"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.sheet.kind.optima = OptimumCount::Several;
         options.sheet.kindGiven = true;
         return std::string();
     }},
    {"--exhaustive", "", {},
     {"yalnız kesin aramaya geçen problemler (yoksa\nhiçbiri geçmez)",
      "only problems whose run switches to the exhaustive\nsearch (otherwise none does)"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.sheet.kind.exhaustive = true;
         options.sheet.kindGiven = true;
         return std::string();
     }},
    {"--key", "", {},
     {"alıştırma kâğıdı yerine cevap anahtarını yazar\n(--worksheet ile her çözümü de)",
      "write the answer key instead of the sheet (and\nevery worked solution with --worksheet)"},
     [](ConsoleOptions& options, std::string_view, Language) {
         options.sheet.key = true;
         return std::string();
     }},
    {"--check", "", {"CEVAP", "ANSWER"},
     {"bir cevabı denetler: İŞ-MAKİNA çiftleri (aşağıda)", "check an answer: JOB-MACHINE pairs (below)"},
     [](ConsoleOptions& options, std::string_view value, Language) {
         options.sheet.check = std::string(value);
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
    "İz satırları: --trace ile sekmeyle ayrılmış alanlar; her satırın son alanı\n"
    "satırın sonuna kadar sürer ve girdideki veriyi olduğu gibi taşır, denetim\n"
    "karakterleri dahil.\n"
    "  message<TAB>ileti        kullanıcıya gösterilen bir ileti\n"
    "  clear<TAB>MemoN          boşaltılan bölme (Memo2..Memo6)\n"
    "  add<TAB>MemoN<TAB>satır  bölmeye eklenen satır\n"
    "  error<TAB>ileti          son satır, bir değer tamsayı değilse\n"
    "\n"
    "JSON: --json ile çalıştırma tek bir JSON belgesi olarak yazılır (\"schema\": 1):\n"
    "girdi satırları, her adımın matrisi, her arama, atama, pencerenin gösterdiği\n"
    "olaylar sırasıyla (\"events\") ve reddedilen girdide hata kutusunun metni\n"
    "(\"errorBox\") ile girdinin tanısı (\"diagnosis\"); çıkış durumu bir\n"
    "çalıştırmanınki gibidir, ret yalnızca belgede söylenir.\n"
    "\n"
    "Okunabilir çıktı: denetim karakterleri görünür biçimde yazılır (\\e, \\t, \\x01,\n"
    "\\u0085; ters bölü \\\\ olur); iletideki çok uzun bir değerin yalnızca baştan ve\n"
    "sondan 40'ar karakteri gösterilir.\n"
    "\n"
    "Sınırlar: bir çalıştırma ilk beş satırdan ötesini, bir satırda da beşinci ';'\n"
    "işaretinden ötesini okumaz (beşinci satır ya da beşinci değer zaten\n"
    "reddedilir); bu yüzden sonu gelmeyen bir girdi de belleği doldurmaz. Bir\n"
    "değer, baştaki boşluklar ve sıfırlar dahil, en fazla 65536 bayt olabilir; daha\n"
    "uzunu, biçime uysa bile, çalıştırmadan önce reddedilir.\n"
    "\n"
    "Çıkış durumu:\n"
    "  0  atama bulundu\n"
    "  1  girdi reddedildi: tamsayı olmayan bir değer, 4'ten fazla satır ya da\n"
    "     satırda 4'ten fazla değer, çok uzun bir değer\n"
    "  2  kullanım hatası, okunamayan dosya ya da yazılamayan çıktı\n",
    "Trace lines: with --trace, fields are separated by tabs; the last field of\n"
    "each line runs to the end of the line and carries the data of the input as it\n"
    "is, control characters included.\n"
    "  message<TAB>text         a message shown to the user\n"
    "  clear<TAB>MemoN          a pane emptied (Memo2..Memo6)\n"
    "  add<TAB>MemoN<TAB>line   a line appended to a pane\n"
    "  error<TAB>message        the last line, when a value is not an integer\n"
    "\n"
    "JSON: with --json the run is written as one JSON document (\"schema\": 1): the\n"
    "input lines, every step's matrix, every search, the assignment, the events\n"
    "the window shows, in order (\"events\"), and for refused input the error box's\n"
    "text (\"errorBox\") and the diagnosis of the input (\"diagnosis\"); the exit\n"
    "status is that of a run, and a refusal is said in the document only.\n"
    "\n"
    "Readable output: control characters are shown visibly (\\e, \\t, \\x01, \\u0085; a\n"
    "backslash becomes \\\\); of a very long value a message shows only the first and\n"
    "the last 40 characters.\n"
    "\n"
    "Limits: a run reads nothing past the fifth line, nor past the fifth ';' of a\n"
    "line (a fifth line or a fifth value is refused anyway), so input without end\n"
    "does not fill the memory. A value may hold at most 65536 bytes, leading blanks\n"
    "and zeros included; a longer one is refused before the run, even when it has\n"
    "the right form.\n"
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
            options.fileGiven = true;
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
    text += '\n';
    text += WorksheetHelpDetails.In(language);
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
    if (options.json && (options.trace || WantsSheet(options.sheet) || options.sheet.exercises > 0)) {
        err << ProgramName << ": "
            << Bilingual{"--json, --trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz",
                         "--json cannot be used with --trace, --worksheet, --exercises or --check"}
                   .In(language)
            << '\n'
            << UsageHint.In(language) << std::flush;
        return ExitFailed;
    }
    if (std::string error = CheckWorksheetOptions(options.sheet, options.trace, options.fileGiven, language); !error.empty()) {
        err << ProgramName << ": " << error << '\n' << UsageHint.In(language) << std::flush;
        return ExitFailed;
    }
    if (options.sheet.exercises > 0) {
        return Finish(out, err, RunExerciseSheet(options.sheet, options.mode, out, err, language), language);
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
    if (const std::optional<CellTooLong>& tooLong = input.TooLong(); tooLong && options.json) {
        // The error box says it as the tool would, without the tool's name.
        const std::string message = CellTooLongMessage(tooLong->line, tooLong->cell, MaxCellBytes, language);
        out << InputLimitJson(options.mode, tooLong->line, tooLong->cell,
                              std::string_view(message).substr(ProgramName.size() + 2));
        return Finish(out, err, ExitRefused, language);
    } else if (tooLong) {
        err << CellTooLongMessage(tooLong->line, tooLong->cell, MaxCellBytes, language) << '\n' << std::flush;
        return Finish(out, err, ExitRefused, language);
    }

    if (WantsSheet(options.sheet)) {
        return Finish(out, err, RunWorksheetOrCheck(options.sheet, options.mode, input, out, err, language), language);
    }

    if (options.json) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < input.LineCount(); ++i) lines.emplace_back(input.Line(i));
        const RunRecord record = RecordRun(std::move(lines), options.mode);
        out << RunJson(record);
        return Finish(out, err, record.outcome == RunOutcome::Solved ? ExitFound : ExitRefused, language);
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
