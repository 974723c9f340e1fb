#include "ConsoleCommand.h"

#include "ClassSheets.h"
#include "DisplayText.h"
#include "PracticePackage.h"
#include "Problem.h"
#include "QrCode.h"
#include "TextbookExercises.h"
#include "Utf8Text.h"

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
                     SameRounds, Size, Blocked, Key, Check, Class, MoodleStep, PracticeUrl, Output, WebDir, Help, Version, Count };

// The options as they were given, each value read, none yet weighed against
// the others.
struct GivenOptions {
    std::optional<ObjectiveMode> mode;
    bool trace = false;
    bool json = false;
    bool worksheet = false;
    std::optional<SheetMethod> method;
    std::optional<SheetFormat> format;
    std::optional<SheetLanguage> language;
    std::optional<std::size_t> exercises;
    std::optional<std::uint64_t> seed;
    std::optional<std::pair<std::int64_t, std::int64_t>> range; // lowest, highest
    std::optional<std::pair<int, int>> rounds;                  // fewest, most (-1: no most)
    std::optional<OptimumCount> optima;
    bool sameRounds = false;
    bool exhaustive = false;
    std::optional<std::pair<std::size_t, std::size_t>> size; // rows, columns
    std::optional<std::size_t> blocked;
    bool key = false;
    std::optional<std::string> check;
    std::optional<std::string> students; // the list's file
    std::optional<std::size_t> versions;
    bool moodle = false; // --format=moodle
    std::optional<MoodleAsk> moodleAsk;
    std::optional<std::string> practiceUrl;
    bool scorm = false; // --format=scorm
    std::optional<std::string> output;
    std::optional<std::string> webDir;
    bool help = false;
    bool version = false;
    std::optional<std::string> file;
    // The usage error of the first option that set a setting already set.
    std::optional<std::string> repeated;
};

// One option of the command line.
struct OptionSpec {
    std::string_view name;      // "--max"
    std::string_view shortName; // "-h", or empty
    Setting setting;
    // The value's name in --help ("--format=BİÇİM"); none for an option that
    // takes no value. A value is given as "--name=value" or "--name value".
    // The texts are fields of ConsoleTexts, so that the table holds every
    // language at once.
    SheetText ConsoleTexts::*valueName;
    // Its line(s) in --help; "\n" separates lines.
    SheetText ConsoleTexts::*help;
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

std::string ValueError(SheetText ConsoleTexts::*text, std::string_view value, Language language)
{
    return Fill(ConsoleTextsFor(language).*text, {Quote(value)});
}

std::string ReadFormat(GivenOptions& given, std::string_view value, Language language)
{
    // The question bank is no document: it is written from the exercises
    // themselves, not from a sheet; nor is the package for a learning
    // platform, a zip of the page with the exercises' practice links.
    given.moodle = value == "moodle";
    given.scorm = value == "scorm";
    given.format = given.moodle || given.scorm ? SheetFormat::Html : SheetFormatFromName(value);
    if (given.format) return {};
    return ValueError(&ConsoleTexts::formatUnknown, value, language);
}

std::string ReadVersions(GivenOptions& given, std::string_view value, Language language)
{
    std::size_t versions = 0;
    if (!ReadNumber(value, versions) || versions < 1 || versions > MaxStudents) {
        return ValueError(&ConsoleTexts::versionsOutOfRange, value, language);
    }
    given.versions = versions;
    return {};
}

// Whether what follows "//" starts with a host: "http://#" or "https://:80/"
// would print a link that no phone can open. The host is what the
// authority holds between its user ("user@") and its port (":80").
bool NamesAHost(std::string_view rest)
{
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) return authority.size() > 2 && authority.find(']') > 1;
    return !authority.empty() && authority.front() != ':';
}

// The page's address as a link and a QR code carry it: http or https, and
// only the characters an address may hold unescaped, so that what is
// printed is what a phone opens.
std::string ReadPracticeUrl(GivenOptions& given, std::string_view value, Language language)
{
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%";
    const bool scheme = value.starts_with("https://") || value.starts_with("http://");
    const std::size_t host = value.find("//") + 2;
    if (!scheme || value.size() <= host || value.size() > MaxPracticeUrlBytes ||
        value.find_first_not_of(Allowed) != std::string_view::npos) {
        return ValueError(&ConsoleTexts::practiceUrlInvalid, value, language);
    }
    if (!NamesAHost(value.substr(host))) return ValueError(&ConsoleTexts::practiceUrlNoHost, value, language);
    given.practiceUrl = std::string(value);
    return {};
}

std::string ReadMoodleStep(GivenOptions& given, std::string_view value, Language language)
{
    given.moodleAsk = MoodleAskFromName(value);
    if (given.moodleAsk) return {};
    return ValueError(&ConsoleTexts::moodleStepUnknown, value, language);
}

std::string ReadMethod(GivenOptions& given, std::string_view value, Language language)
{
    if (value == "textbook") given.method = SheetMethod::Textbook;
    if (value == "program") given.method = SheetMethod::Program;
    if (given.method) return {};
    return ValueError(&ConsoleTexts::methodUnknown, value, language);
}

std::string ReadLanguage(GivenOptions& given, std::string_view value, Language language)
{
    given.language = SheetLanguageFromCode(value);
    if (given.language) return {};
    return ValueError(&ConsoleTexts::langUnknown, value, language);
}

std::string ReadExercises(GivenOptions& given, std::string_view value, Language language)
{
    std::size_t count = 0;
    if (!ReadNumber(value, count) || count < 1 || count > MaxExercises) {
        return ValueError(&ConsoleTexts::exercisesOutOfRange, value, language);
    }
    given.exercises = count;
    return {};
}

std::string ReadSeed(GivenOptions& given, std::string_view value, Language language)
{
    std::uint64_t seed = 0;
    if (!ReadNumber(value, seed)) return ValueError(&ConsoleTexts::seedInvalid, value, language);
    given.seed = seed;
    return {};
}

std::string ReadRange(GivenOptions& given, std::string_view value, Language language)
{
    const std::size_t dots = value.find("..");
    std::int64_t low = 0;
    std::int64_t high = 0;
    if (dots == std::string_view::npos || !ReadNumber(value.substr(0, dots), low) || !ReadNumber(value.substr(dots + 2), high) ||
        low >= high || low < -RangeLimit || high > RangeLimit) {
        return ValueError(&ConsoleTexts::rangeInvalid, value, language);
    }
    given.range = {low, high};
    return {};
}

std::string ReadRounds(GivenOptions& given, std::string_view value, Language language)
{
    const bool atLeast = value.ends_with('+');
    int rounds = 0;
    if (!ReadNumber(atLeast ? value.substr(0, value.size() - 1) : value, rounds) || rounds < 0 || rounds > MaxRounds) {
        return ValueError(&ConsoleTexts::roundsInvalid, value, language);
    }
    given.rounds = {rounds, atLeast ? -1 : rounds};
    return {};
}

std::string ReadSize(GivenOptions& given, std::string_view value, Language language)
{
    const std::size_t x = value.find('x');
    std::size_t rows = 0;
    std::size_t columns = 0;
    if (x == std::string_view::npos || !ReadNumber(value.substr(0, x), rows) || !ReadNumber(value.substr(x + 1), columns) ||
        rows < 1 || rows > MaxProblemSide || columns < 1 || columns > MaxProblemSide) {
        return ValueError(&ConsoleTexts::sizeInvalid, value, language);
    }
    given.size = {rows, columns};
    return {};
}

std::string ReadBlocked(GivenOptions& given, std::string_view value, Language language)
{
    std::size_t blocked = 0;
    if (!ReadNumber(value, blocked) || blocked > MaxProblemSide * MaxProblemSide) {
        return ValueError(&ConsoleTexts::blockedInvalid, value, language);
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
    {"--min", "", Setting::Mode, nullptr, &ConsoleTexts::minOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.mode = ObjectiveMode::Minimum;
         return std::string();
     }},
    {"--max", "", Setting::Mode, nullptr, &ConsoleTexts::maxOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.mode = ObjectiveMode::Maximum;
         return std::string();
     }},
    {"--trace", "", Setting::Trace, nullptr, &ConsoleTexts::traceOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.trace = true;
         return std::string();
     }},
    {"--json", "", Setting::Json, nullptr, &ConsoleTexts::jsonOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.json = true;
         return std::string();
     }},
    {"--worksheet", "", Setting::Worksheet, nullptr, &ConsoleTexts::worksheetOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.worksheet = true;
         return std::string();
     }},
    {"--method", "", Setting::Method, &ConsoleTexts::methodValue, &ConsoleTexts::methodOption, ReadMethod},
    {"--format", "", Setting::Format, &ConsoleTexts::formatValue, &ConsoleTexts::formatOption, ReadFormat},
    {"--lang", "", Setting::Language, &ConsoleTexts::langValue, &ConsoleTexts::langOption, ReadLanguage},
    {"--exercises", "", Setting::Exercises, &ConsoleTexts::exercisesValue, &ConsoleTexts::exercisesOption, ReadExercises},
    {"--seed", "", Setting::Seed, &ConsoleTexts::seedValue, &ConsoleTexts::seedOption, ReadSeed},
    {"--range", "", Setting::Range, &ConsoleTexts::rangeValue, &ConsoleTexts::rangeOption, ReadRange},
    {"--rounds", "", Setting::Rounds, &ConsoleTexts::roundsValue, &ConsoleTexts::roundsOption, ReadRounds},
    {"--unique", "", Setting::Optima, nullptr, &ConsoleTexts::uniqueOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.optima = OptimumCount::Unique;
         return std::string();
     }},
    {"--multiple", "", Setting::Optima, nullptr, &ConsoleTexts::multipleOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.optima = OptimumCount::Several;
         return std::string();
     }},
    {"--same-rounds", "", Setting::SameRounds, nullptr, &ConsoleTexts::sameRoundsOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.sameRounds = true;
         return std::string();
     }},
    {"--exhaustive", "", Setting::Exhaustive, nullptr, &ConsoleTexts::exhaustiveOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.exhaustive = true;
         return std::string();
     }},
    {"--size", "", Setting::Size, &ConsoleTexts::sizeValue, &ConsoleTexts::sizeOption, ReadSize},
    {"--blocked", "", Setting::Blocked, &ConsoleTexts::blockedValue, &ConsoleTexts::blockedOption, ReadBlocked},
    {"--students", "", Setting::Class, &ConsoleTexts::studentsValue, &ConsoleTexts::studentsOption,
     [](GivenOptions& given, std::string_view value, Language) {
         given.students = std::string(value);
         return std::string();
     }},
    {"--versions", "", Setting::Class, &ConsoleTexts::versionsValue, &ConsoleTexts::versionsOption, ReadVersions},
    {"--moodle-step", "", Setting::MoodleStep, &ConsoleTexts::moodleStepValue, &ConsoleTexts::moodleStepOption,
     ReadMoodleStep},
    {"--practice-url", "", Setting::PracticeUrl, &ConsoleTexts::practiceUrlValue, &ConsoleTexts::practiceUrlOption,
     ReadPracticeUrl},
    {"--output", "", Setting::Output, &ConsoleTexts::outputValue, &ConsoleTexts::outputOption,
     [](GivenOptions& given, std::string_view value, Language) {
         given.output = std::string(value);
         return std::string();
     }},
    {"--web-dir", "", Setting::WebDir, &ConsoleTexts::webDirValue, &ConsoleTexts::webDirOption,
     [](GivenOptions& given, std::string_view value, Language) {
         given.webDir = std::string(value);
         return std::string();
     }},
    {"--key", "", Setting::Key, nullptr, &ConsoleTexts::keyOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.key = true;
         return std::string();
     }},
    {"--check", "", Setting::Check, &ConsoleTexts::checkValue, &ConsoleTexts::checkOption,
     [](GivenOptions& given, std::string_view value, Language) {
         given.check = std::string(value);
         return std::string();
     }},
    {"--help", "-h", Setting::Help, nullptr, &ConsoleTexts::helpOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.help = true;
         return std::string();
     }},
    {"--version", "", Setting::Version, nullptr, &ConsoleTexts::versionOption,
     [](GivenOptions& given, std::string_view, Language) {
         given.version = true;
         return std::string();
     }},
};

// The column at which the options' descriptions start in --help.
constexpr std::size_t HelpColumn = 24;

std::string OptionNames(const OptionSpec& option, const ConsoleTexts& texts)
{
    std::string names = "  ";
    names += option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
    names += option.name;
    if (option.valueName != nullptr) names += "=" + std::string(texts.*option.valueName);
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

// An option whose setting an earlier one has set already.
std::string RepeatedMessage(const OptionSpec& earlier, const OptionSpec& option, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    if (earlier.name == option.name) return Fill(texts.givenTwice, {option.name});
    return Fill(texts.notTogether, {earlier.name, option.name});
}

// Each argument read on its own: the options and their values, or the first
// argument that cannot be read.
std::variant<GivenOptions, UsageError> ReadArguments(std::span<const std::string_view> args, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    GivenOptions given;
    std::array<const OptionSpec*, static_cast<std::size_t>(Setting::Count)> setBy{};
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (given.file) return UsageError{std::string(texts.oneFile)};
            given.file = std::string(arg);
            continue;
        }
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (option == nullptr) return UsageError{Fill(texts.unknownOption, {EscapeControlCharacters(arg)})};
        const bool takesValue = option->valueName != nullptr;
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!takesValue) return UsageError{Fill(texts.takesNoValue, {name})};
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 == args.size()) return UsageError{Fill(texts.needsValue, {name})};
            value = args[++i];
        }
        if (std::string error = option->apply(given, value, language); !error.empty()) return UsageError{std::move(error)};
        const OptionSpec*& earlier = setBy[static_cast<std::size_t>(option->setting)];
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
    if (given.repeated) return given.repeated;
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    const bool sheet = given.worksheet || given.exercises || given.check;
    if (given.json && (given.trace || sheet)) return std::string(texts.jsonWithOthers);
    if (given.trace && sheet) return std::string(texts.traceWithSheets);
    if (given.exercises && (given.check || given.file)) return std::string(texts.exercisesReadNoInput);
    const bool kindGiven = given.seed || given.range || given.rounds || given.optima || given.sameRounds || given.exhaustive;
    if (!given.exercises && (kindGiven || given.key)) return std::string(texts.exerciseKindNeedsExercises);
    if (!given.exercises && (given.students || given.versions || given.moodle)) {
        return std::string(texts.classNeedsExercises);
    }
    if (given.practiceUrl && !QrCodesAvailable()) return std::string(texts.practiceUrlUnavailable);
    if (given.practiceUrl && (!given.exercises || given.key || given.moodle)) {
        return std::string(texts.practiceUrlNeedsSheet);
    }
    if (given.moodleAsk && !given.moodle) return std::string(texts.moodleStepNeedsMoodle);
    if ((given.scorm && !given.exercises) || ((given.output || given.webDir) && !given.scorm)) {
        return std::string(texts.outputNeedsPackage);
    }
    if (given.scorm && (given.key || given.students || given.versions || given.practiceUrl ||
                        MethodOf(given) == SheetMethod::Program)) {
        return std::string(texts.packageIsOneSet);
    }
    if (given.scorm && !given.output) return std::string(texts.packageNeedsOutput);
    if (!given.exercises && (given.size || given.blocked)) return std::string(texts.sizeNeedsExercises);
    if (given.check && given.worksheet) return std::string(texts.checkWithWorksheet);
    if (given.worksheet && given.exercises && !given.key) return std::string(texts.worksheetNeedsKey);
    if (given.method && !(given.worksheet || given.json || given.exercises || given.check)) {
        return std::string(texts.methodNeedsSheet);
    }
    if (given.exercises) {
        const bool textbook = MethodOf(given) == SheetMethod::Textbook;
        const auto [rows, columns] = given.size.value_or(std::pair<std::size_t, std::size_t>{4, 4});
        if (textbook && given.exhaustive) return std::string(texts.exhaustiveNeedsProgram);
        if (!textbook && given.sameRounds) return std::string(texts.sameRoundsNeedsTextbook);
        if (!textbook && (rows != 4 || columns != 4 || given.blocked.value_or(0) != 0)) {
            return std::string(texts.programIsFourByFour);
        }
        if (!textbook && (given.students || given.versions || given.moodle || given.practiceUrl)) {
            return std::string(texts.classNeedsTextbook);
        }
        if (given.moodle && given.key) return std::string(texts.moodleWithKey);
        if (given.versions && *given.versions * *given.exercises > MaxClassProblems) {
            return ClassTooLargeMessage(*given.versions, *given.exercises, language);
        }
        if (const std::size_t most = MaxBlockedCells(rows, columns); given.blocked.value_or(0) > most) {
            return Fill(texts.tooManyBlocked, {std::to_string(rows), std::to_string(columns), std::to_string(most)});
        }
    }
    if (!sheet && (given.format || given.language)) return std::string(texts.formatNeedsSheet);
    return std::nullopt;
}

// The job of options that CheckCombination accepts.
ConsoleCommand CommandOf(const GivenOptions& given, Language language)
{
    const ObjectiveMode mode = given.mode.value_or(ObjectiveMode::Minimum);
    const InputFile input{given.file.value_or(std::string())};
    const SheetOutput output{
        given.format.value_or(SheetFormat::Text),
        given.language.value_or(language == Language::English ? SheetLanguage::English : SheetLanguage::Turkish)};
    if (given.exercises) {
        ExercisesCommand command;
        command.kind.mode = mode;
        if (given.range) std::tie(command.kind.low, command.kind.high) = *given.range;
        if (given.rounds) {
            std::tie(command.kind.minRounds, command.kind.maxRounds) = *given.rounds;
        } else if (given.students || given.versions) {
            // The students' problems equally hard: the same rounds for all.
            command.kind.minRounds = ClassRounds;
            command.kind.maxRounds = ClassRounds;
        }
        command.kind.optima = given.optima.value_or(OptimumCount::Any);
        command.kind.exhaustive = given.exhaustive;
        command.sameRounds = given.sameRounds;
        command.count = *given.exercises;
        command.seed = given.seed.value_or(1);
        command.document = !given.key         ? ExerciseDocument::Sheet
                           : given.worksheet ? ExerciseDocument::KeyWithSolutions
                                             : ExerciseDocument::Key;
        command.output = output;
        command.method = MethodOf(given);
        if (given.size) std::tie(command.rows, command.columns) = *given.size;
        command.blocked = given.blocked.value_or(0);
        command.studentsFile = given.students;
        command.versions = given.versions.value_or(0);
        command.moodle = given.moodle;
        command.moodleAsk = given.moodleAsk.value_or(MoodleAsk::Assignment);
        command.practicePage = given.practiceUrl.value_or(std::string());
        command.scorm = given.scorm;
        command.packageFile = given.output.value_or(std::string());
        command.webDir = given.webDir;
        return command;
    }
    const SheetMethod method = MethodOf(given);
    if (given.check) return CheckCommand{mode, input, *given.check, output, method};
    if (given.worksheet) return WorksheetCommand{mode, input, output, method};
    const RunForm form = given.json ? RunForm::Json : given.trace ? RunForm::Trace : RunForm::Readable;
    return RunCommand{mode, input, form, method};
}

} // namespace

std::string ClassTooLargeMessage(std::size_t students, std::size_t perStudent, Language language)
{
    return Fill(ConsoleTextsFor(language).classTooLarge, {std::to_string(MaxClassProblems), std::to_string(students),
                                                          std::to_string(perStudent), std::to_string(students * perStudent)});
}

Language ToolLanguage(std::span<const std::string_view> args, Language language)
{
    // The arguments walked as ReadArguments walks them, so that a value that
    // looks like the option ("--check --lang=en") is still a value; an
    // unknown option is passed over, since its refusal is to be in the
    // language asked for.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        if (arg.size() < 2 || arg[0] != '-') continue;
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const OptionSpec* option = FindOption(arg.substr(0, equals));
        if (option == nullptr || option->valueName == nullptr) continue;
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (option->setting != Setting::Language) continue;
        if (const std::optional<SheetLanguage> sheet = SheetLanguageFromCode(value)) {
            return *sheet == SheetLanguage::English ? Language::English : Language::Turkish;
        }
        return language;
    }
    return language;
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

std::string HelpText(Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    std::string text(texts.helpUsage);
    text += texts.helpDescription;
    text += '\n';
    text += texts.helpOptionsHeading;
    for (const OptionSpec& option : Options) {
        std::string names = OptionNames(option, texts);
        std::string_view help = texts.*option.help;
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
    text += texts.helpDetails;
    text += '\n';
    text += texts.worksheetHelpDetails;
    text += '\n';
    text += Fill(texts.pageHelpDetails, {ATAMA_WEB_DIR "/index.html"});
    return text;
}

std::string VersionText() { return std::string(ProgramName) + " " + ATAMA_VERSION + "\n"; }
