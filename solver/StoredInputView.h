#pragma once

#include "ObjectiveMode.h"
#include "SolveView.h"

#include <string>
#include <utility>
#include <vector>

// A SolveView over input lines and a mode that it holds itself, which shows
// nothing: a run on it only computes. The run record runs the solver on it,
// and tests and benchmarks derive their views from it, overriding the output
// operations they want to see.
class StoredInputView : public SolveView {
public:
    StoredInputView(std::vector<std::string> lines, ObjectiveMode mode) : lines_(std::move(lines)), mode_(mode) {}

    bool MaximumChecked() override { return mode_ == ObjectiveMode::Maximum; }
    bool MinimumChecked() override { return mode_ == ObjectiveMode::Minimum; }
    std::size_t InputLineCount() override { return lines_.size(); }
    std::string_view InputLine(std::size_t index) override
    {
        return index < lines_.size() ? std::string_view(lines_[index]) : std::string_view{};
    }
    void ClearPane(OutputPane) override {}
    void AddPaneLine(OutputPane, std::string_view) override {}
    void ShowModalMessage(std::string_view) override {}

    void SetInput(std::vector<std::string> lines, ObjectiveMode mode)
    {
        lines_ = std::move(lines);
        mode_ = mode;
    }

private:
    std::vector<std::string> lines_;
    ObjectiveMode mode_;
};
