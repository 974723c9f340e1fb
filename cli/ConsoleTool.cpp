/*
 * Takes one command line from its arguments to an exit status or, for input held in memory, to a
 * report. The language is settled first, then the arguments become a job, which Execute hands on
 * by its type; jobs on a matrix go through RunOnInput, which reads the input and chooses between
 * the textbook method and the window's run. Jobs write their documents to out and give back a
 * ToolResult, whose message the entry point passes on. The order of reading matters: the input
 * must be marked for keeping before the run consumes it, or the textbook method could not be tried
 * on it afterwards.
 */
#include "ConsoleTool.h"

#include "ConsoleView.h"
#include "DisplayText.h"
#include "ProblemText.h"
#include "RunInput.h"
#include "JsonWriter.h"
#include "RunJson.h"
#include "RunRecord.h"
#include "SolveRun.h"
#include "WindowRunJson.h"
#include "WorksheetTool.h"

#include <cerrno>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace {

// A run on the matrix: as the window shows it, or traced (JSON is written
// before, by WindowRunJson).
ToolResult RunOn(const RunCommand& command, RunInput& input, TextOutput& out)
{
    const bool trace = command.form == RunForm::Trace;
    ConsoleView view(input, command.mode, trace, out);
    RunRecord record;
    if (const std::optional<std::string> error = RunOnConsole(view, record)) {
        // A trace carries its error as a line of the output, so the message stays empty; the
        // readable form gives it as the message, without the program's name before it.
        if (trace) {
            out << "error\t" << *error << '\n';
            return {ToolEnding::Refused, {}, false};
        }
        return {ToolEnding::Refused, ReadableErrorText(*error), false};
    }
    if (!trace) view.PrintPanes();
    // A run can end without an error text and still not be solved; the ending then says so by
    // itself.
    return {record.outcome == RunOutcome::Solved ? ToolEnding::Done : ToolEnding::Refused, {}, false};
}

// The overloads of RunOn let RunOnInput make the same call for each kind of job. Worksheets and
// checks come this way only with the program's method.
ToolResult RunOn(const WorksheetCommand& command, RunInput& input, TextOutput& out)
{
    return RunWorksheet(command, input, out);
}

ToolResult RunOn(const CheckCommand& command, RunInput& input, TextOutput& out)
{
    return RunCheck(command, input, out);
}

// After the window's run refused the input: when the textbook method reads
// the whole of it as a problem, says how to have it worked. The run's own
// output and message stay as they are; this follows them.
void OfferTextbook(const RunCommand& command, RunInput& input, ToolResult& result, Language language)
{
    // The hint is an extra: when reading on fails or the input passes the limit, the run's own
    // result stands unchanged. The textbook commands refuse at the same limit, so a hint there
    // would lead to another refusal.
    if (input.TryReadWhole(MaxProblemTextBytes) != 0 || input.WholeTooLong()) return;
    if (!ReadProblem(input.Whole(), command.mode).problem) return;
    const std::string file = command.input.IsStandardInput() ? std::string() : ShellWord(command.input.path);
    const std::string hint = TextbookAcceptsMessage(file, command.mode == ObjectiveMode::Maximum, language);
    // With no message yet, the hint becomes the message and named has the program's name put
    // before it. Otherwise the first line is the run's own and stays unnamed, so the name is
    // written into the text, before the hint's line only.
    if (result.message.empty()) {
        result.message = hint;
        result.named = true;
    } else {
        result.message += "\n" + std::string(ProgramName) + ": " + hint;
    }
}

// A job on the matrix: reads it from the file or standard input, refuses an
// over-long cell, then runs the job.
template <typename Job>
ToolResult RunOnInput(const Job& job, InputSource& standardInput, TextOutput& out, TextOutput& err,
                      Language language)
{
    // Without exceptions: the web build lets only a few functions catch them.
    const bool fromStandardInput = job.input.IsStandardInput();
    // Lives until the function returns, because source refers to it while the job reads.
    std::optional<FileInput> file;
    if (!fromStandardInput) {
        if (const int error = FileInput::Open(file, job.input.path); error != 0) {
            return {ToolEnding::Failed, ReadErrorMessage(job.input.path, error, language), true};
        }
    }
    InputSource& source = fromStandardInput ? standardInput : *file;
    if (fromStandardInput && standardInput.IsTerminal()) {
        err << ConsoleTextsFor(language).terminalHint;
        // Flushed before the first read, which would otherwise wait for typing while the hint is
        // still held back.
        err.Flush();
    }

    RunInput input(source);
    // Kept for the textbook method's reader, should the run refuse the
    // input; not at a terminal, where reading on would wait for more typing.
    bool offerTextbook = false;
    if constexpr (std::is_same_v<Job, RunCommand>) {
        // A JSON run never gets the offer, as its document is the whole answer.
        offerTextbook = job.form != RunForm::Json && !(fromStandardInput && standardInput.IsTerminal());
        if (offerTextbook) input.KeepWhole(MaxProblemTextBytes);
    }
    if constexpr (std::is_same_v<Job, WorksheetCommand> || std::is_same_v<Job, RunCommand> ||
                  std::is_same_v<Job, CheckCommand>) {
        // The textbook method takes the text whole and returns from this block, so nothing below
        // sees its jobs. A RunCommand has this method only in its JSON form, which is why the last
        // branch writes JSON.
        if (job.method == SheetMethod::Textbook) {
            if (const int error = input.TryReadWhole(MaxProblemTextBytes); error != 0) {
                // The path may be "-" here, so standard input is passed as an empty name;
                // otherwise the message would speak of a file called "-".
                return {ToolEnding::Failed, ReadErrorMessage(fromStandardInput ? "" : job.input.path, error, language), true};
            }
            if (input.WholeTooLong()) return RefuseAtLimit(job, {InputLimitKind::WholeInput, MaxProblemTextBytes}, out);
            if constexpr (std::is_same_v<Job, WorksheetCommand>) {
                return RunTextbookWorksheet(job, input.Whole(), out);
            } else if constexpr (std::is_same_v<Job, CheckCommand>) {
                return RunTextbookCheck(job, input.Whole(), out);
            } else {
                return RunTextbookJson(job, input.Whole(), out);
            }
        }
    }
    if (const int error = input.TryRead(); error != 0) {
        return {ToolEnding::Failed, ReadErrorMessage(fromStandardInput ? "" : job.input.path, error, language), true};
    }
    if constexpr (std::is_same_v<Job, RunCommand>) {
        // The document says even an over-long cell, as the window's error box would.
        if (job.form == RunForm::Json) {
            const WindowRunDocument document = WindowRunJson(input, job.mode, language);
            out << document.json;
            return {document.solved ? ToolEnding::Done : ToolEnding::Refused, {}, false};
        }
    }
    // This comes before the run, so an over-long cell ends the job without the textbook offer.
    if (const std::optional<CellTooLong>& tooLong = input.TooLong()) {
        if constexpr (std::is_same_v<Job, WorksheetCommand> || std::is_same_v<Job, CheckCommand>) {
            return RefuseAtLimit(job, {InputLimitKind::Cell, MaxCellBytes, tooLong->line, tooLong->cell}, out);
        }
        return {ToolEnding::Refused, CellTooLongMessage(tooLong->line, tooLong->cell, MaxCellBytes, language), true};
    }
    ToolResult result = RunOn(job, input, out);
    if constexpr (std::is_same_v<Job, RunCommand>) {
        if (offerTextbook && result.ending == ToolEnding::Refused) {
            OfferTextbook(job, input, result, language);
        }
    }
    return result;
}

ToolResult Execute(const ConsoleCommand& command, InputSource& standardInput, TextOutput& out, TextOutput& err,
                   Language language)
{
    // A type without a branch of its own falls to RunOnInput, so a new command that reads no
    // matrix needs its branch here.
    return std::visit(
        [&](const auto& job) -> ToolResult {
            using Job = std::decay_t<decltype(job)>;
            if constexpr (std::is_same_v<Job, HelpCommand>) {
                out << HelpText(language);
                return {};
            } else if constexpr (std::is_same_v<Job, VersionCommand>) {
                out << VersionText();
                return {};
            } else if constexpr (std::is_same_v<Job, ExercisesCommand>) {
                return RunExercises(job, standardInput, out, language);
            } else {
                return RunOnInput(job, standardInput, out, err, language);
            }
        },
        command);
}

} // namespace

ExitStatus RunConsoleTool(std::span<const std::string_view> args, InputSource& standardInput, TextOutput& out,
                          TextOutput& err, Language environment)
{
    // Found before the arguments are parsed, so that even the refusal of a malformed argument is
    // said in the language asked for.
    const Language language = ToolLanguage(args, environment);
    const auto parsed = ParseCommand(args, language);
    if (const UsageError* usage = std::get_if<UsageError>(&parsed)) {
        err << ProgramName << ": " << usage->message << '\n' << ConsoleTextsFor(language).usageHint;
        err.Flush();
        return ExitStatusOf(ToolEnding::Usage);
    }
    const ToolResult result = Execute(std::get<ConsoleCommand>(parsed), standardInput, out, err, language);
    // What was written comes before what is said about it.
    const bool written = out.Flush();
    if (!result.message.empty()) {
        if (result.named) err << ProgramName << ": ";
        err << result.message << '\n';
        err.Flush();
    }
    // A failed write overrides the job's own ending: a solved run whose output meets a full disk
    // still gives Failed. EIO stands in when Flush reports failure but no errno value was kept.
    if (!written || out.Error() != 0) {
        const int error = out.Error() != 0 ? out.Error() : EIO;
        err << ProgramName << ": " << WriteErrorMessage(error, language) << '\n';
        err.Flush();
        return ExitStatus::Failed;
    }
    return ExitStatusOf(result.ending);
}

// Follows the same path as RunConsoleTool with both ends in memory. The message is returned
// without the program's name or the usage hint, and there is no write check, since StringOutput
// keeps the base class's answers, which report no failure.
ToolReport RunConsoleToolOnText(std::span<const std::string_view> args, std::string_view input, Language environment)
{
    const Language language = ToolLanguage(args, environment);
    const auto parsed = ParseCommand(args, language);
    if (const UsageError* usage = std::get_if<UsageError>(&parsed)) return {ToolEnding::Usage, {}, usage->message};
    StringInput standardInput(input);
    StringOutput out;
    // Only a terminal gets a word on the way; a text is none.
    StringOutput err;
    ToolResult result = Execute(std::get<ConsoleCommand>(parsed), standardInput, out, err, language);
    return {result.ending, out.Take(), std::move(result.message)};
}

std::string ToolReportJson(const ToolReport& report)
{
    std::string_view ending;
    // These words are the report's format and differ from the enumerators: RightAnswer is written
    // "right". An ending without a case would leave the word empty, so a new one needs its line
    // here.
    switch (report.ending) {
    case ToolEnding::Done: ending = "done"; break;
    case ToolEnding::Refused: ending = "refused"; break;
    case ToolEnding::Usage: ending = "usage"; break;
    case ToolEnding::Failed: ending = "failed"; break;
    case ToolEnding::TooFewExercises: ending = "tooFewExercises"; break;
    case ToolEnding::RightAnswer: ending = "right"; break;
    case ToolEnding::WrongAnswer: ending = "wrong"; break;
    case ToolEnding::UnreadableAnswer: ending = "unreadable"; break;
    }
    // The output goes in as a string even when it is JSON itself, so a reader parses the report
    // first and then the document within it.
    return "{\n  \"schema\": " + std::to_string(ToolReportSchema) + ",\n  \"ending\": " + JsonString(ending) +
           ",\n  \"message\": " + JsonString(report.message) + ",\n  \"output\": " + JsonString(report.output) + "\n}\n";
}
