/*
 * Writes the practice state, the verdict on a step and a hint as JSON. Each public writer creates
 * one Json, adds the keys in the order they are to appear and returns what Finish() gives. The
 * helpers append to that same writer, so an object or array they begin must be ended before they
 * return. State serves both the bare state and the "next" of a verdict, which therefore have the
 * same shape. The structures count rows and columns from 0; the shift to 1 happens in Json::Index
 * and nowhere else here.
 */
#include "StepJson.h"

#include "JsonWriter.h"
#include "StepTexts.h"

#include <cstdint>

namespace {

class Json : public JsonWriter {
public:
    // Hides the base's Key so that the chain stays a Json&; Count, Index, Value and OptionalValue
    // are declared in this class and could not follow a JsonWriter&.
    Json& Key(std::string_view key)
    {
        JsonWriter::Key(key);
        return *this;
    }
    void Count(std::size_t value) { JsonWriter::Number(static_cast<std::int64_t>(value)); }
    // For positions, where Count is for quantities: index 0 is written as 1, a count of 0 stays 0.
    // Mixing the two up moves every mark on the page by one line.
    void Index(std::size_t index) { Count(index + 1); }
    // A string and not a JSON number, because many readers turn numbers into binary floating
    // point, which cannot hold a value such as 0.1 exactly.
    void Value(Decimal value) { String(value.ToText()); }
    // Null has two uses: a forbidden cell inside a matrix, and a value that is absent, such as θ
    // before it is accepted.
    void OptionalValue(const std::optional<Decimal>& value)
    {
        if (value) {
            Value(*value);
        } else {
            Null();
        }
    }
};

// A forbidden cell still takes its place as null, so a value's position in the inner array remains
// its column.
void Matrix(Json& json, const TextbookMatrix& matrix)
{
    json.BeginArray();
    for (std::size_t r = 0; r < matrix.side; ++r) {
        json.BeginArray(true);
        for (std::size_t c = 0; c < matrix.side; ++c) json.OptionalValue(matrix.At(r, c));
        json.EndArray();
    }
    json.EndArray();
}

void Cells(Json& json, const std::vector<CellPosition>& cells)
{
    json.BeginArray(true);
    for (const CellPosition& cell : cells) {
        json.BeginObject(true);
        json.Key("row").Index(cell.row);
        json.Key("column").Index(cell.column);
        json.EndObject();
    }
    json.EndArray();
}

void Indices(Json& json, const std::vector<std::size_t>& indices)
{
    json.BeginArray(true);
    for (std::size_t index : indices) json.Index(index);
    json.EndArray();
}

// Turns flags per line into the indices that are set: {false, true, true} gives {1, 2}, which
// Indices then writes as 2, 3. Before a cover is accepted the flags are empty, and so is the
// array.
std::vector<std::size_t> Set(const std::vector<bool>& flags)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) indices.push_back(i);
    }
    return indices;
}

// Writes one complete object at the writer's current place, either the whole document or the value
// after a key. The schema number is part of it, so a state nested in a verdict carries its own.
void State(Json& json, const PracticeState& state)
{
    json.BeginObject();
    json.Key("schema").Count(static_cast<std::size_t>(StepJsonSchema));
    json.Key("mode").String(state.problem.mode == ObjectiveMode::Minimum ? "minimum" : "maximum");
    json.Key("feasible").Bool(state.feasible);
    json.Key("next").String(StepName(state.next));
    json.Key("round").Count(state.round);
    json.Key("rows").Count(state.problem.rows);
    json.Key("columns").Count(state.problem.columns);
    json.Key("side").Count(state.Side());
    // Dummies are looked for over the whole side of the square matrix, not over the problem's own
    // rows and columns, since the added lines exist only in the balanced problem.
    std::vector<std::size_t> dummyRows;
    std::vector<std::size_t> dummyColumns;
    for (std::size_t i = 0; i < state.Side(); ++i) {
        if (state.balancing.IsDummyRow(i)) dummyRows.push_back(i);
        if (state.balancing.IsDummyColumn(i)) dummyColumns.push_back(i);
    }
    json.Key("dummyRows");
    Indices(json, dummyRows);
    json.Key("dummyColumns");
    Indices(json, dummyColumns);
    json.Key("matrix");
    Matrix(json, state.matrix);
    // The state keeps one optional column per row; the page gets the pairs that exist. With boxed
    // columns {2, none, 0} the cells are (0, 2) and (2, 0), written as row 1 column 3 and row 3
    // column 1.
    std::vector<CellPosition> boxed;
    for (std::size_t row = 0; row < state.boxed.size(); ++row) {
        if (state.boxed[row]) boxed.push_back({row, *state.boxed[row]});
    }
    json.Key("boxed");
    Cells(json, boxed);
    json.Key("rowLines");
    Indices(json, Set(state.rowLines));
    json.Key("columnLines");
    Indices(json, Set(state.columnLines));
    json.Key("theta").OptionalValue(state.theta);
    // Same conversion as for the boxed zeros, but this list runs over the real rows, so its length
    // can be less than the side. A row without a column is left out.
    std::vector<CellPosition> assigned;
    for (std::size_t row = 0; row < state.assignment.size(); ++row) {
        if (state.assignment[row]) assigned.push_back({row, *state.assignment[row]});
    }
    json.Key("assignment");
    Cells(json, assigned);
    json.Key("prices");
    if (state.prices) {
        json.BeginObject();
        json.Key("rows").BeginArray(true);
        for (const Decimal& u : state.prices->rows) json.Value(u);
        json.EndArray();
        json.Key("columns").BeginArray(true);
        for (const Decimal& v : state.prices->columns) json.Value(v);
        json.EndArray();
        json.Key("bound").Value(state.prices->bound);
        // At the start no step has moved the prices yet, so null is written; a 0 here would read
        // as a step that raised the bound by nothing.
        json.Key("raised");
        if (state.prices->step == PriceStep::Start) {
            json.Null();
        } else {
            json.Value(state.prices->raised);
        }
        json.EndObject();
    } else {
        json.Null();
    }
    json.EndObject();
}

} // namespace

// The names are part of the output format, so renaming one changes what the page receives. The
// switch has no default, which lets a compiler warn when an enumerator lacks its case; a value
// without a case gives an empty name.
std::string_view StepName(PracticeStepKind step)
{
    switch (step) {
    case PracticeStepKind::Conversion: return "conversion";
    case PracticeStepKind::RowStep: return "rowStep";
    case PracticeStepKind::ColumnStep: return "columnStep";
    case PracticeStepKind::Boxing: return "boxing";
    case PracticeStepKind::Decision: return "decision";
    case PracticeStepKind::Cover: return "cover";
    case PracticeStepKind::Theta: return "theta";
    case PracticeStepKind::Adjusted: return "adjusted";
    case PracticeStepKind::Assignment: return "assignment";
    case PracticeStepKind::Total: return "total";
    case PracticeStepKind::Finished: return "finished";
    }
    return {};
}

// Written as a fault's "kind", for the page to tell faults apart without reading the text in the
// student's language. As with StepName, a kind without a case gives an empty name.
std::string_view StepFaultName(StepFaultKind kind)
{
    switch (kind) {
    case StepFaultKind::WrongStep: return "wrongStep";
    case StepFaultKind::MatrixShape: return "matrixShape";
    case StepFaultKind::ValueOutOfRange: return "valueOutOfRange";
    case StepFaultKind::ForbiddenChanged: return "forbiddenChanged";
    case StepFaultKind::NegativeValue: return "negativeValue";
    case StepFaultKind::NotLargestMinus: return "notLargestMinus";
    case StepFaultKind::LineNotByMinimum: return "lineNotByMinimum";
    case StepFaultKind::WrongCells: return "wrongCells";
    case StepFaultKind::CellOutOfRange: return "cellOutOfRange";
    case StepFaultKind::BoxedNotZero: return "boxedNotZero";
    case StepFaultKind::TwoBoxedInRow: return "twoBoxedInRow";
    case StepFaultKind::TwoBoxedInColumn: return "twoBoxedInColumn";
    case StepFaultKind::NotLargestSet: return "notLargestSet";
    case StepFaultKind::CountWrong: return "countWrong";
    case StepFaultKind::OptimalTooFew: return "optimalTooFew";
    case StepFaultKind::NotOptimalClaimed: return "notOptimalClaimed";
    case StepFaultKind::LineOutOfRange: return "lineOutOfRange";
    case StepFaultKind::ZeroUncovered: return "zeroUncovered";
    case StepFaultKind::TooManyLines: return "tooManyLines";
    case StepFaultKind::ThetaNotSmallest: return "thetaNotSmallest";
    case StepFaultKind::ThetaFromCovered: return "thetaFromCovered";
    case StepFaultKind::UncoveredNotReduced: return "uncoveredNotReduced";
    case StepFaultKind::CrossingNotIncreased: return "crossingNotIncreased";
    case StepFaultKind::CoveredChanged: return "coveredChanged";
    case StepFaultKind::AnswerUnreadable: return "answerUnreadable";
    case StepFaultKind::MissingJob: return "missingJob";
    case StepFaultKind::IdleMachine: return "idleMachine";
    case StepFaultKind::RepeatedJob: return "repeatedJob";
    case StepFaultKind::RepeatedMachine: return "repeatedMachine";
    case StepFaultKind::ForbiddenPair: return "forbiddenPair";
    case StepFaultKind::PairNotOnZero: return "pairNotOnZero";
    case StepFaultKind::NotOptimal: return "notOptimal";
    case StepFaultKind::TotalWrong: return "totalWrong";
    }
    return {};
}

std::string PracticeStateJson(const PracticeState& state)
{
    Json json;
    State(json, state);
    return json.Finish();
}

// The state must be the one the step was checked against, not the one that follows: its next is
// written as "step", and the fault texts take the side and the step due from it.
std::string StepVerdictJson(const StepVerdict& verdict, const PracticeState& state, SheetLanguage language)
{
    Json json;
    json.BeginObject();
    json.Key("schema").Count(static_cast<std::size_t>(StepJsonSchema));
    json.Key("step").String(StepName(state.next));
    json.Key("right").Bool(verdict.right);
    json.Key("text").String(verdict.right ? StepTextsFor(language).right : StepTextsFor(language).wrong);
    json.Key("faults").BeginArray();
    for (const StepFault& fault : verdict.faults) {
        json.BeginObject();
        json.Key("kind").String(StepFaultName(fault.kind));
        json.Key("text").String(StepFaultText(fault, state, language));
        json.Key("cells");
        Cells(json, fault.cells);
        // The line is a row or a column depending on the kind of fault. Null keeps "no line" apart
        // from the first line, which is written as 1.
        json.Key("line");
        if (fault.line) {
            json.Index(*fault.line);
        } else {
            json.Null();
        }
        json.Key("given").OptionalValue(fault.given);
        json.Key("expected").OptionalValue(fault.expected);
        // Both counts are written for every fault. A kind that does not use them leaves the 0 they
        // start with, so the reader has to go by "kind".
        json.Key("givenCount").Count(fault.givenCount);
        json.Key("expectedCount").Count(fault.expectedCount);
        // Here fault.step has a meaning only for WrongStep; for other kinds it holds its initial
        // value, and the key is left out.
        if (fault.kind == StepFaultKind::WrongStep) json.Key("due").String(StepName(fault.step));
        json.EndObject();
    }
    json.EndArray();
    json.Key("markedCells");
    Cells(json, verdict.markedCells);
    json.Key("markedRows");
    Indices(json, verdict.markedRows);
    json.Key("markedColumns");
    Indices(json, verdict.markedColumns);
    json.Key("next");
    // A right step brings the whole following state, so the page can go on from it without asking
    // again. Otherwise null, and the student remains at the same step.
    if (verdict.next) {
        State(json, *verdict.next);
    } else {
        json.Null();
    }
    json.EndObject();
    return json.Finish();
}

// The keys are the same for every step and level, with null, empty or initial values where a hint
// has nothing to say.
std::string StepHintJson(const StepHint& hint, SheetLanguage language)
{
    Json json;
    json.BeginObject();
    json.Key("schema").Count(static_cast<std::size_t>(StepJsonSchema));
    json.Key("step").String(StepName(hint.step));
    json.Key("level").Count(static_cast<std::size_t>(hint.level));
    json.Key("text").String(StepHintText(hint, language));
    json.Key("cells");
    Cells(json, hint.cells);
    json.Key("rows");
    Indices(json, hint.rows);
    json.Key("columns");
    Indices(json, hint.columns);
    json.Key("matrix");
    if (hint.matrix) {
        Matrix(json, *hint.matrix);
    } else {
        json.Null();
    }
    json.Key("value").OptionalValue(hint.value);
    // These four have no null form. A false "optimal" or a count of 0 can simply be the initial
    // value, so they have to be read together with "step" and "level".
    json.Key("count").Count(hint.count);
    json.Key("side").Count(hint.side);
    json.Key("optimal").Bool(hint.optimal);
    json.Key("answer").String(hint.answer);
    json.EndObject();
    return json.Finish();
}
