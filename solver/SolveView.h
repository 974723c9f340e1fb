#pragma once

#include <cstddef>
#include <string_view>

// The five output panes of the window, named after their controls.
enum class OutputPane { Memo2, Memo3, Memo4, Memo5, Memo6 };

// The control name of a pane ("Memo2" .. "Memo6").
std::string_view PaneName(OutputPane pane);

// Everything a solve run reads and writes goes through this interface: the
// window implements it on its controls, the console tool on standard input and
// output, the tests on plain containers.
class SolveView {
public:
    virtual ~SolveView() = default;

    // Exactly one of the two is true, and neither changes during a run.
    virtual bool MaximumChecked() = 0;
    virtual bool MinimumChecked() = 0;

    // The input pane's lines: text split at line breaks, where an empty last
    // line after a final line break is not counted and every other empty line is.
    virtual std::size_t InputLineCount() = 0;
    // The line without its line break; the empty text for an index at or past
    // InputLineCount(). The text stays valid until the next InputLine call.
    virtual std::string_view InputLine(std::size_t index) = 0;

    // Afterwards the pane holds no text.
    virtual void ClearPane(OutputPane pane) = 0;
    // The text becomes the pane's new last line, on a line of its own, before
    // the call returns.
    virtual void AddPaneLine(OutputPane pane, std::string_view text) = 0;
    // Returns only once the user has dismissed the message.
    virtual void ShowModalMessage(std::string_view text) = 0;
};
