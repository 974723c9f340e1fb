#include "AnswerCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The sample: in Minimum mode the diagonal is optimal with 48; in Maximum
// mode 1-2 2-1 3-4 4-3 and 1-2 2-3 3-4 4-1 give 55.
const IntMatrix Sample{{{10, 14, 15, 13}, {12, 13, 16, 12}, {8, 12, 12, 11}, {13, 16, 18, 13}}};

struct ReadableCase {
    std::string name;
    ObjectiveMode mode;
    std::string answer;
    bool full;
    MatrixCell total; // of the answer's assignment
    bool totalRight;
    bool right; // optimal, and the total right if given
    MatrixCell miss;
};

TEST(CheckAnswer, JudgesReadableAnswers)
{
    const ReadableCase cases[] = {
        {"optimal minimum", ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4", true, 48, true, true, 0},
        {"optimal with right total", ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4 = 48", true, 48, true, true, 0},
        {"optimal with wrong total", ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4 = 47", true, 48, false, false, 0},
        {"any order, commas, no blanks around =", ObjectiveMode::Minimum, "4-4,3-3, 2-2 ,1-1=48", true, 48, true, true, 0},
        // Job = column, machine = row: 1-2 is column 0, row 1, cost 12.
        {"report's convention", ObjectiveMode::Maximum, "1-2 2-1 3-4 4-3 = 55", true, 55, true, true, 0},
        // Read the other way round (job = row) it would total 54.
        {"job is the column, machine the row", ObjectiveMode::Maximum, "1-2 2-3 3-4 4-1 = 55", true, 55, true, true, 0},
        {"any order of pairs", ObjectiveMode::Maximum, "4-3 3-4 2-1 1-2", true, 55, true, true, 0},
        {"not optimal in maximum", ObjectiveMode::Maximum, "1-1 2-2 3-3 4-4 = 48", true, 48, true, false, 7},
        {"not optimal in minimum", ObjectiveMode::Minimum, "1-2 2-1 3-4 4-3", true, 55, true, false, 7},
        {"negative stated total", ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4 = -48", true, 48, false, false, 0},
        {"signed stated total", ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4 = +48", true, 48, true, true, 0},
        {"leading zeros", ObjectiveMode::Minimum, "01-1 002-2 3-03 4-4 = 048", true, 48, true, true, 0},
        {"missing a job", ObjectiveMode::Minimum, "1-1 2-2 3-3", false, 0, true, false, 0},
        {"a machine twice", ObjectiveMode::Minimum, "1-1 2-1 3-3 4-4", false, 0, true, false, 0},
        {"a job twice", ObjectiveMode::Minimum, "1-1 1-2 3-3 4-4", false, 0, true, false, 0},
        {"five pairs", ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4 4-4", false, 0, true, false, 0},
    };
    for (const ReadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerVerdict verdict = CheckAnswer(Sample, c.mode, c.answer);
        ASSERT_EQ(verdict.answer.fault, AnswerFault::None);
        EXPECT_EQ(verdict.fullAssignment, c.full);
        if (!c.full) {
            EXPECT_FALSE(AnswerIsRight(verdict));
            EXPECT_EQ(VerdictOf(verdict), CheckVerdict::Wrong);
            continue;
        }
        EXPECT_EQ(verdict.total, c.total);
        EXPECT_EQ(verdict.totalRight, c.totalRight);
        EXPECT_EQ(verdict.optimal, c.miss == 0);
        EXPECT_EQ(verdict.miss, c.miss);
        EXPECT_EQ(AnswerIsRight(verdict), c.right);
        EXPECT_EQ(VerdictOf(verdict), c.right ? CheckVerdict::Right : CheckVerdict::Wrong);
    }
}

TEST(CheckAnswer, NamesWhatMakesAnAnswerNoAssignment)
{
    const AnswerVerdict verdict = CheckAnswer(Sample, ObjectiveMode::Minimum, "1-1 1-2 2-2 4-2");
    EXPECT_EQ(verdict.missingJobs, (std::vector<int>{3}));
    EXPECT_EQ(verdict.repeatedJobs, (std::vector<int>{1}));
    EXPECT_EQ(verdict.repeatedMachines, (std::vector<int>{2}));
    EXPECT_EQ(verdict.idleMachines, (std::vector<int>{3, 4}));
    // Every job given, all to one machine: the machines left idle are named too.
    EXPECT_EQ(CheckAnswer(Sample, ObjectiveMode::Minimum, "1-1 2-1 3-1 4-1").idleMachines, (std::vector<int>{2, 3, 4}));
}

TEST(CheckAnswer, GivesTheRunsOptimumAsTheExample)
{
    const Matching own{{1, 0, 3, 2}};
    EXPECT_EQ(CheckAnswer(Sample, ObjectiveMode::Maximum, "1-1 2-2 3-3 4-4", own).example, own);
    const AnswerVerdict verdict = CheckAnswer(Sample, ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4");
    EXPECT_EQ(verdict.example, verdict.optima.assignments.front());
}

// Every assignment of sixteen -5 totals -20, so a total read with the wrong
// sign would be right.
TEST(CheckAnswer, RefusesATotalWithTwoSigns)
{
    const IntMatrix minusFives{{{-5, -5, -5, -5}, {-5, -5, -5, -5}, {-5, -5, -5, -5}, {-5, -5, -5, -5}}};
    EXPECT_EQ(VerdictOf(CheckAnswer(minusFives, ObjectiveMode::Minimum, "1-1 2-2 3-3 4-4 = -20")), CheckVerdict::Right);
    for (const char* answer : {"1-1 2-2 3-3 4-4 = +-20", "1-1 2-2 3-3 4-4 = -+20", "1-1 2-2 3-3 4-4 = --20"}) {
        SCOPED_TRACE(answer);
        const AnswerVerdict verdict = CheckAnswer(minusFives, ObjectiveMode::Minimum, answer);
        EXPECT_EQ(verdict.answer.fault, AnswerFault::InvalidTotal);
        EXPECT_EQ(VerdictOf(verdict), CheckVerdict::Unreadable);
    }
}

struct MalformedCase {
    std::string answer;
    AnswerFault fault;
    std::size_t position; // character index from 0
    std::string found;
};

TEST(ParseAnswer, PointsAtWhatCannotBeRead)
{
    const MalformedCase cases[] = {
        {"", AnswerFault::Empty, 0, ""},
        {"  , ", AnswerFault::Empty, 0, ""},
        {"= 48", AnswerFault::NoPairs, 0, "="},
        {"1-2 2-1 3-4 4-3 =", AnswerFault::MissingTotal, 16, "="},
        {"1-2 2-1 3-4 4-3 = ", AnswerFault::MissingTotal, 16, "="},
        {"1-2 2-1 3-4 4-3 = 4x", AnswerFault::InvalidTotal, 18, "4x"},
        {"1-2 2-1 3-4 4-3 = 99999999999999999999", AnswerFault::InvalidTotal, 18, "99999999999999999999"},
        // One sign at most, then decimal digits.
        {"1-2 2-1 3-4 4-3 = +-20", AnswerFault::InvalidTotal, 18, "+-20"},
        {"1-2 2-1 3-4 4-3 = -+20", AnswerFault::InvalidTotal, 18, "-+20"},
        {"1-2 2-1 3-4 4-3 = ++20", AnswerFault::InvalidTotal, 18, "++20"},
        {"1-2 2-1 3-4 4-3 = --20", AnswerFault::InvalidTotal, 18, "--20"},
        {"1-2 2-1 3-4 4-3 = - 20", AnswerFault::InvalidTotal, 18, "-"},
        {"1-2 2-1 3-4 4-3 = +", AnswerFault::InvalidTotal, 18, "+"},
        {"1-2 2-1 3-4 4-3 = 0x30", AnswerFault::InvalidTotal, 18, "0x30"},
        {"1-2 2-1 3-4 4-3 = -$30", AnswerFault::InvalidTotal, 18, "-$30"},
        {"1-2 2-1 3-4 4-3 = −48", AnswerFault::InvalidTotal, 18, "−48"}, // a typographic minus
        {"1-2 2-1 3-4 4-3 = ,48", AnswerFault::InvalidTotal, 18, ","},
        {"1-2 2-1 3-4 4-3 = 48 49", AnswerFault::TextAfterTotal, 21, "49"},
        {"1-2 2-1 3-4 4-3 = 48 = 49", AnswerFault::TextAfterTotal, 21, "="},
        {"1-2 2 3-4 4-3", AnswerFault::MissingDash, 4, "2"},
        {"1-2 2-", AnswerFault::MissingMachine, 4, "2-"},
        {"1-2 2- 1", AnswerFault::MissingMachine, 4, "2-"},
        {"1-5", AnswerFault::NumberOutOfRange, 2, "5"},
        {"0-1", AnswerFault::NumberOutOfRange, 0, "0"},
        {"1-2 123-1", AnswerFault::NumberOutOfRange, 4, "123"},
        {"1->2", AnswerFault::UnexpectedCharacter, 2, ">"},
        {"1:2", AnswerFault::UnexpectedCharacter, 1, ":"},
        {"1-2a", AnswerFault::UnexpectedCharacter, 3, "a"},
        {"iş1-2", AnswerFault::UnexpectedCharacter, 0, "i"},
        {"1–2", AnswerFault::UnexpectedCharacter, 1, "–"}, // an en dash
        {"ş-2 1-1", AnswerFault::UnexpectedCharacter, 0, "ş"},
        {"1-2 ş", AnswerFault::UnexpectedCharacter, 4, "ş"},
        {"1-2\xC2\xA0" "2-1", AnswerFault::UnexpectedCharacter, 3, "\xC2\xA0"}, // a non-breaking space
        {"1-2 -1", AnswerFault::UnexpectedCharacter, 4, "-"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE("answer: \"" + c.answer + "\"");
        const ParsedAnswer parsed = ParseAnswer(c.answer);
        EXPECT_EQ(parsed.fault, c.fault);
        EXPECT_EQ(parsed.position, c.position);
        EXPECT_EQ(parsed.found, c.found);
        EXPECT_EQ(VerdictOf(CheckAnswer(Sample, ObjectiveMode::Minimum, c.answer)), CheckVerdict::Unreadable);
    }
}

} // namespace
