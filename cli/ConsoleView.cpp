/*
 * Lets a solver run read its input and show its output on a text stream. RunOnConsole starts
 * RunSolve, which calls back into the view for lines, panes and messages. A trace writes each
 * output call at once; otherwise the pane lines wait in panes_ until the caller prints them after
 * the run.
 */
#include "ConsoleView.h"

#include "DisplayText.h"
#include "IntegerText.h"
#include "SolveRun.h"


namespace {

struct PaneInfo {
    OutputPane pane;
    std::string_view label;
};

// In the order the window shows them, left to right, then the results.
constexpr std::array<PaneInfo, 5> PaneOrder{{
    {OutputPane::Memo2, "Yatay İşlemler"},
    {OutputPane::Memo3, "Düşey İşlemler"},
    {OutputPane::Memo4, "Çözüm"},
    {OutputPane::Memo6, "Matrisi Düzenle"},
    {OutputPane::Memo5, "Sonuçlar"},
}};

// The enumerator's value is the index into panes_, so the values must stay below its five
// elements.
std::size_t PaneIndex(OutputPane pane) { return static_cast<std::size_t>(pane); }

} // namespace

// Keeps references to input and out, so both must outlive the view.
ConsoleView::ConsoleView(RunInput& input, ObjectiveMode mode, bool trace, TextOutput& out)
    : input_(input), mode_(mode), trace_(trace), out_(out)
{
}

bool ConsoleView::MaximumChecked() { return mode_ == ObjectiveMode::Maximum; }

bool ConsoleView::MinimumChecked() { return mode_ == ObjectiveMode::Minimum; }

std::size_t ConsoleView::InputLineCount() { return input_.LineCount(); }

std::string_view ConsoleView::InputLine(std::size_t index) { return input_.Line(index); }

void ConsoleView::ClearPane(OutputPane pane)
{
    if (trace_) {
        out_ << "clear\t" << PaneName(pane) << '\n';
        return;
    }
    panes_[PaneIndex(pane)].clear();
}

void ConsoleView::AddPaneLine(OutputPane pane, std::string_view text)
{
    if (trace_) {
        out_ << "add\t" << PaneName(pane) << '\t' << text << '\n';
        return;
    }
    panes_[PaneIndex(pane)].push_back(EscapeControlCharacters(text));
}

void ConsoleView::ShowModalMessage(std::string_view text)
{
    if (trace_) {
        out_ << "message\t" << text << '\n';
        return;
    }
    // Flushed at once, so the message is out before the run goes on; the panes follow later.
    out_ << "» " << EscapeControlCharacters(text) << '\n';
    out_.Flush();
}

void ConsoleView::PrintPanes() const
{
    for (const PaneInfo& info : PaneOrder) {
        out_ << '\n' << info.label << " (" << PaneName(info.pane) << ")\n";
        const std::vector<std::string>& lines = panes_[PaneIndex(info.pane)];
        if (lines.empty()) out_ << "  (boş)\n";
        // Matrices come four lines at a time; a blank line between them keeps
        // each one apart.
        const bool holdsMatrices = info.pane != OutputPane::Memo5;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Counted from 0, so eight lines get one blank line, before the fifth, and none after
            // the last.
            if (holdsMatrices && i > 0 && i % 4 == 0) out_ << '\n';
            out_ << "  " << lines[i] << '\n';
        }
    }
}

std::optional<std::string> RunOnConsole(ConsoleView& view, RunRecord& record)
{
    // Only the conversion error becomes a value; other exceptions pass through. What the view
    // wrote before it stays written.
    try {
        RunSolve(view, &record);
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return std::nullopt;
}
