#include "WorksheetTool.h"

#include "AnswerCheck.h"
#include "ClassSheets.h"
#include "DisplayText.h"
#include "IntegerText.h"
#include "MoodleFormat.h"
#include "ProblemText.h"
#include "RunRecord.h"
#include "TextbookExercises.h"
#include "TextbookJson.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"
#include "Texts.h"
#include "ProgramSheet.h"

#include <optional>
#include <variant>
#include <vector>

namespace {

std::vector<std::string> LinesOf(RunInput& input)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < input.LineCount(); ++i) lines.emplace_back(input.Line(i));
    return lines;
}

// The tool's part of a check: the verdict of the worksheet library as the
// tool ends with it.
ToolEnding EndingOf(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Right: return ToolEnding::RightAnswer;
    case CheckVerdict::Wrong: return ToolEnding::WrongAnswer;
    case CheckVerdict::Unreadable: return ToolEnding::UnreadableAnswer;
    case CheckVerdict::ProblemRefused: return ToolEnding::Refused;
    }
    return ToolEnding::Failed;
}

ToolResult TooFewExercises(std::size_t found, std::size_t asked, Language language)
{
    ToolResult result{ToolEnding::TooFewExercises, {}, true};
    if (found == 0) {
        result.message = Bilingual{"bu türden yeterince alıştırma bulunamadı; aralığı genişletin ya da koşulları gevşetin",
                                   "not enough exercises of this kind were found; widen the range or relax the conditions"}
                             .In(language);
    } else {
        // Rare rather than impossible: fewer of them would do.
        const std::string foundText = std::to_string(found);
        const std::string askedText = std::to_string(asked);
        result.message = language == Language::English
                             ? "not enough exercises of this kind were found (only " + foundText + " of the " + askedText +
                                   " asked for); ask for fewer, widen the range or relax the conditions"
                             : "bu türden yeterince alıştırma bulunamadı (istenen " + askedText + " alıştırmadan yalnız " +
                                   foundText + " tanesi); daha az isteyin, aralığı genişletin ya da koşulları gevşetin";
    }
    return result;
}

std::string ListName(const std::string& path, Language language)
{
    if (path == "-") return std::string(Bilingual{"standart girdi", "standard input"}.In(language));
    return "'" + EscapeControlCharacters(ShortenMiddle(path)) + "'";
}

// Why a list of students was refused, in the tool's words.
std::string StudentListMessage(const StudentList& list, const std::string& name, Language language)
{
    const std::string line = std::to_string(list.line);
    const bool english = language == Language::English;
    switch (list.fault) {
    case StudentListFault::None: break;
    case StudentListFault::Empty:
        return english ? name + " holds no student's name" : name + " içinde hiç öğrenci adı yok";
    case StudentListFault::TooMany:
        return english ? name + ": a class may have at most " + std::to_string(MaxStudents) + " students (line " + line +
                             " holds one more)"
                       : name + ": bir sınıfta en çok " + std::to_string(MaxStudents) + " öğrenci olabilir (" + line +
                             ". satırda bir fazlası var)";
    case StudentListFault::NameTooLong:
        return english ? name + ", line " + line + ": a name may have at most " + std::to_string(MaxNameCharacters) +
                             " characters"
                       : name + ", " + line + ". satır: bir ad en çok " + std::to_string(MaxNameCharacters) +
                             " karakter olabilir";
    case StudentListFault::NotText:
        return english ? name + ", line " + line +
                             ": a name holds a control character (a direction control or a byte-order mark included) "
                             "or a byte that is not UTF-8"
                       : name + ", " + line +
                             ". satır: adda bir denetim karakteri (yön denetimi ya da bayt sırası işareti de) ya da "
                             "UTF-8 olmayan bir bayt var";
    }
    return {};
}

// The names of the class, from the file (or standard input) or numbered;
// a refusal as the tool's usage error otherwise.
std::variant<std::vector<std::string>, ToolResult> ClassNames(const ExercisesCommand& command, InputSource& standardInput,
                                                             Language language)
{
    if (!command.studentsFile) return VersionNames(command.versions, command.output.language);
    const std::string& path = *command.studentsFile;
    const bool fromStandardInput = path == "-";
    std::optional<FileInput> file;
    if (!fromStandardInput) {
        if (const int error = FileInput::Open(file, path); error != 0) {
            return ToolResult{ToolEnding::Failed, ReadErrorMessage(path, error, language), true};
        }
    }
    RunInput input(fromStandardInput ? standardInput : *file);
    if (const int error = input.TryReadWhole(MaxStudentListBytes); error != 0) {
        return ToolResult{ToolEnding::Failed, ReadErrorMessage(fromStandardInput ? "" : path, error, language), true};
    }
    const std::string name = ListName(path, language);
    if (input.WholeTooLong()) {
        const std::string most = std::to_string(MaxStudentListBytes);
        return ToolResult{ToolEnding::Failed,
                          language == Language::English
                              ? name + " is too long: a list of students may hold at most " + most + " bytes"
                              : name + " çok uzun: bir öğrenci listesi en çok " + most + " bayt olabilir",
                          true};
    }
    StudentList list = ReadStudentList(input.Whole());
    if (list.fault != StudentListFault::None) {
        return ToolResult{ToolEnding::Failed, StudentListMessage(list, name, language), true};
    }
    if (list.names.size() * command.count > MaxClassProblems) {
        return ToolResult{ToolEnding::Failed, ClassTooLargeMessage(list.names.size(), command.count, language), true};
    }
    return std::move(list.names);
}

ToolResult RunClassExercises(const ExercisesCommand& command, const TextbookExerciseKind& kind, InputSource& standardInput,
                             TextOutput& out, Language language)
{
    auto names = ClassNames(command, standardInput, language);
    if (ToolResult* refusal = std::get_if<ToolResult>(&names)) return std::move(*refusal);
    const std::vector<std::string>& students = std::get<std::vector<std::string>>(names);
    const ClassExercises exercises = SearchClassExercises(kind, command.count, students, command.seed);
    if (exercises.versions.empty()) return TooFewExercises(exercises.found, command.count * students.size(), language);
    const SheetLanguage sheetLanguage = command.output.language;
    if (command.moodle) {
        out << MoodleQuiz(exercises, kind, command.seed, sheetLanguage, command.moodleAsk);
        return {};
    }
    const SheetDocument document =
        command.document == ExerciseDocument::Sheet
            ? ClassExerciseSheets(exercises, kind, command.seed, sheetLanguage, command.practicePage)
            : ClassAnswerKey(exercises, kind, command.seed, sheetLanguage,
                             command.document == ExerciseDocument::KeyWithSolutions);
    out << RenderSheet(document, command.output.format);
    return {};
}

ToolResult RunTextbookExercises(const ExercisesCommand& command, InputSource& standardInput, TextOutput& out,
                                Language language)
{
    TextbookExerciseKind kind;
    kind.rows = command.rows;
    kind.columns = command.columns;
    kind.blocked = command.blocked;
    kind.mode = command.kind.mode;
    kind.low = command.kind.low;
    kind.high = command.kind.high;
    kind.minRounds = command.kind.minRounds;
    kind.maxRounds = command.kind.maxRounds;
    kind.optima = command.kind.optima;
    if (command.studentsFile || command.versions > 0) return RunClassExercises(command, kind, standardInput, out, language);
    const TextbookExerciseSearch search = SearchTextbookExercises(kind, command.count, command.seed);
    if (search.exercises.size() < command.count) return TooFewExercises(search.exercises.size(), command.count, language);
    const SheetLanguage sheetLanguage = command.output.language;
    if (command.moodle) {
        out << MoodleQuiz(search.exercises, kind, command.seed, sheetLanguage, command.moodleAsk);
        return {};
    }
    const SheetDocument document =
        command.document == ExerciseDocument::Sheet
            ? TextbookExerciseSheet(search.exercises, kind, command.seed, sheetLanguage, command.practicePage)
            : TextbookAnswerKey(search.exercises, kind, command.seed, sheetLanguage,
                                command.document == ExerciseDocument::KeyWithSolutions);
    out << RenderSheet(document, command.output.format);
    return {};
}

} // namespace

ToolResult RunExercises(const ExercisesCommand& command, InputSource& standardInput, TextOutput& out, Language language)
{
    if (command.method == SheetMethod::Textbook) return RunTextbookExercises(command, standardInput, out, language);
    const ExerciseSearch search = SearchExercises(command.kind, command.count, command.seed);
    const std::vector<Exercise>& exercises = search.exercises;
    if (exercises.size() < command.count) return TooFewExercises(exercises.size(), command.count, language);
    const SheetLanguage sheetLanguage = command.output.language;
    const SheetDocument document =
        command.document == ExerciseDocument::Sheet
            ? ExerciseSheet(exercises, command.kind, command.seed, sheetLanguage)
            : AnswerKey(exercises, command.kind, command.seed, sheetLanguage, command.document == ExerciseDocument::KeyWithSolutions);
    out << RenderSheet(document, command.output.format);
    return {};
}

ToolResult RunWorksheet(const WorksheetCommand& command, RunInput& input, TextOutput& out)
{
    const RunRecord record = RecordRun(LinesOf(input), command.mode);
    out << RenderSheet(ProgramSheetOf(record, command.output.language), command.output.format);
    switch (record.outcome) {
    case RunOutcome::Solved: return {};
    case RunOutcome::InvalidCell:
        return {ToolEnding::Refused, ReadableErrorText(ConvertErrorMessage(record.invalidCellText)), false};
    case RunOutcome::TooLarge: return {ToolEnding::Refused, std::string(TooLargeMessage), false};
    }
    return {ToolEnding::Refused, {}, false};
}

namespace {

// What a refusal's document says first (what is wrong, and where), for
// standard error: a sheet written to a file must not fail unseen.
std::string FirstParagraph(const SheetDocument& document)
{
    for (const SheetBlock& block : document.blocks) {
        if (const auto* paragraph = std::get_if<ParagraphBlock>(&block)) return paragraph->text;
    }
    return {};
}

} // namespace

ToolResult RunTextbookWorksheet(const WorksheetCommand& command, std::string_view text, TextOutput& out)
{
    const ProblemReading reading = ReadProblem(text, command.mode);
    if (!reading.problem) {
        const SheetDocument refusal = ProblemRefusalOf(reading.diagnosis, command.output.language);
        out << RenderSheet(refusal, command.output.format);
        return {ToolEnding::Refused, FirstParagraph(refusal), true};
    }
    const TextbookRun run = SolveTextbook(*reading.problem);
    out << RenderSheet(TextbookSheetOf(run, command.output.language), command.output.format);
    // A problem no assignment can solve is said on the sheet; the status says
    // it to scripts.
    return {run.outcome == TextbookOutcome::Solved ? ToolEnding::Done : ToolEnding::Refused, {}, false};
}

ToolResult RunTextbookJson(const RunCommand& command, std::string_view text, TextOutput& out)
{
    const ProblemReading reading = ReadProblem(text, command.mode);
    if (!reading.problem) {
        out << ProblemRefusalJson(reading.diagnosis, command.mode);
        return {ToolEnding::Refused, {}, false};
    }
    const TextbookRun run = SolveTextbook(*reading.problem);
    out << TextbookJson(run);
    return {run.outcome == TextbookOutcome::Solved ? ToolEnding::Done : ToolEnding::Refused, {}, false};
}

ToolResult RunCheck(const CheckCommand& command, RunInput& input, TextOutput& out)
{
    const RunRecord record = RecordRun(LinesOf(input), command.mode);
    const AnswerCheckResult check = AnswerCheckSheet(record, command.answer, command.output.language);
    out << RenderSheet(check.document, command.output.format);
    return {EndingOf(check.verdict), {}, false};
}

ToolResult RunTextbookCheck(const CheckCommand& command, std::string_view text, TextOutput& out)
{
    const AnswerCheckResult check = AnswerCheckOfText(text, command.mode, command.answer, command.output.language);
    out << RenderSheet(check.document, command.output.format);
    return {EndingOf(check.verdict), {}, false};
}

const Bilingual WorksheetHelpDetails{
    "Çözüm kâğıdı, alıştırmalar ve cevap denetimi (ders kitabı yöntemiyle;\n"
    "pencerenin 4 x 4 çalıştırmasıyla --method=program):\n"
    "  atama-cli --worksheet [--max] [--format=html] [--lang=en] [DOSYA]\n"
    "  atama-cli --exercises=10 --size=5x3 --blocked=1 --rounds=1 [--key [--worksheet]]\n"
    "  atama-cli --exercises=6 --students=sinif.txt [--key] [--practice-url=ADRES]\n"
    "  atama-cli --exercises=50 --rounds=1 --format=moodle > soru-bankasi.xml\n"
    "  atama-cli --check='1-2 2-1 3-4 4-3 = 55' --max [DOSYA]\n"
    "Atamalar ve cevaplar, programın sonuç satırları gibi İŞ-MAKİNA çiftleridir:\n"
    "iş matrisin sütunu, makina satırıdır (\"1 numaralı iş  2 numaralı makina\"\n"
    "1-2 olarak yazılır), boşluk ya da virgülle ayrılır, isteğe bağlı olarak\n"
    "sonunda '= TOPLAM'. Numaralar kukla iş ve makinalar dahildir; kukla çiftler\n"
    "yazılmayabilir; toplamda ondalık nokta ya da iki rakam arasında virgül\n"
    "(= 21,5). Aynı seçenekler ve aynı tohum her yerde aynı alıştırmaları verir.\n"
    "--check'in çıkış durumu: 0 doğru, 3 yanlış, 4 okunamayan cevap (1 ve 2\n"
    "yukarıdaki gibi).\n",
    "Worked solution, exercises and answer check (by the textbook method; by the\n"
    "window's 4 x 4 run with --method=program):\n"
    "  atama-cli --worksheet [--max] [--format=html] [--lang=en] [FILE]\n"
    "  atama-cli --exercises=10 --size=5x3 --blocked=1 --rounds=1 [--key [--worksheet]]\n"
    "  atama-cli --exercises=6 --students=class.txt [--key] [--practice-url=URL]\n"
    "  atama-cli --exercises=50 --rounds=1 --format=moodle > question-bank.xml\n"
    "  atama-cli --check='1-2 2-1 3-4 4-3 = 55' --max [FILE]\n"
    "Assignments and answers are JOB-MACHINE pairs, as in the program's result\n"
    "lines: the job is the matrix column, the machine its row (\"1 numaralı iş  2\n"
    "numaralı makina\" is written 1-2), separated by blanks or commas, optionally\n"
    "followed by '= TOTAL'. Numbers include the dummy jobs or machines, whose\n"
    "pairs may be left out; a decimal total takes a point, or a comma between two\n"
    "digits (= 21,5). The same options and the same seed give the same exercises\n"
    "everywhere. Exit status of --check: 0 right, 3 wrong, 4 an answer that cannot\n"
    "be read (1 and 2 as above).\n",
};
