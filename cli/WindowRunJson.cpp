/*
 * Gives the window's run of a matrix as a JSON document, with a flag for whether it was solved. An
 * over-long cell is asked about first, because then no run is recorded and the document tells only
 * of the limit.
 */
#include "WindowRunJson.h"

#include "ConsoleIo.h"
#include "ConsoleTexts.h"
#include "RunJson.h"
#include "RunRecord.h"
#include "SolveRun.h"

#include <optional>
#include <utility>
#include <vector>

WindowRunDocument WindowRunJson(RunInput& input, ObjectiveMode mode, Language language)
{
    if (const std::optional<CellTooLong>& tooLong = input.TooLong()) {
        return {InputLimitJson(mode, tooLong->line, tooLong->cell,
                               CellTooLongMessage(tooLong->line, tooLong->cell, MaxCellBytes, language)),
                false};
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < input.LineCount(); ++i) lines.emplace_back(input.Line(i));
    const RunRecord record = RecordRun(std::move(lines), mode);
    return {RunJson(record), record.outcome == RunOutcome::Solved};
}

WindowRunDocument WindowRunJsonOnText(std::string_view text, ObjectiveMode mode)
{
    StringInput source(text);
    // RunInput keeps a reference to source, which must therefore outlive it.
    RunInput input(source);
    // A text in memory cannot fail to be read.
    input.TryRead();
    return WindowRunJson(input, mode, Language::Turkish);
}
