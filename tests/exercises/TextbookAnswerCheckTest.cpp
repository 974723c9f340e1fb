/*
 * Tests the reading, judging and reporting of a student's assignment answer written as job-machine
 * pairs such as "1-5 2-4 3-2 = 3". The parser is tested alone first; then a problem is solved into
 * a run, the answer is checked against that run, and the verdict's lists and totals are compared
 * with expected ones. Hand-made tables fix the wording and edge cases, while a brute-force search
 * over small random problems confirms the judging independently. The last tests read the finished
 * sheet in English and Turkish. The problems at the top are constants shared by the tables, which
 * point to them.
 */
#include "Formats.h"
#include "SheetWords.h"
#include "TextbookAnswerCheck.h"
#include "TextbookMethod.h"
#include "TextbookProblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Five machines, three jobs (dummy jobs 4 and 5), machine 1 forbidden job 3
// and machine 2 job 2. The optimum is unique: 1-5 2-4 3-2, total 3.
const Problem FiveByThree = ProblemFromText(ObjectiveMode::Minimum, "3 2.5 x / 4 x 1 / 2 6 3.25 / 5 1 2 / 1 2 3");
// Three machines, four jobs (dummy machine 4), Maximum: 3-3 4-2 2-1 and
// 3-3 4-1 2-2 both give 18.
const Problem ThreeByFour = ProblemFromText(ObjectiveMode::Maximum, "1 2 3 5 / 2 4 6 7 / 3 6 9 8");
// Rows are machines and columns are jobs, so the x forbids job 2 on machine 2. That rules out the
// diagonal and leaves 2-1 1-2 as the one allowed assignment, total 2 + 3 = 5.
const Problem Square = ProblemFromText(ObjectiveMode::Minimum, "1 2 / 3 x");
// Machines 1 and 2 can both do job 1 only, so no assignment gives each machine its own job.
const Problem Infeasible = ProblemFromText(ObjectiveMode::Minimum, "1 x x / 2 x x / 3 4 5");

// The result is dereferenced unchecked, so the text must be one that CellFromText reads as a
// number, not a forbidden cell.
Decimal Value(const std::string& text) { return *CellFromText(text); }

// One answer and what the parser should make of it. The position and found text are compared only
// for a faulty answer, the total only for a readable one.
struct ParseCase {
    std::string answer;
    std::size_t side;
    AnswerFault fault;
    std::size_t position; // character index from 0
    std::string found;
    std::string total; // the stated total read, "" for none
};

// The side is the larger dimension of the problem, so dummy numbers are in range too: 5 is
// accepted for side 5 and 6 is not. A fault must report where it starts and the exact text at
// fault; for a non-ASCII character that is the whole character, not its first byte.
TEST(ParseTextbookAnswer, ReadsNumbersUpToTheSideAndDecimalTotals)
{
    // The limit on totals comes from keeping four decimals in a signed 64-bit count, which ends at
    // 9223372036854775807. 922337203685476.9999 becomes 9223372036854769999 and fits;
    // 922337203685477.9999 would become 9223372036854779999 and not fit, so 922337203685477 is
    // refused even without a fraction. A bad total is reported from its first character, index 6
    // after "1-1 = ", whereas text after a good total is reported at its own place, index 10 in
    // "1-1 = 21, 5".
    const ParseCase cases[] = {
        {"1-5 2-4 3-2", 5, AnswerFault::None, 0, "", ""},
        {"12-12 1-1", 12, AnswerFault::None, 0, "", ""},
        {"1-6", 5, AnswerFault::NumberOutOfRange, 2, "6", ""},
        {"13-1", 12, AnswerFault::NumberOutOfRange, 0, "13", ""},
        {"0-1", 3, AnswerFault::NumberOutOfRange, 0, "0", ""},
        // The decimal comma stands between two digits; any other comma separates.
        {"1-1 = 21,5", 3, AnswerFault::None, 0, "", "21.5"},
        {"1-1=21.5", 3, AnswerFault::None, 0, "", "21.5"},
        {"1-1, 2-2 = -0,25", 3, AnswerFault::None, 0, "", "-0.25"},
        {"1-1 = +3;", 3, AnswerFault::None, 0, "", "3"},
        {"1-1 = 21,50000", 3, AnswerFault::None, 0, "", "21.5"},
        {"1-1 = 21,", 3, AnswerFault::None, 0, "", "21"},
        // The largest magnitude whose units fit 64 bits with any fraction.
        {"1-1 = 922337203685476", 3, AnswerFault::None, 0, "", "922337203685476"},
        {"1-1 = -922337203685476,9999", 3, AnswerFault::None, 0, "", "-922337203685476.9999"},
        {"1-1 = 21, 5", 3, AnswerFault::TextAfterTotal, 10, "5", ""},
        {"1-1 = 21,,5", 3, AnswerFault::TextAfterTotal, 10, "5", ""},
        {"1-1 = ,5", 3, AnswerFault::InvalidTotal, 6, ",", ""},
        {"1-1 = 21,55555", 3, AnswerFault::InvalidTotal, 6, "21,55555", ""},
        {"1-1 = 1,2,3", 3, AnswerFault::InvalidTotal, 6, "1,2,3", ""},
        {"1-1 = 21.", 3, AnswerFault::InvalidTotal, 6, "21.", ""},
        {"1-1 = .5", 3, AnswerFault::InvalidTotal, 6, ".5", ""},
        {"1-1 = 2.5.1", 3, AnswerFault::InvalidTotal, 6, "2.5.1", ""},
        {"1-1 = +-2", 3, AnswerFault::InvalidTotal, 6, "+-2", ""},
        {"1-1 = 1e3", 3, AnswerFault::InvalidTotal, 6, "1e3", ""},
        {"1-1 = 922337203685477", 3, AnswerFault::InvalidTotal, 6, "922337203685477", ""},
        {"1-1 = 99999999999999999999", 3, AnswerFault::InvalidTotal, 6, "99999999999999999999", ""},
        {"1-1 =", 3, AnswerFault::MissingTotal, 4, "=", ""},
        {"= 3", 3, AnswerFault::NoPairs, 0, "=", ""},
        {" ;, ", 3, AnswerFault::Empty, 0, "", ""},
        {"1-2 2", 3, AnswerFault::MissingDash, 4, "2", ""},
        {"1-2 2-", 3, AnswerFault::MissingMachine, 4, "2-", ""},
        {"1-2.5", 3, AnswerFault::UnexpectedCharacter, 3, ".", ""},
        {"ş-2 1-1", 3, AnswerFault::UnexpectedCharacter, 0, "ş", ""},
        {"1-1 ç 2-2", 3, AnswerFault::UnexpectedCharacter, 4, "ç", ""},
        {"1–2", 3, AnswerFault::UnexpectedCharacter, 1, "–", ""}, // an en dash
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("answer: \"" + c.answer + "\"");
        const TextbookParsedAnswer parsed = ParseTextbookAnswer(c.answer, c.side);
        EXPECT_EQ(parsed.fault, c.fault);
        if (c.fault != AnswerFault::None) {
            EXPECT_EQ(parsed.position, c.position);
            EXPECT_EQ(parsed.found, c.found);
            continue;
        }
        EXPECT_EQ(parsed.statedTotal.has_value(), !c.total.empty());
        // The EXPECT above does not stop the test, so the optional is tested again before it is
        // dereferenced.
        if (!c.total.empty() && parsed.statedTotal) {
            EXPECT_EQ(*parsed.statedTotal, Value(c.total));
        }
    }
    // The job comes first and the machine second. Unequal two-digit numbers on either side of the
    // dash would show a swap or a number cut short.
    const TextbookParsedAnswer pairs = ParseTextbookAnswer("10-2;3-12", 12);
    // ASSERT rather than EXPECT, because the lines below index both pairs.
    ASSERT_EQ(pairs.pairs.size(), 2u);
    EXPECT_EQ(pairs.pairs[0].job, 10);
    EXPECT_EQ(pairs.pairs[0].machine, 2);
    EXPECT_EQ(pairs.pairs[1].job, 3);
    EXPECT_EQ(pairs.pairs[1].machine, 12);
}

// One answer to one problem with the whole verdict expected. An empty total means that the answer
// forms no allowed assignment, and then miss and totalRight are not compared.
struct VerdictCase {
    std::string name;
    const Problem* problem;
    std::string answer;
    CheckVerdict verdict;
    std::string total; // of the answer's assignment, "" when it is none
    // Distance from the best total, positive in both modes: 4 - 3 = 1 for a minimum, 18 - 14 = 4
    // for a maximum.
    std::string miss;
    // Judges the stated total against the answer's own assignment, not against the optimum, so
    // "1-3 2-4 3-2 = 4" has a right total though 3 is the best. It is true as well when no total
    // is written.
    bool totalRight;
    // Only a side that has to be fully used is listed as missing. With four jobs on three machines
    // one job is bound to be left, so "3-3 3-2" reports machine 1 as idle but no missing jobs.
    std::vector<int> missingJobs;
    std::vector<int> idleMachines;
    // Dummy numbers count here too: giving job 4 twice in the five by three problem is a repeat.
    std::vector<int> repeatedJobs;
    std::vector<int> repeatedMachines;
    std::vector<std::pair<int, int>> blocked; // job, machine
};

TEST(CheckTextbookAnswer, JudgesAnswersOfEveryShape)
{
    using V = CheckVerdict;
    // Worked example: 1-1 2-5 3-3 takes 3 from machine 1, 2 from machine 5 and 3.25 from machine
    // 3, so the total is 8.25 and the miss 8.25 - 3 = 5.25. The last two rows fix the precedence:
    // a problem without a solution is refused before the answer's readability matters.
    const VerdictCase cases[] = {
        {"right", &FiveByThree, "1-5 2-4 3-2", V::Right, "3", "0", true, {}, {}, {}, {}, {}},
        {"right with every dummy pair", &FiveByThree, "4-1 1-5 5-3 2-4 3-2 = 3", V::Right, "3", "0", true, {}, {}, {}, {}, {}},
        {"right with one dummy pair", &FiveByThree, "1-5 2-4 3-2 5-1", V::Right, "3", "0", true, {}, {}, {}, {}, {}},
        {"not optimal", &FiveByThree, "1-3 2-4 3-2 = 4", V::Wrong, "4", "1", true, {}, {}, {}, {}, {}},
        {"decimal total, comma", &FiveByThree, "1-1 2-5 3-3 = 8,25", V::Wrong, "8.25", "5.25", true, {}, {}, {}, {}, {}},
        {"decimal total, point", &FiveByThree, "1-1 2-5 3-3 = 8.25", V::Wrong, "8.25", "5.25", true, {}, {}, {}, {}, {}},
        {"wrong stated total", &FiveByThree, "1-5 2-4 3-2 = 3,5", V::Wrong, "3", "0", false, {}, {}, {}, {}, {}},
        {"blocked pairs", &FiveByThree, "1-5 2-2 3-1", V::Wrong, "", "", true, {}, {}, {}, {}, {{2, 2}, {3, 1}}},
        {"a dummy job on a busy machine", &FiveByThree, "1-5 2-4 3-2 4-5", V::Wrong, "", "", true, {}, {}, {}, {5}, {}},
        {"a job twice, jobs missing", &FiveByThree, "1-5 1-4", V::Wrong, "", "", true, {2, 3}, {}, {1}, {}, {}},
        {"a dummy job twice", &FiveByThree, "1-5 2-4 3-2 4-1 4-3", V::Wrong, "", "", true, {}, {}, {4}, {}, {}},
        {"maximum, the method's own", &ThreeByFour, "3-3 4-2 2-1 = 18", V::Right, "18", "0", true, {}, {}, {}, {}, {}},
        {"maximum, the other optimum", &ThreeByFour, "3-3 4-1 2-2 1-4", V::Right, "18", "0", true, {}, {}, {}, {}, {}},
        {"maximum, not optimal", &ThreeByFour, "1-1 2-2 3-3", V::Wrong, "14", "4", true, {}, {}, {}, {}, {}},
        {"idle machine, repeated job", &ThreeByFour, "3-3 3-2", V::Wrong, "", "", true, {}, {1}, {3}, {}, {}},
        {"square: job and machine missing", &Square, "1-1", V::Wrong, "", "", true, {2}, {2}, {}, {}, {}},
        {"square: blocked", &Square, "1-1 2-2", V::Wrong, "", "", true, {}, {}, {}, {}, {{2, 2}}},
        {"square: right", &Square, "2-1 1-2 = 5", V::Right, "5", "0", true, {}, {}, {}, {}, {}},
        {"unreadable", &FiveByThree, "1-6", V::Unreadable, "", "", true, {}, {}, {}, {}, {}},
        {"infeasible", &Infeasible, "1-1 2-2 3-3", V::ProblemRefused, "", "", true, {}, {}, {}, {}, {}},
        {"infeasible, unreadable", &Infeasible, "x", V::ProblemRefused, "", "", true, {}, {}, {}, {}, {}},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextbookAnswerVerdict verdict = CheckTextbookAnswer(SolveTextbook(*c.problem), c.answer);
        EXPECT_EQ(VerdictOf(verdict), c.verdict);
        EXPECT_EQ(AnswerIsRight(verdict), c.verdict == CheckVerdict::Right);
        EXPECT_EQ(verdict.missingJobs, c.missingJobs);
        EXPECT_EQ(verdict.idleMachines, c.idleMachines);
        EXPECT_EQ(verdict.repeatedJobs, c.repeatedJobs);
        EXPECT_EQ(verdict.repeatedMachines, c.repeatedMachines);
        std::vector<std::pair<int, int>> blocked;
        // Copied into plain pairs so that the vectors compare directly; the order of the blocked
        // pairs counts.
        for (const AnswerPair& pair : verdict.blockedPairs) blocked.emplace_back(pair.job, pair.machine);
        EXPECT_EQ(blocked, c.blocked);
        EXPECT_EQ(verdict.assignment.empty(), c.total.empty());
        if (c.total.empty()) continue;
        EXPECT_EQ(verdict.total, Value(c.total));
        EXPECT_EQ(verdict.miss, Value(c.miss));
        // Optimality depends on the assignment alone. "1-5 2-4 3-2 = 3,5" is optimal and still
        // judged wrong, because of its stated total.
        EXPECT_EQ(verdict.optimal, c.miss == "0");
        EXPECT_EQ(verdict.totalRight, c.totalRight);
    }
}

// The run's own optimum on a 12 × 12 as the student's answer, then with two
// machines' jobs swapped: judged by the totals, computed here from the cells.
TEST(CheckTextbookAnswer, JudgesTwelveByTwelve)
{
    const Problem problem = TwelveByTwelve();
    const TextbookRun run = SolveTextbook(problem);
    // Indexed by machine from 0, holding the job from 0. Dereferencing columnOfRow relies on the
    // run having given each of the twelve machines a job.
    std::vector<std::size_t> jobOf(12);
    for (std::size_t r = 0; r < 12; ++r) jobOf[r] = *run.columnOfRow[r];
    // Writes the pairs from machine 12 down to machine 1, adding 1 to both indexes because answers
    // count from 1, and sums the same cells into total. Each chosen cell must be allowed, since it
    // is dereferenced unchecked.
    const auto answerOf = [&](const std::vector<std::size_t>& jobs, Decimal& total) {
        std::string text;
        // The caller's variable is an output, so it is cleared before the summing.
        total = Decimal();
        // The test runs before the decrement, so the body sees 11 down to 0 and the unsigned index
        // is never used after wrapping.
        for (std::size_t r = 12; r-- > 0;) {
            text += std::to_string(jobs[r] + 1) + "-" + std::to_string(r + 1) + " ";
            total += *problem.At(r, jobs[r]);
        }
        return text;
    };
    Decimal best;
    const std::string own = answerOf(jobOf, best);
    EXPECT_EQ(VerdictOf(CheckTextbookAnswer(run, own + "= " + best.ToText())), CheckVerdict::Right);
    // Exchanging two entries keeps every job used exactly once, so the answer stays a full
    // assignment and only its total changes.
    std::swap(jobOf[0], jobOf[11]);
    Decimal swappedTotal;
    const std::string swapped = answerOf(jobOf, swappedTotal);
    ASSERT_NE(swappedTotal, best); // so that the swap is a wrong answer
    const TextbookAnswerVerdict verdict = CheckTextbookAnswer(run, swapped);
    ASSERT_TRUE(verdict.fullAssignment);
    EXPECT_EQ(verdict.total, swappedTotal);
    // The subtraction is in this order because the best total is the smallest one here.
    EXPECT_EQ(verdict.miss, swappedTotal - best);
    EXPECT_EQ(VerdictOf(verdict), CheckVerdict::Wrong);
    EXPECT_EQ(CheckTextbookAnswer(run, "13-1").answer.fault, AnswerFault::NumberOutOfRange);
}

// Every way of pairing the smaller side with distinct members of the larger
// one, written as an answer (in a shuffled order, with some dummy pairs): it
// is right exactly when it avoids the forbidden cells and its total is the
// best that brute force finds.
TEST(CheckTextbookAnswer, AgreesWithEveryAssignmentTried)
{
    // A fixed seed, so that a failing trial can be run again.
    std::mt19937 random(11);
    for (int trial = 0; trial < 150; ++trial) {
        Problem problem;
        // Sides of 1 to 4 keep the search to at most 4! = 24 orders per trial, and cover square,
        // wide and tall tables.
        problem.rows = 1 + random() % 4;
        problem.columns = 1 + random() % 4;
        problem.mode = random() % 2 == 0 ? ObjectiveMode::Minimum : ObjectiveMode::Maximum;
        for (std::size_t i = 0; i < problem.rows * problem.columns; ++i) {
            // About one cell in five is forbidden, which also produces problems with no solution.
            // The others take just four values, so equal totals are common and several assignments
            // can share the optimum.
            problem.cells.push_back(random() % 5 == 0 ? ProblemCell{}
                                                      : ProblemCell{Decimal::FromUnits(static_cast<std::int64_t>(random() % 4) * 2500)});
        }
        SCOPED_TRACE(std::to_string(problem.rows) + "x" + std::to_string(problem.columns) + " trial " + std::to_string(trial));
        const TextbookRun run = SolveTextbook(problem);
        const bool byRow = problem.rows <= problem.columns;
        const std::size_t small = std::min(problem.rows, problem.columns);
        const std::size_t side = std::max(problem.rows, problem.columns);
        std::vector<std::size_t> pick(side);
        // Ascending order is required at the start: next_permutation returns false after the last
        // order, so a later start would skip some.
        std::iota(pick.begin(), pick.end(), 0);
        struct Tried {
            std::string answer;
            bool allowed;
            Decimal total;
        };
        // Attempts are stored and judged afterwards, because the best total is known only once
        // every order has been tried.
        std::vector<Tried> tried;
        // Stays empty when every attempt uses a forbidden cell, which marks the problem as having
        // no solution.
        std::optional<Decimal> best;
        do {
            // pick[i] is the partner of item i of the smaller side; items past
            // it are dummies, whose pairs are written or not at random.
            std::vector<std::string> pairs;
            Tried attempt{"", true, Decimal()};
            for (std::size_t i = 0; i < side; ++i) {
                // With 2 rows, 3 columns and pick {2, 0, 1}, row 0 takes column 2 and row 1 takes
                // column 0, written "3-1" and "1-2"; the dummy row gives "2-3". In a tall table
                // the roles turn round and pick holds rows.
                const std::size_t row = byRow ? i : pick[i];
                const std::size_t column = byRow ? pick[i] : i;
                if (i >= small) {
                    if (random() % 2 == 0) pairs.push_back(std::to_string(column + 1) + "-" + std::to_string(row + 1));
                    // A dummy pair has no cell in the table, so it must not reach the lookup
                    // below.
                    continue;
                }
                pairs.push_back(std::to_string(column + 1) + "-" + std::to_string(row + 1));
                const ProblemCell& cell = problem.At(row, column);
                attempt.allowed = attempt.allowed && cell.has_value();
                // A forbidden cell adds nothing, so the total means something only while the
                // attempt is allowed.
                if (cell) attempt.total += *cell;
            }
            std::shuffle(pairs.begin(), pairs.end(), random);
            for (const std::string& pair : pairs) attempt.answer += pair + (random() % 2 == 0 ? " " : ", ");
            // Only allowed attempts compete, and the comparison follows the problem's mode. On a
            // tie the first stays, which changes nothing as only the total is kept.
            if (attempt.allowed && (!best || (problem.mode == ObjectiveMode::Minimum ? attempt.total < *best : attempt.total > *best))) {
                best = attempt.total;
            }
            tried.push_back(attempt);
        } while (std::next_permutation(pick.begin(), pick.end()));
        for (const Tried& attempt : tried) {
            SCOPED_TRACE(attempt.answer);
            const TextbookAnswerVerdict verdict = CheckTextbookAnswer(run, attempt.answer);
            if (!best) {
                EXPECT_EQ(VerdictOf(verdict), CheckVerdict::ProblemRefused);
                continue;
            }
            // Each attempt pairs the whole smaller side with distinct partners, so it is full even
            // when it uses forbidden cells or leaves out dummy pairs.
            EXPECT_TRUE(verdict.fullAssignment);
            EXPECT_EQ(verdict.blockedPairs.empty(), attempt.allowed);
            // Compared by total, not by pairs, so every optimum counts as right and not only the
            // one the run found.
            const bool right = attempt.allowed && attempt.total == *best;
            EXPECT_EQ(VerdictOf(verdict), right ? CheckVerdict::Right : CheckVerdict::Wrong);
            if (attempt.allowed) {
                EXPECT_EQ(verdict.total, attempt.total);
            }
        }
    }
}

// One sheet and the fragments its text must contain, in any order.
struct SheetCase {
    std::string name;
    const Problem* problem;
    SheetLanguage language;
    std::string answer;
    std::vector<std::string> says;
};

TEST(TextbookAnswerCheckSheet, SaysWhatWasFoundInBothLanguages)
{
    const auto en = SheetLanguage::English;
    const auto tr = SheetLanguage::Turkish;
    // Positions on the sheet count from 1 while the parser counts from 0: the 6 in "1-6" is at
    // index 2 and is reported as character 3. Numbers follow the sheet's language, with a decimal
    // comma in Turkish and a point in English.
    const SheetCase cases[] = {
        {"right, machines left idle", &FiveByThree, en, "1-5 2-4 3-2 = 3",
         {"The dummy jobs are numbered 4 and 5.", "Machines without a job: Machine 1 and Machine 3.",
          "The total of this assignment: 1 + 1 + 1 = 3.", "The total written, 3, is right.", "Verdict: right."}},
        {"not optimal, decimal comma", &FiveByThree, tr, "1-1 2-5 3-3 = 8,25",
         {"Kukla işlerin numaraları: 4 ve 5.", "3 + 2 + 3,25 = 8,25.", "Yazılan toplam 8,25 doğru.",
          "en küçük toplamdan 5,25 fazla (en küçük toplam 3)", "Bir en iyi atama: 1-5 2-4 3-2 (toplam 3).", "Sonuç: yanlış."}},
        {"forbidden and twice", &FiveByThree, en, "1-5 2-2 3-1 4-5",
         {"2-2 (Job 2, Machine 2): a forbidden pairing", "3-1 (Job 3, Machine 1): a forbidden pairing",
          "Machine 5 is given more than one job", "Verdict: wrong."}},
        {"a dummy job twice", &FiveByThree, tr, "1-5 2-4 3-2 4-1 4-3", {"Kukla iş 4 birden çok kez verilmiş"}},
        {"wrong stated total", &FiveByThree, en, "1-5 2-4 3-2 = 3.5", {"The total written, 3.5, is wrong: this assignment totals 3."}},
        {"jobs left", &ThreeByFour, en, "3-3 4-1 2-2 = 18",
         {"The dummy machines are numbered 4.", "Jobs without a machine: Job 1.",
          "just as good: 2 assignments give the best total", "Verdict: right."}},
        {"below the maximum", &ThreeByFour, tr, "1-1 2-2 3-3",
         {"en büyük toplamdan 4 eksik (en büyük toplam 18)", "Bir en iyi atama: 2-1 3-3 4-2 (toplam 18)."}},
        {"idle machine", &ThreeByFour, tr, "3-3 3-2", {"İş 3 birden çok kez verilmiş", "Makina 1 bir iş almamış"}},
        {"unreadable", &FiveByThree, en, "1-6 2-4",
         {"\"6\" at character 3: in this problem jobs and machines are numbered 1 to 5.", "a comma between two digits: 1-2 2-1 3-3 = 21,5",
          "Verdict: the answer cannot be read."}},
        {"unreadable total", &FiveByThree, tr, "1-5 = 3,12345", {"7. karakterdeki toplam \"3,12345\" bir sayı değil"}},
        {"infeasible", &Infeasible, en, "1-1 2-2 3-3",
         {"No solution", "Machine 1 and Machine 2", "Answer: 1-1 2-2 3-3",
          "Verdict: the problem has no solution, so the answer cannot be checked."}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerCheckResult result = TextbookAnswerCheckSheet(SolveTextbook(*c.problem), c.answer, c.language);
        const std::string words = Words(result.document);
        for (const std::string& part : c.says) EXPECT_NE(words.find(part), std::string::npos) << "missing: " << part << "\n" << words;
        // A brace left in the text, as from a placeholder that was not filled in, fails the case.
        EXPECT_EQ(words.find('{'), std::string::npos) << words;
    }
}

TEST(TextbookAnswerCheckSheet, ShowsTheProblemOrWhyItsTextIsRefused)
{
    // The same problem as FiveByThree, typed with semicolons, decimal commas and M for one
    // forbidden cell. The semicolon that ends each line must not add a fourth column.
    const AnswerCheckResult check =
        TextbookAnswerCheckOfText("3;2,5;M;\n4;x;1;\n2;6;3,25;\n5;1;2;\n1;2;3;\n", ObjectiveMode::Minimum, "1-5 2-4 3-2", SheetLanguage::English);
    EXPECT_EQ(check.verdict, CheckVerdict::Right);
    const std::vector<const MatrixBlock*> matrices = Matrices(check.document);
    // The matrix is indexed below, so the test stops here unless there is exactly one.
    ASSERT_EQ(matrices.size(), 1u);
    EXPECT_EQ(matrices[0]->Rows(), 5u);
    EXPECT_EQ(matrices[0]->Columns(), 3u);
    // The forbidden cell appears as it was typed, while 3,25 two rows below is rewritten with the
    // point of the English sheet.
    EXPECT_EQ(matrices[0]->cells[0][2].text, "M");
    EXPECT_EQ(matrices[0]->cells[2][2].text, "3.25");
    EXPECT_EQ(matrices[0]->columnLabels[0], "Job 1");

    // The second line has one cell where the first has two, so the text is refused. The sheet must
    // still carry its heading and name row 2, but give no verdict line, as no answer was judged.
    const AnswerCheckResult refused = TextbookAnswerCheckOfText("1;2;\n3;\n", ObjectiveMode::Minimum, "1-1", SheetLanguage::Turkish);
    EXPECT_EQ(refused.verdict, CheckVerdict::ProblemRefused);
    const std::string words = Words(refused.document);
    EXPECT_NE(words.find("Cevap denetimi"), std::string::npos) << words;
    EXPECT_EQ(words.find("Sonuç"), std::string::npos) << words;
    EXPECT_NE(RenderSheet(refused.document, SheetFormat::Text).find("2. satır"), std::string::npos)
        << RenderSheet(refused.document, SheetFormat::Text);
}

} // namespace
