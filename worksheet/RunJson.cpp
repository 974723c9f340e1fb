/*
 * Turns a run into one JSON document, written front to back through a single JsonWriter that the
 * helpers share by reference. RunJson replays the record through ShowRun with a view that writes
 * one object per output call, then adds either the stop position and a diagnosis of refused input,
 * or the matrices, searches and assignment of a solved run. The order of the calls is the order of
 * the keys, and what a helper begins has to be ended before the enclosing value goes on.
 * InputLimitJson builds a shorter document that needs no record.
 */
#include "RunJson.h"

#include "InputDiagnosis.h"
#include "JsonWriter.h"
#include "IntegerText.h"
#include "SolveRun.h"
#include "SolveView.h"
#include "Utf8Text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Every output operation of the run, in order, as ShowRun makes it: the
// window's panes and dialogs are what this view records, so the events need
// no rule of their own.
class RecordingView : public SolveView {
public:
    explicit RecordingView(JsonWriter& json) : json_(json) {}

    // Constant answers, unrelated to the record: they say Minimum even for a Maximum run. The mode
    // and the input lines in the document are taken from the record, not from here.
    bool MaximumChecked() override { return false; }
    bool MinimumChecked() override { return true; }
    std::size_t InputLineCount() override { return 0; }
    std::string_view InputLine(std::size_t) override { return {}; }

    // Writes straight into the array RunJson holds open under "events", so the view may be used
    // only between that BeginArray and its EndArray. The object is closed before returning, as in
    // the two methods below.
    void ClearPane(OutputPane pane) override
    {
        json_.BeginObject(true);
        json_.Key("kind");
        json_.String("clear");
        json_.Key("pane");
        json_.String(PaneName(pane));
        json_.EndObject();
    }
    void AddPaneLine(OutputPane pane, std::string_view text) override
    {
        json_.BeginObject(true);
        json_.Key("kind");
        json_.String("add");
        json_.Key("pane");
        json_.String(PaneName(pane));
        json_.Key("text");
        json_.String(text);
        json_.EndObject();
    }
    void ShowModalMessage(std::string_view text) override
    {
        json_.BeginObject(true);
        json_.Key("kind");
        json_.String("message");
        json_.Key("text");
        json_.String(text);
        json_.EndObject();
    }

private:
    // Borrowed, not owned: RunJson goes on writing with it after the view has done its part.
    JsonWriter& json_;
};

void Numbers(JsonWriter& json, const MatrixRow& row)
{
    json.BeginArray(true);
    for (MatrixCell value : row) json.Number(value);
    json.EndArray();
}

// One inner array per matrix row, so in the output [r][c] is machine r + 1 and job c + 1.
void Matrix(JsonWriter& json, const IntMatrix& matrix)
{
    json.BeginArray();
    for (const MatrixRow& row : matrix) Numbers(json, row);
    json.EndArray();
}

void Flags(JsonWriter& json, const std::array<bool, MatrixSize>& flags)
{
    json.BeginArray(true);
    for (bool flag : flags) json.Bool(flag);
    json.EndArray();
}

std::string_view ModeName(ObjectiveMode mode) { return mode == ObjectiveMode::Maximum ? "maximum" : "minimum"; }

// None has an empty name because SwitchValue catches it first and writes null. The switch has no
// default, so a compiler can warn about a new enumerator; the last return serves values outside
// the enumeration.
std::string_view SwitchName(SwitchReason reason)
{
    switch (reason) {
    case SwitchReason::None: return {};
    case SwitchReason::FullCover: return "fullCover";
    case SwitchReason::RepeatedMatrix: return "repeatedMatrix";
    case SwitchReason::SearchCap: return "searchCap";
    }
    return {};
}

void SwitchValue(JsonWriter& json, SwitchReason reason)
{
    if (reason == SwitchReason::None) {
        json.Null();
    } else {
        json.String(SwitchName(reason));
    }
}

// These names are what readers of the JSON compare with, so renaming one changes the format and
// not just this code. None has a name too, since Diagnosis writes the fault without a null case.
std::string_view FaultName(InputFault fault)
{
    switch (fault) {
    case InputFault::None: return "none";
    case InputFault::EmptyInput: return "emptyInput";
    case InputFault::EmptyLine: return "emptyLine";
    case InputFault::EmptyLineAtEnd: return "emptyLineAtEnd";
    case InputFault::NoSemicolon: return "noSemicolon";
    case InputFault::MissingFinalSemicolon: return "missingFinalSemicolon";
    case InputFault::AfterLastSemicolon: return "afterLastSemicolon";
    case InputFault::EmptyCell: return "emptyCell";
    case InputFault::ByteOrderMark: return "byteOrderMark";
    case InputFault::InvisibleCharacter: return "invisibleCharacter";
    case InputFault::BlankAfterNumber: return "blankAfterNumber";
    case InputFault::BlankInsideNumber: return "blankInsideNumber";
    case InputFault::DecimalNumber: return "decimalNumber";
    case InputFault::UnicodeMinus: return "unicodeMinus";
    case InputFault::SignBeforeHex: return "signBeforeHex";
    case InputFault::OutOfRange: return "outOfRange";
    case InputFault::HexTooLong: return "hexTooLong";
    case InputFault::NotANumber: return "notANumber";
    case InputFault::TooManyRows: return "tooManyRows";
    case InputFault::TooManyValues: return "tooManyValues";
    }
    return {};
}

// Inside, lines, cells and positions count from 0; in the output they count from 1, so index 0 is
// written as 1.
std::int64_t FromOne(std::size_t index) { return static_cast<std::int64_t>(index) + 1; }

// Works the diagnosis out again from the input lines, as the record does not supply it here. The
// vector holds views into record.inputLines, so those strings must stay unchanged while it is in
// use.
void Diagnosis(JsonWriter& json, const RunRecord& record)
{
    const std::vector<std::string_view> lines(record.inputLines.begin(), record.inputLines.end());
    const InputDiagnosis diagnosis = DiagnoseInput(lines);
    json.BeginObject();
    json.Key("fault");
    json.String(FaultName(diagnosis.fault));
    json.Key("line");
    json.Number(FromOne(diagnosis.line));
    json.Key("value");
    json.Number(FromOne(diagnosis.cell));
    json.Key("column");
    json.Number(FromOne(diagnosis.position));
    json.Key("cellText");
    json.String(diagnosis.cellText);
    json.Key("lineText");
    json.String(diagnosis.lineText);
    // -1 stands both for no character and for a byte that is not UTF-8; the
    // fault tells which.
    json.Key("character");
    if (diagnosis.character < 0) {
        json.Null();
    } else {
        json.Number(diagnosis.character);
    }
    json.Key("name");
    // InvisibleName is asked whatever the character is, -1 included; an empty answer becomes null.
    if (const std::string name = InvisibleName(diagnosis.character); name.empty()) {
        json.Null();
    } else {
        json.String(name);
    }
    // The key has another name than the member: diagnosis.text is read as "after".
    json.Key("after");
    json.String(diagnosis.text);
    json.EndObject();
}

// Writes the same keys for each search, with null for a part that does not apply, so a reader can
// tell "no cover" from a missing field.
void Search(JsonWriter& json, const SearchRecord& search)
{
    json.BeginObject();
    json.Key("matrix");
    Matrix(json, search.matrix);
    json.Key("exhaustive");
    json.Bool(search.exhaustive);
    json.Key("success");
    json.Bool(search.success);
    json.Key("marks");
    Matrix(json, MarkNumbers(search.marks));
    json.Key("cover");
    // A successful search gets null whatever search.cover holds; rows and columns are written for
    // a failed one, as flags in matrix order.
    if (search.success) {
        json.Null();
    } else {
        json.BeginObject();
        json.Key("rows");
        Flags(json, search.cover.rows);
        json.Key("columns");
        Flags(json, search.cover.columns);
        json.Key("minimal");
        json.Bool(search.minimalCover);
        json.EndObject();
    }
    json.Key("adjustment");
    // The adjustment is optional and has to be tested before it is read. Its matrix is the one
    // after the change, while "matrix" above is the one searched.
    if (!search.adjustment) {
        json.Null();
    } else {
        json.BeginObject();
        json.Key("smallest");
        json.Number(search.adjustment->smallestUncovered);
        json.Key("matrix");
        Matrix(json, search.adjustment->matrix);
        json.EndObject();
    }
    json.Key("switchAfter");
    SwitchValue(json, search.switchAfter);
    json.EndObject();
}

// Leaves the outermost object open: the caller adds its own keys and must end with the matching
// EndObject before Finish.
void Header(JsonWriter& json, ObjectiveMode mode, std::string_view outcome)
{
    json.BeginObject();
    json.Key("schema");
    json.Number(RunJsonSchema);
    json.Key("mode");
    json.String(ModeName(mode));
    json.Key("outcome");
    json.String(outcome);
}

std::string_view OutcomeName(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Solved: return "solved";
    case RunOutcome::InvalidCell: return "invalidCell";
    case RunOutcome::TooLarge: return "tooLarge";
    }
    return {};
}

} // namespace

std::string RunJson(const RunRecord& record)
{
    JsonWriter json;
    Header(json, record.mode, OutcomeName(record.outcome));
    json.Key("input");
    json.BeginArray();
    for (const std::string& line : record.inputLines) json.String(line);
    json.EndArray();

    json.Key("events");
    json.BeginArray();
    // Kept until the events array is closed, because "errorBox" is a key of the outer object and
    // cannot be written in the middle of the array.
    std::optional<std::string> errorBox;
    RecordingView view(json);
    try {
        // If this throws EConvertError, the events written so far stay in the document. The view's
        // methods close their own objects, so only the array is left to end. Other exceptions
        // leave RunJson.
        ShowRun(record, view);
    } catch (const EConvertError& error) {
        errorBox = ErrorDisplayText(error.Message());
    }
    json.EndArray();
    json.Key("errorBox");
    if (errorBox) {
        json.String(*errorBox);
    } else {
        json.Null();
    }

    if (record.outcome != RunOutcome::Solved) {
        json.Key("stopLine");
        json.Number(FromOne(record.stopLine));
        json.Key("stopCell");
        json.Number(FromOne(record.stopCell));
        json.Key("invalidCellText");
        // The offending text belongs to InvalidCell alone; for TooLarge the key stays, with null.
        if (record.outcome == RunOutcome::InvalidCell) {
            json.String(record.invalidCellText);
        } else {
            json.Null();
        }
        json.Key("diagnosis");
        Diagnosis(json, record);
        // Closes the object Header opened, as the last EndObject does on the solved path.
        json.EndObject();
        return json.Finish();
    }

    json.Key("costMatrix");
    Matrix(json, record.costMatrix);
    json.Key("afterRows");
    Matrix(json, record.afterRows);
    json.Key("rowValues");
    Numbers(json, record.rowValues);
    json.Key("afterColumns");
    Matrix(json, record.afterColumns);
    json.Key("columnValues");
    Numbers(json, record.columnValues);
    json.Key("searches");
    json.BeginArray();
    for (const SearchRecord& search : record.searches) Search(json, search);
    json.EndArray();
    json.Key("switchReason");
    // The reason for the run as a whole; "switchAfter" in a search tells it for that one search.
    SwitchValue(json, record.Switch());
    json.Key("assignment");
    json.BeginObject();
    json.Key("pairs");
    json.BeginArray();
    // Columns are jobs and rows are machines, so a pair with column 0 and row 2 is written as job
    // 1, machine 3.
    for (const AssignedPair& pair : record.assignment.pairs) {
        json.BeginObject(true);
        json.Key("job");
        json.Number(pair.column + 1);
        json.Key("machine");
        json.Number(pair.row + 1);
        json.Key("cost");
        json.Number(pair.cost);
        json.EndObject();
    }
    json.EndArray();
    json.Key("total");
    json.Number(record.assignment.total);
    json.EndObject();
    json.EndObject();
    return json.Finish();
}

// Shares Header with RunJson, but its outcome "cellTooLong" is not a RunOutcome. Input and events
// are empty arrays, and the keys "invalidCellText" and "diagnosis" are absent, unlike in RunJson's
// refusals.
std::string InputLimitJson(ObjectiveMode mode, std::size_t line, std::size_t cell, std::string_view message)
{
    JsonWriter json;
    Header(json, mode, "cellTooLong");
    json.Key("input");
    json.BeginArray();
    json.EndArray();
    json.Key("events");
    json.BeginArray();
    json.EndArray();
    json.Key("errorBox");
    json.String(message);
    json.Key("stopLine");
    json.Number(FromOne(line));
    json.Key("stopCell");
    json.Number(FromOne(cell));
    json.EndObject();
    return json.Finish();
}
