// Fuzz target for a whole solve run: the first byte's lowest bit chooses the
// mode (set: maximum), the other bytes are the input pane's text. Whatever the
// text, the run must end within MaxRunMessages (52) messages: the mode
// message; two for each failed greedy search, of which there are at most
// GreedySearchCap (16); one for the switch to the exact search; two for each
// failed exhaustive search, of which there are at most 9, because an
// adjustment by the minimal cover never loses a zero of a largest set of
// independent zeros, and every v + 1 of them enlarge that set of v zeros, so
// from 1 to 4 zeros take at most 2 + 3 + 4 (MessageBound.h has the whole
// argument). Then the run must have ended:
// - with the conversion error naming the first cell text that is not an
//   integer, when there is one;
// - with the message for input beyond four by four, when a valid cell lies
//   outside it;
// - otherwise with a report of an optimal assignment, its total equal to the
//   best of all 24 assignments of the matrix read from the text.
// What the input should give is worked out here independently of the
// solver's reader.

#include "BruteForce.h"
#include "FuzzCheck.h"
#include "IntegerText.h"
#include "MessageBound.h"
#include "RecordingView.h"
#include "ReferenceInteger.h"
#include "SolveRun.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string FailedSearchMessage = "hatalı sonuç:)";
const std::string NoProgressMessage = "ilerleme yok, kesin aramaya geçiliyor";
const std::string TooLargeMessage = "en fazla 4 satır ve satır başına 4 değer girilebilir";
const std::string SmallestPrefix = "en küçük eleman= ";

// The input pane's lines: split at line breaks, where an empty last line
// after a final line break does not count.
Lines SplitLines(std::string_view text)
{
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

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

// A recording view that stops a run at once when it shows more messages than
// any run can, so that an endless run fails at the first message too many.
class BoundedView : public RecordingView {
public:
    using RecordingView::RecordingView;

    void ShowModalMessage(std::string_view text) override
    {
        FuzzCheck(messages.size() < static_cast<std::size_t>(MaxRunMessages), "a run shows at most MaxRunMessages messages");
        RecordingView::ShowModalMessage(text);
    }
};

std::optional<std::int64_t> ReadNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A matrix row text "a;b;c;d;" with 64-bit values.
std::optional<MatrixRow> ReadRow(std::string_view text)
{
    MatrixRow row{};
    for (MatrixCell& cell : row) {
        const std::size_t end = text.find(';');
        if (end == std::string_view::npos) return std::nullopt;
        const std::optional<std::int64_t> value = ReadNumber(text.substr(0, end));
        if (!value) return std::nullopt;
        cell = *value;
        text.remove_prefix(end + 1);
    }
    if (!text.empty()) return std::nullopt;
    return row;
}

std::optional<IntMatrix> ReadMatrix(const Lines& pane, std::size_t first)
{
    IntMatrix matrix{};
    for (std::size_t row = 0; row < 4; ++row) {
        const std::optional<MatrixRow> read = ReadRow(pane[first + row]);
        if (!read) return std::nullopt;
        matrix[row] = *read;
    }
    return matrix;
}

bool OutputPanesEmpty(RecordingView& view)
{
    for (OutputPane pane : {OutputPane::Memo2, OutputPane::Memo3, OutputPane::Memo4, OutputPane::Memo5, OutputPane::Memo6}) {
        if (!view.Pane(pane).empty()) return false;
    }
    return true;
}

void CheckMessages(const Lines& messages)
{
    int greedyFailures = 0;
    int exactFailures = 0;
    int switches = 0;
    for (std::size_t i = 1; i < messages.size(); ++i) {
        const std::string& message = messages[i];
        if (message == FailedSearchMessage) {
            ++(switches == 0 ? greedyFailures : exactFailures);
        } else if (message == NoProgressMessage) {
            ++switches;
        } else {
            FuzzCheck(message.starts_with(SmallestPrefix), "a run shows only its known messages");
            const std::optional<std::int64_t> smallest = ReadNumber(std::string_view(message).substr(SmallestPrefix.size()));
            FuzzCheck(smallest && *smallest >= 1, "every adjustment is by a positive value");
        }
    }
    FuzzCheck(switches <= 1, "a run switches to the exact search at most once");
    FuzzCheck(greedyFailures <= MaxGreedyFailures, "at most GreedySearchCap greedy searches fail");
    FuzzCheck(exactFailures <= MaxExactAdjustments, "at most MaxExactAdjustments exact searches fail");
}

void CheckReport(RecordingView& view, const IntMatrix& cost, ObjectiveMode mode)
{
    CheckMessages(view.messages);

    int failures = 0;
    int adjustments = 0;
    for (const std::string& message : view.messages) {
        failures += message == FailedSearchMessage;
        adjustments += message.starts_with(SmallestPrefix);
    }
    const Lines& searched = view.Pane(OutputPane::Memo3);
    FuzzCheck(searched.size() == 4 * static_cast<std::size_t>(failures + 1), "Memo3 shows the matrix of every search");
    FuzzCheck(view.Pane(OutputPane::Memo6).size() == 4 * static_cast<std::size_t>(adjustments),
              "Memo6 shows the matrix of every adjustment");
    FuzzCheck(view.Pane(OutputPane::Memo2).size() == 4, "Memo2 shows the row step");
    const std::optional<IntMatrix> last = ReadMatrix(searched, searched.size() - 4);
    FuzzCheck(last.has_value(), "Memo3 holds matrix row texts");

    const Lines& results = view.Pane(OutputPane::Memo5);
    FuzzCheck(results.size() == 5, "the report has four pairs and a summary");
    std::array<int, 4> rowOfColumn{};
    std::array<bool, 4> rowTaken{};
    MatrixCell total = 0;
    for (std::size_t column = 0; column < 4; ++column) {
        const std::string prefix = std::to_string(column + 1) + " numaralı iş  ";
        const std::string& line = results[column];
        FuzzCheck(line.starts_with(prefix) && line.ends_with(" numaralı makina") &&
                      line.size() == prefix.size() + 1 + std::string_view(" numaralı makina").size(),
                  "pair lines follow the columns");
        const int row = line[prefix.size()] - '1';
        FuzzCheck(row >= 0 && row < 4 && !rowTaken[static_cast<std::size_t>(row)], "the pairs are an assignment");
        rowTaken[static_cast<std::size_t>(row)] = true;
        rowOfColumn[column] = row;
        total += cost[static_cast<std::size_t>(row)][column];
        FuzzCheck((*last)[static_cast<std::size_t>(row)][column] == 0, "every pair lies on a zero of the last search");
    }
    FuzzCheck(results[4] == "4 tane eşleşme var. " + IntToStr(total) + " toplam en kısa süre",
              "the summary totals the pairs' costs");
    FuzzCheck(total == BruteForceOptimum(cost, mode), "the reported total is the optimum");

    const Lines& marks = view.Pane(OutputPane::Memo4);
    FuzzCheck(marks.size() == 4, "Memo4 shows the marks");
    const std::optional<IntMatrix> markMatrix = ReadMatrix(marks, 0);
    FuzzCheck(markMatrix.has_value(), "Memo4 holds matrix row texts");
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            FuzzCheck(((*markMatrix)[row][column] == MarkAssigned) == (rowOfColumn[column] == static_cast<int>(row)),
                      "Memo4 marks exactly the reported pairs");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const ObjectiveMode mode = (data[0] & 1U) != 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum;
    const Lines lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const Expectation expected = Expect(lines);

    BoundedView view(lines, mode);
    std::optional<std::string> error;
    try {
        RunSolve(view);
    } catch (const EConvertError& conversionError) {
        error = conversionError.Message();
    }

    FuzzCheck(!view.messages.empty() && view.messages[0] == (mode == ObjectiveMode::Maximum ? "maximum" : "minimum"),
              "a run first names its mode");
    switch (expected.outcome) {
    case Expectation::Outcome::ConvertError:
        FuzzCheck(error == "'" + expected.badCell + "' is not a valid integer value",
                  "the conversion error names the first invalid cell text");
        FuzzCheck(view.messages.size() == 1 && OutputPanesEmpty(view), "a conversion error shows and leaves nothing");
        break;
    case Expectation::Outcome::TooLarge:
        FuzzCheck(!error && view.messages == Lines{view.messages[0], TooLargeMessage} && OutputPanesEmpty(view),
                  "input beyond four by four ends the run with its message");
        break;
    case Expectation::Outcome::Report:
        FuzzCheck(!error, "a valid input raises no error");
        CheckReport(view, expected.cost, mode);
        break;
    }
    return 0;
}
