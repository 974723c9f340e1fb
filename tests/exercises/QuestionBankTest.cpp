#include "QuestionBank.h"
#include "ClassSheets.h"
#include "Optima.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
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

// One blank of a Cloze question: its type and each answer with its mark
// (1 for "=", the fraction of "%50%"), as the platform reads them.
struct ClozeBlank {
    std::string type;
    std::vector<std::pair<std::string, double>> answers;
};

std::vector<ClozeBlank> ClozeBlanks(const std::string& question)
{
    std::vector<ClozeBlank> blanks;
    const std::regex blank(R"(\{([0-9]+):([A-Z_]+):([^}]*)\})");
    for (auto it = std::sregex_iterator(question.begin(), question.end(), blank); it != std::sregex_iterator(); ++it) {
        ClozeBlank read{(*it)[2], {}};
        const std::string answers = (*it)[3];
        std::size_t at = 0;
        while (at <= answers.size()) {
            const std::size_t end = std::min(answers.find('~', at), answers.size());
            std::string one = answers.substr(at, end - at);
            double mark = 0;
            if (one.starts_with('=')) {
                mark = 1;
                one.erase(0, 1);
            } else if (one.starts_with('%')) {
                const std::size_t close = one.find('%', 1);
                mark = std::stod(one.substr(1, close - 1)) / 100;
                one.erase(0, close + 1);
            }
            // Feedback after "#" is no part of the answer.
            read.answers.emplace_back(one.substr(0, one.find('#')), mark);
            at = end + 1;
        }
        blanks.push_back(std::move(read));
    }
    return blanks;
}

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
}

std::string Lowered(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The mark of a response to a blank, as the platform gives it: a short
// answer compared with blanks at its ends removed and case ignored (its
// answers here hold no "*", which would match anything); a number within
// the answer's tolerance ("3:0").
double Mark(const ClozeBlank& blank, const std::string& response)
{
    double best = 0;
    for (const auto& [answer, mark] : blank.answers) {
        bool matches = false;
        if (blank.type == "SHORTANSWER") {
            EXPECT_EQ(answer.find('*'), std::string::npos) << answer;
            matches = Lowered(Trimmed(response)) == Lowered(answer);
        } else if (blank.type == "NUMERICAL") {
            const std::size_t colon = answer.find(':');
            const double value = std::stod(answer.substr(0, colon));
            const double tolerance = colon == std::string::npos ? 0 : std::stod(answer.substr(colon + 1));
            char* end = nullptr;
            const std::string trimmed = Trimmed(response);
            const double given = std::strtod(trimmed.c_str(), &end);
            matches = !trimmed.empty() && *end == '\0' && std::abs(given - value) <= tolerance;
        } else {
            ADD_FAILURE() << "a blank of type " << blank.type;
        }
        if (matches) best = std::max(best, mark);
    }
    return best;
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

// Every assignment of the problem, tried one by one: the optimal ones, each
// as per job its machine (from 1; 0 for none), and their total.
struct Optimal {
    std::set<std::vector<std::size_t>> assignments;
    std::int64_t total = 0;
};

Optimal OptimaByTrying(const Problem& problem)
{
    Optimal found;
    bool any = false;
    std::vector<std::size_t> machineOf(problem.columns);
    std::vector<bool> used(problem.rows);
    const std::size_t served = std::min(problem.rows, problem.columns);
    const auto visit = [&](auto&& self, std::size_t column, std::size_t given, std::int64_t total) -> void {
        if (column == problem.columns) {
            if (given < served) return;
            const bool better = problem.mode == ObjectiveMode::Minimum ? total < found.total : total > found.total;
            if (!any || better) found.assignments.clear();
            if (!any || better || total == found.total) {
                found.assignments.insert(machineOf);
                found.total = total;
            }
            any = true;
            return;
        }
        // The job left without a machine, where there are more jobs.
        if (problem.columns - column > served - given) {
            machineOf[column] = 0;
            self(self, column + 1, given, total);
        }
        for (std::size_t r = 0; r < problem.rows; ++r) {
            if (used[r] || !problem.At(r, column)) continue;
            used[r] = true;
            machineOf[column] = r + 1;
            self(self, column + 1, given + 1, total + problem.At(r, column)->Units());
            used[r] = false;
        }
        machineOf[column] = 0;
    };
    visit(visit, 0, 0, 0);
    return found;
}

// An answer as the question tells the student to write it: a JOB-MACHINE
// pair per job that has a machine, in the jobs' order, one space between.
std::string PairsText(const std::vector<std::size_t>& machineOf)
{
    std::string text;
    for (std::size_t c = 0; c < machineOf.size(); ++c) {
        if (machineOf[c] != 0) text += (text.empty() ? "" : " ") + std::to_string(c + 1) + "-" + std::to_string(machineOf[c]);
    }
    return text;
}

// Reads an answer of that form back; nothing for any other text.
std::optional<std::vector<std::size_t>> PairsOf(const std::string& text, const Problem& problem)
{
    std::vector<std::size_t> machineOf(problem.columns, 0);
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        std::size_t job = 0;
        std::size_t machine = 0;
        char dash = 0;
        std::istringstream read(pair);
        if (!(read >> job >> dash >> machine) || dash != '-' || job < 1 || job > problem.columns || machine < 1 ||
            machine > problem.rows || machineOf[job - 1] != 0) {
            return std::nullopt;
        }
        machineOf[job - 1] = machine;
    }
    if (PairsText(machineOf) != text) return std::nullopt;
    return machineOf;
}

// Every combination of what a student can write in the blanks: for each job
// no machine or any one (so a machine given twice, a mix of two optima), in
// the question's form, with the right total, and the total one off. Full
// marks go to exactly the optimal assignments with their total.
void ExpectFullMarksOnlyForOptima(const std::vector<ClozeBlank>& blanks, const Problem& problem, const Optimal& optimal,
                                  std::int64_t total)
{
    EXPECT_LT(Mark(blanks[1], std::to_string(total + 1)), 1);
    std::vector<std::size_t> machineOf(problem.columns, 0);
    std::size_t tried = 0;
    while (true) {
        const std::string pairs = PairsText(machineOf);
        const bool full = Mark(blanks[0], pairs) == 1 && Mark(blanks[1], std::to_string(total)) == 1;
        EXPECT_EQ(full, optimal.assignments.contains(machineOf)) << pairs;
        ++tried;
        std::size_t c = 0;
        while (c < problem.columns && machineOf[c] == problem.rows) machineOf[c++] = 0;
        if (c == problem.columns) break;
        ++machineOf[c];
    }
    std::size_t all = 1;
    for (std::size_t c = 0; c < problem.columns; ++c) all *= problem.rows + 1;
    EXPECT_EQ(tried, all);
}

TEST(Moodle, OnlyAnOptimalAssignmentScoresFullMarks)
{
    // One optimum and several (a few, and up to hundreds: 3 × 7 of values 1
    // and 2), jobs without a machine, forbidden cells, Maximum mode.
    const TextbookExerciseKind kinds[] = {
        Kind(4, 4, 0, ObjectiveMode::Minimum, OptimumCount::Unique),
        Kind(3, 5, 2, ObjectiveMode::Minimum),
        Kind(5, 3, 3, ObjectiveMode::Maximum),
        Kind(3, 3, 1, ObjectiveMode::Minimum, OptimumCount::Several, 3),
        Kind(3, 3, 0, ObjectiveMode::Maximum, OptimumCount::Several, 2),
        Kind(3, 7, 0, ObjectiveMode::Maximum, OptimumCount::Several, 2),
    };
    std::vector<std::pair<TextbookExerciseKind, std::vector<TextbookExercise>>> sets;
    for (const TextbookExerciseKind& kind : kinds) {
        sets.emplace_back(kind, SearchTextbookExercises(kind, 4, 31).exercises);
        ASSERT_EQ(sets.back().second.size(), 4u);
    }
    // 90 optima, more than a sheet lists, and job 1 (its 9s) in every one of them.
    Problem nines{3, 7, {}, ObjectiveMode::Maximum};
    for (std::size_t cell = 0; cell < 21; ++cell) nines.cells.push_back(Decimal::FromInteger(cell % 7 == 0 ? 9 : 2));
    const TextbookRun run = SolveTextbook(nines);
    sets.emplace_back(Kind(3, 7, 0, ObjectiveMode::Maximum), std::vector<TextbookExercise>{{nines, run, FindOptima(nines, ListedOptima)}});
    std::size_t checked = 0;
    for (const SheetLanguage language : {SheetLanguage::Turkish, SheetLanguage::English}) {
        for (const auto& [kind, exercises] : sets) {
            SCOPED_TRACE(MoodleCategory(kind, MoodleAsk::Assignment, SheetLanguage::English));
            const std::vector<std::string> questions =
                QuestionTexts(MoodleQuiz(exercises, kind, 31, language, MoodleAsk::Assignment));
            ASSERT_EQ(questions.size(), exercises.size());
            for (std::size_t i = 0; i < questions.size(); ++i) {
                const Problem& problem = exercises[i].problem;
                const Optimal optimal = OptimaByTrying(problem);
                if (optimal.assignments.size() > 200) continue; // TooManyOptimaAskForTheFirstByJobs
                ++checked;
                const std::vector<ClozeBlank> blanks = ClozeBlanks(questions[i]);
                ASSERT_EQ(blanks.size(), 2u) << questions[i];
                ASSERT_EQ(blanks[0].type, "SHORTANSWER");
                ExpectFullMarksOnlyForOptima(blanks, problem, optimal, optimal.total / Decimal::FromInteger(1).Units());
                // Whatever else a student types scores nothing: only an
                // answer's own text matches, and each is an optimum in the
                // question's form.
                std::set<std::vector<std::size_t>> accepted;
                for (const auto& [text, mark] : blanks[0].answers) {
                    EXPECT_EQ(mark, 1);
                    const auto read = PairsOf(text, problem);
                    ASSERT_TRUE(read) << text;
                    accepted.insert(*read);
                    EXPECT_EQ(Mark(blanks[0], "  " + text + " "), 1);
                }
                EXPECT_EQ(accepted, optimal.assignments);
            }
        }
    }
    EXPECT_GT(checked, 40u);
}

TEST(Moodle, TooManyOptimaAskForTheFirstByJobs)
{
    // 210 optima (3 × 7, all 2); 240 (4 × 6 of ones, job 1 forbidden on
    // machine 1 and dearer on machine 2, so that its first machine is 3).
    Problem twos{3, 7, std::vector<ProblemCell>(21, Decimal::FromInteger(2)), ObjectiveMode::Maximum};
    Problem ones{4, 6, std::vector<ProblemCell>(24, Decimal::FromInteger(1)), ObjectiveMode::Minimum};
    ones.At(0, 0).reset();
    ones.At(1, 0) = Decimal::FromInteger(2);
    const struct {
        Problem problem;
        std::string first;
    } cases[] = {{twos, "1-1 2-2 3-3"}, {ones, "1-3 2-1 3-2 4-4"}};
    for (const auto& c : cases) {
        const TextbookRun run = SolveTextbook(c.problem);
        const std::vector<TextbookExercise> exercises{{c.problem, run, FindOptima(c.problem, ListedOptima)}};
        const Optimal optimal = OptimaByTrying(c.problem);
        ASSERT_GT(optimal.assignments.size(), 200u);
        // The first by jobs, found here among every optimum: each job's
        // machine as small as can be, none after every machine.
        const auto key = [&](const std::vector<std::size_t>& a) {
            std::vector<std::size_t> k;
            for (std::size_t m : a) k.push_back(m == 0 ? c.problem.rows + 1 : m);
            return k;
        };
        std::vector<std::size_t> first = *optimal.assignments.begin();
        for (const auto& a : optimal.assignments) {
            if (key(a) < key(first)) first = a;
        }
        EXPECT_EQ(PairsText(first), c.first);
        const TextbookExerciseKind kind = Kind(c.problem.rows, c.problem.columns, 0, c.problem.mode);
        const std::string question = QuestionTexts(MoodleQuiz(exercises, kind, 1, SheetLanguage::English, MoodleAsk::Assignment))[0];
        const std::vector<ClozeBlank> blanks = ClozeBlanks(question);
        ASSERT_EQ(blanks.size(), 2u);
        ASSERT_EQ(blanks[0].answers.size(), 1u);
        EXPECT_EQ(blanks[0].answers[0].first, c.first);
        EXPECT_NE(question.find(std::to_string(optimal.assignments.size()) + " optimal assignments"), std::string::npos) << question;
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

// Each question's name, as the quiz holds it.
std::vector<std::string> QuestionNames(const std::string& quiz)
{
    std::vector<std::string> names;
    const std::string open = "<name><text>";
    for (std::size_t at = quiz.find(open); at != std::string::npos; at = quiz.find(open, at)) {
        const std::size_t end = quiz.find("</text></name>", at);
        names.push_back(quiz.substr(at + open.size(), end - at - open.size()));
        at = end;
    }
    return names;
}

// A random question drawn from a category must be the same task on the
// same kind: any two settings that make problems differ give two categories.
TEST(Moodle, ACategoryHoldsOneTaskOfOneKind)
{
    const auto min = ObjectiveMode::Minimum;
    const auto max = ObjectiveMode::Maximum;
    const auto withRounds = [](TextbookExerciseKind kind, int low, int high) {
        kind.minRounds = low;
        kind.maxRounds = high;
        return kind;
    };
    const auto withRange = [](TextbookExerciseKind kind, std::int64_t low, std::int64_t high) {
        kind.low = low;
        kind.high = high;
        return kind;
    };
    const struct {
        TextbookExerciseKind kind;
        MoodleAsk ask;
        SheetLanguage language;
        std::string category;
    } named[] = {
        {withRounds(Kind(5, 3, 2, min), 1, 1), MoodleAsk::RowStep, SheetLanguage::Turkish,
         "$course$/atama/Satır işlemi/5x3, 2 yasak hücre, en küçük toplam, değerler 1..20, 1 tur"},
        {withRounds(Kind(4, 4, 0, max, OptimumCount::Several), 2, -1), MoodleAsk::Assignment, SheetLanguage::English,
         "$course$/atama/Assignment/4x4, largest total, values 1..20, rounds: at least 2, several optimal assignments"},
        {withRange(Kind(3, 4, 0, min, OptimumCount::Unique), -5, 5), MoodleAsk::ColumnStep, SheetLanguage::Turkish,
         "$course$/atama/Sütun işlemi/3x4, en küçük toplam, değerler -5..5, tek optimal atama"},
        {withRounds(Kind(6, 6, 1, max), 0, 3), MoodleAsk::ColumnStep, SheetLanguage::English,
         "$course$/atama/Column step/6x6, forbidden cells: 1, largest total, values 1..20, rounds: 0 to 3"},
    };
    for (const auto& n : named) EXPECT_EQ(MoodleCategory(n.kind, n.ask, n.language), n.category);

    const TextbookExerciseKind base = Kind(4, 4, 0, min);
    const TextbookExerciseKind kinds[] = {
        base, Kind(4, 5, 0, min), Kind(5, 4, 0, min), Kind(4, 4, 2, min), Kind(4, 4, 0, max),
        withRange(base, 1, 30), withRange(base, 0, 20), withRounds(base, 2, 2), withRounds(base, 3, 3),
        withRounds(base, 2, -1), withRounds(base, 0, 2), Kind(4, 4, 0, min, OptimumCount::Unique),
        Kind(4, 4, 0, min, OptimumCount::Several),
    };
    for (const SheetLanguage language : {SheetLanguage::Turkish, SheetLanguage::English}) {
        std::set<std::string> categories;
        std::size_t made = 0;
        for (const TextbookExerciseKind& kind : kinds) {
            for (const MoodleAsk ask : {MoodleAsk::Assignment, MoodleAsk::RowStep, MoodleAsk::ColumnStep}) {
                const std::string category = MoodleCategory(kind, ask, language);
                // "/" parts the path: the task and the kind are one part each.
                EXPECT_EQ(std::count(category.begin(), category.end(), '/'), 3) << category;
                categories.insert(category);
                ++made;
            }
        }
        EXPECT_EQ(categories.size(), made);
    }

    // Each question's name: the task and the kind, then the seed or the
    // student, and its number.
    const TextbookExerciseKind kind = withRounds(Kind(3, 5, 1, max, OptimumCount::Several), 1, -1);
    const std::string kindTr = "3x5, 1 yasak hücre, en büyük toplam, değerler 1..20, en az 1 tur, birden çok optimal atama";
    const std::vector<TextbookExercise> exercises = SearchTextbookExercises(kind, 2, 8).exercises;
    ASSERT_EQ(exercises.size(), 2u);
    EXPECT_EQ(QuestionNames(MoodleQuiz(exercises, kind, 8, SheetLanguage::Turkish, MoodleAsk::RowStep)),
              (std::vector<std::string>{"Satır işlemi · " + kindTr + " · tohum 8 · 1", "Satır işlemi · " + kindTr + " · tohum 8 · 2"}));
    const ClassExercises group = SearchClassExercises(kind, 1, {"Ayşe", "Ali"}, 8);
    ASSERT_EQ(group.versions.size(), 2u);
    const std::vector<std::string> names = QuestionNames(MoodleQuiz(group, kind, 8, SheetLanguage::English, MoodleAsk::Assignment));
    ASSERT_EQ(names.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(names[i], group.versions[i].name + " (" + group.versions[i].code + ") · Assignment · 3x5, forbidden cells: 1, "
                            "largest total, values 1..20, rounds: at least 1, several optimal assignments · 1");
    }
}

// A Maximum is converted before the row step; the dummy cells that balance
// it are not, and its step questions say so.
TEST(Moodle, MaximumStepQuestionsSayWhatBecomesOfDummyCells)
{
    const struct {
        TextbookExerciseKind kind;
        bool says;
    } cases[] = {
        {Kind(3, 5, 0, ObjectiveMode::Maximum), true},
        {Kind(4, 2, 1, ObjectiveMode::Maximum), true},
        {Kind(3, 3, 0, ObjectiveMode::Maximum), false}, // no dummies
        {Kind(3, 5, 0, ObjectiveMode::Minimum), false}, // nothing converted
    };
    const std::pair<SheetLanguage, std::string> sentences[] = {
        {SheetLanguage::Turkish, "Kukla hücreler çevrilmez: 0 olarak kalır."},
        {SheetLanguage::English, "Dummy cells are not converted: they stay 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MoodleKind(c.kind, SheetLanguage::English));
        const std::vector<TextbookExercise> exercises = SearchTextbookExercises(c.kind, 1, 5).exercises;
        ASSERT_EQ(exercises.size(), 1u);
        for (const auto& [language, sentence] : sentences) {
            for (const MoodleAsk ask : {MoodleAsk::RowStep, MoodleAsk::ColumnStep, MoodleAsk::Assignment}) {
                const std::string question = QuestionTexts(MoodleQuiz(exercises, c.kind, 5, language, ask))[0];
                EXPECT_EQ(question.find("<p>" + sentence + "</p>") != std::string::npos, c.says && ask != MoodleAsk::Assignment);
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
