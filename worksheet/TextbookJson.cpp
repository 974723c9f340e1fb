/*
 * Writes a finished textbook run, or the refusal of an input, as one JSON text. TextbookJson walks
 * the run in the order of the method: problem, balancing, then either the violator of an
 * infeasible run or the reductions, rounds and assignment. The small helpers above it write one
 * shape apiece into the same Json writer, so the calls must follow the nesting of the document: a
 * key before its value, and a Close for every Open. The prices are not kept in the run; they are
 * computed once by TextbookPrices and handed out by position, two for the reductions and then one
 * per adjustment. Both kinds of refusal share an opening that leaves two objects for the caller to
 * close.
 */
#include "TextbookJson.h"

#include "JsonWriter.h"
#include "RunJson.h"
#include "TextbookPrices.h"

#include <cstdint>

#include <vector>

namespace {

// The shared writer with the values of a textbook run: indices from 1,
// exact decimals as strings, a forbidden cell or a missing partner as null.
class Json : public JsonWriter {
public:
    // Hides the writer's own Key to return this class, so that a chained call such as
    // Key("row").Index(r) still finds Index, Value and Cell.
    Json& Key(std::string_view key)
    {
        JsonWriter::Key(key);
        return *this;
    }
    void Number(std::size_t value) { JsonWriter::Number(static_cast<std::int64_t>(value)); }
    // The run counts from 0 and the document from 1, so index 0 is written as 1. Counts and sizes
    // go through Number instead, which adds nothing.
    void Index(std::size_t index) { Number(index + 1); }
    // Written as a JSON string, because a reader that parses numbers as binary floating point
    // could not hold a value like 0.1 exactly.
    void Value(Decimal value) { String(value.ToText()); }
    void Cell(const ProblemCell& cell)
    {
        if (cell) {
            Value(*cell);
        } else {
            Null();
        }
    }
    void OptionalIndex(const std::optional<std::size_t>& index)
    {
        if (index) {
            Index(*index);
        } else {
            Null();
        }
    }
};

// Cells lie row after row in one vector, which must hold rows * columns of them. With 3 columns,
// row 1 and column 2 (from 0) is cells[5].
void Matrix(Json& json, std::size_t rows, std::size_t columns, const std::vector<ProblemCell>& cells)
{
    json.Open('[');
    for (std::size_t r = 0; r < rows; ++r) {
        json.Open('[', true);
        for (std::size_t c = 0; c < columns; ++c) json.Cell(cells[r * columns + c]);
        json.Close(']');
    }
    json.Close(']');
}

void Matrix(Json& json, const TextbookMatrix& matrix) { Matrix(json, matrix.side, matrix.side, matrix.cells); }

void Position(Json& json, CellPosition cell)
{
    json.Open('{', true);
    json.Key("row").Index(cell.row);
    json.Key("column").Index(cell.column);
    json.Close('}');
}

void Positions(Json& json, const std::vector<CellPosition>& cells)
{
    json.Open('[', true);
    for (const CellPosition& cell : cells) Position(json, cell);
    json.Close(']');
}

// The place in the array stands for the line itself, so a missing partner must still be written:
// partners 2, none, 0 become [3, null, 1].
void Partners(Json& json, const std::vector<std::optional<std::size_t>>& partners)
{
    json.Open('[', true);
    for (const std::optional<std::size_t>& partner : partners) json.OptionalIndex(partner);
    json.Close(']');
}

void Indices(Json& json, const std::vector<std::size_t>& indices)
{
    json.Open('[', true);
    for (std::size_t index : indices) json.Index(index);
    json.Close(']');
}

// One entry per line, covered or not, so a reader finds a line's flag by its position and not by a
// number in the entry.
void Flags(Json& json, const std::vector<bool>& flags)
{
    json.Open('[', true);
    for (bool flag : flags) json.Bool(flag);
    json.Close(']');
}

void Values(Json& json, const std::vector<Decimal>& values)
{
    json.Open('[', true);
    for (const Decimal& value : values) json.Value(value);
    json.Close(']');
}

// The prices after a step: the matrix is the priced one less u + v.
void Prices(Json& json, const TextbookPriceState& prices)
{
    // Writes its own key, unlike Matrix or Positions, so it has to be called inside an open object
    // and not after a Key.
    json.Key("prices").Open('{');
    json.Key("rows");
    Values(json, prices.rows);
    json.Key("columns");
    Values(json, prices.columns);
    json.Key("bound").Value(prices.bound);
    json.Key("raised").Value(prices.raised);
    json.Close('}');
}

// The prices must be the state right after this same step. The step knows its minima and matrix
// but not the running bound, which is why they come in separately.
void Reduction(Json& json, const ReductionStep& step, const TextbookPriceState& prices)
{
    json.Open('{');
    json.Key("minima").Open('[', true);
    for (const Decimal& minimum : step.minima) json.Value(minimum);
    json.Close(']');
    json.Key("matrix");
    Matrix(json, step.matrix);
    Prices(json, prices);
    json.Close('}');
}

// These texts are part of the document's format, so renaming an enumerator must not change them.
// The switch has no default, which lets a compiler warn about an enumerator without a name; the
// empty text is left for values outside the enumeration.
std::string_view ReasonName(BoxReason reason)
{
    switch (reason) {
    case BoxReason::SingleInRow: return "singleInRow";
    case BoxReason::SingleInColumn: return "singleInColumn";
    case BoxReason::ChosenByTie: return "chosenByTie";
    }
    return {};
}

// Kept apart from the box reasons by overload, so a call picks its table from the type of the
// reason.
std::string_view ReasonName(TickReason reason)
{
    switch (reason) {
    case TickReason::NoBoxedZero: return "noBoxedZero";
    case TickReason::ZeroInTickedRow: return "zeroInTickedRow";
    case TickReason::BoxedZeroInTickedColumn: return "boxedZeroInTickedColumn";
    }
    return {};
}

// prices: after this round's adjustment, if it has one.
void Round(Json& json, const TextbookRound& round, const TextbookPriceState* prices)
{
    const AssignmentStep& step = round.assignment;
    json.Open('{');
    json.Key("matrix");
    Matrix(json, round.matrix);
    json.Key("decisions").Open('[');
    for (const BoxDecision& decision : step.decisions) {
        json.Open('{', true);
        json.Key("row").Index(decision.cell.row);
        json.Key("column").Index(decision.cell.column);
        json.Key("reason").String(ReasonName(decision.reason));
        json.Key("crossed");
        Positions(json, decision.crossed);
        json.Close('}');
    }
    json.Close(']');
    // The boxes as the decisions left them. The later "boxed" holds them after the improvements,
    // so the two differ where a path moved a box.
    json.Key("boxedAfterDecisions");
    Partners(json, step.boxedAfterDecisions);
    json.Key("improvements").Open('[');
    // The cells of a path keep their order, which carries meaning: the first, third and so on gain
    // a box, those between them lose theirs.
    for (const PathImprovement& improvement : step.improvements) Positions(json, improvement.path);
    json.Close(']');
    json.Key("boxed");
    Partners(json, step.boxed);
    json.Key("boxedCount").Number(step.BoxedCount());
    json.Key("optimal").Bool(round.Optimal());
    json.Key("cover");
    // The key is written in either case, with null for a round without a cover, so a reader can
    // tell such a round without testing for a missing field. The adjustment below does the same.
    if (round.cover) {
        const CoverStep& cover = *round.cover;
        json.Open('{');
        json.Key("ticks").Open('[');
        for (const Tick& tick : cover.ticks) {
            json.Open('{', true);
            json.Key("kind").String(tick.kind == TickKind::Row ? "row" : "column");
            json.Key("index").Index(tick.index);
            json.Key("reason").String(ReasonName(tick.reason));
            // The line that led to this tick, on the other side: a row for a ticked column, a
            // column for a ticked row. It is null where the tick has no cause.
            json.Key("cause").OptionalIndex(tick.cause);
            json.Close('}');
        }
        json.Close(']');
        json.Key("rowLines");
        Flags(json, cover.rowLines);
        json.Key("columnLines");
        Flags(json, cover.columnLines);
        json.Key("lines").Number(cover.LineCount());
        json.Close('}');
    } else {
        json.Null();
    }
    json.Key("adjustment");
    if (round.adjustment) {
        json.Open('{');
        json.Key("theta").Value(round.adjustment->theta);
        json.Key("thetaAt");
        Position(json, round.adjustment->thetaAt);
        json.Key("matrix");
        // The matrix after theta was applied; the round's own "matrix" further up is the one
        // before it.
        Matrix(json, round.adjustment->matrix);
        if (prices) Prices(json, *prices);
        json.Close('}');
    } else {
        json.Null();
    }
    json.Close('}');
}

} // namespace

// The two outcomes share everything up to "balancing" and then part. An infeasible run has no
// reductions, rounds or assignment in its document.
std::string TextbookJson(const TextbookRun& run)
{
    Json json;
    const Problem& problem = run.problem;
    json.Open('{');
    json.Key("schema").Number(static_cast<std::size_t>(TextbookJsonSchema));
    json.Key("method").String("textbook");
    json.Key("mode").String(problem.mode == ObjectiveMode::Minimum ? "minimum" : "maximum");
    json.Key("outcome").String(run.outcome == TextbookOutcome::Solved ? "solved" : "infeasible");
    json.Key("problem").Open('{');
    json.Key("rows").Number(problem.rows);
    json.Key("columns").Number(problem.columns);
    json.Key("cells");
    // The problem as given, which need not be square, so it takes the overload with separate rows
    // and columns. The balanced matrix below is square and includes the dummies.
    Matrix(json, problem.rows, problem.columns, problem.cells);
    // Only when there are some, so that every other record stays as it was.
    if (!run.thousandsLike.empty()) {
        json.Key("thousandsLike").Open('[');
        for (const ThousandsLikeValue& value : run.thousandsLike) {
            json.Open('{', true);
            json.Key("row").Index(value.row);
            json.Key("column").Index(value.column);
            json.Key("text").String(value.text);
            json.Close('}');
        }
        json.Close(']');
    }
    json.Close('}');
    json.Key("balancing").Open('{');
    json.Key("realRows").Number(run.balancing.realRows);
    json.Key("realColumns").Number(run.balancing.realColumns);
    json.Key("matrix");
    Matrix(json, run.balancing.matrix);
    json.Close('}');
    // This branch closes the outermost object and finishes by itself. It must stay before the
    // prices and the reductions, which belong to a solved run.
    if (run.outcome == TextbookOutcome::Infeasible) {
        json.Key("violator");
        if (run.violator) {
            const HallViolator& violator = *run.violator;
            json.Open('{');
            json.Key("side").String(violator.side == HallSide::Rows ? "rows" : "columns");
            json.Key("rows");
            Indices(json, violator.rows);
            json.Key("columns");
            Indices(json, violator.columns);
            json.Key("shortfall").Number(violator.shortfall);
            json.Key("openings");
            Positions(json, violator.openings);
            json.Key("removals");
            Indices(json, violator.removals);
            json.Close('}');
        } else {
            json.Null();
        }
        json.Close('}');
        return json.Finish();
    }
    json.Key("conversion");
    if (run.conversion) {
        json.Open('{');
        json.Key("largest").Value(run.conversion->largest);
        json.Key("matrix");
        Matrix(json, run.conversion->matrix);
        json.Close('}');
    } else {
        json.Null();
    }
    // Entry 0 is the state after the row step, entry 1 after the column step, and entry i + 2
    // after the adjustment of round i.
    const std::vector<TextbookPriceState> prices = TextbookPrices(run);
    json.Key("rowReduction");
    Reduction(json, run.rowReduction, prices[0]);
    json.Key("columnReduction");
    Reduction(json, run.columnReduction, prices[1]);
    json.Key("rounds").Open('[');
    // A last round that is only a test has no state of its own and gets a null pointer. With three
    // states, round 0 takes prices[2], while for round 1 the index 3 is past the end.
    for (std::size_t i = 0; i < run.rounds.size(); ++i) Round(json, run.rounds[i], i + 2 < prices.size() ? &prices[i + 2] : nullptr);
    json.Close(']');
    json.Key("adjustmentRounds").Number(run.AdjustmentRounds());
    json.Key("assignment").Open('{');
    json.Key("pairs").Open('[');
    // A machine without a job is left out of the pairs but stays visible as null in "columnOfRow".
    // The cost comes from the problem as given, not from a reduced or converted matrix.
    for (std::size_t r = 0; r < run.columnOfRow.size(); ++r) {
        if (!run.columnOfRow[r]) continue;
        const std::size_t c = *run.columnOfRow[r];
        json.Open('{', true);
        json.Key("job").Index(c);
        json.Key("machine").Index(r);
        json.Key("cost").Cell(problem.At(r, c));
        json.Close('}');
    }
    json.Close(']');
    json.Key("columnOfRow");
    Partners(json, run.columnOfRow);
    json.Key("rowOfColumn");
    Partners(json, run.rowOfColumn);
    json.Key("total").Value(run.total);
    json.Close('}');
    json.Close('}');
    return json.Finish();
}

namespace {

// Fixed names that readers of the document match on. A value outside the enumeration gets the same
// name as None.
std::string_view FaultName(ProblemFault fault)
{
    switch (fault) {
    case ProblemFault::None: return "none";
    case ProblemFault::EmptyInput: return "emptyInput";
    case ProblemFault::EmptyLine: return "emptyLine";
    case ProblemFault::EmptyCell: return "emptyCell";
    case ProblemFault::NotANumber: return "notANumber";
    case ProblemFault::TooManyDecimals: return "tooManyDecimals";
    case ProblemFault::OutOfRange: return "outOfRange";
    case ProblemFault::RowLength: return "rowLength";
    case ProblemFault::TooManyRows: return "tooManyRows";
    case ProblemFault::TooManyColumns: return "tooManyColumns";
    case ProblemFault::BlankSeparated: return "blankSeparated";
    case ProblemFault::MixedSeparators: return "mixedSeparators";
    case ProblemFault::InvisibleCharacter: return "invisibleCharacter";
    case ProblemFault::ByteOrderMark: return "byteOrderMark";
    }
    return "none";
}

// A refused text's document, up to its open "diagnosis".
void OpenRefusal(Json& json, ObjectiveMode mode)
{
    // Leaves both the outer object and "diagnosis" open, so each caller adds its fields and then
    // closes twice.
    json.Open('{');
    json.Key("schema").Number(static_cast<std::size_t>(TextbookJsonSchema));
    json.Key("method").String("textbook");
    json.Key("mode").String(mode == ObjectiveMode::Minimum ? "minimum" : "maximum");
    json.Key("outcome").String("refused");
    json.Key("diagnosis").Open('{');
}

} // namespace

std::string ProblemRefusalJson(const ProblemDiagnosis& diagnosis, ObjectiveMode mode)
{
    Json json;
    OpenRefusal(json, mode);
    json.Key("fault").String(FaultName(diagnosis.fault));
    // Line, cell and position are held from 0 and written from 1, so an untouched 0 still comes
    // out as 1.
    json.Key("line").Index(diagnosis.line);
    json.Key("value").Index(diagnosis.cell);
    json.Key("character").Index(diagnosis.position);
    // The two counts are written for this fault alone; under another fault the keys are missing,
    // not null.
    if (diagnosis.fault == ProblemFault::RowLength) {
        json.Key("count").Number(diagnosis.count);
        json.Key("expected").Number(diagnosis.expected);
    }
    json.Key("lineText").String(diagnosis.lineText);
    json.Close('}');
    json.Close('}');
    return json.Finish();
}

std::string InputTooLongJson(std::size_t maxBytes, ObjectiveMode mode)
{
    Json json;
    OpenRefusal(json, mode);
    // The name is written directly because this refusal has no ProblemFault value, and it carries
    // no line, value or character.
    json.Key("fault").String("inputTooLong");
    json.Key("maxBytes").Number(maxBytes);
    json.Close('}');
    json.Close('}');
    return json.Finish();
}
