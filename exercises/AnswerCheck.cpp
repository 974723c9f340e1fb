/*
 * Judges a student's job-machine pairs against an assignment problem and writes the judgement out
 * as a sheet. CheckAnswer parses the answer, finds the optimum and fills an AnswerVerdict stage by
 * stage, returning early once a later stage would have nothing to work on; VerdictOf then
 * condenses it into one CheckVerdict. CheckSheet turns both into paragraphs, with CheckNames
 * supplying labels and number text. The public functions lead there: a window run is first turned
 * into a Problem, and a problem text is read and solved. Without a solved problem they write the
 * reason instead and do not reach CheckSheet.
 */
#include "AnswerCheck.h"

#include "InputDiagnosis.h"
#include "IntegerText.h"
#include "ProblemText.h"
#include "ProgramSheet.h"
#include "RunRecord.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"
#include "TextbookTexts.h"

#include <algorithm>

namespace {

// The side of the square that dummies fill up. With 3 machines and 5 jobs it is 5, so machines 4
// and 5 are dummies.
std::size_t SideOf(const Problem& problem) { return std::max(problem.rows, problem.columns); }

} // namespace

// An early return leaves the later fields at their defaults. Callers must look at feasible, then
// answer.fault, then fullAssignment and blockedPairs before they rely on assignment, total, miss
// or optimal.
AnswerVerdict CheckAnswer(const Problem& problem, std::string_view answer, const std::optional<RealAssignment>& own)
{
    AnswerVerdict verdict;
    const std::size_t side = SideOf(problem);
    verdict.answer = ParseAnswer(answer, side);
    // With own given, no listed optimum is needed, only the best value and the count. Without it
    // one is asked for, because the example below is taken from the front of the list.
    const Optima optima = FindOptima(problem, own ? 0 : 1);
    // Comes before any use of the optimum: with a count of 0 there is no best value, and the list
    // has no front to read. The parsed answer, with its fault if it has one, is already in the
    // verdict.
    if (optima.count == 0) {
        verdict.feasible = false;
        return verdict;
    }
    verdict.best = optima.best;
    verdict.optimaCount = optima.count;
    verdict.example = own ? *own : optima.listed.front();
    // Returns only after best, optimaCount and example are set, so these hold for an unreadable
    // answer too.
    if (verdict.answer.fault != AnswerFault::None) return verdict;

    // Numbers in the answer start at 1, so there is one slot more than the side and slot 0 stays
    // unused. Indexing relies on the parser keeping numbers within the side it was given.
    std::vector<int> jobCount(side + 1);
    std::vector<int> machineCount(side + 1);
    verdict.assignment.assign(problem.rows, std::nullopt);
    for (const AnswerPair& pair : verdict.answer.pairs) {
        const auto job = static_cast<std::size_t>(pair.job);
        const auto machine = static_cast<std::size_t>(pair.machine);
        // Testing for exactly 2 lists a number once however often it comes back: a job given three
        // times is added at its second pair and not again at its third. Counting happens before
        // dummies are skipped, so a repeated dummy is caught as well.
        if (++jobCount[job] == 2) verdict.repeatedJobs.push_back(pair.job);
        if (++machineCount[machine] == 2) verdict.repeatedMachines.push_back(pair.machine);
        // A pair with a dummy is no pairing at all: its real partner stays without one.
        if (job > problem.columns || machine > problem.rows) continue;
        // Rows are machines and columns are jobs, both from 0, while a pair is written job first
        // and from 1. The pair 3-1 therefore reads row 0, column 2.
        if (!problem.At(machine - 1, job - 1)) verdict.blockedPairs.push_back(pair);
        // If a machine is repeated, its last pair overwrites the earlier one. That does no harm to
        // the result, since the assignment is cleared below for such an answer.
        verdict.assignment[machine - 1] = job - 1;
    }
    // The smaller side must be served in full; of the larger, as many stay
    // without a partner as there are dummies.
    if (problem.columns <= problem.rows) {
        // A square problem runs both this loop and the next. For 4 machines and 3 jobs only this
        // one runs, so a machine left out, or paired with dummy job 4, is not reported as idle.
        for (std::size_t job = 1; job <= problem.columns; ++job) {
            if (jobCount[job] == 0) verdict.missingJobs.push_back(static_cast<int>(job));
        }
    }
    if (problem.rows <= problem.columns) {
        for (std::size_t machine = 1; machine <= problem.rows; ++machine) {
            if (machineCount[machine] == 0) verdict.idleMachines.push_back(static_cast<int>(machine));
        }
    }
    // Repeats were noted in the order in which they came up in the answer; sorting lists them by
    // number, as the missing ones already are.
    std::sort(verdict.repeatedJobs.begin(), verdict.repeatedJobs.end());
    std::sort(verdict.repeatedMachines.begin(), verdict.repeatedMachines.end());
    verdict.fullAssignment = verdict.missingJobs.empty() && verdict.idleMachines.empty() && verdict.repeatedJobs.empty() &&
                             verdict.repeatedMachines.empty();
    // A partial or forbidden assignment has no meaningful total, so it is emptied rather than
    // handed on. fullAssignment can still be true here, when forbidden pairs are the only trouble.
    if (!verdict.fullAssignment || !verdict.blockedPairs.empty()) {
        verdict.assignment.clear();
        return verdict;
    }
    for (std::size_t row = 0; row < problem.rows; ++row) {
        // Rows without a real job add nothing. The cell always holds a value here, because an
        // answer with a forbidden pair has already returned.
        if (verdict.assignment[row]) verdict.total += *problem.At(row, *verdict.assignment[row]);
    }
    // An answer that states no total counts as right in this respect, so leaving the sum out is
    // not punished.
    verdict.totalRight = !verdict.answer.statedTotal || *verdict.answer.statedTotal == verdict.total;
    // Subtracts the smaller from the larger, so one formula serves both modes: with a best of 12,
    // a total of 14 when minimising and one of 10 when maximising both give 2.
    verdict.miss = verdict.total > verdict.best ? verdict.total - verdict.best : verdict.best - verdict.total;
    // Optimality is decided by value and not by comparing with example, so every assignment that
    // reaches the best total is accepted.
    verdict.optimal = verdict.miss == Decimal();
    return verdict;
}

bool AnswerIsRight(const AnswerVerdict& verdict)
{
    return verdict.feasible && verdict.answer.fault == AnswerFault::None && verdict.fullAssignment &&
           verdict.blockedPairs.empty() && verdict.optimal && verdict.totalRight;
}

// The order of the tests matters. An infeasible problem may come with an unreadable answer, and
// the problem's refusal then wins.
CheckVerdict VerdictOf(const AnswerVerdict& verdict)
{
    if (!verdict.feasible) return CheckVerdict::ProblemRefused;
    if (verdict.answer.fault != AnswerFault::None) return CheckVerdict::Unreadable;
    if (AnswerIsRight(verdict)) return CheckVerdict::Right;
    // Found the optimum and added it up wrong: a slip in the sum, not in the method.
    const bool optimalAssignment = verdict.fullAssignment && verdict.blockedPairs.empty() && verdict.optimal;
    // optimal stays false unless the total was worked out, so TotalWrong cannot be reached by an
    // incomplete or forbidden assignment.
    return optimalAssignment && !verdict.totalRight ? CheckVerdict::TotalWrong : CheckVerdict::Wrong;
}

namespace {

// How the check names rows, columns and values: as the textbook method's
// worked solution does, which names every shape of problem.
class CheckNames {
public:
    // Keeps references to the problem and the texts, so both must outlive this object.
    CheckNames(const Problem& problem, const TextbookTexts& texts)
        : texts_(texts), problem_(problem), point_(DecimalPoint(texts))
    {
    }

    std::string Job(int job) const
    {
        // Whatever lies beyond the real columns is a dummy: with 3 columns and 4 rows, job 4 gets
        // the dummy label.
        const bool dummy = static_cast<std::size_t>(job) > problem_.columns;
        return Fill(dummy ? texts_.dummyJobLabel : texts_.jobLabel, {NumberText(job)});
    }
    std::string Machine(int machine) const
    {
        const bool dummy = static_cast<std::size_t>(machine) > problem_.rows;
        return Fill(dummy ? texts_.dummyMachineLabel : texts_.machineLabel, {NumberText(machine)});
    }
    std::string Text(Decimal value) const { return value.ToText(point_); }
    // Brackets keep a minus sign apart from the plus before it: 5 and -2 are joined as 5 + (-2).
    std::string Term(Decimal value) const { return value < Decimal() ? "(" + Text(value) + ")" : Text(value); }

    std::string Joined(const std::vector<std::string>& items) const { return JoinedList(items, texts_); }

    // The problem as given, labelled as in the worked solution.
    MatrixBlock Matrix() const
    {
        // The larger side decides, so a wide or a tall problem both switch. Only the corner and
        // the column labels are shortened; row labels stay in full.
        const bool shortLabels = std::max(problem_.rows, problem_.columns) >= ShortLabelSide;
        MatrixBlock block(problem_.rows, problem_.columns);
        if (shortLabels) block.corner = std::string(texts_.shortCorner);
        for (std::size_t r = 0; r < problem_.rows; ++r) block.rowLabels[r] = Machine(static_cast<int>(r + 1));
        for (std::size_t c = 0; c < problem_.columns; ++c) {
            block.columnLabels[c] = shortLabels ? Fill(texts_.shortJobLabel, {NumberText(c + 1)}) : Job(static_cast<int>(c + 1));
            for (std::size_t r = 0; r < problem_.rows; ++r) {
                const ProblemCell& cell = problem_.At(r, c);
                block.cells[r][c].text = cell ? Text(*cell) : std::string(texts_.blocked);
            }
        }
        return block;
    }

    // The real pairs of an assignment, job by job: "1-2 2-1 3-4".
    std::string Pairs(const RealAssignment& assignment) const { return AssignmentPairsText(assignment, problem_.columns); }

    // Their costs, job by job, as a sum.
    std::string Sum(const RealAssignment& assignment) const
    {
        std::string text;
        // Columns form the outer loop because the terms must follow the jobs, although the
        // assignment is stored by machine. A machine without a job equals no column and so adds no
        // term.
        for (std::size_t c = 0; c < problem_.columns; ++c) {
            for (std::size_t r = 0; r < assignment.size(); ++r) {
                if (assignment[r] == c) text += (text.empty() ? "" : " + ") + Term(*problem_.At(r, c));
            }
        }
        return text;
    }

private:
    const TextbookTexts& texts_;
    const Problem& problem_;
    char point_;
};

// Turns a parse fault into a sentence. Most wordings come from the general sheet texts; the range
// and invalid-total ones come from the textbook texts, and the range message also names the
// highest number allowed.
std::string FaultText(const ParsedAnswer& answer, std::size_t side, const SheetTexts& sheet, const TextbookTexts& texts)
{
    // The parser's position counts from 0, and the student is told a place counted from 1.
    const std::string position = NumberText(static_cast<MatrixCell>(answer.position + 1));
    const std::string found = VisibleText(answer.found);
    switch (answer.fault) {
    case AnswerFault::None: return {};
    case AnswerFault::Empty: return std::string(sheet.answerEmpty);
    case AnswerFault::NoPairs: return std::string(sheet.answerNoPairs);
    case AnswerFault::UnexpectedCharacter: return Fill(sheet.answerUnexpected, {position, found});
    case AnswerFault::MissingDash: return Fill(sheet.answerMissingDash, {position, found});
    case AnswerFault::MissingMachine: return Fill(sheet.answerMissingMachine, {position, found});
    case AnswerFault::NumberOutOfRange: return Fill(texts.checkOutOfRange, {position, found, NumberText(side)});
    case AnswerFault::MissingTotal: return std::string(sheet.answerMissingTotal);
    case AnswerFault::InvalidTotal: return Fill(texts.checkInvalidTotal, {position, found});
    case AnswerFault::TextAfterTotal: return Fill(sheet.answerTextAfterTotal, {position, found});
    }
    return {};
}

// The check's last line. An unreadable answer has been neither right nor
// wrong: the student is told so, not that the answer is wrong.
std::string VerdictText(CheckVerdict verdict, const SheetTexts& sheet, const TextbookTexts& texts)
{
    switch (verdict) {
    case CheckVerdict::Right: return std::string(sheet.verdictRight);
    case CheckVerdict::Wrong: return std::string(sheet.verdictWrong);
    case CheckVerdict::TotalWrong: return std::string(sheet.verdictTotalWrong);
    case CheckVerdict::Unreadable: return std::string(sheet.verdictUnreadable);
    case CheckVerdict::ProblemRefused: return std::string(texts.checkInfeasible);
    }
    return {};
}

SheetDocument CheckDocument(const SheetTexts& sheet)
{
    return TitledDocument(sheet.checkTitle, sheet.languageCode);
}

// What the answer's dummies may be, for an unbalanced problem.
std::string DummyNote(const Problem& problem, const CheckNames& names, const TextbookTexts& texts)
{
    // Meant for unequal sides. With 5 machines and 3 jobs, real is 3 and the loop names 4 and 5 as
    // dummy jobs; with equal sides the list would be empty.
    const std::size_t real = std::min(problem.rows, problem.columns);
    std::vector<std::string> numbers;
    for (std::size_t n = real + 1; n <= SideOf(problem); ++n) numbers.push_back(NumberText(n));
    return Fill(problem.rows > problem.columns ? texts.checkDummyJobs : texts.checkDummyMachines, {names.Joined(numbers)});
}

// What the check says in the words of the method that solved the problem:
// the window's run is always a 4 × 4 with whole numbers, and its optimum is
// the program's.
struct MethodWords {
    // Both views point into text kept elsewhere, which must live at least as long as the
    // CheckSheet call.
    std::string_view answerForm;
    std::string_view optimalOther; // {1} how many optimal assignments
};

// The check of a problem that has an assignment; own is the method's optimum.
AnswerCheckResult CheckSheet(const Problem& problem, std::string_view answer, const RealAssignment& own, const MethodWords& words,
                             SheetLanguage language)
{
    const SheetTexts& sheet = TextsFor(language);
    const TextbookTexts& texts = TextbookTextsFor(language);
    const CheckNames names(problem, texts);
    const AnswerVerdict verdict = CheckAnswer(problem, answer, own);
    AnswerCheckResult result{CheckDocument(sheet), VerdictOf(verdict)};
    // An alias into result, so what is added below is already in the value returned.
    SheetDocument& document = result.document;
    document.Add(ParagraphBlock{std::string(problem.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum)});
    document.Add(names.Matrix());
    if (std::any_of(problem.cells.begin(), problem.cells.end(), [](const ProblemCell& cell) { return !cell; })) {
        document.Add(ParagraphBlock{std::string(texts.blockedNote)});
    }
    std::string convention(texts.pairConvention);
    if (problem.rows != problem.columns) convention += " " + DummyNote(problem, names, texts);
    document.Add(ParagraphBlock{convention});
    document.Add(ParagraphBlock{Fill(sheet.checkAnswer, {VisibleText(answer)})});

    // Paragraphs for the end of the sheet gather here. The branch for an invalid assignment leaves
    // it empty and adds to the document directly, because its items form a list.
    std::vector<std::string> findings;
    if (verdict.answer.fault != AnswerFault::None) {
        findings.push_back(Fill(sheet.checkUnreadable, {FaultText(verdict.answer, SideOf(problem), sheet, texts)}));
        findings.emplace_back(words.answerForm);
    } else if (!verdict.fullAssignment || !verdict.blockedPairs.empty()) {
        std::vector<std::string> items;
        for (int job : verdict.missingJobs) items.push_back(Fill(texts.checkMissingJob, {names.Job(job)}));
        for (int job : verdict.repeatedJobs) items.push_back(Fill(texts.checkRepeatedJob, {names.Job(job)}));
        for (int machine : verdict.repeatedMachines) items.push_back(Fill(texts.checkRepeatedMachine, {names.Machine(machine)}));
        for (int machine : verdict.idleMachines) items.push_back(Fill(texts.checkIdleMachine, {names.Machine(machine)}));
        for (const AnswerPair& pair : verdict.blockedPairs) {
            items.push_back(Fill(texts.checkBlockedPair, {NumberText(pair.job) + "-" + NumberText(pair.machine), names.Job(pair.job),
                                                          names.Machine(pair.machine)}));
        }
        document.Add(ParagraphBlock{std::string(texts.checkNotValid)});
        document.Add(ListBlock{items});
    } else {
        std::vector<std::string> left;
        // Names whoever stays without a partner, always on the larger side. With more machines
        // than jobs these are the rows left empty.
        if (problem.rows > problem.columns) {
            for (std::size_t r = 0; r < problem.rows; ++r) {
                if (!verdict.assignment[r]) left.push_back(names.Machine(static_cast<int>(r + 1)));
            }
            findings.push_back(Fill(texts.checkFullIdle, {names.Joined(left)}));
        } else if (problem.rows < problem.columns) {
            std::vector<bool> served(problem.columns);
            // Each machine has a real job here: with more jobs than machines there are no dummy
            // jobs, and an idle machine would have failed the full-assignment test. With 3
            // machines on jobs 1, 3 and 4 of 5, jobs 2 and 5 are left.
            for (const auto& column : verdict.assignment) served[*column] = true;
            for (std::size_t c = 0; c < problem.columns; ++c) {
                if (!served[c]) left.push_back(names.Job(static_cast<int>(c + 1)));
            }
            findings.push_back(Fill(texts.checkFullJobsLeft, {names.Joined(left)}));
        } else {
            findings.emplace_back(texts.checkFullSquare);
        }
        findings.push_back(Fill(sheet.answerTotal, {names.Sum(verdict.assignment), names.Text(verdict.total)}));
        if (verdict.answer.statedTotal) {
            const std::string stated = names.Text(*verdict.answer.statedTotal);
            findings.push_back(verdict.totalRight ? Fill(sheet.statedTotalRight, {stated})
                                                  : Fill(sheet.statedTotalWrong, {stated, names.Text(verdict.total)}));
            std::string_view written = verdict.answer.statedTotalText;
            // The plus is dropped only for the test; the message still quotes the total as the
            // student wrote it.
            if (written.starts_with('+')) written.remove_prefix(1);
            if (LooksLikeThousands(written)) {
                findings.push_back(Fill(sheet.statedTotalThousands, {verdict.answer.statedTotalText, stated,
                                                                     WithoutThousandsSeparator(verdict.answer.statedTotalText)}));
            }
        }
        if (verdict.optimal) {
            findings.push_back(Fill(sheet.answerOptimal, {names.Text(verdict.best)}));
            // A different assignment with the best total is right too. The student then learns how
            // many optimal ones there are, instead of wondering why theirs differs from the worked
            // solution.
            if (verdict.assignment != verdict.example) {
                findings.push_back(Fill(words.optimalOther, {std::to_string(verdict.optimaCount)}));
            }
        } else {
            // miss carries no sign, so the mode chooses the words: a non-optimal total lies above
            // a minimum or below a maximum.
            findings.push_back(Fill(problem.mode == ObjectiveMode::Minimum ? sheet.answerAboveMinimum : sheet.answerBelowMaximum,
                                    {names.Text(verdict.miss), names.Text(verdict.best)}));
        }
    }
    for (const std::string& finding : findings) document.Add(ParagraphBlock{finding});
    // An optimum is given away only for a readable, wrong answer. An unreadable one gets no
    // solution, so the student can write it again, and with TotalWrong the pairs are already
    // optimal.
    if (result.verdict == CheckVerdict::Wrong) {
        document.Add(ParagraphBlock{Fill(sheet.anOptimum, {names.Pairs(verdict.example), names.Text(verdict.best)})});
    }
    document.Add(ParagraphBlock{VerdictText(result.verdict, sheet, texts)});
    return result;
}

} // namespace

AnswerCheckResult AnswerCheckSheet(const RunRecord& record, std::string_view answer, SheetLanguage language)
{
    if (record.outcome != RunOutcome::Solved) {
        const SheetTexts& sheet = TextsFor(language);
        AnswerCheckResult result{CheckDocument(sheet), CheckVerdict::ProblemRefused};
        AddProgramSheet(result.document, record, sheet, 2);
        return result;
    }
    // Starts with no job for any machine. The run's pairs count from 0 and serve directly as
    // indices, unlike the pairs of an answer.
    RealAssignment own(MatrixSize);
    for (const AssignedPair& pair : record.assignment.pairs) own[static_cast<std::size_t>(pair.row)] = static_cast<std::size_t>(pair.column);
    const SheetTexts& sheet = TextsFor(language);
    return CheckSheet(ProblemOf(record.costMatrix, record.mode), answer, own, {sheet.answerForm, sheet.answerOptimalOther},
                      language);
}

AnswerCheckResult AnswerCheckSheet(const TextbookRun& run, std::string_view answer, SheetLanguage language)
{
    const SheetTexts& sheet = TextsFor(language);
    const TextbookTexts& texts = TextbookTextsFor(language);
    if (run.outcome == TextbookOutcome::Solved) {
        // The run's own problem and columnOfRow are used, so the example shown is the assignment
        // its method reached.
        return CheckSheet(run.problem, answer, run.columnOfRow, {texts.checkForm, texts.checkOptimalOther}, language);
    }
    // The worked solution's account of why, then nothing to judge.
    AnswerCheckResult result{CheckDocument(sheet), CheckVerdict::ProblemRefused};
    AddTextbookSheet(result.document, run, texts, 2);
    // The answer is shown as typed but not parsed, so a mistake in its form is not reported here.
    result.document.Add(ParagraphBlock{Fill(sheet.checkAnswer, {VisibleText(answer)})});
    result.document.Add(ParagraphBlock{VerdictText(result.verdict, sheet, texts)});
    return result;
}

AnswerCheckResult AnswerCheckOfText(std::string_view problemText, ObjectiveMode mode, std::string_view answer, SheetLanguage language)
{
    const ProblemReading reading = ReadProblem(problemText, mode);
    // Without a problem there is nothing to solve, so the reader's diagnosis takes the place of
    // the check.
    if (!reading.problem) {
        const SheetTexts& sheet = TextsFor(language);
        AnswerCheckResult result{CheckDocument(sheet), CheckVerdict::ProblemRefused};
        AddProblemRefusal(result.document, reading.diagnosis, sheet, 2);
        return result;
    }
    TextbookRun run = SolveTextbook(*reading.problem);
    // The solver receives only the problem, so this finding of the reader is passed on by hand,
    // before the run goes to the sheet.
    run.thousandsLike = reading.thousandsLike;
    return AnswerCheckSheet(run, answer, language);
}

// Takes neither the problem nor the answer: the limit alone is enough for the explanation.
AnswerCheckResult AnswerCheckOfLimit(const InputLimit& limit, SheetLanguage language)
{
    const SheetTexts& sheet = TextsFor(language);
    AnswerCheckResult result{CheckDocument(sheet), CheckVerdict::ProblemRefused};
    AddInputLimitRefusal(result.document, limit, sheet, 2);
    return result;
}
