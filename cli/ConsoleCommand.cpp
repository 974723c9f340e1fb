/*
 * Turns the arguments of the command line into one job for the tool, or into a usage error in the
 * user's language. ParseCommand runs the stages in order: ReadArguments takes each argument by
 * itself and records it in GivenOptions, CheckCombination weighs the recorded options against each
 * other, and CommandOf builds the job. CommandOf fills in defaults and repeats no check, so it
 * must only see options that CheckCombination has accepted. The Options table drives both the
 * reading and the text that HelpText lays out. Nothing here opens a file or solves a problem; file
 * names are only passed on.
 */
#include "ConsoleCommand.h"

#include "ClassSheets.h"
#include "DisplayText.h"
#include "Problem.h"
#include "QrCode.h"
#include "TextbookExercises.h"
#include "Utf8Text.h"
#include "WorksheetTool.h"

#include <array>
#include <charconv>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Each option sets one of these; an option that sets one already set is
// refused, so that no option silently undoes another (--min and --max,
// --unique and --multiple, or --seed given twice).
enum class Setting { Mode, Trace, Json, Worksheet, Method, Format, Language, Exercises, Seed, Range, Rounds, Optima, Exhaustive,
                     // Optima stands for both --unique and --multiple, and Class for both
                     // --students and --versions, so giving either pair counts as setting one
                     // thing twice. Count is no setting: it gives the size of the table in
                     // ReadArguments and has to stay last.
                     Size, Blocked, Key, Check, Class, MoodleStep, PracticeUrl, Help, Version, Count };

// The options as they were given, each value read, none yet weighed against
// the others.
struct GivenOptions {
    // Most fields are optional so that "not given" differs from "given with the default value".
    // CheckCombination needs this: --min or --seed=1 changes no result, yet --seed=1 without
    // --exercises must still be refused. The defaults are therefore filled in later, by CommandOf
    // and MethodOf.
    std::optional<ObjectiveMode> mode;
    bool trace = false;
    bool json = false;
    bool worksheet = false;
    std::optional<SheetMethod> method;
    std::optional<SheetFormat> format;
    std::optional<SheetLanguage> language;
    std::optional<std::size_t> exercises;
    std::optional<std::uint64_t> seed;
    // When set, low < high holds and both lie within RangeLimit of zero, because ReadRange refuses
    // anything else.
    std::optional<std::pair<std::int64_t, std::int64_t>> range; // lowest, highest
    std::optional<std::pair<int, int>> rounds;                  // fewest, most (-1: no most)
    std::optional<OptimumCount> optima;
    bool exhaustive = false;
    std::optional<std::pair<std::size_t, std::size_t>> size; // rows, columns
    // Zero is a value of its own here: --blocked=0 is accepted with --exercises but refused
    // without it, since the checks ask whether the option was given.
    std::optional<std::size_t> blocked;
    bool key = false;
    // The answer as typed. It is not read at this stage, so a malformed answer is no usage error
    // of the parser.
    std::optional<std::string> check;
    std::optional<std::string> students; // the list's file
    std::optional<std::size_t> versions;
    // Set together with format, which then holds Html, so code that looks at the format alone
    // cannot tell the two apart and must test this flag first.
    bool moodle = false; // --format=moodle
    std::optional<MoodleAsk> moodleAsk;
    std::optional<std::string> practiceUrl;
    bool help = false;
    bool version = false;
    // The one argument that is not an option; "-" is kept as it stands.
    std::optional<std::string> file;
    // The usage error of the first option that set a setting already set.
    std::optional<std::string> repeated;
};

// One option of the command line.
struct OptionSpec {
    // Compared whole, so abbreviations such as "--ex" are unknown options. The views point to
    // string literals in the Options table and stay valid for the whole run.
    std::string_view name;      // "--max"
    std::string_view shortName; // "-h", or empty
    // Two options with the same setting exclude each other, and one option given twice excludes
    // itself. This field is all that is needed for either rule.
    Setting setting;
    // The value's name in --help ("--format=BİÇİM"); both empty for an option
    // that takes no value. A value is given as "--name=value" or "--name value".
    Bilingual valueName;
    // Its line(s) in --help; "\n" separates lines.
    Bilingual help;
    // Takes the option (and its value) into the given options; gives an
    // error message, in the language, for a value it does not accept, and
    // the empty text otherwise.
    std::string (*apply)(GivenOptions& given, std::string_view value, Language language);
};

// The largest value --range takes: totals stay readable, and a sheet's
// numbers fit its columns.
constexpr std::int64_t RangeLimit = 1000000;
// The most adjustment rounds --rounds asks for.
constexpr int MaxRounds = 20;

// Reads the whole text as one decimal number and reports success. Blanks, a leading '+' and
// anything after the digits are refused, and so is a number too large for the type. A minus sign
// passes for signed types only, so counts read into unsigned types need no test for negatives.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value)
{
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end must be compared too: "12a" gives 12 with the end at 'a', and is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// Shortens before escaping, so that the cut is made in the value as given and cannot fall inside
// an escape such as \x01, which is several characters long once written out.
std::string Quote(std::string_view value) { return "'" + EscapeControlCharacters(ShortenMiddle(value)) + "'"; }

// Builds every message about a refused value in one form: the rule in the tool's language, then
// the value in quotes. The language is the one the tool speaks, not the one that --lang asks for.
std::string ValueError(const Bilingual& text, std::string_view value, Language language)
{
    return std::string(text.In(language)) + ": " + Quote(value);
}

// Accepts the sheet formats and, beside them, "moodle", which is not a SheetFormat and is recorded
// in a flag of its own.
std::string ReadFormat(GivenOptions& given, std::string_view value, Language language)
{
    // The question bank is no document: it is written from the exercises
    // themselves, not from a sheet.
    given.moodle = value == "moodle";
    // The format is filled for moodle as well, so that the test below takes the value as known. An
    // unknown name leaves the format empty and leads to the error.
    given.format = given.moodle ? SheetFormat::Html : SheetFormatFromName(value);
    if (given.format) return {};
    return ValueError({"bilinmeyen biçim (text, markdown, latex, html ya da moodle olmalı)",
                       "unknown format (text, markdown, latex, html or moodle)"},
                      value, language);
}

// The limits in these messages are written out as text in both languages, here and in the readers
// below. Changing a constant such as MaxStudents means changing the messages and the help with it.
std::string ReadVersions(GivenOptions& given, std::string_view value, Language language)
{
    // Parsed into a local first, so that a refused value never reaches the given options. The
    // other number readers do the same.
    std::size_t versions = 0;
    if (!ReadNumber(value, versions) || versions < 1 || versions > MaxStudents) {
        return ValueError({"sürüm sayısı 1 ile 200 arasında olmalı", "the number of versions must be from 1 to 200"}, value,
                          language);
    }
    given.versions = versions;
    return {};
}

// The page's address as a link and a QR code carry it: http or https, and
// only the characters an address may hold unescaped, so that what is
// printed is what a phone opens.
std::string ReadPracticeUrl(GivenOptions& given, std::string_view value, Language language)
{
    // Letters outside ASCII are missing on purpose of the rule: "ü" has to be given as %C3%BC, for
    // which '%' is in the list. Blanks, quotes, angle brackets and backslashes are refused too.
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%";
    const bool scheme = value.starts_with("https://") || value.starts_with("http://");
    const std::size_t host = value.find("//") + 2;
    if (!scheme || value.size() <= host || value.size() > MaxPracticeUrlBytes ||
        value.find_first_not_of(Allowed) != std::string_view::npos) {
        return ValueError({"sayfanın adresi http:// ya da https:// ile başlamalı, en çok 300 karakter olmalı ve boşluk ya da "
                           "adreste kaçışsız durmayan bir karakter içermemeli",
                           "the page's address must begin with http:// or https://, hold at most 300 characters, and no "
                           "blank or other character an address cannot hold unescaped"},
                          value, language);
    }
    given.practiceUrl = std::string(value);
    return {};
}

// Records what the questions ask. Whether --format=moodle was given as well is left to
// CheckCombination, because the two options may come in either order.
std::string ReadMoodleStep(GivenOptions& given, std::string_view value, Language language)
{
    given.moodleAsk = MoodleAskFromName(value);
    if (given.moodleAsk) return {};
    return ValueError({"bilinmeyen soru (assignment, row ya da column olmalı)", "unknown question (assignment, row or column)"},
                      value, language);
}

// Leaves the method unset when the option is absent instead of choosing one here, because the
// default depends on the other options; MethodOf decides it when all of them are known.
std::string ReadMethod(GivenOptions& given, std::string_view value, Language language)
{
    if (value == "textbook") given.method = SheetMethod::Textbook;
    if (value == "program") given.method = SheetMethod::Program;
    if (given.method) return {};
    return ValueError({"bilinmeyen yöntem (textbook ya da program olmalı)", "unknown method (textbook or program)"}, value,
                      language);
}

// Sets the language of the sheets only. Error messages keep to the language passed in, even for
// arguments that come after this one.
std::string ReadLanguage(GivenOptions& given, std::string_view value, Language language)
{
    given.language = SheetLanguageFromCode(value);
    if (given.language) return {};
    return ValueError({"bilinmeyen dil (tr ya da en olmalı)", "unknown language (tr or en)"}, value, language);
}

// At least one exercise is required, so a count that is present is never zero.
std::string ReadExercises(GivenOptions& given, std::string_view value, Language language)
{
    std::size_t count = 0;
    if (!ReadNumber(value, count) || count < 1 || count > MaxExercises) {
        return ValueError({"alıştırma sayısı 1 ile 1000 arasında olmalı", "the number of exercises must be from 1 to 1000"},
                          value, language);
    }
    given.exercises = count;
    return {};
}

// The whole range of 64 bits is allowed, zero included. Only text that is no number, or one past
// 18446744073709551615, is refused.
std::string ReadSeed(GivenOptions& given, std::string_view value, Language language)
{
    std::uint64_t seed = 0;
    if (!ReadNumber(value, seed)) {
        return ValueError({"tohum 0 ile 18446744073709551615 arasında bir tamsayı olmalı",
                           "the seed must be a whole number from 0 to 18446744073709551615"},
                          value, language);
    }
    given.seed = seed;
    return {};
}

// Splits at the first "..": in "-5..20" the dots are at index 2, which gives -5 and 20. With three
// dots, as in "1...5", the second part would be ".5", which ReadNumber refuses.
std::string ReadRange(GivenOptions& given, std::string_view value, Language language)
{
    const std::size_t dots = value.find("..");
    std::int64_t low = 0;
    std::int64_t high = 0;
    // The tests run from left to right: the parts are cut only once the dots are found, and low
    // and high are compared only after both have been read. Equal ends are refused, so a range
    // holds at least two values.
    if (dots == std::string_view::npos || !ReadNumber(value.substr(0, dots), low) || !ReadNumber(value.substr(dots + 2), high) ||
        low >= high || low < -RangeLimit || high > RangeLimit) {
        return ValueError({"aralık EN_KÜÇÜK..EN_BÜYÜK biçiminde olmalı (ör. 1..20; EN_KÜÇÜK < EN_BÜYÜK, ikisi de -1000000 ile 1000000 arasında)",
                           "the range must be LOW..HIGH (e.g. 1..20; LOW < HIGH, both from -1000000 to 1000000)"},
                          value, language);
    }
    given.range = {low, high};
    return {};
}

// Reads an exact number or a lower bound: "2" gives {2, 2}, "3+" gives {3, -1}.
std::string ReadRounds(GivenOptions& given, std::string_view value, Language language)
{
    const bool atLeast = value.ends_with('+');
    int rounds = 0;
    // The '+' is cut off before the number is read, since ReadNumber wants digits to the very end.
    // A lone "+" leaves an empty text and is refused, and so is "3++".
    if (!ReadNumber(atLeast ? value.substr(0, value.size() - 1) : value, rounds) || rounds < 0 || rounds > MaxRounds) {
        return ValueError({"düzeltme turu 0 ile 20 arasında bir sayı (tam o kadar) ya da N+ (en az N) olmalı, ör. 2 ya da 3+",
                           "the rounds must be a number from 0 to 20 (exactly) or N+ (at least N), e.g. 2 or 3+"},
                          value, language);
    }
    given.rounds = {rounds, atLeast ? -1 : rounds};
    return {};
}

// Splits at the first small 'x': "5x3" gives 5 rows and 3 columns. "5X3" has no separator, and in
// "5x3x2" the second part "3x2" is no number, so both are refused.
std::string ReadSize(GivenOptions& given, std::string_view value, Language language)
{
    const std::size_t x = value.find('x');
    std::size_t rows = 0;
    std::size_t columns = 0;
    if (x == std::string_view::npos || !ReadNumber(value.substr(0, x), rows) || !ReadNumber(value.substr(x + 1), columns) ||
        rows < 1 || rows > MaxProblemSide || columns < 1 || columns > MaxProblemSide) {
        return ValueError({"boyut SATIRxSÜTUN biçiminde olmalı (ör. 5x3; ikisi de 1 ile 12 arasında)",
                           "the size must be ROWSxCOLUMNS (e.g. 5x3; both from 1 to 12)"},
                          value, language);
    }
    given.size = {rows, columns};
    return {};
}

// Checks only the bound that holds for the largest problem, 12 x 12 = 144 cells. How many cells
// fit in the size asked for is checked in CheckCombination, because --size may come after this
// option.
std::string ReadBlocked(GivenOptions& given, std::string_view value, Language language)
{
    std::size_t blocked = 0;
    if (!ReadNumber(value, blocked) || blocked > MaxProblemSide * MaxProblemSide) {
        return ValueError({"yasak hücre sayısı 0 ile 144 arasında bir tamsayı olmalı",
                           "the number of forbidden cells must be a whole number from 0 to 144"},
                          value, language);
    }
    given.blocked = blocked;
    return {};
}

// The options, and with them the options' part of --help. The manual pages
// of atama-cli are made from --help in both languages:
//   LC_ALL=tr_TR.UTF-8 atama-cli --help   Turkish (also any locale not "en...")
//   LC_ALL=en_US.UTF-8 atama-cli --help   English
// (the tool only looks at the variables, so the locales need not be
// installed), and atama-cli --version. A new option needs its setting, an
// entry here, and its place in CheckCombination below.
const OptionSpec Options[] = {
    {"--min", "", Setting::Mode, {}, {"en küçük toplamı arar (varsayılan)", "look for the smallest total (the default)"},
     [](GivenOptions& given, std::string_view, Language) {
         // The lambdas in this table capture nothing, so they convert to the plain function
         // pointer of apply. They return std::string() and not {}, because a lambda cannot deduce
         // its return type from empty braces. The empty text means that the option was accepted.
         given.mode = ObjectiveMode::Minimum;
         return std::string();
     }},
    {"--max", "", Setting::Mode, {}, {"en büyük toplamı arar", "look for the largest total"},
     [](GivenOptions& given, std::string_view, Language) {
         given.mode = ObjectiveMode::Maximum;
         return std::string();
     }},
    {"--trace", "", Setting::Trace, {},
     {"her çıktı işlemini sekmeyle ayrılmış bir satır\nolarak yazar (aşağıda)",
      "write each output operation as one tab-separated\nline (below)"},
     [](GivenOptions& given, std::string_view, Language) {
         given.trace = true;
         return std::string();
     }},
    {"--json", "", Setting::Json, {},
     {"çalıştırmayı JSON belgesi olarak yazar: kayıt,\nolaylar, reddedilen girdide hata kutusu ve tanı",
      "write the run as a JSON document: its record, its\nevents, for refused input the error box and diagnosis"},
     [](GivenOptions& given, std::string_view, Language) {
         given.json = true;
         return std::string();
     }},
    {"--worksheet", "", Setting::Worksheet, {},
     {"çalıştırmayı adım adım açıklayan çözüm kâğıdını\nyazar (panellerin yerine)",
      "write the worked solution of the run, every step\nexplained (instead of the panes)"},
     [](GivenOptions& given, std::string_view, Language) {
         given.worksheet = true;
         return std::string();
     }},
    {"--method", "", Setting::Method, {"YÖNTEM", "METHOD"},
     {"--worksheet, --exercises, --check ve --json için\nyöntem: textbook (ders kitabı yöntemi: 12 x 12'ye\ndek her boyut, yasak hücreler, ondalıklar;\nvarsayılan) ya da program (pencerenin 4 x 4\nçalıştırması; --json için varsayılan)",
      "the method of --worksheet, --exercises, --check and\n--json: textbook (the method as textbooks teach it:\nany size up to 12 x 12, forbidden cells, decimals;\nthe default) or program (the window's 4 x 4 run;\nthe default of --json)"},
     ReadMethod},
    {"--format", "", Setting::Format, {"BİÇİM", "FORMAT"},
     {"çözüm kâğıdının, alıştırmaların, anahtarın ve\ndenetimin biçimi: text (varsayılan), markdown,\nlatex ya da html; alıştırmalar için moodle da (soru\nbankasına alınacak XML)",
      "format of the worked solution, exercises, key and\ncheck: text (the default), markdown, latex or html;\nfor exercises also moodle (XML for a question bank)"},
     ReadFormat},
    {"--lang", "", Setting::Language, {"DİL", "LANG"},
     {"onların dili: tr ya da en (varsayılan: aracın dili)", "their language: tr or en (default: the tool's)"},
     ReadLanguage},
    {"--exercises", "", Setting::Exercises, {"N", "N"},
     {"N alıştırma üretir (1..1000; girdi okunmaz)", "make N exercises (1..1000; reads no input)"}, ReadExercises},
    {"--seed", "", Setting::Seed, {"TOHUM", "SEED"},
     {"alıştırmaların tohumu (varsayılan 1): aynı tohum\naynı kâğıdı verir",
      "the exercises' seed (default 1): the same seed\ngives the same sheet"},
     ReadSeed},
    {"--range", "", Setting::Range, {"EK..EB", "LO..HI"},
     {"alıştırmalardaki değerlerin aralığı (varsayılan\n1..20)", "range of the exercises' values (default 1..20)"},
     ReadRange},
    {"--rounds", "", Setting::Rounds, {"TUR", "ROUNDS"},
     {"yöntemin gerektirdiği düzeltme turu: tam sayı (0, 1,\n2, ...) ya da en az (3+); varsayılan herhangi",
      "adjustment rounds the method needs: exactly (0, 1,\n2, ...) or at least (3+); default any"},
     ReadRounds},
    {"--unique", "", Setting::Optima, {},
     {"yalnız tek en iyi ataması olan problemler", "only problems with a unique optimal assignment"},
     [](GivenOptions& given, std::string_view, Language) {
         given.optima = OptimumCount::Unique;
         return std::string();
     }},
    {"--multiple", "", Setting::Optima, {},
     {"yalnız birden çok en iyi ataması olan problemler", "only problems with several optimal assignments"},
     [](GivenOptions& given, std::string_view, Language) {
         // Overwrites what --unique may have set. This loses nothing, since the two share
         // Setting::Optima and the run is then refused as a repeated setting.
         given.optima = OptimumCount::Several;
         return std::string();
     }},
    {"--exhaustive", "", Setting::Exhaustive, {},
     {"yalnız kesin aramaya geçen problemler (yoksa\nhiçbiri geçmez)",
      "only problems whose run switches to the exhaustive\nsearch (otherwise none does)"},
     [](GivenOptions& given, std::string_view, Language) {
         given.exhaustive = true;
         return std::string();
     }},
    {"--size", "", Setting::Size, {"SATIRxSÜTUN", "ROWSxCOLS"},
     {"ders kitabı yönteminin alıştırmalarında makina (satır)\nve iş (sütun) sayısı, ikisi de 1..12, yalnız bu\nbiçimde: 5x3 (varsayılan 4x4)",
      "machines (rows) and jobs (columns) of the textbook\nmethod's exercises, each 1..12, written only this\nway: 5x3 (default 4x4)"},
     ReadSize},
    {"--blocked", "", Setting::Blocked, {"K", "K"},
     {"ders kitabı yönteminin alıştırmalarında problem\nbaşına K yasak hücre (M; varsayılan 0), bir atama\nhep mümkün kalacak biçimde",
      "K forbidden cells (M) in each of the textbook\nmethod's exercises (default 0), placed so that an\nassignment always remains"},
     ReadBlocked},
    {"--students", "", Setting::Class, {"DOSYA", "FILE"},
     {"--exercises ile her öğrenciye kendi sayılarıyla bir\nkâğıt: DOSYA'da satır başına bir ad (UTF-8; - ise\nstandart girdi); en çok 200 öğrenci",
      "with --exercises, a sheet with numbers of their own\nfor every student: one name a line in FILE (UTF-8;\n- for standard input); at most 200 students"},
     [](GivenOptions& given, std::string_view value, Language) {
         // Only the name is stored. The list is not opened here, so the number of students is
         // still unknown when the combination is checked.
         given.students = std::string(value);
         return std::string();
     }},
    {"--versions", "", Setting::Class, {"S", "V"},
     {"--exercises ile S adsız sürüm (Sürüm 1..S), her\nbiri kendi sayılarıyla", "with --exercises, V anonymous versions (Version\n1..V), each with numbers of its own"},
     ReadVersions},
    {"--moodle-step", "", Setting::MoodleStep, {"SORU", "ASK"},
     {"soru bankasının (--format=moodle) soruları ne\nister: assignment (her işin makinası ve toplam;\nvarsayılan), row ya da column (satır ya da sütun\nişleminden sonraki matrisin her hücresi)",
      "what the question bank's (--format=moodle)\nquestions ask: assignment (each job's machine and\nthe total; the default), row or column (every cell\nof the matrix after the row or the column step)"},
     ReadMoodleStep},
    {"--practice-url", "", Setting::PracticeUrl, {"ADRES", "URL"},
     {"alıştırma kâğıdında her probleme, ADRES'teki\nsayfanın alıştırma görünümünde onu açan bir\nbağlantı ve QR kodu",
      "on the exercise sheet, each problem with a link and\na QR code that open it in the practice view of the\npage at URL"},
     ReadPracticeUrl},
    {"--key", "", Setting::Key, {},
     {"alıştırma kâğıdı yerine cevap anahtarını yazar\n(--worksheet ile her çözümü de)",
      "write the answer key instead of the sheet (and\nevery worked solution with --worksheet)"},
     [](GivenOptions& given, std::string_view, Language) {
         given.key = true;
         return std::string();
     }},
    {"--check", "", Setting::Check, {"CEVAP", "ANSWER"},
     {"bir cevabı denetler: İŞ-MAKİNA çiftleri (aşağıda)", "check an answer: JOB-MACHINE pairs (below)"},
     [](GivenOptions& given, std::string_view value, Language) {
         // Any text is taken, even an empty one as in "--check=", and the option then counts as
         // given.
         given.check = std::string(value);
         return std::string();
     }},
    {"--help", "-h", Setting::Help, {}, {"bu yardımı gösterir ve çıkar", "show this help and exit"},
     [](GivenOptions& given, std::string_view, Language) {
         given.help = true;
         return std::string();
     }},
    {"--version", "", Setting::Version, {}, {"sürümü gösterir ve çıkar", "show the version and exit"},
     [](GivenOptions& given, std::string_view, Language) {
         given.version = true;
         return std::string();
     }},
};

// In each pair of texts the Turkish one comes first and the English one second. The pieces of the
// help end in a line break of their own, and HelpText adds the blank lines between them.
const Bilingual HelpUsage{
    "Kullanım: atama-cli [SEÇENEK]... [DOSYA]\n",
    "Usage: atama-cli [OPTION]... [FILE]\n",
};

const Bilingual HelpDescription{
    "Atama problemini (işler, makinalar; en küçük ya da en büyük toplam) Macar\n"
    "yöntemiyle kâğıt üzerinde çözüldüğü gibi adım adım çözer ve her ara matrisi\n"
    "gösterir. Matris DOSYA'dan, DOSYA yoksa ya da '-' ise standart girdiden\n"
    "okunur: her satır bir sıra, her değer ';' ile biter (ör. 10;14;15;13;).\n"
    "Seçeneksiz, --trace ve --json ile pencerenin 4 x 4 çalıştırması: değerler\n"
    "32 bitlik tamsayılardır, onluk ya da onaltılık ($A, 0x0E); önce\n"
    "çalıştırmanın iletileri geldikçe, sonra bölmeler yazılır. Çözüm kâğıdı,\n"
    "alıştırmalar ve cevap denetimi ise ders kitabı yöntemiyle 12 x 12'ye dek her\n"
    "boyutu, yasak hücreleri (M) ve ondalıkları (12,5) alır.\n",
    "Solves the assignment problem (jobs, machines; smallest or largest total) by\n"
    "the Hungarian method, step by step as it is worked on paper, and shows every\n"
    "intermediate matrix. The matrix is read from FILE, or from standard input\n"
    "when FILE is absent or '-': one row per line, each value closed by ';'\n"
    "(e.g. 10;14;15;13;). Without options, with --trace and with --json, the\n"
    "window's 4 x 4 run: values are 32-bit integers, decimal or hexadecimal ($A,\n"
    "0x0E); the run's messages are printed as they come, then the panes. The\n"
    "worked solution, the exercises and the answer check work by the textbook\n"
    "method and take any size up to 12 x 12, forbidden cells (M) and decimals\n"
    "(12,5).\n",
};

const Bilingual HelpOptionsHeading{"Seçenekler:\n", "Options:\n"};

// Describes the trace, the JSON, the limits and the exit status of a run. All of it is fixed text
// in two languages, so a change in behaviour has to be carried into both halves by hand.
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

// Gives the left column of an option in the help. An option without a short name gets four blanks
// in the place of "-h, ", so that the long names stand below each other: "  -h, --help" and "
// --json".
std::string OptionNames(const OptionSpec& option, Language language)
{
    std::string names = "  ";
    names += option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
    names += option.name;
    if (!option.valueName.In(language).empty()) names += "=" + std::string(option.valueName.In(language));
    return names;
}

// Searches the table from the start, which is enough for so few entries. The result points into
// the table and may be kept; null means that there is no such option.
const OptionSpec* FindOption(std::string_view name)
{
    for (const OptionSpec& option : Options) {
        // The test for emptiness matters because most options have an empty short name, which an
        // empty argument name would otherwise match.
        if (option.name == name || (!option.shortName.empty() && option.shortName == name)) return &option;
    }
    return nullptr;
}

// Picks one of two texts and returns a copy, so that message parts can be joined with '+', which
// the views themselves do not offer.
std::string Say(Language language, std::string_view turkish, std::string_view english)
{
    return std::string(Bilingual{turkish, english}.In(language));
}

// An option whose setting an earlier one has set already.
std::string RepeatedMessage(const OptionSpec& earlier, const OptionSpec& option, Language language)
{
    const std::string first(earlier.name);
    const std::string second(option.name);
    // Equal names mean one option given twice, as in "option '--seed' may be given only once".
    // Different names share a setting, as in "--min and --max cannot be used together".
    if (first == second) {
        return Say(language, "'", "option '") + first +
               Say(language, "' seçeneği bir kez verilebilir", "' may be given only once");
    }
    return first + Say(language, " ve ", " and ") + second +
           Say(language, " birlikte kullanılamaz", " cannot be used together");
}

// Each argument read on its own: the options and their values, or the first
// argument that cannot be read.
std::variant<GivenOptions, UsageError> ReadArguments(std::span<const std::string_view> args, Language language)
{
    const Bilingual unknownOption{"bilinmeyen seçenek: ", "unknown option: "};
    const Bilingual needsValue{"' seçeneği bir değer ister", "' needs a value"};
    const Bilingual takesNoValue{"' seçeneği değer almaz", "' takes no value"};
    const Bilingual oneFile{"en fazla bir dosya verilebilir", "at most one file may be given"};
    const Bilingual optionWord{"'", "option '"};

    GivenOptions given;
    // For each setting, the last option that set it, or null at the start. It is indexed by the
    // setting's number, which is why the size comes from Setting::Count.
    std::array<const OptionSpec*, static_cast<std::size_t>(Setting::Count)> setBy{};
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // After the first "--" every argument is a file name, even one that begins with '-'. A
        // second "--" would then be taken as a file name itself.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // An argument of one character cannot be an option, so "-" passes as a file, the usual
        // sign for standard input. An empty argument also lands here and uses up the one file
        // allowed.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (given.file) return UsageError{std::string(oneFile.In(language))};
            given.file = std::string(arg);
            continue;
        }
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        // Without '=' the length is npos, and substr then gives the whole argument.
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (option == nullptr) return UsageError{std::string(unknownOption.In(language)) + EscapeControlCharacters(arg)};
        // An option takes a value exactly when its value has a name in the help. Only the Turkish
        // name is asked, so an entry of the table must fill in both names or neither.
        const bool takesValue = !option->valueName.turkish.empty();
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!takesValue) {
                return UsageError{std::string(optionWord.In(language)) + std::string(name) + std::string(takesNoValue.In(language))};
            }
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 == args.size()) {
                return UsageError{std::string(optionWord.In(language)) + std::string(name) + std::string(needsValue.In(language))};
            }
            // Takes the next argument whatever it looks like and steps over it. This lets "--range
            // -5..5" work, but it also means that "--check --json" reads "--json" as the answer.
            value = args[++i];
        }
        // A bad value ends the reading at once, so it is reported before any repeated setting and
        // even when --help was given.
        if (std::string error = option->apply(given, value, language); !error.empty()) return UsageError{std::move(error)};
        const OptionSpec*& earlier = setBy[static_cast<std::size_t>(option->setting)];
        // Only the first repetition is kept, and reading goes on. The error waits for
        // CheckCombination, so "--min --max --help" still shows the help.
        if (earlier != nullptr && !given.repeated) given.repeated = RepeatedMessage(*earlier, *option, language);
        earlier = option;
    }
    return given;
}

// The method when none is given: what teaches (the worked solution, the
// exercises, the check) works as textbooks do; a run (readable, --trace,
// --json) stays the window's, whose record the page's window view replays.
SheetMethod MethodOf(const GivenOptions& given)
{
    // These are the same three options that CheckCombination calls a sheet. --json is not among
    // them, so --json alone keeps the program's method unless --method says otherwise.
    const bool teaches = given.worksheet || given.exercises || given.check;
    return given.method.value_or(teaches ? SheetMethod::Textbook : SheetMethod::Program);
}

// The options together: the usage error of a combination the tool cannot
// do, or nothing.
std::optional<std::string> CheckCombination(const GivenOptions& given, Language language)
{
    // Comes first, because the fields hold only the later of two values and any other message
    // would be judged on half of what was typed.
    if (given.repeated) return given.repeated;
    const bool sheet = given.worksheet || given.exercises || given.check;
    // The order of the tests decides which message the user sees when several rules are broken.
    // Later tests also rely on earlier ones: past the next two, neither --json nor --trace stands
    // beside a sheet option.
    if (given.json && (given.trace || sheet)) {
        return Say(language, "--json, --trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz",
                   "--json cannot be used with --trace, --worksheet, --exercises or --check");
    }
    if (given.trace && sheet) {
        return Say(language, "--trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz",
                   "--trace cannot be used with --worksheet, --exercises or --check");
    }
    if (given.exercises && (given.check || given.file)) {
        return Say(language, "--exercises girdi okumaz: --check ya da bir dosyayla birlikte kullanılamaz",
                   "--exercises reads no input: it cannot be used with --check or a file");
    }
    // Except for exhaustive, which is a plain flag, these ask whether the option was given and not
    // what it holds, so --seed=0 counts. The mode is left out because --min and --max also fit a
    // run that reads input.
    const bool kindGiven = given.seed || given.range || given.rounds || given.optima || given.exhaustive;
    if (!given.exercises && (kindGiven || given.key)) {
        return Say(language, "--key, --seed, --range, --rounds, --unique, --multiple ve --exhaustive yalnız --exercises ile kullanılır",
                   "--key, --seed, --range, --rounds, --unique, --multiple and --exhaustive need --exercises");
    }
    if (!given.exercises && (given.students || given.versions || given.moodle)) {
        return Say(language, "--students, --versions ve --format=moodle yalnız --exercises ile kullanılır",
                   "--students, --versions and --format=moodle need --exercises");
    }
    // Asked before the other rules for this option, so that a build without QR codes says so at
    // once and does not first send the user to add --exercises.
    if (given.practiceUrl && !QrCodesAvailable()) {
        return Say(language, "--practice-url burada kullanılamaz: bu derleme QR kodu yapamaz; komut satırı aracını kullanın",
                   "--practice-url is not available here: this build makes no QR codes; use the command-line tool");
    }
    if (given.practiceUrl && (!given.exercises || given.key || given.moodle)) {
        return Say(language, "--practice-url yalnız --exercises ile, alıştırma kâğıdı için kullanılır (--key ve --format=moodle olmadan)",
                   "--practice-url needs --exercises, for the exercise sheet (without --key or --format=moodle)");
    }
    if (given.moodleAsk && !given.moodle) {
        return Say(language, "--moodle-step yalnız --format=moodle ile kullanılır", "--moodle-step needs --format=moodle");
    }
    if (!given.exercises && (given.size || given.blocked)) {
        return Say(language, "--size ve --blocked yalnız --exercises ile kullanılır", "--size and --blocked need --exercises");
    }
    if (given.check && given.worksheet) {
        return Say(language, "--check ve --worksheet birlikte kullanılamaz", "--check and --worksheet cannot be used together");
    }
    // --key has been tied to --exercises above, so from here on --worksheet beside --exercises can
    // only mean an answer key with worked solutions.
    if (given.worksheet && given.exercises && !given.key) {
        return Say(language, "--exercises ile --worksheet yalnız --key ile birlikte kullanılır (cevap anahtarında çözümler)",
                   "with --exercises, --worksheet needs --key (the key with worked solutions)");
    }
    // This also keeps --method away from --trace and from the plain readable run, both of which
    // therefore always use the program's method.
    if (given.method && !(given.worksheet || given.json || given.exercises || given.check)) {
        return Say(language, "--method yalnız --worksheet, --exercises, --check ya da --json ile kullanılır",
                   "--method needs --worksheet, --exercises, --check or --json");
    }
    if (given.exercises) {
        const bool textbook = MethodOf(given) == SheetMethod::Textbook;
        // The size assumed when --size is absent. CommandOf then leaves the command's own rows and
        // columns untouched, so this 4 x 4 has to agree with the defaults there.
        const auto [rows, columns] = given.size.value_or(std::pair<std::size_t, std::size_t>{4, 4});
        if (textbook && given.exhaustive) {
            return Say(language, "--exhaustive yalnız programın yöntemiyle (--method=program) kullanılır: ders kitabı yöntemi kesin aramaya geçmez",
                       "--exhaustive belongs to the program's method (--method=program): the textbook method never switches to an exhaustive search");
        }
        // Compares values here, not presence: --size=4x4 and --blocked=0 ask for what the
        // program's method does anyway and are accepted.
        if (!textbook && (rows != 4 || columns != 4 || given.blocked.value_or(0) != 0)) {
            return Say(language, "programın yöntemi yalnız 4 x 4 çalışır: --size ve --blocked için --method=textbook verin",
                       "the program's method works 4 x 4 only: --size and --blocked need --method=textbook");
        }
        if (!textbook && (given.students || given.versions || given.moodle || given.practiceUrl)) {
            return Say(language, "--students, --versions, --format=moodle ve --practice-url yalnız ders kitabı yöntemiyle kullanılır",
                       "--students, --versions, --format=moodle and --practice-url need the textbook method");
        }
        if (given.moodle && given.key) {
            return Say(language, "--format=moodle ile --key kullanılamaz: her sorunun cevabı ve çözümü kendi içindedir",
                       "--format=moodle cannot be used with --key: every question holds its own answer and solution");
        }
        // Only --versions can be checked at this point, since the names behind --students have not
        // been counted. The product cannot overflow: the readers allow at most 200 versions and
        // 1000 exercises, which makes 200000.
        if (given.versions && *given.versions * *given.exercises > MaxClassProblems) {
            return ClassTooLargeMessage(*given.versions, *given.exercises, language);
        }
        // The limit depends on the shape, so the 144 that ReadBlocked lets through may still be
        // too many. With no --blocked the count is 0, which passes for every shape.
        if (const std::size_t most = MaxBlockedCells(rows, columns); given.blocked.value_or(0) > most) {
            const std::string shape = std::to_string(rows) + " x " + std::to_string(columns);
            return language == Language::English
                       ? "at most " + std::to_string(most) + " forbidden cells fit in a problem of " + shape +
                             ", so that an assignment remains that avoids them all"
                       : shape + " bir problemde en çok " + std::to_string(most) +
                             " yasak hücre olabilir; hepsinden kaçınan bir atama kalmalı";
        }
    }
    // A plain run, --trace and --json have no sheet to format or translate. The test is reached
    // with moodle only beside --exercises, so the Html that stands in for it never triggers this
    // message.
    if (!sheet && (given.format || given.language)) {
        return Say(language, "--format ve --lang yalnız --worksheet, --exercises ya da --check ile kullanılır",
                   "--format and --lang need --worksheet, --exercises or --check");
    }
    return std::nullopt;
}

// The job of options that CheckCombination accepts.
ConsoleCommand CommandOf(const GivenOptions& given, Language language)
{
    const ObjectiveMode mode = given.mode.value_or(ObjectiveMode::Minimum);
    // No file becomes an empty name, which is also what an empty argument gives, so the two are
    // treated alike from here on.
    const InputFile input{given.file.value_or(std::string())};
    const SheetOutput output{
        given.format.value_or(SheetFormat::Text),
        given.language.value_or(language == Language::English ? SheetLanguage::English : SheetLanguage::Turkish)};
    if (given.exercises) {
        ExercisesCommand command;
        command.kind.mode = mode;
        // When --range or --rounds is absent, the fields keep the defaults of ExerciseKind, so the
        // console tool and other users of that type agree on them. For "--rounds=3+" the -1 is
        // handed on as "no most".
        if (given.range) std::tie(command.kind.low, command.kind.high) = *given.range;
        if (given.rounds) std::tie(command.kind.minRounds, command.kind.maxRounds) = *given.rounds;
        command.kind.optima = given.optima.value_or(OptimumCount::Any);
        command.kind.exhaustive = given.exhaustive;
        command.count = *given.exercises;
        command.seed = given.seed.value_or(1);
        // --worksheet is looked at only when --key is set, because CheckCombination has refused it
        // beside --exercises alone.
        command.document = !given.key         ? ExerciseDocument::Sheet
                           : given.worksheet ? ExerciseDocument::KeyWithSolutions
                                             : ExerciseDocument::Key;
        command.output = output;
        command.method = MethodOf(given);
        if (given.size) std::tie(command.rows, command.columns) = *given.size;
        command.blocked = given.blocked.value_or(0);
        command.studentsFile = given.students;
        // Zero means that no versions were asked for. ReadVersions accepts nothing below 1, so the
        // two cases cannot be confused.
        command.versions = given.versions.value_or(0);
        command.moodle = given.moodle;
        command.moodleAsk = given.moodleAsk.value_or(MoodleAsk::Assignment);
        // Empty stands for no links and no QR codes; ReadPracticeUrl never lets an empty address
        // through.
        command.practicePage = given.practiceUrl.value_or(std::string());
        return command;
    }
    const SheetMethod method = MethodOf(given);
    // The order of these tests hides no option, since --check and --worksheet have been refused
    // together, as have --json and --trace below.
    if (given.check) return CheckCommand{mode, input, *given.check, output, method};
    if (given.worksheet) return WorksheetCommand{mode, input, output, method};
    const RunForm form = given.json ? RunForm::Json : given.trace ? RunForm::Trace : RunForm::Readable;
    return RunCommand{mode, input, form, method};
}

} // namespace

// Stands outside the unnamed namespace so that the same words can be used once the students of a
// list have been counted. The message shows the sum as worked out: 50 students with 30 exercises
// each read "50 x 30 = 1500".
std::string ClassTooLargeMessage(std::size_t students, std::size_t perStudent, Language language)
{
    const std::string most = std::to_string(MaxClassProblems);
    const std::string count = std::to_string(students) + " x " + std::to_string(perStudent) + " = " +
                              std::to_string(students * perStudent);
    return language == Language::English
               ? "a class may have at most " + most + " exercises in all (students x exercises: " + count + ")"
               : "bir sınıfın alıştırmaları toplam en çok " + most + " olabilir (öğrenci x alıştırma: " + count + ")";
}

// The order of the returns is the order of precedence: an argument that cannot be read comes
// before --help, --help before --version, and both before a bad combination. Thus "--help --json
// --trace" shows the help, while "--help --nosuch" is an error.
std::variant<ConsoleCommand, UsageError> ParseCommand(std::span<const std::string_view> args, Language language)
{
    auto read = ReadArguments(args, language);
    if (UsageError* error = std::get_if<UsageError>(&read)) return std::move(*error);
    // Refers into read, which lives to the end of the function. The strings in it are copies, so
    // the result does not depend on the arguments staying alive.
    const GivenOptions& given = std::get<GivenOptions>(read);
    if (given.help) return HelpCommand{};
    if (given.version) return VersionCommand{};
    if (std::optional<std::string> error = CheckCombination(given, language)) return UsageError{std::move(*error)};
    return CommandOf(given, language);
}

// Lays out the options in two columns and puts the fixed texts around them. The options appear in
// the order of the table, so moving an entry there moves it in the help.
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
        // At least two blanks must part the name from its description. "      --size=ROWSxCOLS" is
        // 22 wide and just fits, while the Turkish "      --size=SATIRxSÜTUN" is 24 wide and gets
        // its own line. The cleared name then makes the first line of the description start with
        // blanks only.
        if (width + 2 > HelpColumn) {
            text += names + '\n';
            names.clear();
        }
        bool first = true;
        // The test of first makes the loop run at least once, so an option with an empty
        // description would still show its name.
        while (!help.empty() || first) {
            const std::size_t end = help.find('\n');
            const std::string_view line = help.substr(0, end);
            text += first ? names : std::string();
            // Fills up to column 24, measured by display width and not by bytes, because letters
            // such as "Ü" take two bytes in UTF-8. "  -h, --help" is 12 wide and gets 12 blanks;
            // further lines get all 24.
            text += std::string(HelpColumn - (first ? DisplayWidth(names) : 0), ' ');
            text += line;
            text += '\n';
            // Drops the line just written together with its line break. The last line has no
            // break, so there the whole rest goes, which ends the loop.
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
