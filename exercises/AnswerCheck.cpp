#include "AnswerCheck.h"

#include <algorithm>
#include <charconv>

ParsedAnswer ParseAnswer(std::string_view answer)
{
    // Decimal digits after at most one sign, as a person writes a sum: "+-20",
    // a blank after the sign or a hexadecimal prefix is no total.
    MatrixCell total = 0;
    const auto readTotal = [&](std::string_view text) {
        const bool negative = text.starts_with('-');
        const std::string_view digits = negative || text.starts_with('+') ? text.substr(1) : text;
        // from_chars reads the minus itself, so that the smallest total fits.
        const std::string_view number = negative ? text : digits;
        return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
               std::from_chars(number.data(), number.data() + number.size(), total).ec == std::errc{};
    };
    AnswerText text = ReadAnswerText(answer, 4, TotalComma::Separates, readTotal);
    ParsedAnswer parsed;
    parsed.fault = text.fault;
    parsed.position = text.position;
    parsed.found = std::move(text.found);
    parsed.pairs = std::move(text.pairs);
    if (text.hasTotal) parsed.statedTotal = total;
    return parsed;
}

AnswerVerdict CheckAnswer(const IntMatrix& cost, ObjectiveMode mode, std::string_view answer,
                          const std::optional<Matching>& runAssignment)
{
    AnswerVerdict verdict;
    verdict.answer = ParseAnswer(answer);
    verdict.optima = FindOptima(cost, mode);
    verdict.example = runAssignment.value_or(verdict.optima.assignments.front());
    if (verdict.answer.fault != AnswerFault::None) return verdict;

    std::array<int, 5> jobCount{};
    std::array<int, 5> machineCount{};
    std::array<int, 5> machineOfJob{};
    for (const AnswerPair& pair : verdict.answer.pairs) {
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
    std::sort(verdict.repeatedJobs.begin(), verdict.repeatedJobs.end());
    std::sort(verdict.repeatedMachines.begin(), verdict.repeatedMachines.end());
    verdict.fullAssignment = verdict.missingJobs.empty() && verdict.repeatedJobs.empty() && verdict.repeatedMachines.empty();
    if (!verdict.fullAssignment) return verdict;

    for (int job = 1; job <= 4; ++job) {
        verdict.assignment.machineOf[static_cast<std::size_t>(job - 1)] = machineOfJob[static_cast<std::size_t>(job)] - 1;
    }
    verdict.total = MatchingTotal(cost, verdict.assignment);
    verdict.totalRight = !verdict.answer.statedTotal || *verdict.answer.statedTotal == verdict.total;
    verdict.miss = verdict.total > verdict.optima.best ? verdict.total - verdict.optima.best : verdict.optima.best - verdict.total;
    verdict.optimal = verdict.miss == 0;
    return verdict;
}

bool AnswerIsRight(const AnswerVerdict& verdict)
{
    return verdict.answer.fault == AnswerFault::None && verdict.fullAssignment && verdict.optimal && verdict.totalRight;
}

CheckVerdict VerdictOf(const AnswerVerdict& verdict)
{
    if (verdict.answer.fault != AnswerFault::None) return CheckVerdict::Unreadable;
    return AnswerIsRight(verdict) ? CheckVerdict::Right : CheckVerdict::Wrong;
}
