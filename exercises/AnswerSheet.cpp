/*
 * Writes the check of a student's answer to a run of the program as a sheet. A run that was not
 * solved gets the program's own sheet and no judgement. For a solved one the mode, the cost matrix
 * and the answer come first, then what was found, and last the verdict line. FaultText and
 * VerdictText supply the sentences for parse faults and for the outcome, in the chosen language.
 */
#include "AnswerCheck.h"
#include "Document.h"
#include "InputDiagnosis.h"
#include "IntegerText.h"
#include "RunRecord.h"
#include "SheetTexts.h"
#include "ProgramSheet.h"

namespace {


// Turns the parser's fault into a sentence; where a place in the answer matters, the sentence
// receives the position and the text found there.
std::string FaultText(const ParsedAnswer& answer, const SheetTexts& texts)
{
    // Shifts a position counted from 0 to one counted from 1.
    const std::string position = NumberText(static_cast<MatrixCell>(answer.position + 1));
    const std::string found = VisibleText(answer.found);
    switch (answer.fault) {
    case AnswerFault::None: return {};
    case AnswerFault::Empty: return std::string(texts.answerEmpty);
    case AnswerFault::NoPairs: return std::string(texts.answerNoPairs);
    case AnswerFault::UnexpectedCharacter: return Fill(texts.answerUnexpected, {position, found});
    case AnswerFault::MissingDash: return Fill(texts.answerMissingDash, {position, found});
    case AnswerFault::MissingMachine: return Fill(texts.answerMissingMachine, {position, found});
    case AnswerFault::NumberOutOfRange: return Fill(texts.answerOutOfRange, {position, found});
    case AnswerFault::MissingTotal: return std::string(texts.answerMissingTotal);
    case AnswerFault::InvalidTotal: return Fill(texts.answerInvalidTotal, {position, found});
    case AnswerFault::TextAfterTotal: return Fill(texts.answerTextAfterTotal, {position, found});
    }
    return {};
}

// The check's last line. An unreadable answer has been neither right nor
// wrong: the student is told so, not that the answer is wrong.
std::string_view VerdictText(CheckVerdict verdict, const SheetTexts& texts)
{
    switch (verdict) {
    case CheckVerdict::Right: return texts.verdictRight;
    case CheckVerdict::Wrong: return texts.verdictWrong;
    case CheckVerdict::Unreadable: return texts.verdictUnreadable;
    // An unsolved run returns before its verdict line would be written, so no words are kept for
    // it here.
    case CheckVerdict::ProblemRefused: break;
    }
    return {};
}

} // namespace

AnswerCheckResult AnswerCheckSheet(const RunRecord& record, std::string_view answer, SheetLanguage language)
{
    const SheetTexts& texts = TextsFor(language);
    // The verdict starts as ProblemRefused, which is why the branch for an unsolved run can return
    // without setting it.
    AnswerCheckResult result;
    SheetDocument& document = result.document;
    document.title = std::string(texts.checkTitle);
    document.languageCode = std::string(texts.languageCode);
    // The heading copies the title, so the title has to be set before this line.
    document.Add(HeadingBlock{1, document.title});
    if (record.outcome != RunOutcome::Solved) {
        AddProgramSheet(document, record, texts, 2);
        return result;
    }
    document.Add(ParagraphBlock{std::string(ModeText(record.mode, texts))});
    document.Add(CostMatrixBlock(record.costMatrix, texts));
    document.Add(ParagraphBlock{Fill(texts.checkAnswer, {VisibleText(answer)})});

    const AnswerVerdict verdict = CheckAnswer(record.costMatrix, record.mode, answer, MatchingOf(record.assignment));
    result.verdict = VerdictOf(verdict);
    // Collected here and added after the branches, so that the paragraphs stand after the matrix
    // and the answer. The branch for an incomplete assignment adds a list to the document itself
    // and leaves this empty.
    std::vector<std::string> findings;
    if (verdict.answer.fault != AnswerFault::None) {
        findings.push_back(Fill(texts.checkUnreadable, {FaultText(verdict.answer, texts)}));
        // After the fault itself the student is reminded of the form an answer must have.
        findings.emplace_back(texts.answerForm);
    } else if (!verdict.fullAssignment) {
        std::vector<std::string> items;
        for (int job : verdict.missingJobs) items.push_back(Fill(texts.missingJob, {NumberText(job)}));
        for (int job : verdict.repeatedJobs) items.push_back(Fill(texts.repeatedJob, {NumberText(job)}));
        for (int machine : verdict.repeatedMachines) items.push_back(Fill(texts.repeatedMachine, {NumberText(machine)}));
        for (int machine : verdict.idleMachines) items.push_back(Fill(texts.idleMachine, {NumberText(machine)}));
        document.Add(ParagraphBlock{std::string(texts.notFullAssignment)});
        document.Add(ListBlock{items});
    } else {
        findings.emplace_back(texts.fullAssignment);
        findings.push_back(Fill(texts.answerTotal, {SumText(record.costMatrix, verdict.assignment), NumberText(verdict.total)}));
        // A total is optional in an answer; without one, nothing is said about it.
        if (verdict.answer.statedTotal) {
            const std::string stated = NumberText(*verdict.answer.statedTotal);
            findings.push_back(verdict.totalRight ? Fill(texts.statedTotalRight, {stated})
                                                  : Fill(texts.statedTotalWrong, {stated, NumberText(verdict.total)}));
        }
        if (verdict.optimal) {
            findings.push_back(Fill(texts.answerOptimal, {NumberText(verdict.optima.best)}));
            // The total already matches the best one, so a difference from the example means
            // another optimal assignment, not a mistake.
            if (!(verdict.assignment == verdict.example)) {
                findings.push_back(Fill(texts.answerOptimalOther, {NumberText(static_cast<MatrixCell>(verdict.optima.assignments.size()))}));
            }
        } else {
            // The distance is given without a sign, so the mode decides whether the words say
            // above the minimum or below the maximum.
            findings.push_back(Fill(record.mode == ObjectiveMode::Minimum ? texts.answerAboveMinimum : texts.answerBelowMaximum,
                                    {NumberText(verdict.miss), NumberText(verdict.optima.best)}));
        }
    }
    for (const std::string& finding : findings) document.Add(ParagraphBlock{finding});
    // Shows a solution only when the answer could be read and was wrong; an unreadable answer does
    // not reveal one.
    if (result.verdict == CheckVerdict::Wrong) {
        document.Add(ParagraphBlock{Fill(texts.anOptimum, {MatchingText(verdict.example), NumberText(verdict.optima.best)})});
    }
    document.Add(ParagraphBlock{std::string(VerdictText(result.verdict, texts))});
    return result;
}
