/*
 * These tests drive the practice module through its one entry point, a JSON request in and a JSON
 * answer out, so the wire format is tested along with the logic. A request carries a problem as
 * text, link or generation order, with optional steps to replay, one step to check and a hint
 * level. A test builds it as a string, sends it through the answer helper and looks values up in
 * the parsed tree by path. Many tests first ask for the worked path and feed its steps back, so
 * they hold no full solution by hand. Nothing is kept between requests: each one resends the
 * problem and the steps so far.
 */
#include "JsonReader.h"
#include "PracticeSession.h"
#include "ProblemText.h"
#include "TextbookMethod.h"
#include "TextbookProblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sends one request and parses what comes back, so each test also checks that the answer is JSON
// with schema 1. It returns a value, which rules out the ASSERT macros of GoogleTest, as they need
// a void function; failures are recorded here and the test runs on.
JsonValue Answer(const std::string& request)
{
    const std::string answer = AnswerPracticeRequest(request);
    JsonReading reading = ReadJson(answer);
    // On unreadable JSON the default value returned keeps the caller going, so further
    // expectations may fail after this one; the fault and position printed here are the ones to
    // look at.
    if (!reading.value) {
        ADD_FAILURE() << "the answer is not JSON (fault " << static_cast<int>(reading.fault) << " at "
                      << reading.position << "):\n"
                      << answer;
        return {};
    }
    const JsonValue* schema = reading.value->Find("schema");
    EXPECT_TRUE(schema != nullptr && schema->text == "1") << answer;
    // The operand is an expression rather than a local variable's name, so without std::move the
    // whole tree would be copied.
    return std::move(*reading.value);
}

// The member at a path of names, or a null value when it is not there.
const JsonValue& At(const JsonValue& value, std::initializer_list<std::string_view> path)
{
    // The function returns a reference, so the value for a missing member must outlive the call;
    // hence the static. Found members are references into the caller's tree, which must stay alive
    // while they are used.
    static const JsonValue none;
    const JsonValue* here = &value;
    for (std::string_view key : path) {
        here = here->Find(key);
        // The walk stops at the first missing name, so a path below an absent member gives the
        // null value too. A check for Type::Null therefore holds both for a member that is absent
        // and for one given as null.
        if (here == nullptr) return none;
    }
    return *here;
}

// Returns a copy, so the text may be kept after the answer is gone. Values such as round, rows and
// index are compared through this text as well, which is why tests expect "3" and not 3.
std::string Text(const JsonValue& value, std::initializer_list<std::string_view> path) { return At(value, path).text; }

// A JSON string literal of a text.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        // A raw line break is not allowed inside a JSON string, and problem texts have one per
        // row, so it becomes a backslash and an n. Other control characters pass through
        // unchanged, so the text must hold none.
        if (c == '\n') {
            out += "\\n";
        } else {
            // The backslash goes in before the character itself: a"b comes out as a\"b.
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

// The worked steps of an answer, each as its JSON text, for the next request.
std::vector<std::string> Worked(const JsonValue& answer)
{
    std::vector<std::string> steps;
    // Each step is read as a student step and written out again, rather than copied from the
    // answer. Lists from two answers can then be compared as plain strings, since both went
    // through the same reader and writer.
    for (const JsonValue& step : At(answer, {"worked"}).items) steps.push_back(StudentStepJson(*ReadStudentStep(step, "worked", SheetLanguage::English).step));
    return steps;
}

// Joins the first steps into a JSON array: of A, B and C, a count of 2 gives [A,B] and 0 gives [].
// The count must not exceed the number of steps.
std::string StepList(const std::vector<std::string>& steps, std::size_t count)
{
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) out += (i > 0 ? "," : "") + steps[i];
    return out + "]";
}

// The extra text is spliced in just before the closing brace, so it must be empty or start with a
// comma and hold complete members, as in ', "steps": []'. No language is set, so the answer comes
// in the default one, Turkish.
std::string ProblemRequest(const Problem& problem, const std::string& more = {})
{
    return "{\"problem\": " + Quoted(FormatProblem(problem)) +
           ", \"maximum\": " + (problem.mode == ObjectiveMode::Maximum ? "true" : "false") + more + "}";
}

// 4 1 3 / 2 0 5 / 3 2 2: one adjustment (θ = 1 on the cover of column 2 and
// row 3), optimum 5.
const std::string Small = "4;1;3\\n2;0;5\\n3;2;2";

// Every textbook problem of the tests, walked through as a student would: the
// worked path from the start, each of its steps checked after replaying those
// before it, and all of them replayed ending Finished. A step that the JSON
// loses or shifts (a row counted from 0, a decimal rounded, a dummy cut off)
// fails the check or the replay.
TEST(PracticeSession, TheWorkedPathReplaysToTheEnd)
{
    for (const NamedProblem& named : TextbookProblems()) {
        // Names the textbook problem in every failure below, including those recorded inside the
        // answer helper.
        SCOPED_TRACE(named.name);
        const JsonValue start = Answer(ProblemRequest(named.problem));
        // The text that was sent must come back in the same form, so reading and writing a problem
        // undo each other.
        EXPECT_EQ(Text(start, {"problem", "text"}), FormatProblem(named.problem));
        EXPECT_EQ(Text(start, {"state", "round"}), "0");
        const std::vector<std::string> worked = Worked(start);
        // Solves the problem directly, without the JSON in between, as the reference for whether
        // it is feasible and how many adjustment rounds it takes.
        const TextbookRun run = SolveTextbook(named.problem);
        if (run.outcome == TextbookOutcome::Infeasible) {
            EXPECT_TRUE(worked.empty());
            // The type is checked first because a missing member could pass as false as well; only
            // a real Bool shows that the answer states it.
            EXPECT_EQ(At(start, {"state", "feasible"}).type, JsonValue::Type::Bool);
            EXPECT_FALSE(At(start, {"state", "feasible"}).boolean);
            continue;
        }
        // The hints follow the recorded run's own choices, so the path takes
        // its rounds.
        const auto adjusted = std::count_if(worked.begin(), worked.end(),
                                            [](const std::string& step) { return step.find("\"adjusted\"") != std::string::npos; });
        // Each adjustment round contributes one step of kind "adjusted" to the path, so counting
        // those strings counts the rounds.
        EXPECT_EQ(static_cast<std::size_t>(adjusted), run.AdjustmentRounds());
        // Step k is checked against the state that steps 0 to k - 1 lead to. With k = 2, the first
        // two steps are replayed and the third is checked; with k = 0 the replay list is empty.
        for (std::size_t k = 0; k < worked.size(); ++k) {
            const JsonValue answer =
                Answer(ProblemRequest(named.problem, ", \"steps\": " + StepList(worked, k) + ", \"check\": " + worked[k]));
            EXPECT_TRUE(At(answer, {"verdict", "right"}).boolean) << "step " << k << ": " << worked[k];
            EXPECT_EQ(At(answer, {"replayFailed"}).type, JsonValue::Type::Null);
            // The rest of the way from there is the rest of the same path.
            EXPECT_EQ(Worked(answer), std::vector<std::string>(worked.begin() + static_cast<std::ptrdiff_t>(k), worked.end()));
        }
        // Replaying all the steps, with none left to check, must reach the end, with nothing more
        // to work out.
        const JsonValue end = Answer(ProblemRequest(named.problem, ", \"steps\": " + StepList(worked, worked.size())));
        EXPECT_EQ(Text(end, {"state", "next"}), "finished");
        EXPECT_TRUE(At(end, {"worked"}).items.empty());
    }
}

TEST(PracticeSession, AWrongStepGetsItsVerdictInTheLanguage)
{
    // The row step with one cell wrong, then a step of another kind.
    const std::string wrongRow = R"({"kind": "rowStep", "matrix": [["3","0","2"],["2","0","5"],["2","1","1"]]})";
    for (const char* language : {"tr", "en"}) {
        // The shared problem goes in without the quoting helper, since its line breaks are already
        // written as JSON escapes; quoting it again would double the backslashes.
        const JsonValue answer = Answer("{\"language\": \"" + std::string(language) + "\", \"problem\": \"" + Small +
                                        "\", \"check\": " + wrongRow + "}");
        const JsonValue& verdict = At(answer, {"verdict"});
        EXPECT_FALSE(At(verdict, {"right"}).boolean);
        // Must be an ASSERT, because the next line indexes the first fault and an empty list has
        // none.
        ASSERT_FALSE(At(verdict, {"faults"}).items.empty());
        const JsonValue& fault = At(verdict, {"faults"}).items[0];
        EXPECT_EQ(Text(fault, {"kind"}), "lineNotByMinimum");
        EXPECT_EQ(Text(fault, {"line"}), "3");
        EXPECT_EQ(Text(answer, {"state", "next"}), "rowStep"); // a check moves nothing on
        EXPECT_EQ(Text(verdict, {"text"}), std::string(language) == "tr" ? "Yanlış." : "Wrong.");
    }
    // The value 1 is the right θ for this problem, but it comes before the row step is done. The
    // fault is therefore about the order: it names the kind that is due and not the number.
    const JsonValue other = Answer("{\"problem\": \"" + Small + "\", \"check\": {\"kind\": \"theta\", \"value\": 1}}");
    EXPECT_EQ(Text(other.Find("verdict")->Find("faults")->items.at(0), {"kind"}), "wrongStep");
    EXPECT_EQ(Text(other.Find("verdict")->Find("faults")->items.at(0), {"due"}), "rowStep");
}

TEST(PracticeSession, AReplayedStepThatIsNotRightIsNamedByItsIndex)
{
    const std::vector<std::string> worked = Worked(Answer("{\"problem\": \"" + Small + "\"}"));
    // The lines below use worked steps 2 and 3 and the range from 2 on, so a path that is too
    // short has to stop the test here.
    ASSERT_GT(worked.size(), 5u);
    // Step 2 (the boxing) with a cell that is no zero.
    std::vector<std::string> steps(worked.begin(), worked.begin() + 2);
    steps.push_back(R"({"kind": "boxing", "cells": [[1, 1]]})");
    steps.push_back(worked[2]);
    // After the row and column steps cell (1, 1) holds 2, so boxing it fails at index 2. The right
    // boxing sent after it must not be taken: the replay stops at the first wrong step.
    const JsonValue answer = Answer("{\"problem\": \"" + Small + "\", \"steps\": " + StepList(steps, steps.size()) +
                                    ", \"check\": " + worked[3] + ", \"hint\": 3}");
    EXPECT_EQ(Text(answer, {"replayFailed", "index"}), "2");
    EXPECT_FALSE(At(answer, {"replayFailed", "verdict", "right"}).boolean);
    EXPECT_EQ(Text(answer, {"state", "next"}), "boxing"); // the state before it
    // The step to check was meant for a state that was never reached, so it gets no verdict. The
    // hint and the rest of the path are still given, for the state before the wrong step.
    EXPECT_EQ(At(answer, {"verdict"}).type, JsonValue::Type::Null);
    EXPECT_EQ(Text(answer, {"hint", "step"}), "boxing");
    EXPECT_EQ(Worked(answer), std::vector<std::string>(worked.begin() + 2, worked.end()));
}

TEST(PracticeSession, HintsForTheStepDue)
{
    const std::vector<std::string> worked = Worked(Answer("{\"problem\": \"" + Small + "\"}"));
    // After the row and column steps the boxing is due.
    for (int level : {1, 2, 3}) {
        // The row step gives 3 0 2 / 2 0 5 / 1 0 0 and the column step then takes 1 off column 1,
        // giving 2 0 2 / 1 0 5 / 0 0 0.
        const JsonValue answer = Answer("{\"problem\": \"" + Small + "\", \"steps\": " + StepList(worked, 2) +
                                        ", \"hint\": " + std::to_string(level) + "}");
        const JsonValue& hint = At(answer, {"hint"});
        EXPECT_EQ(Text(hint, {"step"}), "boxing");
        EXPECT_EQ(Text(hint, {"level"}), std::to_string(level));
        EXPECT_FALSE(Text(hint, {"text"}).empty());
        // Level 2 points at the zeros (five of them), level 3 boxes two.
        if (level > 1) {
            // The five zeros are column 2 and row 3, which share one cell. Two lines cover them
            // all, so at most two can be boxed without sharing a row or column. Level 1 is only
            // required to have a text.
            EXPECT_EQ(At(hint, {"cells"}).items.size(), level == 2 ? 5u : 2u);
        }
    }
}

TEST(PracticeSession, ALinkCarriesTheProblemAndTheStudentsSteps)
{
    const JsonValue answer = Answer(R"({"link": "#coz?amac=max&p=1,2,3,5/2,4,6,7/3,6,9,8&adim=3"})");
    // A link separates values with commas and rows with slashes; the answer gives the same problem
    // in the module's own text form, with a semicolon after every value and a line break after
    // every row.
    EXPECT_EQ(Text(answer, {"problem", "text"}), "1;2;3;5;\n2;4;6;7;\n3;6;9;8;\n");
    EXPECT_TRUE(At(answer, {"problem", "maximum"}).boolean);
    EXPECT_EQ(Text(answer, {"problem", "rows"}), "3");
    EXPECT_EQ(Text(answer, {"problem", "columns"}), "4");
    // The step count in the link is only reported back and not replayed: the next step is still
    // the conversion, the first one for a maximum problem. A problem sent as text has no such
    // count, so the member is null.
    EXPECT_EQ(Text(answer, {"problem", "studentSteps"}), "3");
    EXPECT_EQ(Text(answer, {"state", "next"}), "conversion");
    EXPECT_EQ(At(Answer("{\"problem\": \"" + Small + "\"}"), {"problem", "studentSteps"}).type, JsonValue::Type::Null);

    // Refusals, in the language: a link of another view, and a problem in a
    // link or a text that cannot be read, with where.
    const JsonValue other = Answer(R"({"language": "en", "link": "pencere"})");
    // A refusal leaves both the problem and the state null, so no walk starts from a link or text
    // that could not be taken.
    EXPECT_EQ(At(other, {"problem"}).type, JsonValue::Type::Null);
    EXPECT_EQ(At(other, {"state"}).type, JsonValue::Type::Null);
    EXPECT_NE(Text(other, {"refusal", "message"}).find("pencere"), std::string::npos);
    const JsonValue badValue = Answer(R"({"link": "coz?p=1,2/3,q"})");
    EXPECT_EQ(Text(badValue, {"refusal", "line"}), "2");
    EXPECT_EQ(Text(badValue, {"refusal", "value"}), "2");
    const JsonValue badText = Answer(R"({"language": "en", "problem": "1;2\n3;4;5"})");
    EXPECT_EQ(Text(badText, {"refusal", "line"}), "2");
    EXPECT_EQ(Text(badText, {"refusal", "lineText"}), "3;4;5");
    EXPECT_NE(Text(badText, {"refusal", "message"}).find("Line 2"), std::string::npos) << Text(badText, {"refusal", "message"});
}

TEST(PracticeSession, GeneratesOneProblemOfTheKindFromTheSeed)
{
    const std::string request = R"({"generate": {"rows": 4, "columns": 5, "rounds": 2, "blocked": 3, "maximum": true, "seed": 12345}})";
    const JsonValue answer = Answer(request);
    EXPECT_EQ(Text(answer, {"problem", "rows"}), "4");
    EXPECT_EQ(Text(answer, {"problem", "columns"}), "5");
    EXPECT_TRUE(At(answer, {"problem", "maximum"}).boolean);
    const std::string text = Text(answer, {"problem", "text"});
    // A forbidden cell is written as M in the problem text, so counting that letter counts the
    // blocked cells.
    EXPECT_EQ(std::count(text.begin(), text.end(), 'M'), 3);
    const auto adjustments = [](const JsonValue& generated) {
        const std::vector<std::string> worked = Worked(generated);
        return std::count_if(worked.begin(), worked.end(),
                             [](const std::string& step) { return step.find("\"adjusted\"") != std::string::npos; });
    };
    EXPECT_EQ(adjustments(answer), 2);
    // The rounds asked for exactly, none and more than most draws give too.
    for (int rounds : {0, 4}) {
        // Leaves out "blocked" and "maximum", which shows that they may be omitted; the seed and
        // the size stay the same, so only the rounds asked for change.
        const JsonValue other = Answer(R"({"generate": {"rows": 4, "columns": 5, "seed": 12345, "rounds": )" +
                                       std::to_string(rounds) + "}}");
        EXPECT_EQ(adjustments(other), rounds);
    }
    // The same request must give the same answer to the byte, as a seed stands for one fixed
    // problem. The next expectation shows that another seed gives another one.
    EXPECT_EQ(AnswerPracticeRequest(request), AnswerPracticeRequest(request));
    EXPECT_NE(Text(Answer(R"({"generate": {"rows": 4, "columns": 5, "rounds": 2, "blocked": 3, "maximum": true, "seed": 1}})"),
                   {"problem", "text"}),
              text);

    // Kinds that cannot be made are refused in the language.
    const JsonValue crowded = Answer(R"({"language": "en", "generate": {"rows": 2, "columns": 2, "blocked": 3, "seed": 1}})");
    // Three forbidden cells in a 2 x 2 table leave one free cell, too few to assign both rows. The
    // request itself is well formed, so this comes as a refusal and not as an error with a field.
    EXPECT_EQ(Text(crowded, {"refusal", "message"}), "A 2 x 2 problem can hold at most 2 forbidden cells.");
    // A single cell is zero after the row step and can be boxed at once, so no 1 x 1 problem needs
    // an adjustment round.
    const JsonValue none = Answer(R"({"generate": {"rows": 1, "columns": 1, "rounds": 1, "seed": 1}})");
    EXPECT_NE(Text(none, {"refusal", "message"}).find("bulunamadı"), std::string::npos);
}

// Values as students type them, read exactly; what cannot be read is said
// with the cell it stands in.
TEST(PracticeSession, ReadsTheValuesStudentsType)
{
    const struct {
        std::string json;
        std::optional<std::int64_t> units; // nothing: forbidden
    } readable[] = {
        {"\"12\"", 120000},       {"\"12,5\"", 125000},         {"\" -0.0025 \"", -25},
        {"\"\u22123\"", -30000}, {"2.5", 25000},               {"\"1.50000\"", 15000},
        {"\"007\"", 70000},      {"\"99999999999999\"", 999999999999990000}, {"null", std::nullopt},
        {"\"M\"", std::nullopt}, {"\"x\"", std::nullopt},      {"\"\u221e\"", std::nullopt},
        // A JSON number with an exponent, worked out exactly.
        {"1e3", 10000000},        {"2.5E-1", 2500},              {"-125e-2", -12500},
    };
    for (const auto& c : readable) {
        // Read directly by the step reader, without a problem, so a 1 x 1 matrix is enough here;
        // the size is not compared with anything.
        const JsonReading json = ReadJson("{\"kind\": \"adjusted\", \"matrix\": [[" + c.json + "]]}");
        ASSERT_TRUE(json.value);
        const StudentStepReading reading = ReadStudentStep(*json.value, "check", SheetLanguage::Turkish);
        ASSERT_TRUE(reading.step) << c.json << ": " << reading.error;
        // A forbidden value is read as an empty cell, so it has no units and is compared as
        // nullopt.
        const ProblemCell cell = reading.step->matrix.At(0, 0);
        EXPECT_EQ(cell ? std::optional(cell->Units()) : std::nullopt, c.units) << c.json;
    }
    // Counterparts of the readable values: 1.00001 needs a fifth decimal, and 100000000000000 has
    // one digit more than the largest accepted above. An exponent is taken in a JSON number but
    // not in a typed string, so "1e3" fails while 1e3 does not; 1e-5 is finer than one unit.
    for (const std::string json : {"\"\"", "\"1.00001\"", "\"1.\"", "\".5\"", "\"1e3\"", "1e-5", "1e400", "\"1 2\"", "\"--1\"",
                                   "\"+1\"", "\"100000000000000\"", "\"12a\""}) {
        const JsonValue answer =
            Answer("{\"language\": \"en\", \"problem\": \"1;2\\n3;4\", \"check\": {\"kind\": \"rowStep\", \"matrix\": "
                   "[[\"0\", \"1\"], [\"0\", " + json + "]]}}");
        // The path counts from 0, as JSON arrays do, while the sentence for the student counts
        // from 1: matrix[1][1] is row 2, value 2.
        EXPECT_EQ(Text(answer, {"at"}), "check.matrix[1][1]") << json;
        EXPECT_TRUE(Text(answer, {"error"}).starts_with("Row 2, value 2 cannot be read")) << json << Text(answer, {"error"});
    }
    // θ and the total have no forbidden value.
    const JsonValue theta = Answer("{\"problem\": \"" + Small + "\", \"check\": {\"kind\": \"theta\", \"value\": \"M\"}}");
    EXPECT_EQ(Text(theta, {"at"}), "check.value");
}

// What a student typed that cannot be taken is told in the view's words;
// the request's own path is only in "at".
TEST(PracticeSession, NamesAStudentsFieldAsTheViewDoes)
{
    const std::string problem = "\"problem\": \"" + Small + "\"";
    // Each case pairs the request path, counted from 0, with the student's wording, counted from
    // 1: cells[1][1] is the column of the second boxed zero. The limit of 144 boxed zeros matches
    // a 12 x 12 table, as rows and columns are numbered from 1 to 12.
    const struct {
        std::string request;
        std::string at;
        std::string error;
    } cases[] = {
        {"{" + problem + ", \"check\": {\"kind\": \"decision\", \"optimal\": false, \"count\": \"üç\"}}", "check.count",
         "“kutulu sıfır sayısı” bir tam sayı olmalı."},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"decision\", \"optimal\": false, \"count\": 200}}",
         "check.count", "“the number of boxed zeros” must be from 0 to 144."},
        {"{" + problem + ", \"check\": {\"kind\": \"decision\", \"optimal\": \"evet\", \"count\": 2}}", "check.optimal",
         "“optimal olup olmadığı” true ya da false olmalı."},
        {"{" + problem + ", \"check\": {\"kind\": \"boxing\", \"cells\": [[1, 2], [2, \"b\"]]}}", "check.cells[1][1]",
         "“2. kutulu sıfırın sütunu” bir tam sayı olmalı."},
        {"{" + problem + ", \"check\": {\"kind\": \"cover\", \"rows\": [0], \"columns\": []}}", "check.rows[0]",
         "“çizgi çekilen bir satırın numarası” 1 ile 12 arasında olmalı."},
        {"{" + problem + ", \"check\": {\"kind\": \"theta\", \"value\": true}}", "check.value", "“θ” bir sayı ya da metin olmalı."},
        {"{\"language\": \"en\", " + problem + ", \"steps\": [{\"kind\": \"total\"}]}", "steps[0].value", "“the total” is missing."},
        {"{" + problem + ", \"check\": {\"kind\": \"rowStep\", \"matrix\": [[\"1\", \"2\"], [\"3\", false]]}}",
         "check.matrix[1][1]", "“2. satır, 2. değer” bir sayı ya da metin olmalı."},
        // Fields the page fills in keep their names, before and after a step.
        {"{\"language\": \"en\", " + problem + ", \"hint\": \"2\"}", "hint", "“hint” must be a whole number."},
        {"{\"language\": \"en\", \"steps\": [{\"kind\": \"theta\", \"value\": \"1\"}], \"generate\": {\"rows\": 0}}",
         "generate.rows", "“generate.rows” must be from 1 to 12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const JsonValue answer = Answer(c.request);
        EXPECT_EQ(Text(answer, {"at"}), c.at);
        EXPECT_EQ(Text(answer, {"error"}), c.error);
    }
}

// Requests that are not one get an error naming the field, never a crash: a
// table of the ways a page could get one wrong.
TEST(PracticeSession, RefusesMalformedRequests)
{
    const std::string problem = "\"problem\": \"" + Small + "\"";
    // In the case with the doubled key, 20 bytes stand before the problem and two, a comma and a
    // blank, after it. The opening quote of the second key is then byte 23 plus the problem's
    // length, counted from 1, so the expected position follows the problem if that changes.
    const struct {
        std::string request;
        std::string at;    // the field named, "" for the request as a whole
        std::string words; // in the error's sentence (English)
    } cases[] = {
        {"", "", ""},
        {"[1, 2]", "", ""},
        {"{\"language\": \"xx\", " + problem + "}", "language", ""},
        {"{\"language\": \"en\"}", "", "exactly one"},
        {"{\"language\": \"en\", " + problem + ", \"link\": \"coz?p=1\"}", "", "exactly one"},
        {"{\"language\": \"en\", \"problem\": 12}", "problem", "a string"},
        {"{\"language\": \"en\", " + problem + ", \"maximum\": 1}", "maximum", "true or false"},
        {"{\"language\": \"en\", \"link\": null}", "link", "a string"},
        {"{\"language\": \"en\", " + problem + ", \"steps\": {}}", "steps", "an array"},
        {"{\"language\": \"en\", " + problem + ", \"steps\": [1]}", "steps[0]", "an object"},
        {"{\"language\": \"en\", " + problem + ", \"steps\": [{}]}", "steps[0].kind", "missing"},
        {"{\"language\": \"en\", " + problem + ", \"steps\": [{\"kind\": \"finished\"}]}", "steps[0].kind", "no step"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"RowStep\"}}", "check.kind", "no step"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"rowStep\"}}", "check.matrix", "missing"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"rowStep\", \"matrix\": [[\"1\", \"2\"]]}}",
         "check.matrix[0]", "as many values"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"rowStep\", \"matrix\": [[true]]}}",
         "check.matrix[0][0]", "a number or a string"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"boxing\", \"cells\": [[1, 2, 3]]}}",
         "check.cells[0]", "at most 2"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"boxing\", \"cells\": [[0, 2]]}}",
         "check.cells[0][0]", "from 1 to 12"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"boxing\", \"cells\": [[1, 1.5]]}}",
         "check.cells[0][1]", "whole number"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"cover\", \"rows\": [13], \"columns\": []}}",
         "check.rows[0]", "from 1 to 12"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"cover\", \"rows\": []}}", "check.columns",
         "missing"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"decision\", \"optimal\": \"no\", \"count\": 1}}",
         "check.optimal", "true or false"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"decision\", \"optimal\": false, \"count\": -1}}",
         "check.count", "from 0"},
        {"{\"language\": \"en\", " + problem + ", \"check\": {\"kind\": \"assignment\", \"answer\": [1]}}",
         "check.answer", "a string"},
        {"{\"language\": \"en\", " + problem + ", \"hint\": 4}", "hint", "from 1 to 3"},
        {"{\"language\": \"en\", " + problem + ", \"hint\": \"1\"}", "hint", "whole number"},
        {"{\"language\": \"en\", \"generate\": []}", "generate", "an object"},
        {"{\"language\": \"en\", \"generate\": {\"rows\": 4, \"seed\": 1}}", "generate.columns", "missing"},
        {"{\"language\": \"en\", \"generate\": {\"rows\": 13, \"columns\": 4, \"seed\": 1}}", "generate.rows", "from 1 to 12"},
        {"{\"language\": \"en\", \"generate\": {\"rows\": 4, \"columns\": 4, \"blocked\": 17, \"seed\": 1}}",
         "generate.blocked", "from 0 to 16"},
        {"{\"language\": \"en\", \"generate\": {\"rows\": 4, \"columns\": 4, \"rounds\": 21, \"seed\": 1}}",
         "generate.rounds", "from 0 to 20"},
        {"{\"language\": \"en\", \"generate\": {\"rows\": 4, \"columns\": 4, \"seed\": 18446744073709551616}}",
         "generate.seed", "from 0 to 18446744073709551615"},
        {"{\"language\": \"en\", \"generate\": {\"rows\": 4, \"columns\": 4, \"seed\": 1e-3}}", "generate.seed",
         "whole number"},
        {"{\"language\": \"en\", \"generate\": {\"rows\": 4, \"columns\": 4, \"seed\": 1e400}}", "generate.seed",
         "from 0 to 18446744073709551615"},
        // Not JSON: said in the language the bytes ask for, where they can be read.
        {"{\"language\": \"en\", " + problem + ", \"steps\": [" + std::string(1000, '[') + "]}", "", "nested too deep"},
        {"{\"language\" : \"en\", " + problem + ", \"language\": \"tr\"}", "",
         "an object gives “language” twice (at byte " + std::to_string(23 + problem.size()) + ")"},
        {"{" + problem + ", \"steps\": [" + std::string(1000, '[') + "]}", "", "derin"},
        {"{\"language\": \"de\", " + problem + ", \"steps\": [" + std::string(1000, '[') + "]}", "", "derin"},
    };
    // Where the words are empty, the search below finds them at position 0 and passes, so such a
    // case only checks the field and that there is an error. Requests are cut to 200 bytes in
    // messages because some hold a thousand brackets.
    for (const auto& c : cases) {
        const JsonValue answer = Answer(c.request);
        const std::string error = Text(answer, {"error"});
        EXPECT_FALSE(error.empty()) << c.request.substr(0, 200);
        EXPECT_EQ(Text(answer, {"at"}), c.at) << c.request.substr(0, 200) << "\n" << error;
        EXPECT_NE(error.find(c.words), std::string::npos) << c.request.substr(0, 200) << "\n" << error;
        // An error gives no state, so the page cannot take the answer for a step of the walk.
        EXPECT_EQ(At(answer, {"state"}).type, JsonValue::Type::Null);
    }

    // The bounds on size: the request, and the steps replayed.
    const std::string huge = "{" + problem + ", \"pad\": \"" + std::string(MaxPracticeRequestBytes, 'a') + "\"}";
    // The padding alone is as long as the limit, so with the rest around it the request is over.
    // No language is given, hence the Turkish words.
    EXPECT_NE(Text(Answer(huge), {"error"}).find("çok uzun"), std::string::npos);
    // Dropping the opening brace lets the language be spliced in front. The English reply shows
    // that the language is found even in a request refused for its length.
    EXPECT_NE(Text(Answer("{\"language\": \"en\", " + huge.substr(1)), {"error"}).find("The request is too long"),
              std::string::npos);
    std::string many = "[";
    // Runs up to and including the limit, so the list has one step too many. The steps are empty
    // objects, which would be refused at steps[0].kind if they were read; the error at "steps"
    // shows that the count is checked first.
    for (std::size_t i = 0; i <= MaxPracticeSteps; ++i) many += i > 0 ? ",{}" : "{}";
    const JsonValue tooMany = Answer("{\"language\": \"en\", " + problem + ", \"steps\": " + many + "]}");
    EXPECT_EQ(Text(tooMany, {"at"}), "steps");
    EXPECT_NE(Text(tooMany, {"error"}).find("At most 1000 steps"), std::string::npos);
}

} // namespace

// A typed problem with a value that looks like a thousand starts as the
// decimal rule reads it, and the answer says so in the language asked for; a
// problem without one, or a problem made by the module, says nothing.
TEST(PracticeSession, SaysHowAValueLikeAThousandWasRead)
{
    // A separator with exactly three digits after it, as in 1.200 or 12,500, draws the notice. 1.2
    // has too few digits, and 0,500 starts with a zero, which no number of thousands does. When
    // the separators also need explaining, that sentence comes first and all are joined in one
    // message.
    const struct {
        std::string request;
        std::string says; // empty: no notice
    } cases[] = {
        {R"({"language": "en", "problem": "1.200;2\n3;4"})",
         "1.200 in (Job 1, Machine 1) is read as 1.2, a decimal; if a thousands separator was meant, write 1200."},
        {R"({"problem": "1;2\n3;12,500"})",
         "(İş 2, Makina 2) hücresindeki 12,500, ondalık sayı olarak 12,5 diye okundu; binlik ayırıcı kastedildiyse 12500 yazın."},
        {R"({"problem": "1.2;2\n3;0,500"})", ""},
        // Rows of blanks or of commas and blanks: said how they were read.
        {R"({"language": "en", "problem": "8 7,5\n6 M"})",
         "The values of a row were read as separated by blanks. A comma between two digits was read as a decimal comma."},
        {R"({"problem": "8, 7.5\n6, M"})", "Bir satırdaki değerler virgül ve boşlukla ayrılmış olarak okundu."},
        {R"({"language": "en", "problem": "1,200 2\n3 4"})",
         "The values of a row were read as separated by blanks. A comma between two digits was read as a decimal comma. "
         "1,200 in (Job 1, Machine 1) is read as 1.2, a decimal; if a thousands separator was meant, write 1200."},
        {R"({"generate": {"rows": 3, "columns": 3, "seed": 7}})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const JsonValue answer = Answer(c.request);
        EXPECT_NE(answer.Find("problem"), nullptr);
        // A missing notice reads as the empty string here, so the cases without one need no branch
        // of their own.
        EXPECT_EQ(Text(answer, {"notice", "message"}), c.says);
    }
}

// Each worked step says what it did and why in the worked solution's own
// sentences, in the request's language, with the numbers of this problem.
TEST(PracticeSessionTest, WorkedStepsCarryTheWorkedSolutionsExplanation)
{
    // The language is put in quotes when the request is built, but the maximum goes in bare, so it
    // has to be the word true or false.
    struct Case {
        const char* language;
        const char* maximum;
        // Per kind, a piece its explanation must hold.
        std::vector<std::pair<std::string, std::string>> pieces;
    };
    // The numbers follow from the shared problem: two lines cover the zeros of a 3 x 3 table, the
    // smallest uncovered value is 1, and the optimum takes 1 + 2 + 2 = 5. For the maximum, L = 5
    // is the largest value in the table.
    const std::vector<Case> cases = {
        {"tr", "false",
         {{"rowStep", "Her satırın yasak olmayan en küçük değeri"},
          {"columnStep", "Her sütunun yasak olmayan en küçük değeri"},
          {"decision", "Kutulu sıfır sayısı k = "},
          {"cover", "2 çizgi, n = 3"},
          {"theta", "θ = 1: örtülmemiş hücrelerin en küçüğü"},
          {"adjusted", "θ = 1 örtülmemiş her hücreden çıkarılır"},
          {"total", "Maliyet: 5."}}},
        {"en", "false", {{"cover", "2 lines, n = 3"}, {"theta", "θ = 1"}, {"total", "Cost: 5."}}},
        {"tr", "true", {{"conversion", "En büyük değer L = 5."}}},
    };
    for (const Case& c : cases) {
        const JsonValue answer = Answer(std::string("{\"language\": \"") + c.language + "\", \"problem\": \"" + Small +
                                        "\", \"maximum\": " + c.maximum + "}");
        const auto& worked = At(answer, {"worked"}).items;
        ASSERT_FALSE(worked.empty()) << c.language;
        for (const JsonValue& step : worked) {
            EXPECT_FALSE(Text(step, {"explanation"}).empty()) << c.language << " " << Text(step, {"kind"});
        }
        for (const auto& [kind, piece] : c.pieces) {
            // Takes the first step of the kind. A kind that comes again after an adjustment, such
            // as the decision, is thus tested on its first explanation only.
            const auto found = std::find_if(worked.begin(), worked.end(),
                                            [&](const JsonValue& step) { return Text(step, {"kind"}) == kind; });
            // Has to stop the test when the kind is not in the path, as the next line dereferences
            // the iterator.
            ASSERT_NE(found, worked.end()) << kind;
            EXPECT_NE(Text(*found, {"explanation"}).find(piece), std::string::npos)
                << c.language << " " << kind << ": " << Text(*found, {"explanation"});
        }
    }
}
