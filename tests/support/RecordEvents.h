#pragma once

#include "IntegerText.h"
#include "RecordingView.h"
#include "RunRecord.h"
#include "SolveRun.h"

#include <string>
#include <vector>

// What a run with this record shows, as RecordingView's event lines.
inline std::vector<std::string> RecordEvents(const RunRecord& record)
{
    RecordingView view({}, record.mode);
    try {
        ShowRun(record, view);
    } catch (const EConvertError&) {
        // Shown as the error box, after the events.
    }
    return view.events;
}
