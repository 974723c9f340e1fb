/*
 * Runs the solver on lines the caller hands over, and finds a run's switch reason by scanning its
 * searches.
 */
#include "RunRecord.h"

#include "SolveRun.h"

#include <utility>

SwitchReason RunRecord::Switch() const
{
    for (const SearchRecord& search : searches) {
        if (search.switchAfter != SwitchReason::None) return search.switchAfter;
    }
    return SwitchReason::None;
}

RunRecord RecordRun(std::vector<std::string> lines, ObjectiveMode mode)
{
    RunRecord record = ComputeRun(
        lines.size(), [&lines](std::size_t index) { return index < lines.size() ? std::string_view(lines[index]) : std::string_view{}; },
        mode);
    // Moved only now: the callback above reads lines while ComputeRun works.
    record.inputLines = std::move(lines);
    return record;
}
