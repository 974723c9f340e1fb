#include "RunRecord.h"

#include "IntegerText.h"
#include "SolveRun.h"
#include "StoredInputView.h"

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
    StoredInputView view(std::move(lines), mode);
    RunRecord record;
    try {
        RunSolve(view, &record);
    } catch (const EConvertError&) {
        // Recorded as the outcome InvalidCell.
    }
    return record;
}
