#include "QuestionBank.h"
#include "Optima.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

TextbookExerciseKind Kind(std::size_t rows, std::size_t columns, std::size_t blocked, ObjectiveMode mode,
                          OptimumCount optima = OptimumCount::Any, std::int64_t high = 20)
{
    TextbookExerciseKind kind;
    kind.rows = rows;
    kind.columns = columns;
    kind.blocked = blocked;
    kind.mode = mode;
    kind.optima = optima;
    kind.high = high;
    return kind;
}

// Undoes XmlCdata: the text of every section, one after the other.
std::string CdataText(std::string_view xml)
{
    std::string text;
    for (std::size_t at = xml.find("<![CDATA["); at != std::string_view::npos; at = xml.find("<![CDATA[", at)) {
        const std::size_t end = xml.find("]]>", at);
        text += xml.substr(at + 9, end - at - 9);
        at = end + 3;
    }
    return text;
}

// Each question's text, as the quiz holds it.
std::vector<std::string> QuestionTexts(const std::string& quiz)
{
    std::vector<std::string> texts;
    const std::string open = "<questiontext format=\"html\"><text>";
    for (std::size_t at = quiz.find(open); at != std::string::npos; at = quiz.find(open, at)) {
        const std::size_t end = quiz.find("</text></questiontext>", at);
        texts.push_back(CdataText(std::string_view(quiz).substr(at + open.size(), end - at - open.size())));
        at = end;
    }
    return texts;
}

// Each blank of a question, as the numbers it accepts: "{1:NUMERICAL:=3:0~=4:0}".
std::vector<std::set<std::string>> Blanks(const std::string& question)
{
    std::vector<std::set<std::string>> blanks;
    const std::regex blank(R"(\{1:NUMERICAL:([^}]*)\})");
    const std::regex answer(R"(^=(-?[0-9]+(\.[0-9]+)?):0$)");
    for (auto it = std::sregex_iterator(question.begin(), question.end(), blank); it != std::sregex_iterator(); ++it) {
        std::set<std::string> accepted;
        const std::string answers = (*it)[1];
        std::size_t at = 0;
        while (at <= answers.size()) {
            const std::size_t end = std::min(answers.find('~', at), answers.size());
            std::smatch match;
            const std::string one = answers.substr(at, end - at);
            EXPECT_TRUE(std::regex_match(one, match, answer)) << one;
            accepted.insert(match[1]);
            at = end + 1;
        }
        blanks.push_back(std::move(accepted));
    }
    return blanks;
}

// Every assignment of the problem, tried one by one: per job its machine
// (from 1; 0 for none) in the optimal ones, and their total.
struct Optimal {
    std::vector<std::set<std::string>> machines;
    std::int64_t total = 0;
};

Optimal OptimaByTrying(const Problem& problem)
{
    Optimal found;
    bool any = false;
    std::vector<std::optional<std::size_t>> machineOf(problem.columns);
    std::vector<bool> used(problem.rows);
    std::vector<std::vector<std::optional<std::size_t>>> best;
    const std::size_t served = std::min(problem.rows, problem.columns);
    const auto visit = [&](auto&& self, std::size_t column, std::size_t given, std::int64_t total) -> void {
        if (column == problem.columns) {
            if (given < served) return;
            const bool better = problem.mode == ObjectiveMode::Minimum ? total < found.total : total > found.total;
            if (!any || better) best.clear();
            if (!any || better || total == found.total) {
                best.push_back(machineOf);
                found.total = total;
            }
            any = true;
            return;
        }
        // The job left without a machine, where there are more jobs.
        if (problem.columns - column > served - given) {
            machineOf[column].reset();
            self(self, column + 1, given, total);
        }
        for (std::size_t r = 0; r < problem.rows; ++r) {
            if (used[r] || !problem.At(r, column)) continue;
            used[r] = true;
            machineOf[column] = r;
            self(self, column + 1, given + 1, total + problem.At(r, column)->Units());
            used[r] = false;
        }
        machineOf[column].reset();
    };
    visit(visit, 0, 0, 0);
    found.machines.resize(problem.columns);
    for (const auto& assignment : best) {
        for (std::size_t c = 0; c < problem.columns; ++c) {
            found.machines[c].insert(assignment[c] ? std::to_string(*assignment[c] + 1) : "0");
        }
    }
    return found;
}

TEST(Moodle, EveryBlankTakesExactlyTheAnswersOfTheOptimalAssignments)
{
    // One optimum and several (listed, and too many to list: 3 × 7 of values
    // 1 and 2), jobs without a machine (0), forbidden cells, Maximum mode.
    const TextbookExerciseKind kinds[] = {
        Kind(4, 4, 0, ObjectiveMode::Minimum, OptimumCount::Unique),
        Kind(3, 5, 2, ObjectiveMode::Minimum),
        Kind(5, 3, 3, ObjectiveMode::Maximum),
        Kind(3, 3, 1, ObjectiveMode::Minimum, OptimumCount::Several, 3),
        Kind(3, 7, 0, ObjectiveMode::Maximum, OptimumCount::Several, 2),
    };
    std::vector<std::pair<TextbookExerciseKind, std::vector<TextbookExercise>>> sets;
    for (const TextbookExerciseKind& kind : kinds) {
        sets.emplace_back(kind, SearchTextbookExercises(kind, 4, 31).exercises);
        ASSERT_EQ(sets.back().second.size(), 4u);
    }
    // 90 optima, too many to list, and job 1 (its 9s) in every one of them:
    // it never goes without a machine.
    Problem nines{3, 7, {}, ObjectiveMode::Maximum};
    for (std::size_t cell = 0; cell < 21; ++cell) nines.cells.push_back(Decimal::FromInteger(cell % 7 == 0 ? 9 : 2));
    const TextbookRun run = SolveTextbook(nines);
    sets.emplace_back(Kind(3, 7, 0, ObjectiveMode::Maximum), std::vector<TextbookExercise>{{nines, run, FindOptima(nines, ListedOptima)}});
    for (const auto& [kind, exercises] : sets) {
        SCOPED_TRACE(MoodleCategory(kind, SheetLanguage::English));
        const std::vector<std::string> questions =
            QuestionTexts(MoodleQuiz(exercises, kind, 31, SheetLanguage::Turkish, MoodleAsk::Assignment));
        ASSERT_EQ(questions.size(), exercises.size());
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const Problem& problem = exercises[i].problem;
            const Optimal optimal = OptimaByTrying(problem);
            const std::vector<std::set<std::string>> blanks = Blanks(questions[i]);
            ASSERT_EQ(blanks.size(), problem.columns + 1) << questions[i];
            for (std::size_t c = 0; c < problem.columns; ++c) EXPECT_EQ(blanks[c], optimal.machines[c]) << "job " << c + 1;
            EXPECT_EQ(blanks.back(), std::set<std::string>{std::to_string(optimal.total / Decimal::FromInteger(1).Units())});
        }
    }
}

// The matrix after the row step (and after the column step), worked here
// from its definition: the problem made square with zeros, a Maximum taken
// from its largest value, each row's smallest value taken off the row (then
// each column's off the column).
std::vector<std::optional<std::int64_t>> Reduced(const Problem& problem, bool columns)
{
    const std::size_t side = std::max(problem.rows, problem.columns);
    std::int64_t largest = 0;
    for (const ProblemCell& cell : problem.cells) {
        if (cell) largest = std::max(largest, cell->Units());
    }
    std::vector<std::optional<std::int64_t>> m(side * side, std::int64_t{0});
    for (std::size_t r = 0; r < problem.rows; ++r) {
        for (std::size_t c = 0; c < problem.columns; ++c) {
            const ProblemCell& cell = problem.At(r, c);
            if (!cell) {
                m[r * side + c].reset();
            } else {
                m[r * side + c] = problem.mode == ObjectiveMode::Maximum ? largest - cell->Units() : cell->Units();
            }
        }
    }
    for (int pass = 0; pass < (columns ? 2 : 1); ++pass) {
        for (std::size_t line = 0; line < side; ++line) {
            const auto at = [&](std::size_t k) -> std::optional<std::int64_t>& {
                return pass == 0 ? m[line * side + k] : m[k * side + line];
            };
            std::optional<std::int64_t> smallest;
            for (std::size_t k = 0; k < side; ++k) {
                if (at(k) && (!smallest || *at(k) < *smallest)) smallest = at(k);
            }
            for (std::size_t k = 0; k < side; ++k) {
                if (at(k)) *at(k) -= *smallest;
            }
        }
    }
    return m;
}

TEST(Moodle, StepQuestionsAskEveryCellOfTheReducedMatrix)
{
    const TextbookExerciseKind kinds[] = {Kind(3, 5, 3, ObjectiveMode::Minimum), Kind(4, 2, 2, ObjectiveMode::Maximum)};
    for (const TextbookExerciseKind& kind : kinds) {
        const TextbookExerciseSearch search = SearchTextbookExercises(kind, 3, 8);
        ASSERT_EQ(search.exercises.size(), 3u);
        for (const MoodleAsk ask : {MoodleAsk::RowStep, MoodleAsk::ColumnStep}) {
            const std::vector<std::string> questions = QuestionTexts(MoodleQuiz(search.exercises, kind, 8, SheetLanguage::English, ask));
            ASSERT_EQ(questions.size(), 3u);
            for (std::size_t i = 0; i < questions.size(); ++i) {
                const std::vector<std::optional<std::int64_t>> expected = Reduced(search.exercises[i].problem, ask == MoodleAsk::ColumnStep);
                std::vector<std::set<std::string>> wanted;
                for (const auto& cell : expected) {
                    if (cell) wanted.push_back({std::to_string(*cell / Decimal::FromInteger(1).Units())});
                }
                EXPECT_EQ(Blanks(questions[i]), wanted) << questions[i];
            }
        }
    }
}

TEST(Moodle, TextsCannotBreakTheXml)
{
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"Ali & <Veli> \"x\" 'y'", "Ali &amp; &lt;Veli&gt; &quot;x&quot; &apos;y&apos;"},
        {"a\x01" "b\x7f" "c", "a\xEF\xBF\xBD" "b\x7f" "c"},
        {"tab\tline\n", "tab\tline\n"},
        {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlEscape(c.text), c.escaped) << c.text;

    for (const std::string text : {"", "plain", "]]>", "a]]>b]]>", "]]]]>>", "]]", "x]]"}) {
        const std::string section = XmlCdata(text);
        EXPECT_TRUE(section.starts_with("<![CDATA[") && section.ends_with("]]>")) << section;
        // Read as XML reads it: each section ends at its first "]]>".
        EXPECT_EQ(CdataText(section), text) << section;
    }
}

} // namespace
