#pragma once

#include "MessageBound.h"
#include "SolveRun.h"
#include "StoredInputView.h"

#include <array>
#include <string>
#include <vector>

// A SolveView for tests: it serves fixed input lines and records what a run
// shows, both as pane contents and as one event line per output operation, in
// the console tool's trace form ("message\t...", "clear\tMemoN",
// "add\tMemoN\t..."). Once it has shown as many messages as one run can, the
// next one throws RunawayRun.
class RecordingView : public StoredInputView {
public:
    using StoredInputView::StoredInputView;

    void ClearPane(OutputPane pane) override
    {
        Pane(pane).clear();
        events.push_back("clear\t" + std::string(PaneName(pane)));
    }
    void AddPaneLine(OutputPane pane, std::string_view text) override
    {
        Pane(pane).emplace_back(text);
        events.push_back("add\t" + std::string(PaneName(pane)) + "\t" + std::string(text));
    }
    void ShowModalMessage(std::string_view text) override
    {
        if (messages.size() >= MaxRunMessages) throw RunawayRun{};
        messages.emplace_back(text);
        events.push_back("message\t" + std::string(text));
    }
    std::vector<std::string>& Pane(OutputPane pane) { return panes[static_cast<std::size_t>(pane)]; }

    std::vector<std::string> messages;
    std::array<std::vector<std::string>, 5> panes;
    std::vector<std::string> events;
};
