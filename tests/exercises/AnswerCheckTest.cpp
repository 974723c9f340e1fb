/*
 * Exercises the path of a student's typed answer: the text is read into job-machine pairs and an
 * optional total, the pairs are judged against a problem, and the judgement is worded as a sheet
 * in English or Turkish. Pairs are numbered from 1 with the job first, while a problem's cells are
 * addressed machine (row) first, so the two orders meet throughout. The problems defined at the
 * top are constants shared by the case tables, whose expected totals and numbers are worked out
 * from them; changing one cell means reworking those cases. Most tests compare against such
 * hand-made tables, and one compares against a brute-force search over small random problems.
 */
#include "AnswerCheck.h"
#include "Formats.h"
#include "RunRecord.h"
#include "SheetWords.h"
#include "TextbookMethod.h"
#include "TextbookProblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// The window's sample: in Minimum mode the diagonal is optimal with 48; in
// Maximum mode 1-2 2-1 3-4 4-3 and 1-2 2-3 3-4 4-1 give 55.
const IntMatrix Sample{{{10, 14, 15, 13}, {12, 13, 16, 12}, {8, 12, 12, 11}, {13, 16, 18, 13}}};
// The same sixteen values as Sample, written as lines of text for RecordRun. The two must stay
// equal: sheet cases made from these lines expect totals such as 12 + 14 + 18 + 11 = 55, which
// belong to Sample.
const std::vector<std::string> SampleLines{"10;14;15;13;", "12;13;16;12;", "8;12;12;11;", "13;16;18;13;"};
// Built from Sample during static initialisation, which runs in order of definition within one
// source file, so Sample has to stay above these two.
const Problem SampleMinimum = ProblemOf(Sample, ObjectiveMode::Minimum);
const Problem SampleMaximum = ProblemOf(Sample, ObjectiveMode::Maximum);
// Five machines, three jobs (dummy jobs 4 and 5), machine 1 forbidden job 3
// and machine 2 job 2. The optimum is unique: 1-5 2-4 3-2, total 3.
const Problem FiveByThree = ProblemFromText(ObjectiveMode::Minimum, "3 2.5 x / 4 x 1 / 2 6 3.25 / 5 1 2 / 1 2 3");
// Three machines, four jobs (dummy machine 4), Maximum: 3-3 4-2 2-1 and
// 3-3 4-1 2-2 both give 18.
const Problem ThreeByFour = ProblemFromText(ObjectiveMode::Maximum, "1 2 3 5 / 2 4 6 7 / 3 6 9 8");
// Machine 2 may not do job 2, which leaves one allowed assignment: job 2 on machine 1 (2) and job
// 1 on machine 2 (3), total 5.
const Problem Square = ProblemFromText(ObjectiveMode::Minimum, "1 2 / 3 x");
// Machines 1 and 2 can both do nothing but job 1, so no full assignment exists, even though
// machine 3 can do any job.
const Problem Infeasible = ProblemFromText(ObjectiveMode::Minimum, "1 x x / 2 x x / 3 4 5");

// Dereferences the result without a check, so it may be given only text that reads as a number.
// The loops below skip it where a case's total is the empty string.
Decimal Value(const std::string& text) { return *CellFromText(text); }

// A square problem of the side, every cell 1: something to check an answer against.
Problem Ones(std::size_t side)
{
    // No cell is forbidden, so the problem has a solution. That matters for unreadable answers: on
    // a problem without a solution the verdict would be ProblemRefused, whatever the answer says.
    return Problem{side, side, std::vector<ProblemCell>(side * side, Decimal::FromInteger(1)), ObjectiveMode::Minimum};
}

// One answer text with the outcome of reading it. The position and the found text are compared
// only when a fault is expected, the total only when none is, so the other fields are fillers in
// each case.
struct ParseCase {
    std::string answer;
    // The highest number a pair may use. A side of 4 also selects the sample problem for the
    // verdict check; any other side uses a matrix of ones.
    std::size_t side;
    AnswerFault fault;
    std::size_t position; // character index from 0
    // The piece of the text the fault points at: a whole word for a bad number or total ("123",
    // "21,55555"), but a single character for an unexpected one (">" in "1->2"), even when that
    // character takes several bytes.
    std::string found;
    std::string total; // the stated total read, "" for none
};

// Reading is tested apart from judging: none of these outcomes depends on costs, only on the text
// and the side of the problem.
TEST(ParseAnswer, ReadsNumbersUpToTheSideAndDecimalTotalsAndPointsAtWhatCannotBeRead)
{
    // The comma cases turn on its neighbours. In "1-1 = 21, 5" the comma at index 8 is followed by
    // a blank, so it separates: the total is 21 and the "5" at index 10 is text after it. The
    // limit on totals comes from four decimals: 922337203685477,9999 would be 9223372036854779999
    // units, above the 64-bit maximum of 9223372036854775807, so 922337203685476 is the last whole
    // number accepted. A fifth decimal is refused in "21,55555" but accepted as a zero in
    // "21,50000".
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
        // Answers to the window's 4 × 4 problem.
        {"", 4, AnswerFault::Empty, 0, "", ""},
        {"  , ", 4, AnswerFault::Empty, 0, "", ""},
        {"= 48", 4, AnswerFault::NoPairs, 0, "=", ""},
        {"1-2 2-1 3-4 4-3 = 48", 4, AnswerFault::None, 0, "", "48"},
        {"1-2 2-1 3-4 4-3 =", 4, AnswerFault::MissingTotal, 16, "=", ""},
        {"1-2 2-1 3-4 4-3 = ", 4, AnswerFault::MissingTotal, 16, "=", ""},
        {"1-2 2-1 3-4 4-3 = 4x", 4, AnswerFault::InvalidTotal, 18, "4x", ""},
        {"1-2 2-1 3-4 4-3 = 99999999999999999999", 4, AnswerFault::InvalidTotal, 18, "99999999999999999999", ""},
        // One sign at most, then decimal digits.
        {"1-2 2-1 3-4 4-3 = +-20", 4, AnswerFault::InvalidTotal, 18, "+-20", ""},
        {"1-2 2-1 3-4 4-3 = -+20", 4, AnswerFault::InvalidTotal, 18, "-+20", ""},
        {"1-2 2-1 3-4 4-3 = ++20", 4, AnswerFault::InvalidTotal, 18, "++20", ""},
        {"1-2 2-1 3-4 4-3 = --20", 4, AnswerFault::InvalidTotal, 18, "--20", ""},
        {"1-2 2-1 3-4 4-3 = - 20", 4, AnswerFault::InvalidTotal, 18, "-", ""},
        {"1-2 2-1 3-4 4-3 = +", 4, AnswerFault::InvalidTotal, 18, "+", ""},
        {"1-2 2-1 3-4 4-3 = 0x30", 4, AnswerFault::InvalidTotal, 18, "0x30", ""},
        {"1-2 2-1 3-4 4-3 = -$30", 4, AnswerFault::InvalidTotal, 18, "-$30", ""},
        {"1-2 2-1 3-4 4-3 = −48", 4, AnswerFault::InvalidTotal, 18, "−48", ""}, // a typographic minus
        {"1-2 2-1 3-4 4-3 = ,48", 4, AnswerFault::InvalidTotal, 18, ",", ""},
        {"1-2 2-1 3-4 4-3 = 48 49", 4, AnswerFault::TextAfterTotal, 21, "49", ""},
        {"1-2 2-1 3-4 4-3 = 48 = 49", 4, AnswerFault::TextAfterTotal, 21, "=", ""},
        {"1-2 2 3-4 4-3", 4, AnswerFault::MissingDash, 4, "2", ""},
        {"1-2 2-", 4, AnswerFault::MissingMachine, 4, "2-", ""},
        {"1-2 2- 1", 4, AnswerFault::MissingMachine, 4, "2-", ""},
        {"1-5", 4, AnswerFault::NumberOutOfRange, 2, "5", ""},
        {"0-1", 4, AnswerFault::NumberOutOfRange, 0, "0", ""},
        {"1-2 123-1", 4, AnswerFault::NumberOutOfRange, 4, "123", ""},
        {"1->2", 4, AnswerFault::UnexpectedCharacter, 2, ">", ""},
        {"1:2", 4, AnswerFault::UnexpectedCharacter, 1, ":", ""},
        {"1-2a", 4, AnswerFault::UnexpectedCharacter, 3, "a", ""},
        {"iş1-2", 4, AnswerFault::UnexpectedCharacter, 0, "i", ""},
        {"1–2", 4, AnswerFault::UnexpectedCharacter, 1, "–", ""}, // an en dash
        {"ş-2 1-1", 4, AnswerFault::UnexpectedCharacter, 0, "ş", ""},
        {"1-2 ş", 4, AnswerFault::UnexpectedCharacter, 4, "ş", ""},
        {"1-2\xC2\xA0" "2-1", 4, AnswerFault::UnexpectedCharacter, 3, "\xC2\xA0", ""}, // a non-breaking space
        {"1-2 -1", 4, AnswerFault::UnexpectedCharacter, 4, "-", ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("answer: \"" + c.answer + "\"");
        const ParsedAnswer parsed = ParseAnswer(c.answer, c.side);
        EXPECT_EQ(parsed.fault, c.fault);
        if (c.fault != AnswerFault::None) {
            EXPECT_EQ(parsed.position, c.position);
            EXPECT_EQ(parsed.found, c.found);
            // Neither right nor wrong: the check says it cannot read it.
            EXPECT_EQ(VerdictOf(CheckAnswer(c.side == 4 ? SampleMinimum : Ones(c.side), c.answer)), CheckVerdict::Unreadable);
            // What was read before the fault, a total included, is not compared; a case with a
            // fault leaves its total empty.
            continue;
        }
        // An answer without a total must give an empty value, not zero, since zero is a total a
        // student could write.
        EXPECT_EQ(parsed.statedTotal.has_value(), !c.total.empty());
        // EXPECT does not stop the test, so the second condition keeps a failed line above from
        // turning into a dereference of an empty optional.
        if (!c.total.empty() && parsed.statedTotal) {
            EXPECT_EQ(*parsed.statedTotal, Value(c.total));
        }
    }
    // Two-digit numbers and a ";" with no blank round it: the pairs keep their written order and
    // the number before the dash is the job, so 10-2 is job 10 on machine 2.
    const ParsedAnswer pairs = ParseAnswer("10-2;3-12", 12);
    // ASSERT rather than EXPECT, because the lines below index the vector.
    ASSERT_EQ(pairs.pairs.size(), 2u);
    EXPECT_EQ(pairs.pairs[0].job, 10);
    EXPECT_EQ(pairs.pairs[0].machine, 2);
    EXPECT_EQ(pairs.pairs[1].job, 3);
    EXPECT_EQ(pairs.pairs[1].machine, 12);
}

// One answer with everything its judgement should hold. The lists use the numbers as written, from
// 1, and are compared in order, so each has to be given in the order the check reports it.
struct VerdictCase {
    std::string name;
    // Points at one of the constants above, which live for the whole program, so the table copies
    // no problem.
    const Problem* problem;
    std::string answer;
    CheckVerdict verdict;
    std::string total; // of the answer's assignment, "" when it is none
    // The distance from the best total, positive in both modes: on the sample, 55 against a
    // minimum of 48 and 48 against a maximum of 55 both miss by 7.
    std::string miss;
    // True also when no total is written. It is compared only for answers that form an allowed
    // assignment, so in the other cases its value has no effect.
    bool totalRight;
    // Stays empty when there are more jobs than machines, since some jobs must then be left over:
    // on the three-machine, four-job problem "3-3 3-2" names no missing job, though jobs 1, 2 and
    // 4 have none.
    std::vector<int> missingJobs;
    // The counterpart for machines: empty when machines outnumber jobs. In a square problem both
    // lists are filled, so "1-1" on the 2 × 2 problem misses job 2 and leaves machine 2 idle.
    std::vector<int> idleMachines;
    std::vector<int> repeatedJobs;
    std::vector<int> repeatedMachines;
    std::vector<std::pair<int, int>> blocked; // job, machine
};

// Covers answers with dummy pairs written or left out, forbidden cells, repeats, gaps and totals,
// in both modes. Several faults can be reported for one answer, so each list is stated in every
// case, empty ones too.
TEST(CheckAnswer, JudgesAnswersOfEveryShape)
{
    using V = CheckVerdict;
    // Dummy numbers count as real ones when looking for repeats. In "1-5 2-4 3-2 4-5" the three
    // real pairs are optimal, yet dummy job 4 sits on machine 5, which already has job 1, so
    // machine 5 is repeated and the answer is wrong. Decimal totals are worked from the cells: 1-1
    // 2-5 3-3 costs 3 + 2 + 3.25 = 8.25, which is 5.25 above the optimum of 3.
    const VerdictCase cases[] = {
        {"right", &FiveByThree, "1-5 2-4 3-2", V::Right, "3", "0", true, {}, {}, {}, {}, {}},
        {"right with every dummy pair", &FiveByThree, "4-1 1-5 5-3 2-4 3-2 = 3", V::Right, "3", "0", true, {}, {}, {}, {}, {}},
        {"right with one dummy pair", &FiveByThree, "1-5 2-4 3-2 5-1", V::Right, "3", "0", true, {}, {}, {}, {}, {}},
        {"not optimal", &FiveByThree, "1-3 2-4 3-2 = 4", V::Wrong, "4", "1", true, {}, {}, {}, {}, {}},
        {"not optimal, wrong total", &FiveByThree, "1-3 2-4 3-2 = 5", V::Wrong, "4", "1", false, {}, {}, {}, {}, {}},
        {"decimal total, comma", &FiveByThree, "1-1 2-5 3-3 = 8,25", V::Wrong, "8.25", "5.25", true, {}, {}, {}, {}, {}},
        {"decimal total, point", &FiveByThree, "1-1 2-5 3-3 = 8.25", V::Wrong, "8.25", "5.25", true, {}, {}, {}, {}, {}},
        {"wrong stated total", &FiveByThree, "1-5 2-4 3-2 = 3,5", V::TotalWrong, "3", "0", false, {}, {}, {}, {}, {}},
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
        // The window's 4 × 4 problem, as the report writes its pairs.
        {"optimal minimum", &SampleMinimum, "1-1 2-2 3-3 4-4", V::Right, "48", "0", true, {}, {}, {}, {}, {}},
        {"optimal with right total", &SampleMinimum, "1-1 2-2 3-3 4-4 = 48", V::Right, "48", "0", true, {}, {}, {}, {}, {}},
        {"optimal with wrong total", &SampleMinimum, "1-1 2-2 3-3 4-4 = 47", V::TotalWrong, "48", "0", false, {}, {}, {}, {}, {}},
        {"any order, commas, no blanks around =", &SampleMinimum, "4-4,3-3, 2-2 ,1-1=48", V::Right, "48", "0", true, {}, {}, {}, {}, {}},
        // Job = column, machine = row: 1-2 is column 0, row 1, cost 12.
        {"report's convention", &SampleMaximum, "1-2 2-1 3-4 4-3 = 55", V::Right, "55", "0", true, {}, {}, {}, {}, {}},
        // Read the other way round (job = row) it would total 54.
        {"job is the column, machine the row", &SampleMaximum, "1-2 2-3 3-4 4-1 = 55", V::Right, "55", "0", true, {}, {}, {}, {}, {}},
        {"any order of pairs", &SampleMaximum, "4-3 3-4 2-1 1-2", V::Right, "55", "0", true, {}, {}, {}, {}, {}},
        {"not optimal in maximum", &SampleMaximum, "1-1 2-2 3-3 4-4 = 48", V::Wrong, "48", "7", true, {}, {}, {}, {}, {}},
        {"not optimal in minimum", &SampleMinimum, "1-2 2-1 3-4 4-3", V::Wrong, "55", "7", true, {}, {}, {}, {}, {}},
        {"negative stated total", &SampleMinimum, "1-1 2-2 3-3 4-4 = -48", V::TotalWrong, "48", "0", false, {}, {}, {}, {}, {}},
        {"signed stated total", &SampleMinimum, "1-1 2-2 3-3 4-4 = +48", V::Right, "48", "0", true, {}, {}, {}, {}, {}},
        {"leading zeros", &SampleMinimum, "01-1 002-2 3-03 4-4 = 048", V::Right, "48", "0", true, {}, {}, {}, {}, {}},
        {"missing a job", &SampleMinimum, "1-1 2-2 3-3", V::Wrong, "", "", true, {4}, {4}, {}, {}, {}},
        {"a machine twice", &SampleMinimum, "1-1 2-1 3-3 4-4", V::Wrong, "", "", true, {}, {2}, {}, {1}, {}},
        {"a job twice", &SampleMinimum, "1-1 1-2 3-3 4-4", V::Wrong, "", "", true, {2}, {}, {1}, {}, {}},
        {"five pairs", &SampleMinimum, "1-1 2-2 3-3 4-4 4-4", V::Wrong, "", "", true, {}, {}, {4}, {4}, {}},
        {"everything wrong at once", &SampleMinimum, "1-1 1-2 2-2 4-2", V::Wrong, "", "", true, {3}, {3, 4}, {1}, {2}, {}},
        // Every job given, all to one machine: the machines left idle are named too.
        {"every job on one machine", &SampleMinimum, "1-1 2-1 3-1 4-1", V::Wrong, "", "", true, {}, {2, 3, 4}, {}, {1}, {}},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerVerdict verdict = CheckAnswer(*c.problem, c.answer);
        EXPECT_EQ(VerdictOf(verdict), c.verdict);
        // Only the verdict Right counts as right; an optimal assignment with a wrong total does
        // not.
        EXPECT_EQ(AnswerIsRight(verdict), c.verdict == CheckVerdict::Right);
        EXPECT_EQ(verdict.missingJobs, c.missingJobs);
        EXPECT_EQ(verdict.idleMachines, c.idleMachines);
        EXPECT_EQ(verdict.repeatedJobs, c.repeatedJobs);
        EXPECT_EQ(verdict.repeatedMachines, c.repeatedMachines);
        // Copied into plain pairs so that the whole list, its order included, can be compared with
        // the table in one step.
        std::vector<std::pair<int, int>> blocked;
        for (const AnswerPair& pair : verdict.blockedPairs) blocked.emplace_back(pair.job, pair.machine);
        EXPECT_EQ(blocked, c.blocked);
        // The assignment is kept only when the pairs form an allowed one, so an empty expected
        // total stands for repeats, gaps, forbidden pairs, unreadable text and an unsolvable
        // problem alike.
        EXPECT_EQ(verdict.assignment.empty(), c.total.empty());
        // There are no figures to compare for such an answer, and Value must not be given the
        // empty string.
        if (c.total.empty()) continue;
        EXPECT_TRUE(verdict.fullAssignment);
        EXPECT_EQ(verdict.total, Value(c.total));
        EXPECT_EQ(verdict.miss, Value(c.miss));
        // Optimality is a matter of the assignment alone: with "= 47" written after the sample's
        // diagonal, the answer is still optimal and only its total is wrong.
        EXPECT_EQ(verdict.optimal, c.miss == "0");
        EXPECT_EQ(verdict.totalRight, c.totalRight);
    }
}

TEST(CheckAnswer, GivesTheMethodsOptimumAsTheExample)
{
    // 1-2 2-3 3-4 4-1 (per machine, its job), the second of the two optima.
    const RealAssignment own{3, 0, 1, 2};
    // The answer here is not optimal, so a student would be shown the example. It has to be the
    // assignment handed in by the caller, even though the problem has another optimum with the
    // same total of 55.
    EXPECT_EQ(CheckAnswer(SampleMaximum, "1-1 2-2 3-3 4-4", own).example, own);
    const AnswerVerdict verdict = CheckAnswer(SampleMinimum, "1-1 2-2 3-3 4-4");
    // With no assignment handed in, the example is the first optimum that FindOptima lists for the
    // same problem.
    EXPECT_EQ(verdict.example, FindOptima(SampleMinimum, 1).listed.front());
    EXPECT_EQ(verdict.optimaCount, FindOptima(SampleMinimum, 0).count);
}

// Every assignment of sixteen -5 totals -20, so a total read with the wrong
// sign would be right.
TEST(CheckAnswer, RefusesATotalWithTwoSigns)
{
    const IntMatrix minusFives{{{-5, -5, -5, -5}, {-5, -5, -5, -5}, {-5, -5, -5, -5}, {-5, -5, -5, -5}}};
    const Problem problem = ProblemOf(minusFives, ObjectiveMode::Minimum);
    // Shows first that a single minus sign is read and accepted. Without this the loop below would
    // also pass if negative totals were refused altogether.
    EXPECT_EQ(VerdictOf(CheckAnswer(problem, "1-1 2-2 3-3 4-4 = -20")), CheckVerdict::Right);
    // Each text holds a minus next to a second sign, so a reader that skipped one of the signs
    // could arrive at -20 and call the answer right.
    for (const char* answer : {"1-1 2-2 3-3 4-4 = +-20", "1-1 2-2 3-3 4-4 = -+20", "1-1 2-2 3-3 4-4 = --20"}) {
        SCOPED_TRACE(answer);
        const AnswerVerdict verdict = CheckAnswer(problem, answer);
        EXPECT_EQ(verdict.answer.fault, AnswerFault::InvalidTotal);
        EXPECT_EQ(VerdictOf(verdict), CheckVerdict::Unreadable);
    }
}

// The run's own optimum on a 12 × 12 as the student's answer, then with two
// machines' jobs swapped: judged by the totals, computed here from the cells.
TEST(CheckAnswer, JudgesTwelveByTwelve)
{
    const Problem problem = TwelveByTwelve();
    const TextbookRun run = SolveTextbook(problem);
    std::vector<std::size_t> jobOf(12);
    // Each row is dereferenced without a check, which relies on the run having given all twelve
    // machines a job.
    for (std::size_t r = 0; r < 12; ++r) jobOf[r] = *run.columnOfRow[r];
    // Writes the given jobs as an answer and adds up their cells independently of the checker. The
    // total is returned through the parameter, and each chosen cell must be an allowed one because
    // it is dereferenced.
    const auto answerOf = [&](const std::vector<std::size_t>& jobs, Decimal& total) {
        std::string text;
        total = Decimal();
        // Counts from 11 down to 0; the test comes before the decrement because r is unsigned and
        // could never fall below zero. The pairs are therefore written from machine 12 to machine
        // 1, which must not affect the verdict.
        for (std::size_t r = 12; r-- > 0;) {
            text += std::to_string(jobs[r] + 1) + "-" + std::to_string(r + 1) + " ";
            total += *problem.At(r, jobs[r]);
        }
        return text;
    };
    Decimal best;
    const std::string own = answerOf(jobOf, best);
    EXPECT_EQ(VerdictOf(CheckAnswer(problem, own + "= " + best.ToText(), run.columnOfRow)), CheckVerdict::Right);
    // Exchanging the jobs of machines 1 and 12 keeps every job and machine used exactly once, so
    // the result is still a full assignment and only its total can change.
    std::swap(jobOf[0], jobOf[11]);
    Decimal swappedTotal;
    const std::string swapped = answerOf(jobOf, swappedTotal);
    // Two different assignments can cost the same. If these did, the swapped answer would be right
    // as well and the expectations below would not hold.
    ASSERT_NE(swappedTotal, best); // so that the swap is a wrong answer
    const AnswerVerdict verdict = CheckAnswer(problem, swapped, run.columnOfRow);
    ASSERT_TRUE(verdict.fullAssignment);
    EXPECT_EQ(verdict.total, swappedTotal);
    // A miss is not negative, so this order of subtraction fits a problem whose best total is the
    // smallest.
    EXPECT_EQ(verdict.miss, swappedTotal - best);
    EXPECT_EQ(VerdictOf(verdict), CheckVerdict::Wrong);
    // 13 is the first number past the side of 12, and is refused while reading, before any cost is
    // looked at.
    EXPECT_EQ(CheckAnswer(problem, "13-1").answer.fault, AnswerFault::NumberOutOfRange);
}

// Every way of pairing the smaller side with distinct members of the larger
// one, written as an answer (in a shuffled order, with some dummy pairs): it
// is right exactly when it avoids the forbidden cells and its total is the
// best that brute force finds.
TEST(CheckAnswer, AgreesWithEveryAssignmentTried)
{
    // The fixed seed makes failures repeatable with the same standard library. The generator's
    // numbers are fixed by the standard, but how std::shuffle uses them is not, so another library
    // may produce different trials.
    std::mt19937 random(11);
    for (int trial = 0; trial < 150; ++trial) {
        Problem problem;
        // One to four on each side keeps the search small: a side of 4 has 4! = 24 orders to try
        // per problem.
        problem.rows = 1 + random() % 4;
        problem.columns = 1 + random() % 4;
        problem.mode = random() % 2 == 0 ? ObjectiveMode::Minimum : ObjectiveMode::Maximum;
        for (std::size_t i = 0; i < problem.rows * problem.columns; ++i) {
            // About one cell in five is forbidden, so some problems have no solution. The others
            // take one of four values, which makes equal totals, and with them several optima,
            // common.
            problem.cells.push_back(random() % 5 == 0 ? ProblemCell{}
                                                      : ProblemCell{Decimal::FromUnits(static_cast<std::int64_t>(random() % 4) * 2500)});
        }
        SCOPED_TRACE(std::to_string(problem.rows) + "x" + std::to_string(problem.columns) + " trial " + std::to_string(trial));
        // The smaller side is walked in order and paired with members of the larger one, so all
        // its items get a partner whichever side it is.
        const bool byRow = problem.rows <= problem.columns;
        const std::size_t small = std::min(problem.rows, problem.columns);
        const std::size_t side = std::max(problem.rows, problem.columns);
        std::vector<std::size_t> pick(side);
        // The order must start sorted, because next_permutation stops after the last order in
        // sequence and would otherwise skip the earlier ones.
        std::iota(pick.begin(), pick.end(), 0);
        struct Tried {
            std::string answer;
            bool allowed;
            Decimal total;
        };
        std::vector<Tried> tried;
        // Stays empty when no attempt avoids the forbidden cells, which is how the search itself
        // recognises a problem without a solution.
        std::optional<Decimal> best;
        do {
            // pick[i] is the partner of item i of the smaller side; items past
            // it are dummies, whose pairs are written or not at random.
            std::vector<std::string> pairs;
            Tried attempt{"", true, Decimal()};
            for (std::size_t i = 0; i < side; ++i) {
                // With 2 machines, 3 jobs and pick {2, 0, 1}, item 0 gives "3-1" and item 1 gives
                // "1-2"; item 2 is dummy machine 3, giving "2-3" if it is written.
                const std::size_t row = byRow ? i : pick[i];
                const std::size_t column = byRow ? pick[i] : i;
                if (i >= small) {
                    if (random() % 2 == 0) pairs.push_back(std::to_string(column + 1) + "-" + std::to_string(row + 1));
                    // A dummy has no cell in the matrix, so it must be left before the lookup
                    // below; it adds nothing to the total.
                    continue;
                }
                pairs.push_back(std::to_string(column + 1) + "-" + std::to_string(row + 1));
                const ProblemCell& cell = problem.At(row, column);
                attempt.allowed = attempt.allowed && cell.has_value();
                // A forbidden cell adds nothing, so the sum of an attempt that uses one is
                // incomplete. It is neither taken as the best nor compared later.
                if (cell) attempt.total += *cell;
            }
            std::shuffle(pairs.begin(), pairs.end(), random);
            for (const std::string& pair : pairs) attempt.answer += pair + (random() % 2 == 0 ? " " : ", ");
            if (attempt.allowed && (!best || (problem.mode == ObjectiveMode::Minimum ? attempt.total < *best : attempt.total > *best))) {
                best = attempt.total;
            }
            tried.push_back(attempt);
        } while (std::next_permutation(pick.begin(), pick.end()));
        // A second pass, because the best total is known only once all the orders have been tried.
        for (const Tried& attempt : tried) {
            SCOPED_TRACE(attempt.answer);
            const AnswerVerdict verdict = CheckAnswer(problem, attempt.answer);
            if (!best) {
                EXPECT_EQ(VerdictOf(verdict), CheckVerdict::ProblemRefused);
                continue;
            }
            // Full means that the pairs leave no gap and no repeat. It holds for an attempt on a
            // forbidden cell too, which is reported through blockedPairs instead.
            EXPECT_TRUE(verdict.fullAssignment);
            EXPECT_EQ(verdict.blockedPairs.empty(), attempt.allowed);
            const bool right = attempt.allowed && attempt.total == *best;
            EXPECT_EQ(VerdictOf(verdict), right ? CheckVerdict::Right : CheckVerdict::Wrong);
            if (attempt.allowed) {
                EXPECT_EQ(verdict.total, attempt.total);
                // With a total written: its own verdict for an optimum added up wrong.
                std::string pairs = attempt.answer;
                while (!pairs.empty() && (pairs.back() == ' ' || pairs.back() == ',')) pairs.pop_back();
                // One more than the true sum, hence wrong for any assignment. It turns Right into
                // TotalWrong for an optimum, while a poorer assignment stays Wrong, since its own
                // fault outweighs that of the total.
                const Decimal off = attempt.total + Decimal::FromInteger(1);
                EXPECT_EQ(VerdictOf(CheckAnswer(problem, pairs + " = " + attempt.total.ToText('.'))),
                          right ? CheckVerdict::Right : CheckVerdict::Wrong);
                EXPECT_EQ(VerdictOf(CheckAnswer(problem, pairs + " = " + off.ToText('.'))),
                          right ? CheckVerdict::TotalWrong : CheckVerdict::Wrong);
            } else {
                // The attempt's text still ends with its separator, so the total can follow
                // directly. Whatever number is written, a forbidden pair already makes the answer
                // wrong.
                EXPECT_EQ(VerdictOf(CheckAnswer(problem, attempt.answer + "= 1")), CheckVerdict::Wrong);
            }
        }
    }
}

// Holds a finished result instead of the inputs, so that sheets from both methods fit in one
// table. The results are computed while the table is built, before the loop sets its trace.
struct SheetCase {
    std::string name;
    AnswerCheckResult result;
    // Fragments that must all occur in the sheet's words, in any order.
    std::vector<std::string> says;
};

// Solves the problem anew for each case and hands the whole run to the sheet, so that the method's
// own optimum can serve as the example.
AnswerCheckResult OfTextbook(const Problem& problem, std::string_view answer, SheetLanguage language)
{
    return AnswerCheckSheet(SolveTextbook(problem), answer, language);
}

// The counterpart for the window's run. Its input is always the sample's lines, so a case chooses
// only the mode, the answer and the language.
AnswerCheckResult OfProgram(ObjectiveMode mode, std::string_view answer, SheetLanguage language)
{
    return AnswerCheckSheet(RecordRun(SampleLines, mode), answer, language);
}

TEST(AnswerCheckSheet, SaysWhatWasFoundInBothLanguagesForBothMethods)
{
    const auto en = SheetLanguage::English;
    const auto tr = SheetLanguage::Turkish;
    const auto min = ObjectiveMode::Minimum;
    const auto max = ObjectiveMode::Maximum;
    // Positions are worded from 1 though the parser counts from 0: in "1-6 2-4" the 6 has index 2
    // and is named as character 3, and the total in "1-5 = 3,12345" has index 6 and is named as
    // character 7. The language sets the decimal sign of the sheet, so the same sum reads 8,25 in
    // Turkish where English would use a point.
    const SheetCase cases[] = {
        {"right, machines left idle", OfTextbook(FiveByThree, "1-5 2-4 3-2 = 3", en),
         {"The dummy jobs are numbered 4 and 5.", "Machines without a job: Machine 1 and Machine 3.",
          "The total of this assignment: 1 + 1 + 1 = 3.", "The total written, 3, is right.", "Verdict: right."}},
        {"not optimal, decimal comma", OfTextbook(FiveByThree, "1-1 2-5 3-3 = 8,25", tr),
         {"Kukla işlerin numaraları: 4 ve 5.", "3 + 2 + 3,25 = 8,25.", "Yazılan toplam 8,25 doğru.",
          "en küçük toplamdan 5,25 fazla (en küçük toplam 3)", "Bir optimal atama: 1-5 2-4 3-2 (toplam 3).", "Sonuç: yanlış."}},
        {"forbidden and twice", OfTextbook(FiveByThree, "1-5 2-2 3-1 4-5", en),
         {"2-2 (Job 2, Machine 2): a forbidden pairing", "3-1 (Job 3, Machine 1): a forbidden pairing",
          "Machine 5 is given more than one job", "Verdict: wrong."}},
        {"a dummy job twice", OfTextbook(FiveByThree, "1-5 2-4 3-2 4-1 4-3", tr), {"Kukla iş 4 birden çok kez verilmiş"}},
        {"wrong stated total", OfTextbook(FiveByThree, "1-5 2-4 3-2 = 3.5", en),
         {"The total written, 3.5, is wrong: this assignment totals 3."}},
        {"jobs left", OfTextbook(ThreeByFour, "3-3 4-1 2-2 = 18", en),
         {"The dummy machines are numbered 4.", "Jobs without a machine: Job 1.",
          "just as good: 2 assignments give the best total", "Verdict: right."}},
        {"below the maximum", OfTextbook(ThreeByFour, "1-1 2-2 3-3", tr),
         {"en büyük toplamdan 4 eksik (en büyük toplam 18)", "Bir optimal atama: 2-1 3-3 4-2 (toplam 18)."}},
        {"idle machine", OfTextbook(ThreeByFour, "3-3 3-2", tr), {"İş 3 birden çok kez verilmiş", "Makina 1 bir iş almamış"}},
        {"unreadable", OfTextbook(FiveByThree, "1-6 2-4", en),
         {"\"6\" at character 3: in this problem jobs and machines are numbered 1 to 5.", "a comma between two digits: 1-2 2-1 3-3 = 21,5",
          "Verdict: the answer cannot be read."}},
        {"unreadable total", OfTextbook(FiveByThree, "1-5 = 3,12345", tr), {"7. karakterdeki toplam \"3,12345\" bir sayı değil"}},
        {"infeasible", OfTextbook(Infeasible, "1-1 2-2 3-3", en),
         {"No solution", "Machine 1 and Machine 2", "Answer: 1-1 2-2 3-3",
          "Verdict: the problem has no solution, so the answer cannot be checked."}},
        // The window's run: checked as the problem it is, its own optimum the example.
        {"the program's, right", OfProgram(max, "1-2 2-1 3-4 4-3 = 55", tr),
         {"Amaç: toplamı en büyük yapmak (Maximum).", "Bu atamanın toplamı: 12 + 14 + 18 + 11 = 55.", "Sonuç: doğru."}},
        {"the program's, another optimum", OfProgram(max, "1-2,2-3,3-4,4-1", en),
         {"It differs from the program's, but is just as good: 2 assignments give the best total.", "Verdict: right."}},
        {"the program's, not optimal", OfProgram(max, "1-1 2-2 3-3 4-4", tr),
         {"en büyük toplamdan 7 eksik (en büyük toplam 55)", "Bir optimal atama: 1-2 2-1 3-4 4-3 (toplam 55)."}},
        {"the program's, no assignment", OfProgram(min, "1-1 1-2 2-2 4-2", en),
         {"Job 3 has no machine", "Job 1 is given more than once", "Machine 2 is given more than one job",
          "Machine 3 has no job", "Machine 4 has no job", "Verdict: wrong."}},
        {"the program's, unreadable", OfProgram(min, "1-5 2-2", en),
         {"\"5\" at character 3: in this problem jobs and machines are numbered 1 to 4.",
          "An answer is four JOB-MACHINE pairs", "Verdict: the answer cannot be read."}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string words = Words(c.result.document);
        for (const std::string& part : c.says) EXPECT_NE(words.find(part), std::string::npos) << "missing: " << part << "\n" << words;
        // No answer in the table holds a brace, so one found here would come from the sheet's own
        // wording, such as a placeholder left unfilled.
        EXPECT_EQ(words.find('{'), std::string::npos) << words;
    }
}

// An optimal assignment with a wrong total: the verdict says which of the
// two is wrong, the total of the assignment is said as for any wrong total,
// and no optimum is offered as if the student's were not one.
TEST(AnswerCheckSheet, OptimalAssignmentWithAWrongTotalHasItsOwnVerdict)
{
    const auto en = SheetLanguage::English;
    const auto tr = SheetLanguage::Turkish;
    const auto max = ObjectiveMode::Maximum;
    // Each written total is off while the pairs are optimal: 3-3 4-1 2-2 gives 9 + 5 + 4 = 18
    // against the 17 written. Both methods and optima other than the method's own are covered.
    const SheetCase cases[] = {
        {"textbook, the method's own optimum", OfTextbook(FiveByThree, "1-5 2-4 3-2 = 4", en),
         {"The total written, 4, is wrong: this assignment totals 3.", "This assignment is optimal (best total 3).",
          "Verdict: the assignment is optimal, but the total is wrong."}},
        {"textbook, another optimum", OfTextbook(ThreeByFour, "3-3 4-1 2-2 = 17", tr),
         {"Yazılan toplam 17 yanlış: bu atamanın toplamı 18.", "Sonuç: atama optimal, ama toplam yanlış."}},
        {"the program's", OfProgram(max, "1-2 2-1 3-4 4-3 = 54", tr),
         {"Yazılan toplam 54 yanlış: bu atamanın toplamı 55.", "Bu atama optimaldir (optimal toplam 55).",
          "Sonuç: atama optimal, ama toplam yanlış."}},
        {"the program's, in English", OfProgram(max, "1-2 2-3 3-4 4-1 = 5", en),
         {"The total written, 5, is wrong: this assignment totals 55.",
          "Verdict: the assignment is optimal, but the total is wrong."}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.verdict, CheckVerdict::TotalWrong);
        const std::string words = Words(c.result.document);
        for (const std::string& part : c.says) EXPECT_NE(words.find(part), std::string::npos) << "missing: " << part << "\n" << words;
        // Both languages are searched for in each sheet, which is harmless as none of the phrases
        // may appear in either. The verdict phrases run from the colon to the full stop, so they
        // do not match the expected sentence, which also ends in "wrong." or "yanlış.".
        for (const std::string offered : {"An optimal assignment:", "Bir optimal atama:", "Verdict: wrong.", "Sonuç: yanlış."}) {
            EXPECT_EQ(words.find(offered), std::string::npos) << words;
        }
    }
}

TEST(AnswerCheckSheet, ShowsTheProblemOrWhyItsInputIsRefused)
{
    // The same matrix as the five-by-three problem above, typed as a user might: "M" and "x" both
    // mark forbidden cells and the decimals use a comma. Hence the same optimal answer is expected
    // to be right.
    const AnswerCheckResult check =
        AnswerCheckOfText("3;2,5;M;\n4;x;1;\n2;6;3,25;\n5;1;2;\n1;2;3;\n", ObjectiveMode::Minimum, "1-5 2-4 3-2", SheetLanguage::English);
    EXPECT_EQ(check.verdict, CheckVerdict::Right);
    const std::vector<const MatrixBlock*> matrices = Matrices(check.document);
    ASSERT_EQ(matrices.size(), 1u);
    // Five rows and three columns: the problem is shown as entered, without the dummy jobs 4 and 5
    // that the answer may use.
    EXPECT_EQ(matrices[0]->Rows(), 5u);
    EXPECT_EQ(matrices[0]->Columns(), 3u);
    // A forbidden cell appears as "M", while 3,25 appears with the English decimal point.
    EXPECT_EQ(matrices[0]->cells[0][2].text, "M");
    EXPECT_EQ(matrices[0]->cells[2][2].text, "3.25");
    EXPECT_EQ(matrices[0]->columnLabels[0], "Job 1");

    const AnswerCheckResult refused = AnswerCheckOfText("1;2;\n3;\n", ObjectiveMode::Minimum, "1-1", SheetLanguage::Turkish);
    EXPECT_EQ(refused.verdict, CheckVerdict::ProblemRefused);
    const std::string words = Words(refused.document);
    EXPECT_NE(words.find("Cevap denetimi"), std::string::npos) << words;
    EXPECT_EQ(words.find("Sonuç"), std::string::npos) << words;
    EXPECT_NE(RenderSheet(refused.document, SheetFormat::Text).find("2. satır"), std::string::npos)
        << RenderSheet(refused.document, SheetFormat::Text);

    // The window's run refuses a cell with a non-breaking space in it: the
    // check tells why, as its worked solution does, and judges nothing.
    const AnswerCheckResult program =
        AnswerCheckSheet(RecordRun({"1;2;3;4;", "5;6;7;8;", "9;10;11\xC2\xA0;12;", "13;14;15;16;"}, ObjectiveMode::Minimum),
                         "1-1 2-2 3-3 4-4", SheetLanguage::English);
    // The result's verdict is a refusal, yet the sheet prints neither a verdict nor a matrix, only
    // its title and the reason.
    EXPECT_EQ(program.verdict, CheckVerdict::ProblemRefused);
    const std::string programWords = Words(program.document);
    EXPECT_NE(programWords.find("Answer check"), std::string::npos) << programWords;
    EXPECT_TRUE(Matrices(program.document).empty()) << programWords;
    EXPECT_EQ(programWords.find("Verdict"), std::string::npos) << programWords;
}

} // namespace

// The decimal rule reads "= 1.000" as 1; the check judges that and says so
// when the total looks like a thousand written with a separator.
TEST(AnswerCheckSheet, SaysHowATotalLikeAThousandWasRead)
{
    struct Case {
        std::string answer;
        SheetLanguage language;
        std::string says; // empty: no note
    };
    // Both assignments of this matrix total 5, so "= 1.000" is a wrong total and still gets the
    // note: it depends on how the total is written, not on whether it is right. Three decimals
    // after a number other than zero bring it on; "5,00" and "0,500" do not. The suggested
    // spelling keeps the sign, so "+5,000" becomes "+5000".
    const Case cases[] = {
        {"1-1 2-2 = 5.000", SheetLanguage::English, "The total 5.000 is read as 5, a decimal; if a thousands separator was meant, write 5000."},
        {"1-1 2-2 = +5,000", SheetLanguage::Turkish,
         "Yazılan toplam +5,000, ondalık sayı olarak 5 diye okundu; binlik ayırıcı kastedildiyse +5000 yazın."},
        {"1-2 2-1 = 1.000", SheetLanguage::English, "The total 1.000 is read as 1, a decimal;"},
        {"1-1 2-2 = 5", SheetLanguage::English, ""},
        {"1-1 2-2 = 5,00", SheetLanguage::English, ""},
        {"1-1 2-2 = 0,500", SheetLanguage::English, ""},
        {"1-1 2-2", SheetLanguage::English, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const AnswerCheckResult check = AnswerCheckOfText("1;2\n3;4\n", ObjectiveMode::Minimum, c.answer, c.language);
        const std::string words = Words(check.document);
        if (c.says.empty()) {
            // The cases without a note are all in English, so looking for this one English word is
            // enough to show that it is absent.
            EXPECT_EQ(words.find("thousands"), std::string::npos) << words;
        } else {
            EXPECT_NE(words.find(c.says), std::string::npos) << words;
        }
    }
}
