#pragma once

#include "IntMatrix.h"
#include "SolveView.h"

#include <array>
#include <string>
#include <vector>

// A SolveView for tests: it serves fixed input lines and records what a run
// shows, both as pane contents and as one event line per output operation
// ("message\t...", "clear\tMemoN", "add\tMemoN\t...").
class RecordingView : public SolveView {
public:
    RecordingView(std::vector<std::string> lines, ObjectiveMode mode)
        : lines_(std::move(lines)), mode_(mode)
    {
    }

    bool MaximumChecked() override { return mode_ == ObjectiveMode::Maximum; }
    bool MinimumChecked() override { return mode_ == ObjectiveMode::Minimum; }
    std::size_t InputLineCount() override { return lines_.size(); }
    std::string_view InputLine(std::size_t index) override
    {
        return index < lines_.size() ? std::string_view(lines_[index]) : std::string_view{};
    }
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
        messages.emplace_back(text);
        events.push_back("message\t" + std::string(text));
    }

    void SetInput(std::vector<std::string> lines, ObjectiveMode mode)
    {
        lines_ = std::move(lines);
        mode_ = mode;
    }

    std::vector<std::string>& Pane(OutputPane pane) { return panes[static_cast<std::size_t>(pane)]; }

    std::vector<std::string> messages;
    std::array<std::vector<std::string>, 5> panes;
    std::vector<std::string> events;

private:
    std::vector<std::string> lines_;
    ObjectiveMode mode_;
};
