#pragma once

#include "IntMatrix.h"
#include "SolveView.h"

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Splits text into the lines a pane holds: breaks are "\n" or "\r\n", an empty
// last line after a final break is not counted, every other empty line is.
std::vector<std::string_view> SplitInputLines(std::string_view text);

// A SolveView over a text and an output stream. In trace mode every output
// operation becomes one tab-separated line; otherwise messages are printed as
// they come and the panes are kept for PrintPanes().
class ConsoleView : public SolveView {
public:
    ConsoleView(std::string_view input, ObjectiveMode mode, bool trace, std::ostream& out);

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
    std::vector<std::string_view> lines_;
    ObjectiveMode mode_;
    bool trace_;
    std::ostream& out_;
    std::array<std::vector<std::string>, 5> panes_;
};
