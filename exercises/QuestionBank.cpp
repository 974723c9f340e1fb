#include "QuestionBank.h"

#include "ClassTexts.h"
#include "Formats.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"
#include "TextbookTexts.h"
#include "Utf8Text.h"

#include <algorithm>
#include <set>

namespace {

// XML 1.0 holds no C0 control but tab and line breaks, no U+FFFE or U+FFFF,
// and of course no byte outside a UTF-8 sequence.
bool XmlCharacter(long codePoint)
{
    if (codePoint < 0) return false;
    if (codePoint < 0x20) return codePoint == '\t' || codePoint == '\n' || codePoint == '\r';
    return codePoint != 0xFFFE && codePoint != 0xFFFF;
}

std::string XmlCharacters(std::string_view text)
{
    std::string out;
    ForEachCodePoint(text, [&](long codePoint, std::string_view bytes) {
        out += XmlCharacter(codePoint) ? std::string(bytes) : "\xEF\xBF\xBD";
    });
    return out;
}

// Text for the HTML of a question. The platform reads "{" as the start of an
// answer's blank, so no text of ours may write one.
std::string HtmlText(std::string_view text)
{
    std::string out;
    for (const char c : HtmlEscape(text)) {
        if (c == '{') out += "&#123;";
        else if (c == '}') out += "&#125;";
        else out += c;
    }
    return out;
}

// A blank that takes any of the numbers, exactly: "{1:NUMERICAL:=3:0~=4:0}".
std::string NumericBlank(const std::vector<std::string>& answers)
{
    std::string blank = "{1:NUMERICAL:";
    for (std::size_t i = 0; i < answers.size(); ++i) blank += (i == 0 ? "=" : "~=") + answers[i] + ":0";
    return blank + "}";
}

// A value as the platform's numeric answers read it: a decimal point in every language.
std::string AnswerNumber(const Decimal& value) { return value.ToText('.'); }

constexpr std::string_view TableStyle = "border-collapse: collapse; margin: 0.5em 0;";
constexpr std::string_view CellStyle = "border: 1px solid #999; padding: 0.2em 0.6em; text-align: right;";
constexpr std::string_view HeaderStyle = "border: 1px solid #999; padding: 0.2em 0.6em; text-align: left;";

std::string RowLabel(std::size_t row, std::size_t realRows, const TextbookTexts& texts)
{
    return Fill(row < realRows ? texts.machineLabel : texts.dummyMachineLabel, {NumberText(row + 1)});
}

std::string ColumnLabel(std::size_t column, std::size_t realColumns, const TextbookTexts& texts)
{
    return Fill(column < realColumns ? texts.jobLabel : texts.dummyJobLabel, {NumberText(column + 1)});
}

// A matrix as a table with its own inline style, which a platform's filter
// keeps where it drops a style sheet; each cell's content given, already HTML.
std::string HtmlMatrix(std::size_t rows, std::size_t columns, std::size_t realRows, std::size_t realColumns,
                       const TextbookTexts& texts, const auto& cellHtml)
{
    std::string out = "<table style=\"" + std::string(TableStyle) + "\"><thead><tr><th style=\"" + std::string(HeaderStyle) + "\"></th>";
    for (std::size_t c = 0; c < columns; ++c) {
        out += "<th style=\"" + std::string(HeaderStyle) + "\">" + HtmlText(ColumnLabel(c, realColumns, texts)) + "</th>";
    }
    out += "</tr></thead><tbody>";
    for (std::size_t r = 0; r < rows; ++r) {
        out += "<tr><th style=\"" + std::string(HeaderStyle) + "\">" + HtmlText(RowLabel(r, realRows, texts)) + "</th>";
        for (std::size_t c = 0; c < columns; ++c) out += "<td style=\"" + std::string(CellStyle) + "\">" + cellHtml(r, c) + "</td>";
        out += "</tr>";
    }
    return out + "</tbody></table>\n";
}

std::string ProblemTable(const Problem& problem, const TextbookTexts& texts)
{
    const char point = DecimalPoint(texts);
    return HtmlMatrix(problem.rows, problem.columns, problem.rows, problem.columns, texts, [&](std::size_t r, std::size_t c) {
        const ProblemCell& cell = problem.At(r, c);
        return HtmlText(cell ? cell->ToText(point) : std::string(texts.blocked));
    });
}

// The problem with the job (a real column) given to the row (a real row, or
// none: the job left without a machine): every other cell of its row and
// column forbidden.
void Force(Problem& problem, std::size_t column, std::optional<std::size_t> row)
{
    for (std::size_t r = 0; r < problem.rows; ++r) {
        if (r != row) problem.At(r, column).reset();
    }
    if (row) {
        for (std::size_t c = 0; c < problem.columns; ++c) {
            if (c != column) problem.At(*row, c).reset();
        }
    }
}

bool KeepsOptimum(const Problem& problem, const Decimal& best)
{
    const TextbookRun again = SolveTextbook(problem);
    return again.outcome == TextbookOutcome::Solved && again.total == best;
}

// The optimal assignment that gives job 1 the smallest machine it can have,
// then job 2 the smallest it can have with that, and so on, a machine before
// none: a single answer that every student can reach, for a problem whose
// optima are too many to accept each.
RealAssignment FirstOptimumByJobs(const TextbookRun& run)
{
    Problem forced = run.problem;
    RealAssignment assignment(forced.rows);
    for (std::size_t c = 0; c < forced.columns; ++c) {
        bool placed = false;
        for (std::size_t r = 0; r < forced.rows && !placed; ++r) {
            if (!forced.At(r, c)) continue;
            Problem trial = forced;
            Force(trial, c, r);
            if (KeepsOptimum(trial, run.total)) {
                forced = std::move(trial);
                assignment[r] = c;
                placed = true;
            }
        }
        // No machine keeps the optimum: in every optimum left the job has none.
        if (!placed) Force(forced, c, std::nullopt);
    }
    return assignment;
}

// The most optimal assignments one blank accepts, each written out: more
// would make a question of hundreds of kilobytes.
constexpr std::uint64_t MaxAcceptedAssignments = 200;

// What the assignment's blank accepts: every optimal assignment as its pairs,
// or, when they are too many, the first by jobs alone.
struct AcceptedAssignments {
    std::vector<std::string> answers;
    bool everyOptimum = true;
};

AcceptedAssignments AcceptedOf(const TextbookExercise& exercise)
{
    const Problem& problem = exercise.problem;
    AcceptedAssignments accepted;
    if (exercise.optima.count > MaxAcceptedAssignments) {
        accepted.everyOptimum = false;
        accepted.answers.push_back(AssignmentPairsText(FirstOptimumByJobs(exercise.run), problem.columns));
        return accepted;
    }
    std::vector<RealAssignment> all = exercise.optima.listed;
    if (all.size() < exercise.optima.count) all = FindOptima(problem, MaxAcceptedAssignments).listed;
    if (all.empty()) all.push_back(exercise.run.columnOfRow);
    for (const RealAssignment& assignment : all) accepted.answers.push_back(AssignmentPairsText(assignment, problem.columns));
    return accepted;
}

// A blank that takes any of the texts, as the platform compares them: the
// student's text with blanks at its ends removed, letters in any case, and
// the rest exactly. Our texts hold only digits, "-" and spaces, none of the
// characters its answers must escape.
std::string TextBlank(const std::vector<std::string>& answers)
{
    std::string blank = "{1:SHORTANSWER:";
    for (std::size_t i = 0; i < answers.size(); ++i) blank += (i == 0 ? "=" : "~=") + answers[i];
    return blank + "}";
}

std::string Paragraph(std::string_view text) { return "<p>" + HtmlText(text) + "</p>\n"; }

// The whole assignment in one blank rather than a blank per job: the
// platform grades each blank on its own, so blanks per job would give full
// marks to a machine taken from one optimum for one job and from another
// for the next, or to one machine given twice.
std::string AssignmentQuestion(const TextbookExercise& exercise, const TextbookTexts& texts, const ClassTexts& words)
{
    const Problem& problem = exercise.problem;
    std::string html = Paragraph(problem.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum);
    html += ProblemTable(problem, texts);
    html += Paragraph(words.askAssignment);
    html += Paragraph(words.askPairs);
    if (problem.columns > problem.rows) html += Paragraph(words.askNoMachine);
    const AcceptedAssignments accepted = AcceptedOf(exercise);
    if (!accepted.everyOptimum) {
        html += Paragraph(Fill(words.askFirstOptimum, {std::to_string(exercise.optima.count)}));
        if (problem.columns > problem.rows) html += Paragraph(words.askNoMachineLast);
    } else if (exercise.optima.count >= 2) {
        html += Paragraph(words.askSeveral);
    }
    html += "<p>" + HtmlText(words.assignmentBlank) + TextBlank(accepted.answers) + "<br>\n";
    html += HtmlText(words.totalBlank) + NumericBlank({AnswerNumber(exercise.run.total)}) + "</p>\n";
    return html;
}

std::string StepQuestion(const TextbookExercise& exercise, MoodleAsk ask, const TextbookTexts& texts, const ClassTexts& words)
{
    const TextbookRun& run = exercise.run;
    const Problem& problem = exercise.problem;
    std::string html = Paragraph(problem.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum);
    html += ProblemTable(problem, texts);
    html += Paragraph(ask == MoodleAsk::RowStep ? words.askRowStep : words.askColumnStep);
    if (problem.rows != problem.columns) html += Paragraph(words.askBalanced);
    if (problem.mode == ObjectiveMode::Maximum) html += Paragraph(words.askConverted);
    if (problem.mode == ObjectiveMode::Maximum && problem.rows != problem.columns) html += Paragraph(words.askConvertedDummies);
    const TextbookMatrix& matrix = ask == MoodleAsk::RowStep ? run.rowReduction.matrix : run.columnReduction.matrix;
    html += HtmlMatrix(matrix.side, matrix.side, problem.rows, problem.columns, texts, [&](std::size_t r, std::size_t c) {
        const ProblemCell& cell = matrix.At(r, c);
        return cell ? NumericBlank({AnswerNumber(*cell)}) : HtmlText(texts.blocked);
    });
    return html;
}

struct NamedExercise {
    std::string name;
    const TextbookExercise* exercise;
};

std::string Quiz(const std::vector<NamedExercise>& exercises, const TextbookExerciseKind& kind, SheetLanguage language,
                 MoodleAsk ask)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    const ClassTexts& words = ClassTextsFor(language);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    xml += "  <question type=\"category\">\n    <category><text>" + XmlEscape(MoodleCategory(kind, ask, language)) +
           "</text></category>\n    <info format=\"html\"><text></text></info>\n  </question>\n";
    for (const NamedExercise& named : exercises) {
        const TextbookExercise& exercise = *named.exercise;
        const std::string question =
            ask == MoodleAsk::Assignment ? AssignmentQuestion(exercise, texts, words) : StepQuestion(exercise, ask, texts, words);
        const std::string feedback = RenderHtmlFragment(TextbookSheetOf(exercise.run, language), "atama-sheet");
        xml += "  <question type=\"cloze\">\n";
        xml += "    <name><text>" + XmlEscape(named.name) + "</text></name>\n";
        xml += "    <questiontext format=\"html\"><text>" + XmlCdata(question) + "</text></questiontext>\n";
        xml += "    <generalfeedback format=\"html\"><text>" + XmlCdata(feedback) + "</text></generalfeedback>\n";
        xml += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n";
    }
    return xml + "</quiz>\n";
}

} // namespace

std::optional<MoodleAsk> MoodleAskFromName(std::string_view name)
{
    if (name == "assignment") return MoodleAsk::Assignment;
    if (name == "row") return MoodleAsk::RowStep;
    if (name == "column") return MoodleAsk::ColumnStep;
    return std::nullopt;
}

std::string MoodleTask(MoodleAsk ask, SheetLanguage language)
{
    const ClassTexts& words = ClassTextsFor(language);
    switch (ask) {
    case MoodleAsk::Assignment: return std::string(words.taskAssignment);
    case MoodleAsk::RowStep: return std::string(words.taskRowStep);
    case MoodleAsk::ColumnStep: return std::string(words.taskColumnStep);
    }
    return {};
}

std::string MoodleKind(const TextbookExerciseKind& kind, SheetLanguage language)
{
    const ClassTexts& words = ClassTextsFor(language);
    std::vector<std::string> parts{NumberText(kind.rows) + "x" + NumberText(kind.columns)};
    if (kind.blocked > 0) parts.push_back(Fill(words.categoryBlocked, {NumberText(kind.blocked)}));
    parts.emplace_back(kind.mode == ObjectiveMode::Minimum ? words.categoryMinimum : words.categoryMaximum);
    parts.push_back(Fill(words.categoryRange, {NumberText(kind.low), NumberText(kind.high)}));
    if (kind.minRounds == kind.maxRounds) {
        parts.push_back(Fill(words.categoryRounds, {NumberText(kind.minRounds)}));
    } else if (kind.maxRounds < 0 && kind.minRounds > 0) {
        parts.push_back(Fill(words.categoryAtLeast, {NumberText(kind.minRounds)}));
    } else if (kind.maxRounds >= 0) {
        parts.push_back(Fill(words.categoryBetween, {NumberText(kind.minRounds), NumberText(kind.maxRounds)}));
    }
    if (kind.optima == OptimumCount::Unique) parts.emplace_back(words.categoryUnique);
    if (kind.optima == OptimumCount::Several) parts.emplace_back(words.categorySeveral);
    // A comma in both languages; the path's own separator, "/", is never in it.
    std::string name;
    for (const std::string& part : parts) name += (name.empty() ? "" : ", ") + part;
    return name;
}

std::string MoodleCategory(const TextbookExerciseKind& kind, MoodleAsk ask, SheetLanguage language)
{
    return "$course$/atama/" + MoodleTask(ask, language) + "/" + MoodleKind(kind, language);
}

std::string MoodleQuiz(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind,
                       std::uint64_t seed, SheetLanguage language, MoodleAsk ask)
{
    const ClassTexts& words = ClassTextsFor(language);
    const std::string task = MoodleTask(ask, language);
    const std::string kindName = MoodleKind(kind, language);
    std::vector<NamedExercise> named;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        named.push_back({Fill(words.sheetQuestion, {task, kindName, std::to_string(seed), NumberText(i + 1)}), &exercises[i]});
    }
    return Quiz(named, kind, language, ask);
}

std::string MoodleQuiz(const ClassExercises& exercises, const TextbookExerciseKind& kind, std::uint64_t,
                       SheetLanguage language, MoodleAsk ask)
{
    const ClassTexts& words = ClassTextsFor(language);
    const std::string task = MoodleTask(ask, language);
    const std::string kindName = MoodleKind(kind, language);
    std::vector<NamedExercise> named;
    for (const ClassVersion& version : exercises.versions) {
        for (std::size_t i = 0; i < version.exercises.size(); ++i) {
            named.push_back({Fill(words.studentQuestion, {version.name, version.code, task, kindName, NumberText(i + 1)}),
                             &version.exercises[i]});
        }
    }
    return Quiz(named, kind, language, ask);
}

std::string XmlEscape(std::string_view text)
{
    std::string out;
    for (char c : XmlCharacters(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string XmlCdata(std::string_view text)
{
    // "]]>" would end the section: it is ended after "]]" and a new one
    // begun before ">".
    const std::string characters = XmlCharacters(text);
    std::string out = "<![CDATA[";
    std::size_t at = 0;
    for (std::size_t end = characters.find("]]>"); end != std::string::npos; end = characters.find("]]>", at)) {
        out.append(characters, at, end + 2 - at);
        out += "]]><![CDATA[";
        at = end + 2;
    }
    out.append(characters, at);
    return out + "]]>";
}
