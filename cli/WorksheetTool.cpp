/*
 * Carries out the tool's sheet jobs: exercises with their keys, quizzes and packages, worked
 * solutions, and checks of an answer. A job typically builds a SheetDocument, writes it to out
 * through RenderSheet in the command's format, and returns a ToolResult from which the exit status
 * follows. Worksheets and checks come in two forms: one runs the few lines that RunInput keeps
 * through RecordRun, the other takes the whole text to the textbook method. Exercises are searched
 * for in full before anything is written, so too few of them leave out untouched. The
 * RefuseAtLimit overloads answer for input over a size limit.
 */
#include "WorksheetTool.h"

#include "AnswerCheck.h"
#include "ClassSheets.h"
#include "DisplayText.h"
#include "IntegerText.h"
#include "PracticeLink.h"
#include "PracticePackage.h"
#include "QuestionBank.h"
#include "ProblemText.h"
#include "RunRecord.h"
#include "TextbookExercises.h"
#include "TextbookJson.h"
#include "Utf8Text.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"
#include "Utf8Text.h"
#include "Texts.h"
#include "ProgramSheet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace {

// The first LineCount() reads the input if that has not been done, and then throws IoError when
// the source fails. The lines are copied, since Line() gives only views into the input.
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
    // Not right all the same: scripts see a wrong answer, the student reads why.
    case CheckVerdict::TotalWrong: return ToolEnding::WrongAnswer;
    case CheckVerdict::Unreadable: return ToolEnding::UnreadableAnswer;
    // The problem was refused, so the answer is neither wrong nor unreadable: the exit status is
    // 1, not 3 or 4.
    case CheckVerdict::ProblemRefused: return ToolEnding::Refused;
    }
    // Reached only by a value outside the cases above; there is no default, so that a compiler can
    // warn when a new verdict is not handled.
    return ToolEnding::Failed;
}

// With 3 found of 10 asked the message names both numbers; with none found it is the plain text
// without numbers.
ToolResult TooFewExercises(std::size_t found, std::size_t asked, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    // Rare rather than impossible when some were found: fewer of them would do.
    std::string message = found == 0 ? std::string(texts.tooFewExercises)
                                     : Fill(texts.tooFewExercisesFound, {std::to_string(found), std::to_string(asked)});
    return {ToolEnding::TooFewExercises, std::move(message), true};
}

std::string ListName(const std::string& path, Language language)
{
    if (path == "-") return std::string(ConsoleTextsFor(language).studentsFromStandardInput);
    // Shortened first and escaped after, so that the cut cannot fall inside an escape.
    return "'" + EscapeControlCharacters(ShortenMiddle(path)) + "'";
}

// Why a list of students was refused, in the tool's words.
std::string StudentListMessage(const StudentList& list, const std::string& name, Language language)
{
    const ConsoleTexts& texts = ConsoleTextsFor(language);
    const std::string line = std::to_string(list.line);
    switch (list.fault) {
    // Callers ask only after a fault was found; without one the text is empty.
    case StudentListFault::None: break;
    case StudentListFault::Empty: return Fill(texts.studentsEmpty, {name});
    case StudentListFault::TooMany: return Fill(texts.studentsTooMany, {name, std::to_string(MaxStudents), line});
    case StudentListFault::NameTooLong:
        return Fill(texts.studentNameTooLong, {name, line, std::to_string(MaxNameCharacters)});
    case StudentListFault::NotText: return Fill(texts.studentNameNotText, {name, line});
    case StudentListFault::Invisible:
        return Fill(texts.studentNameInvisible, {name, line, "U+" + HexDigits(list.character, 4)});
    }
    return {};
}

// A LaTeX sheet could show a letter its fonts lack only by its code, which is
// no name; the list is refused before any sheet is made, at the line the
// reader found the name on.
std::optional<std::string> NameLatexCannotSet(const StudentList& list, const std::string& listName, Language language)
{
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        const std::string& student = list.names[i];
        const std::optional<long> character = CharacterLatexCannotSet(student);
        // The first name with such a character ends the search, so one message names one line of
        // the list.
        if (!character) continue;
        std::string shown;
        // Only the character's code is known so far. This walk over the name fetches its bytes as
        // the list has them, and shown.empty() keeps to the first occurrence.
        ForEachCodePoint(student, [&](long codePoint, std::string_view bytes) {
            if (codePoint == *character && shown.empty()) shown = std::string(bytes);
        });
        shown += " (U+" + HexDigits(static_cast<unsigned long>(*character), 4) + ")";
        return Fill(ConsoleTextsFor(language).studentNameNotInLatex, {listName, std::to_string(list.nameLines[i]), shown});
    }
    return std::nullopt;
}

// The names of the class, from the file (or standard input) or numbered;
// a refusal as the tool's usage error otherwise.
std::variant<std::vector<std::string>, ToolResult> ClassNames(const ExercisesCommand& command, InputSource& standardInput,
                                                             Language language)
{
    // The numbered names are printed on the sheets, so they take the sheet's language; the
    // refusals below go to the console and take the tool's.
    if (!command.studentsFile) return VersionNames(command.versions, command.output.language);
    const std::string& path = *command.studentsFile;
    const bool fromStandardInput = path == "-";
    // Declared out here because the RunInput below keeps a reference to it; it stays empty when
    // the list comes from standard input.
    std::optional<FileInput> file;
    if (!fromStandardInput) {
        if (const int error = FileInput::Open(file, path); error != 0) {
            return ToolResult{ToolEnding::Failed, ReadErrorMessage(path, error, language), true};
        }
    }
    RunInput input(fromStandardInput ? standardInput : *file);
    // The list is read whole because the line-wise reading of RunInput stops after five lines, far
    // short of a class.
    if (const int error = input.TryReadWhole(MaxStudentListBytes); error != 0) {
        return ToolResult{ToolEnding::Failed, ReadErrorMessage(fromStandardInput ? "" : path, error, language), true};
    }
    const std::string name = ListName(path, language);
    // An input over the limit is no read error: TryReadWhole gives 0 and Whole() is left empty.
    // Without this check such a list would be handled as one with no text in it.
    if (input.WholeTooLong()) {
        return ToolResult{ToolEnding::Failed,
                          Fill(ConsoleTextsFor(language).studentsTooLong, {name, std::to_string(MaxStudentListBytes)}),
                          true};
    }
    StudentList list = ReadStudentList(input.Whole());
    if (list.fault != StudentListFault::None) {
        return ToolResult{ToolEnding::Failed, StudentListMessage(list, name, language), true};
    }
    if (command.output.format == SheetFormat::Latex) {
        if (std::optional<std::string> refusal = NameLatexCannotSet(list, name, language)) {
            return ToolResult{ToolEnding::Failed, std::move(*refusal), true};
        }
    }
    // The limit is on the problems of the whole class, not on the students: 30 names with 10
    // exercises each count as 300.
    if (list.names.size() * command.count > MaxClassProblems) {
        return ToolResult{ToolEnding::Failed, ClassTooLargeMessage(list.names.size(), command.count, language), true};
    }
    // The move is needed: a member of a local variable is not moved by itself on return, and the
    // names would be copied.
    return std::move(list.names);
}

ToolResult RunClassExercises(const ExercisesCommand& command, const TextbookExerciseKind& kind, InputSource& standardInput,
                             TextOutput& out, Language language)
{
    auto names = ClassNames(command, standardInput, language);
    if (ToolResult* refusal = std::get_if<ToolResult>(&names)) return std::move(*refusal);
    // A reference into names, which must stay in place until the sheets are made.
    const std::vector<std::string>& students = std::get<std::vector<std::string>>(names);
    ClassExercises exercises = SearchClassExercises(kind, command.count, students, command.seed);
    // Without a list of students the names are only version numbers made by ClassNames.
    exercises.anonymous = !command.studentsFile;
    // No versions means that the search fell short. The number asked for is that of the whole
    // class: 4 exercises for 25 students are 100.
    if (exercises.versions.empty()) return TooFewExercises(exercises.found, command.count * students.size(), language);
    const SheetLanguage sheetLanguage = command.output.language;
    if (command.moodle) {
        out << MoodleQuiz(exercises, kind, command.seed, sheetLanguage, command.moodleAsk);
        // An empty ToolResult is ToolEnding::Done with no message, which gives exit status 0.
        return {};
    }
    // Both kinds of key come from the same function; its last argument says whether the worked
    // solutions go in.
    const SheetDocument document =
        command.document == ExerciseDocument::Sheet
            ? ClassExerciseSheets(exercises, kind, command.seed, sheetLanguage, command.practicePage)
            : ClassAnswerKey(exercises, kind, command.seed, sheetLanguage,
                             command.document == ExerciseDocument::KeyWithSolutions);
    out << RenderSheet(document, command.output.format);
    return {};
}

// The set as a package for a learning platform, written to its file.
ToolResult WritePackage(const ExercisesCommand& command, const std::vector<TextbookExercise>& exercises,
                        TextOutput& out, Language language)
{
    PracticeSet set;
    set.language = command.output.language;
    // The title is shown on the platform, so it follows the set's language, whatever language the
    // tool's messages are in.
    const Language setLanguage = set.language == SheetLanguage::English ? Language::English : Language::Turkish;
    set.title = Fill(ConsoleTextsFor(setLanguage).packageTitle, {std::to_string(exercises.size())});
    // FNV-1a of the links: the same set is the same package, another set
    // another activity on the platform.
    std::uint32_t hash = 0x811c9dc5;
    for (const TextbookExercise& exercise : exercises) {
        // The empty first argument leaves the page's address out, so that the link, and with it
        // the hash, does not depend on where the page is served.
        set.links.push_back(PracticeLink("", exercise.problem));
        // The hash runs on from link to link, so their order counts too, while the title does not.
        // A first "#" (0x23) turns 0x811c9dc5 into 0x811c9de6 before the multiplication, which
        // wraps at 32 bits. The cast keeps a byte above 0x7f from being sign-extended where char
        // is signed, which would give another identifier there.
        for (const char c : set.links.back()) hash = (hash ^ static_cast<unsigned char>(c)) * 0x01000193;
    }
    set.identifier = "atama-practice-";
    // Eight hex digits from the highest four bits down, leading zeros kept: 0x0a1b2c3d gives
    // "atama-practice-0a1b2c3d".
    for (int shift = 28; shift >= 0; shift -= 4) set.identifier += "0123456789abcdef"[(hash >> shift) & 0xf];
    // A build without zips (the page's) gives the package's files, which the
    // page zips with its own.
    if (!PracticePackagesAvailable()) {
        out << PackageEntriesJson(set);
        return {};
    }
    if (std::optional<std::string> refusal =
            WritePracticePackage(set, command.packageFile, PackageWebDir(command.webDir), language)) {
        return ToolResult{ToolEnding::Failed, std::move(*refusal), true};
    }
    return {};
}

ToolResult RunTextbookExercises(const ExercisesCommand& command, InputSource& standardInput, TextOutput& out,
                                Language language)
{
    // The size, the blocked cells and sameRounds come from the command itself, the rest from
    // command.kind, which RunExercises hands to the other method's search as it is. A new field of
    // the kind has to be copied here as well, or the search runs with its default.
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
    kind.sameRounds = command.sameRounds;
    // A list of students or a number of versions makes this a class, which has its own search and
    // returns from there; the search below is for a single set.
    if (command.studentsFile || command.versions > 0) return RunClassExercises(command, kind, standardInput, out, language);
    const TextbookExerciseSearch search = SearchTextbookExercises(kind, command.count, command.seed);
    if (search.exercises.size() < command.count) return TooFewExercises(search.exercises.size(), command.count, language);
    const SheetLanguage sheetLanguage = command.output.language;
    if (command.moodle) {
        out << MoodleQuiz(search.exercises, kind, command.seed, sheetLanguage, command.moodleAsk);
        return {};
    }
    // Reached only for a single set, and only when no quiz was asked for: the class and the quiz
    // have returned above.
    if (command.scorm) return WritePackage(command, search.exercises, out, language);
    const SheetDocument document =
        command.document == ExerciseDocument::Sheet
            ? TextbookExerciseSheet(search.exercises, kind, command.seed, sheetLanguage, command.practicePage)
            : TextbookAnswerKey(search.exercises, kind, command.seed, sheetLanguage,
                                command.document == ExerciseDocument::KeyWithSolutions);
    out << RenderSheet(document, command.output.format);
    return {};
}

} // namespace

// standardInput matters only to the textbook method, where it may hold the list of students.
// language is for the messages; the sheet has its own in command.output.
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
    // The sheet is written for every outcome, before the outcome is looked at, so a refused matrix
    // still gets a document. The message below comes in addition to it.
    out << RenderSheet(ProgramSheetOf(record, command.output.language), command.output.format);
    switch (record.outcome) {
    case RunOutcome::Solved: return {};
    case RunOutcome::InvalidCell:
        return {ToolEnding::Refused, ReadableErrorText(ConvertErrorMessage(record.invalidCellText)), false};
    case RunOutcome::TooLarge: return {ToolEnding::Refused, std::string(TooLargeMessage), false};
    }
    // An outcome not listed above ends as refused, with nothing said on standard error.
    return {ToolEnding::Refused, {}, false};
}

namespace {

// What a refusal's document says first (what is wrong, and where), for
// standard error: a sheet written to a file must not fail unseen.
std::string FirstParagraph(const SheetDocument& document)
{
    // Headings and other blocks before the first paragraph are passed over. A document without a
    // paragraph gives the empty text, which in a ToolResult means that there is nothing to say.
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
    TextbookRun run = SolveTextbook(*reading.problem);
    // SolveTextbook gets only the problem. What the reader noticed about the way the text was
    // written is in reading, and has to be copied into the run before the sheet is made from it.
    run.thousandsLike = reading.thousandsLike;
    run.separation = reading.separation;
    out << RenderSheet(TextbookSheetOf(run, command.output.language), command.output.format);
    // A problem no assignment can solve is said on the sheet; the status says
    // it to scripts.
    return {run.outcome == TextbookOutcome::Solved ? ToolEnding::Done : ToolEnding::Refused, {}, false};
}

// Works like RunTextbookWorksheet, but a refusal is told in the JSON document alone: the message
// stays empty, and scripts have the exit status.
ToolResult RunTextbookJson(const RunCommand& command, std::string_view text, TextOutput& out)
{
    const ProblemReading reading = ReadProblem(text, command.mode);
    if (!reading.problem) {
        out << ProblemRefusalJson(reading.diagnosis, command.mode);
        return {ToolEnding::Refused, {}, false};
    }
    TextbookRun run = SolveTextbook(*reading.problem);
    run.thousandsLike = reading.thousandsLike;
    out << TextbookJson(run);
    // A problem that was read but has no assignment also ends as refused, so status 1 alone does
    // not tell it from a text that could not be read; the document does.
    return {run.outcome == TextbookOutcome::Solved ? ToolEnding::Done : ToolEnding::Refused, {}, false};
}

// The matrix is run first and the answer is then checked against that record. The message stays
// empty because the document holds the explanation; the verdict shows in the exit status, 0 for
// right, 3 for wrong and 4 for unreadable.
ToolResult RunCheck(const CheckCommand& command, RunInput& input, TextOutput& out)
{
    const RunRecord record = RecordRun(LinesOf(input), command.mode);
    const AnswerCheckResult check = AnswerCheckSheet(record, command.answer, command.output.language);
    out << RenderSheet(check.document, command.output.format);
    return {EndingOf(check.verdict), {}, false};
}

ToolResult RunTextbookCheck(const CheckCommand& command, std::string_view text, TextOutput& out)
{
    // The text goes in unread, so there is no branch for a refused problem here: that too comes
    // back as a document with a verdict, which EndingOf turns into Refused.
    const AnswerCheckResult check = AnswerCheckOfText(text, command.mode, command.answer, command.output.language);
    out << RenderSheet(check.document, command.output.format);
    return {EndingOf(check.verdict), {}, false};
}

namespace {

// The tool's own message of the limit, as the other modes write it.
std::string LimitMessage(const InputLimit& limit, SheetLanguage sheetLanguage)
{
    // A worksheet command brings only the sheet's language, so the message on standard error
    // follows it too.
    const Language language = sheetLanguage == SheetLanguage::English ? Language::English : Language::Turkish;
    // A limit on the whole input has no place to name, so line and cell are used only for a single
    // cell that is too long.
    if (limit.kind == InputLimitKind::WholeInput) return ProblemTooLongMessage(limit.maxBytes, language);
    return CellTooLongMessage(limit.line, limit.cell, limit.maxBytes, language);
}

} // namespace

ToolResult RefuseAtLimit(const WorksheetCommand& command, const InputLimit& limit, TextOutput& out)
{
    out << RenderSheet(InputLimitRefusalOf(limit, command.output.language), command.output.format);
    return {ToolEnding::Refused, LimitMessage(limit, command.output.language), true};
}

ToolResult RefuseAtLimit(const CheckCommand& command, const InputLimit& limit, TextOutput& out)
{
    // The ending is taken from the verdict, as for any other check, instead of being set to
    // Refused here.
    const AnswerCheckResult check = AnswerCheckOfLimit(limit, command.output.language);
    out << RenderSheet(check.document, command.output.format);
    return {EndingOf(check.verdict), {}, false};
}

ToolResult RefuseAtLimit(const RunCommand& command, const InputLimit& limit, TextOutput& out)
{
    // This document is given only the number of bytes allowed, not the line or cell of the limit.
    out << InputTooLongJson(limit.maxBytes, command.mode);
    return {ToolEnding::Refused, {}, false};
}
