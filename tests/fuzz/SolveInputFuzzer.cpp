// Fuzz target for a whole solve run: the first byte's lowest bit chooses the
// mode (set: maximum), the other bytes are the input pane's text, split into
// lines by the program's own splitter. Whatever the text, the run must end
// within MaxRunMessages messages (the bound and its reasons: solver/SolveRun.cpp),
// and then:
// - with the conversion error naming the first cell text that is not an
//   integer, when there is one;
// - with the message for input beyond four by four, when a valid cell lies
//   outside it;
// - otherwise with a report of an optimal assignment, checked on the run's
//   record by the same oracle as the property tests (RunChecks.h).
// In every case the record must be exactly what the panes received. What the
// input should give is worked out here independently of the solver's reader.

#include "FuzzCheck.h"
#include "InputLines.h"
#include "IntegerText.h"
#include "RecordEvents.h"
#include "RecordingView.h"
#include "ReferenceInteger.h"
#include "RunChecks.h"
#include "RunRecord.h"
#include "SolveRun.h"
#include "Texts.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The cell texts of a line: the text before each ";", and one empty cell text
// more when the line does not end with a ";" (an empty line included).
std::vector<std::string_view> CellTexts(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(';', start)) != std::string_view::npos; start = end + 1) {
        cells.push_back(line.substr(start, end - start));
    }
    if (cells.empty() || start < line.size()) cells.emplace_back();
    return cells;
}

struct Expectation {
    enum class Outcome { Report, TooLarge, ConvertError } outcome = Outcome::Report;
    std::string badCell;
    std::size_t line = 0; // where the run stops, for ConvertError and TooLarge
    std::size_t cell = 0;
    IntMatrix cost{};
};

Expectation Expect(const Lines& lines)
{
    Expectation expected;
    const std::size_t rows = std::max<std::size_t>(lines.size(), 1); // an empty pane still has line 0
    for (std::size_t row = 0; row < rows; ++row) {
        const std::vector<std::string_view> cells = CellTexts(row < lines.size() ? std::string_view(lines[row]) : std::string_view{});
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const std::optional<std::int32_t> value = ReferenceIntegerValue(cells[column]);
            expected.line = row;
            expected.cell = column;
            if (!value) {
                expected.outcome = Expectation::Outcome::ConvertError;
                expected.badCell = cells[column];
                return expected;
            }
            if (row >= 4 || column >= 4) {
                expected.outcome = Expectation::Outcome::TooLarge;
                return expected;
            }
            expected.cost[row][column] = *value;
        }
    }
    return expected;
}

bool OutputPanesEmpty(RecordingView& view)
{
    for (OutputPane pane : {OutputPane::Memo2, OutputPane::Memo3, OutputPane::Memo4, OutputPane::Memo5, OutputPane::Memo6}) {
        if (!view.Pane(pane).empty()) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const ObjectiveMode mode = (data[0] & 1U) != 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum;
    Lines lines;
    for (std::string_view line : SplitInputLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1))) {
        lines.emplace_back(line);
    }
    const Expectation expected = Expect(lines);

    RecordingView view(lines, mode);
    RunRecord record;
    std::optional<std::string> error;
    try {
        RunSolve(view, &record);
    } catch (const EConvertError& conversionError) {
        error = conversionError.Message();
    } catch (const RunawayRun&) {
        FuzzCheck(false, "a run shows at most MaxRunMessages messages");
    }

    FuzzCheck(view.events == RecordEvents(record), "the record is exactly what the panes and messages received");
    FuzzCheck(record.inputLines == lines && record.mode == mode, "the record holds the input lines and the mode");
    if (expected.outcome != Expectation::Outcome::Report) {
        FuzzCheck(record.stopLine == expected.line && record.stopCell == expected.cell,
                  "the record says in which line and cell the run stopped");
    }
    switch (expected.outcome) {
    case Expectation::Outcome::ConvertError:
        FuzzCheck(error == ConvertErrorMessage(expected.badCell), "the conversion error names the first invalid cell text");
        FuzzCheck(record.outcome == RunOutcome::InvalidCell && record.invalidCellText == expected.badCell,
                  "the record names the invalid cell");
        FuzzCheck(view.messages.size() == 1 && OutputPanesEmpty(view), "a conversion error shows and leaves nothing");
        break;
    case Expectation::Outcome::TooLarge:
        FuzzCheck(!error && record.outcome == RunOutcome::TooLarge && OutputPanesEmpty(view),
                  "input beyond four by four ends the run with its message");
        break;
    case Expectation::Outcome::Report:
        FuzzCheck(!error, "a valid input raises no error");
        FuzzCheck(record.costMatrix == expected.cost, "the run reads the matrix the text gives");
        const std::string fault = RunFault(record);
        FuzzCheck(fault.empty(), fault);
        break;
    }
    return 0;
}
