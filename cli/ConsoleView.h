#pragma once

#include "ConsoleIo.h"
#include "ObjectiveMode.h"
#include "RunRecord.h"
#include "RunInput.h"
#include "SolveView.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A SolveView over the run's input and an output stream. In trace mode every
// output operation becomes one tab-separated line, with the exact data;
// otherwise messages are printed as they come and the panes are kept for
// PrintPanes(), both with control characters escaped (EscapeControlCharacters).
class ConsoleView : public SolveView {
public:
    ConsoleView(RunInput& input, ObjectiveMode mode, bool trace, TextOutput& out);

    bool MaximumChecked() override;
    bool MinimumChecked() override;
    std::size_t InputLineCount() override;
    std::string_view InputLine(std::size_t index) override;
    void ClearPane(OutputPane pane) override;
    void AddPaneLine(OutputPane pane, std::string_view text) override;
    void ShowModalMessage(std::string_view text) override;

    // Prints the five panes under their labels.
    void PrintPanes() const;

private:
    RunInput& input_;
    ObjectiveMode mode_;
    bool trace_;
    TextOutput& out_;
    std::array<std::vector<std::string>, 5> panes_;
};

// The run on the view, its record kept. A cell that is not an integer ends
// the run with the conversion error, whose message is given then.
std::optional<std::string> RunOnConsole(ConsoleView& view, RunRecord& record);
