#include "WorksheetTool.h"

#include "AnswerCheck.h"
#include "ConsoleTool.h"
#include "DisplayText.h"
#include "IntegerText.h"
#include "RunRecord.h"
#include "Texts.h"
#include "Worksheet.h"

#include <charconv>
#include <ostream>
#include <vector>

namespace {

// The largest value --range takes: totals stay readable, and a sheet's
// numbers fit its columns.
constexpr std::int64_t RangeLimit = 1000000;
// The most adjustment rounds --rounds asks for.
constexpr int MaxRounds = 20;

SheetLanguage SheetLanguageOf(const WorksheetOptions& options, Language language)
{
    if (options.language) return *options.language;
    return language == Language::English ? SheetLanguage::English : SheetLanguage::Turkish;
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

std::string Quote(std::string_view value) { return "'" + EscapeControlCharacters(ShortenMiddle(value)) + "'"; }

std::string Error(const Bilingual& text, std::string_view value, Language language)
{
    return std::string(text.In(language)) + ": " + Quote(value);
}

} // namespace

std::string ApplyFormat(WorksheetOptions& options, std::string_view value, Language language)
{
    const std::optional<SheetFormat> format = SheetFormatFromName(value);
    if (!format) return Error({"bilinmeyen biçim (text, markdown, latex ya da html olmalı)", "unknown format (text, markdown, latex or html)"}, value, language);
    options.format = *format;
    options.formatGiven = true;
    return {};
}

std::string ApplyLanguage(WorksheetOptions& options, std::string_view value, Language language)
{
    const std::optional<SheetLanguage> sheetLanguage = SheetLanguageFromCode(value);
    if (!sheetLanguage) return Error({"bilinmeyen dil (tr ya da en olmalı)", "unknown language (tr or en)"}, value, language);
    options.language = sheetLanguage;
    return {};
}

std::string ApplyExercises(WorksheetOptions& options, std::string_view value, Language language)
{
    std::size_t count = 0;
    if (!ReadNumber(value, count) || count < 1 || count > MaxExercises) {
        return Error({"alıştırma sayısı 1 ile 1000 arasında olmalı", "the number of exercises must be from 1 to 1000"}, value, language);
    }
    options.exercises = count;
    return {};
}

std::string ApplySeed(WorksheetOptions& options, std::string_view value, Language language)
{
    if (!ReadNumber(value, options.seed)) {
        return Error({"tohum 0 ile 18446744073709551615 arasında bir tamsayı olmalı",
                      "the seed must be a whole number from 0 to 18446744073709551615"},
                     value, language);
    }
    options.kindGiven = true;
    return {};
}

std::string ApplyRange(WorksheetOptions& options, std::string_view value, Language language)
{
    const std::size_t dots = value.find("..");
    std::int64_t low = 0;
    std::int64_t high = 0;
    if (dots == std::string_view::npos || !ReadNumber(value.substr(0, dots), low) || !ReadNumber(value.substr(dots + 2), high) ||
        low >= high || low < -RangeLimit || high > RangeLimit) {
        return Error({"aralık EN_KÜÇÜK..EN_BÜYÜK biçiminde olmalı (ör. 1..20; EN_KÜÇÜK < EN_BÜYÜK, ikisi de -1000000 ile 1000000 arasında)",
                      "the range must be LOW..HIGH (e.g. 1..20; LOW < HIGH, both from -1000000 to 1000000)"},
                     value, language);
    }
    options.kind.low = low;
    options.kind.high = high;
    options.kindGiven = true;
    return {};
}

std::string ApplyRounds(WorksheetOptions& options, std::string_view value, Language language)
{
    const bool atLeast = value.ends_with('+');
    int rounds = 0;
    if (!ReadNumber(atLeast ? value.substr(0, value.size() - 1) : value, rounds) || rounds < 0 || rounds > MaxRounds) {
        return Error({"düzeltme turu 0 ile 20 arasında bir sayı (tam o kadar) ya da N+ (en az N) olmalı, ör. 2 ya da 3+",
                      "the rounds must be a number from 0 to 20 (exactly) or N+ (at least N), e.g. 2 or 3+"},
                     value, language);
    }
    options.kind.minRounds = rounds;
    options.kind.maxRounds = atLeast ? -1 : rounds;
    options.kindGiven = true;
    return {};
}

bool WantsSheet(const WorksheetOptions& options) { return options.worksheet || options.exercises > 0 || options.check; }

std::string CheckWorksheetOptions(const WorksheetOptions& options, bool trace, bool fileGiven, Language language)
{
    const auto say = [&](std::string_view turkish, std::string_view english) {
        return std::string(Bilingual{turkish, english}.In(language));
    };
    if (trace && WantsSheet(options)) {
        return say("--trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz",
                   "--trace cannot be used with --worksheet, --exercises or --check");
    }
    if (options.exercises > 0 && (options.check || fileGiven)) {
        return say("--exercises girdi okumaz: --check ya da bir dosyayla birlikte kullanılamaz",
                   "--exercises reads no input: it cannot be used with --check or a file");
    }
    if (options.exercises == 0 && (options.kindGiven || options.key)) {
        return say("--key, --seed, --range, --rounds, --unique, --multiple ve --exhaustive yalnız --exercises ile kullanılır",
                   "--key, --seed, --range, --rounds, --unique, --multiple and --exhaustive need --exercises");
    }
    if (options.check && options.worksheet) {
        return say("--check ve --worksheet birlikte kullanılamaz", "--check and --worksheet cannot be used together");
    }
    if (options.worksheet && options.exercises > 0 && !options.key) {
        return say("--exercises ile --worksheet yalnız --key ile birlikte kullanılır (cevap anahtarında çözümler)",
                   "with --exercises, --worksheet needs --key (the key with worked solutions)");
    }
    if (!WantsSheet(options) && (options.formatGiven || options.language)) {
        return say("--format ve --lang yalnız --worksheet, --exercises ya da --check ile kullanılır",
                   "--format and --lang need --worksheet, --exercises or --check");
    }
    return {};
}

int RunExerciseSheet(const WorksheetOptions& options, ObjectiveMode mode, std::ostream& out, std::ostream& err,
                     Language language)
{
    ExerciseKind kind = options.kind;
    kind.mode = mode;
    const ExerciseSearch search = SearchExercises(kind, options.exercises, options.seed);
    const std::vector<Exercise>& exercises = search.exercises;
    if (exercises.size() < options.exercises) {
        err << ProgramName << ": ";
        if (exercises.empty()) {
            err << Bilingual{"bu türden yeterince alıştırma bulunamadı; aralığı genişletin ya da koşulları gevşetin",
                             "not enough exercises of this kind were found; widen the range or relax the conditions"}
                       .In(language);
        } else {
            // Rare rather than impossible: fewer of them would do.
            const std::string found = std::to_string(exercises.size());
            const std::string asked = std::to_string(options.exercises);
            err << (language == Language::English
                        ? "not enough exercises of this kind were found (only " + found + " of the " + asked +
                              " asked for); ask for fewer, widen the range or relax the conditions"
                        : "bu türden yeterince alıştırma bulunamadı (istenen " + asked + " alıştırmadan yalnız " + found +
                              " tanesi); daha az isteyin, aralığı genişletin ya da koşulları gevşetin");
        }
        err << '\n';
        return ExitFailed;
    }
    const SheetLanguage sheetLanguage = SheetLanguageOf(options, language);
    const SheetDocument document = options.key ? AnswerKey(exercises, kind, options.seed, sheetLanguage, options.worksheet)
                                               : ExerciseSheet(exercises, kind, options.seed, sheetLanguage);
    out << RenderSheet(document, options.format);
    return ExitFound;
}

int RunWorksheetOrCheck(const WorksheetOptions& options, ObjectiveMode mode, RunInput& input, std::ostream& out,
                        std::ostream& err, Language language)
{
    // The caller has refused an over-long cell already.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < input.LineCount(); ++i) lines.emplace_back(input.Line(i));
    const RunRecord record = RecordRun(std::move(lines), mode);
    const SheetLanguage sheetLanguage = SheetLanguageOf(options, language);
    if (options.check) {
        out << RenderSheet(AnswerCheckSheet(record, *options.check, sheetLanguage), options.format);
        if (record.outcome != RunOutcome::Solved) return ExitRefused;
        return AnswerCheckStatus(CheckAnswer(record.costMatrix, record.mode, *options.check));
    }
    out << RenderSheet(WorksheetOf(record, sheetLanguage), options.format);
    if (record.outcome == RunOutcome::InvalidCell) err << ReadableErrorText(ConvertErrorMessage(record.invalidCellText)) << '\n';
    if (record.outcome == RunOutcome::TooLarge) err << TooLargeMessage << '\n';
    return record.outcome == RunOutcome::Solved ? ExitFound : ExitRefused;
}

const Bilingual WorksheetHelpDetails{
    "Çözüm kâğıdı, alıştırmalar ve cevap denetimi:\n"
    "  atama-cli --worksheet [--max] [--format=html] [--lang=en] [DOSYA]\n"
    "  atama-cli --exercises=10 --seed=7 --rounds=2 --unique [--key [--worksheet]]\n"
    "  atama-cli --check='1-2 2-1 3-4 4-3 = 55' --max [DOSYA]\n"
    "Atamalar ve cevaplar, programın sonuç satırları gibi İŞ-MAKİNA çiftleridir:\n"
    "iş matrisin sütunu, makina satırıdır (\"1 numaralı iş  2 numaralı makina\"\n"
    "1-2 olarak yazılır). Cevap: dört çift, boşluk ya da virgülle ayrılmış, isteğe\n"
    "bağlı olarak sonunda '= TOPLAM'. Aynı seçenekler ve aynı tohum her yerde aynı\n"
    "alıştırmaları verir. --check'in çıkış durumu: 0 doğru, 3 yanlış, 4 okunamayan\n"
    "cevap (1 ve 2 yukarıdaki gibi).\n",
    "Worked solution, exercises and answer check:\n"
    "  atama-cli --worksheet [--max] [--format=html] [--lang=en] [FILE]\n"
    "  atama-cli --exercises=10 --seed=7 --rounds=2 --unique [--key [--worksheet]]\n"
    "  atama-cli --check='1-2 2-1 3-4 4-3 = 55' --max [FILE]\n"
    "Assignments and answers are JOB-MACHINE pairs, as in the program's result\n"
    "lines: the job is the matrix column, the machine its row (\"1 numaralı iş  2\n"
    "numaralı makina\" is written 1-2). An answer: four pairs separated by blanks\n"
    "or commas, optionally followed by '= TOTAL'. The same options and the same\n"
    "seed give the same exercises everywhere. Exit status of --check: 0 right,\n"
    "3 wrong, 4 an answer that cannot be read (1 and 2 as above).\n",
};
