/*
 * Reads a typed answer of job-machine pairs, with a total after "=" if one is given, and judges it
 * against a cost matrix. ParseAnswer moves one byte index from left to right and stops at the
 * first fault. CheckAnswer parses first, then looks for repeated and missing numbers, and works
 * out a total only for a full assignment. It returns early from each stage that fails, so the
 * later fields of a verdict count only once the earlier ones have passed. AnswerIsRight and
 * VerdictOf read that finished verdict and compute nothing from the matrix.
 */
#include "AnswerCheck.h"

#include "Utf8Text.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Starts from a fresh ParsedAnswer, so pairs read before the fault are not handed on. The parser
// counts bytes but the position is a character index: after one two-byte letter, byte 2 is
// character 1.
ParsedAnswer Fault(std::string_view answer, AnswerFault fault, std::size_t byte, std::string_view found)
{
    ParsedAnswer parsed;
    parsed.fault = fault;
    parsed.position = CharacterIndex(answer, byte);
    parsed.found = std::string(found);
    return parsed;
}

// The character at byte, whole even when it takes several bytes.
std::string_view CharacterAt(std::string_view text, std::size_t byte)
{
    long ignored = 0;
    return text.substr(byte, DecodeCodePoint(text, byte, ignored));
}

} // namespace

// "1-2, 2-1 = 20" gives the pairs 1-2 and 2-1 and the stated total 20. Only the form and the range
// 1..4 are checked here; "1-2 1-3" parses, and CheckAnswer finds the repeated job.
ParsedAnswer ParseAnswer(std::string_view answer)
{
    ParsedAnswer parsed;
    std::size_t at = 0;
    const auto skipSeparators = [&] {
        while (at < answer.size() && IsSeparator(answer[at])) ++at;
    };
    // A number of pair: digits only; its value is checked against 1..4. It
    // stops growing past 99, so that "01" and "001" both read as 1 and no
    // run of digits can overflow it.
    const auto readNumber = [&](int& value) {
        const std::size_t start = at;
        value = 0;
        // "120" goes 1, 12, then 99 instead of 120, which the callers refuse as out of range; the
        // text returned is still the whole "120".
        for (; at < answer.size() && IsDigit(answer[at]); ++at) value = std::min(99, value * 10 + (answer[at] - '0'));
        return answer.substr(start, at - start);
    };
    skipSeparators();
    if (at == answer.size()) return Fault(answer, AnswerFault::Empty, 0, {});
    // Each turn starts on a character that is no separator, since separators were skipped before
    // the loop and are skipped again after each pair.
    while (at < answer.size() && answer[at] != '=') {
        if (!IsDigit(answer[at])) return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        const std::size_t jobStart = at;
        AnswerPair pair;
        const std::string_view job = readNumber(pair.job);
        // CheckAnswer uses these numbers as array indexes, so nothing outside 1..4 may get into a
        // pair.
        if (pair.job < 1 || pair.job > 4) return Fault(answer, AnswerFault::NumberOutOfRange, jobStart, job);
        if (at == answer.size() || answer[at] != '-') {
            // A job number that simply ends, as in "1 2", lacks its dash; in "1x2" the "x" itself
            // is named below. Blanks around the dash are not accepted, so "1 - 2" lacks its dash
            // too.
            if (at == answer.size() || IsSeparator(answer[at]) || answer[at] == '=') {
                return Fault(answer, AnswerFault::MissingDash, jobStart, job);
            }
            return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        }
        ++at;
        if (at == answer.size() || IsSeparator(answer[at]) || answer[at] == '=') {
            return Fault(answer, AnswerFault::MissingMachine, jobStart, answer.substr(jobStart, at - jobStart));
        }
        if (!IsDigit(answer[at])) return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        const std::size_t machineStart = at;
        const std::string_view machine = readNumber(pair.machine);
        if (pair.machine < 1 || pair.machine > 4) {
            return Fault(answer, AnswerFault::NumberOutOfRange, machineStart, machine);
        }
        // A pair must be closed by a separator, "=" or the end, so "1-2-3" stops at the second
        // dash and "1-22-1" is already out of range at 22.
        if (at < answer.size() && !IsSeparator(answer[at]) && answer[at] != '=') {
            return Fault(answer, AnswerFault::UnexpectedCharacter, at, CharacterAt(answer, at));
        }
        parsed.pairs.push_back(pair);
        skipSeparators();
    }
    if (at < answer.size()) { // at "="
        const std::size_t equals = at;
        if (parsed.pairs.empty()) return Fault(answer, AnswerFault::NoPairs, equals, "=");
        ++at;
        while (at < answer.size() && (answer[at] == ' ' || answer[at] == '\t')) ++at;
        if (at == answer.size()) return Fault(answer, AnswerFault::MissingTotal, equals, "=");
        const std::size_t start = at;
        while (at < answer.size() && !IsSeparator(answer[at])) ++at;
        // A separator right after "=" stands where the total should: name it.
        const std::string_view text = at > start ? answer.substr(start, at - start) : answer.substr(start, 1);
        // Decimal digits after at most one sign, as a person writes a sum:
        // "+-20", a blank after the sign or a hexadecimal prefix is no total.
        const bool negative = text.starts_with('-');
        const std::string_view digits = negative || text.starts_with('+') ? text.substr(1) : text;
        // from_chars reads the minus itself, so that the smallest total fits.
        const std::string_view number = negative ? text : digits;
        MatrixCell total = 0;
        // The test for empty digits is needed because all_of is true on an empty range, which
        // would let a lone "-" through to from_chars. A total too large for MatrixCell fails in
        // from_chars.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit) ||
            std::from_chars(number.data(), number.data() + number.size(), total).ec != std::errc{}) {
            return Fault(answer, AnswerFault::InvalidTotal, start, text);
        }
        skipSeparators();
        // Only separators may follow the total: "= 20 21" is refused, with "21" as the text found.
        if (at < answer.size()) {
            std::size_t stop = at;
            while (stop < answer.size() && !IsSeparator(answer[stop])) ++stop;
            return Fault(answer, AnswerFault::TextAfterTotal, at, answer.substr(at, stop - at));
        }
        parsed.statedTotal = total;
    }
    return parsed;
}

// FindOptima must give at least one assignment: value_or evaluates its argument first, so front()
// is called even when runAssignment is given.
AnswerVerdict CheckAnswer(const IntMatrix& cost, ObjectiveMode mode, std::string_view answer,
                          const std::optional<Matching>& runAssignment)
{
    AnswerVerdict verdict;
    verdict.answer = ParseAnswer(answer);
    verdict.optima = FindOptima(cost, mode);
    verdict.example = runAssignment.value_or(verdict.optima.assignments.front());
    // The optima and the example are set by now, so a verdict on an unreadable answer carries them
    // too.
    if (verdict.answer.fault != AnswerFault::None) return verdict;

    // Five places, so that the numbers 1..4 index directly; place 0 stays unused.
    std::array<int, 5> jobCount{};
    std::array<int, 5> machineCount{};
    std::array<int, 5> machineOfJob{};
    for (const AnswerPair& pair : verdict.answer.pairs) {
        // Testing for exactly 2 lists a number once however often it comes back: "1-1 1-2 1-3"
        // puts job 1 in repeatedJobs a single time.
        if (++jobCount[static_cast<std::size_t>(pair.job)] == 2) verdict.repeatedJobs.push_back(pair.job);
        if (++machineCount[static_cast<std::size_t>(pair.machine)] == 2) verdict.repeatedMachines.push_back(pair.machine);
        machineOfJob[static_cast<std::size_t>(pair.job)] = pair.machine;
    }
    for (int job = 1; job <= 4; ++job) {
        if (jobCount[static_cast<std::size_t>(job)] == 0) verdict.missingJobs.push_back(job);
    }
    for (int machine = 1; machine <= 4; ++machine) {
        if (machineCount[static_cast<std::size_t>(machine)] == 0) verdict.idleMachines.push_back(machine);
    }
    // Repeats were listed in the order they were typed; sorting puts them in ascending order, as
    // the missing jobs and idle machines already are.
    std::sort(verdict.repeatedJobs.begin(), verdict.repeatedJobs.end());
    std::sort(verdict.repeatedMachines.begin(), verdict.repeatedMachines.end());
    // Four jobs, each once, with no machine twice use all four machines, so idleMachines needs no
    // test of its own.
    verdict.fullAssignment = verdict.missingJobs.empty() && verdict.repeatedJobs.empty() && verdict.repeatedMachines.empty();
    if (!verdict.fullAssignment) return verdict;

    for (int job = 1; job <= 4; ++job) {
        // Answers count from 1, a Matching from 0: the pair 3-1 sets machineOf[2] to 0. The last
        // pair of a job wins in machineOfJob, which is harmless here because each job occurs once.
        verdict.assignment.machineOf[static_cast<std::size_t>(job - 1)] = machineOfJob[static_cast<std::size_t>(job)] - 1;
    }
    verdict.total = MatchingTotal(cost, verdict.assignment);
    verdict.totalRight = !verdict.answer.statedTotal || *verdict.answer.statedTotal == verdict.total;
    // The distance from the best total in either mode: 23 against a minimum of 20 and 47 against a
    // maximum of 50 both miss by 3.
    verdict.miss = verdict.total > verdict.optima.best ? verdict.total - verdict.optima.best : verdict.optima.best - verdict.total;
    verdict.optimal = verdict.miss == 0;
    return verdict;
}

// An optimal assignment with a wrong stated total is not right; one with no stated total can be.
bool AnswerIsRight(const AnswerVerdict& verdict)
{
    return verdict.answer.fault == AnswerFault::None && verdict.fullAssignment && verdict.optimal && verdict.totalRight;
}

// The fault is tested first because AnswerIsRight is false for an unreadable answer as well, which
// would otherwise come out as Wrong.
CheckVerdict VerdictOf(const AnswerVerdict& verdict)
{
    if (verdict.answer.fault != AnswerFault::None) return CheckVerdict::Unreadable;
    return AnswerIsRight(verdict) ? CheckVerdict::Right : CheckVerdict::Wrong;
}
