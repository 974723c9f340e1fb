/*
 * Answers one practice request, JSON in and JSON out, keeping nothing between calls.
 * AnswerPracticeRequest settles the language, reads the fields through a Fields object that
 * remembers the first fault, and takes the problem from a text, a link or the generator. It
 * replays the earlier steps through CheckStep to rebuild the state, from which the verdict, the
 * hint and the worked rest are made. A faulty request gives "error"; a readable one that yields no
 * problem gives "refusal". Rows, columns and lines count from 1 in a step's JSON and from 0 in
 * memory, and the readers and writers convert between them.
 */
#include "PracticeSession.h"

#include "JsonWriter.h"
#include "PracticeLink.h"
#include "ProblemText.h"
#include "StepJson.h"
#include "StepTexts.h"
#include "TextbookExercises.h"
#include "TextbookMethod.h"
#include "TextbookSheet.h"
#include "TextbookTexts.h"
#include "ProgramSheet.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// The sentences of the request's errors and refusals. Students see few of
// them (a value they typed that is not a number, a kind of exercise that
// cannot be made); the others tell the page's developer what it sent wrong.
struct PracticeTexts {
    // The fields' order matters: the included table sets them by designated initializers in the
    // template's order, which must be the order of declaration. A field added here needs its
    // message at the same place in the template.
    SheetText notJson; // {1} what is wrong, {2} the byte, from 1
    SheetText jsonUnexpectedEnd;
    SheetText jsonUnexpectedCharacter;
    SheetText jsonTrailingContent;
    SheetText jsonBadEscape;
    SheetText jsonLoneSurrogate;
    SheetText jsonControlCharacter;
    SheetText jsonInvalidUtf8;
    SheetText jsonBadNumber;
    SheetText jsonTooDeep;
    SheetText jsonDuplicateKey; // {1} the name
    SheetText tooLong;          // {1} the limit in bytes
    SheetText wrongType;        // {1} the field, {2} what it must be
    SheetText typeObject;
    SheetText typeText;
    SheetText typeWhole;
    SheetText typeBool;
    SheetText typeArray;
    SheetText typeValue;
    SheetText missing;    // {1} the field
    SheetText outOfRange; // {1} the field, {2} the least, {3} the most
    SheetText badLanguage;
    SheetText oneSource;
    SheetText unknownKind;  // {1} the field, {2} the kind given
    SheetText tooManySteps; // {1} the most
    SheetText tooManyItems; // {1} the field, {2} the most
    SheetText notSquare;    // {1} the field
    SheetText cellUnreadable;  // {1} the row, {2} the column, {3} the text
    SheetText valueUnreadable; // {1} the text
    SheetText tooManyBlocked;  // {1} the rows, {2} the columns, {3} the most
    SheetText noExercise;
};

// PracticeTextsIn: the table in each language (po/, cmake/Texts.cmake).
#include "PracticeTexts.inc"

// What is said before the request has given its language.
constexpr const PracticeTexts& TurkishTexts = PracticeTextsIn[static_cast<std::size_t>(SheetLanguage::Turkish)];

// The reference leads into a constant table, so a Fields object can keep it for its whole life.
const PracticeTexts& PracticeTextsFor(SheetLanguage language)
{
    return TableIn(PracticeTextsIn, language);
}

// The language a request that cannot be read asks for, found by looking for
// its first "language": "<code>" in the bytes (blanks allowed around the
// colon); Turkish when there is none, or no language of that code.
SheetLanguage LenientLanguage(std::string_view request)
{
    // This is a plain search and not a parse, since it serves requests that are too long or are
    // not JSON. It may find the key inside some other text, but its result decides no more than
    // the language of an error sentence.
    constexpr std::string_view key = "\"language\"";
    const std::size_t found = request.find(key);
    if (found == std::string_view::npos) return SheetLanguage::Turkish;
    // For "language" : "en" the rest starts after the key's closing quote; blank, colon, blank and
    // quote are then taken off, the next quote is found at 2, and the code is en.
    std::string_view rest = request.substr(found + key.size());
    const auto skipBlanks = [&] {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' || rest.front() == '\r')) {
            rest.remove_prefix(1);
        }
    };
    skipBlanks();
    if (!rest.starts_with(':')) return SheetLanguage::Turkish;
    rest.remove_prefix(1);
    skipBlanks();
    if (!rest.starts_with('"')) return SheetLanguage::Turkish;
    rest.remove_prefix(1);
    const std::size_t end = rest.find('"');
    if (end == std::string_view::npos) return SheetLanguage::Turkish;
    return SheetLanguageFromCode(rest.substr(0, end)).value_or(SheetLanguage::Turkish);
}

std::string Number(std::uint64_t value) { return std::to_string(value); }

// The most rounds an exercise may be asked to take, as the console tool's.
constexpr std::int64_t MaxGeneratedRounds = 20;
// More boxed cells or lines than a 12 × 12 matrix has cells is no step.
constexpr std::size_t MaxStepItems = MaxProblemSide * MaxProblemSide;

// Only blanks and tabs go. A newline inside a value stays and makes ReadValue refuse it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A value as a student writes it: an optional minus ("-", or "−" copied from
// a printed page), digits, and after a decimal point or comma up to
// DecimalPlaces digits (further zeros allowed: a number the page formats may
// carry them). Anything a 64-bit count of units cannot hold is refused here;
// values merely beyond the method's reach are left to the step check, which
// says so in its own words. A forbidden cell, where allowed, is written as in
// a problem's text: "M", "x", "-" or "∞".
bool ReadValue(std::string_view text, bool forbiddenAllowed, ProblemCell& cell)
{
    text = Trimmed(text);
    // The words are compared before a minus is looked for, because "-" alone is a forbidden cell
    // while "-5" is a number. Where forbidden cells are not allowed, a lone "-" loses its sign
    // below and fails for want of digits.
    if (forbiddenAllowed) {
        for (std::string_view word : {"M", "m", "X", "x", "-", "\u221e", "\u2212"}) {
            if (text == word) {
                cell.reset();
                return true;
            }
        }
    }
    bool negative = false;
    if (text.starts_with('-')) {
        negative = true;
        text.remove_prefix(1);
    } else if (text.starts_with("\u2212")) {
        negative = true;
        // The minus sign U+2212 takes three bytes in UTF-8, and all of them must go.
        text.remove_prefix(3);
    }
    std::int64_t whole = 0;
    std::size_t digits = 0;
    // Digits count as significant from the first that is not zero, so "0007" has one. The limit of
    // 14 keeps whole below 10^14 before it is multiplied by DecimalScale; leading zeros may be as
    // many as the student likes.
    std::size_t significant = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        whole = whole * 10 + (text.front() - '0');
        ++digits;
        if (whole != 0) ++significant;
        if (significant > 14) return false;
        text.remove_prefix(1);
    }
    // At least one digit must stand before the decimal sign, so ".5" is refused; the test further
    // down refuses "5." as well.
    if (digits == 0) return false;
    std::int64_t fraction = 0;
    if (!text.empty() && (text.front() == '.' || text.front() == ',')) {
        text.remove_prefix(1);
        if (text.empty()) return false;
        std::size_t places = 0;
        for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1), ++places) {
            // Digits past DecimalPlaces may only be zeros. They are counted but not added, so
            // nothing is rounded: a value is either held exactly or refused.
            if (places < static_cast<std::size_t>(DecimalPlaces)) {
                fraction = fraction * 10 + (text.front() - '0');
            } else if (text.front() != '0') {
                return false;
            }
        }
        // Missing places are filled with zeros so that fraction counts units. If DecimalPlaces is
        // 2, "1,5" reads a 5 here and one turn of the loop makes it 50.
        for (; places < static_cast<std::size_t>(DecimalPlaces); ++places) fraction *= 10;
    }
    if (!text.empty()) return false;
    // The sign is applied to the sum, so that the fraction takes it too: "-1,5" is minus one and a
    // half, not minus one plus a half.
    const std::int64_t units = whole * DecimalScale + fraction;
    cell = Decimal::FromUnits(negative ? -units : units);
    return true;
}

// A value's text for ReadValue: a JSON number in plain digits, its exponent
// worked out exactly, and nothing ReadValue could take when that is too long.
std::string PlainValueText(const JsonValue& value)
{
    // A JSON string is passed on as typed, so "1e2" in quotes is refused at its e, while the bare
    // number 1e2 becomes 100.
    if (value.type != JsonValue::Type::Number) return value.text;
    return JsonPlainNumber(value.text).value_or(value.text);
}

// Where a field stands: a name with up to two indices after it, written out
// only when something there is wrong (a request holds thousands of cells).
class Where {
public:
    // The constructors are implicit so that callers can pass a name where a Where is wanted.
    // Literals and strings need their own, as C++ does not chain two conversions of this kind in
    // one argument.
    Where(const char* name) : name_(name) {}
    Where(std::string_view name) : name_(name) {}
    Where(const std::string& name) : name_(name) {}
    Where(std::string_view name, std::size_t first) : name_(name), first_(first) {}
    Where(std::string_view name, std::size_t first, std::size_t second) : name_(name), first_(first), second_(second) {}

    // Indices are written as the request counts them, from 0: the third cell of the second row
    // reads "check.matrix[1][2]".
    std::string Text() const
    {
        std::string text(name_);
        for (const std::optional<std::size_t>& index : {first_, second_}) {
            if (index) text += "[" + Number(*index) + "]";
        }
        return text;
    }
    std::string_view Name() const { return name_; }
    std::optional<std::size_t> First() const { return first_; }
    std::optional<std::size_t> Second() const { return second_; }

private:
    // This is a view and not a copy, so the name must outlive the Where. A name joined together in
    // a call's argument lives until that call ends, which is enough there; a stored Where needs a
    // stored name.
    std::string_view name_;
    std::optional<std::size_t> first_;
    std::optional<std::size_t> second_;
};

// Reads the request's fields one by one; the first thing wrong stops it with
// its sentence and the field's name.
class Fields {
public:
    explicit Fields(SheetLanguage language) : texts_(PracticeTextsFor(language)), language_(language) {}

    // While a student's step is read: its fields are named in the sentences
    // as the view names them (the request's own path stays in "at").
    void ForStep(std::optional<PracticeStepKind> step) { step_ = step; }
    // Inside a step the part after the last dot is the field's name: "steps[2].cells" asks
    // StepFieldName for "cells", with the indices of the Where. With no step set, no dot or no
    // name found, the request's own path is used.
    std::string Label(const Where& at) const
    {
        const std::string_view name = at.Name();
        if (const std::size_t dot = name.rfind('.'); step_ && dot != std::string_view::npos) {
            std::string view = StepFieldName(*step_, name.substr(dot + 1), at.First(), at.Second(), language_);
            if (!view.empty()) return view;
        }
        return at.Text();
    }

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& At() const { return at_; }

    // Only the first fault is kept, and a later one changes neither sentence nor path. The result
    // is always false, so that a reader can record the fault and return in one statement. Failed()
    // goes by the sentence, which therefore must not be empty.
    bool Fail(std::string sentence, const Where& at)
    {
        if (error_.empty()) {
            error_ = std::move(sentence);
            at_ = at.Text();
        }
        return false;
    }
    bool WrongType(const Where& at, std::string_view type)
    {
        return Fail(Fill(texts_.wrongType, {Label(at), type}), at);
    }
    bool Missing(const Where& at) { return Fail(Fill(texts_.missing, {Label(at)}), at); }

    const PracticeTexts& Texts() const { return texts_; }

    bool Object(const JsonValue& value, const Where& at)
    {
        return value.type == JsonValue::Type::Object || WrongType(at, texts_.typeObject);
    }
    // The length is tested before the caller touches an item, so an oversized list costs no
    // reading of its items.
    bool Array(const JsonValue& value, const Where& at, std::size_t most)
    {
        if (value.type != JsonValue::Type::Array) return WrongType(at, texts_.typeArray);
        if (value.items.size() > most) return Fail(Fill(texts_.tooManyItems, {Label(at), Number(most)}), at);
        return true;
    }
    bool Text(const JsonValue& value, const Where& at, std::string& out)
    {
        if (value.type != JsonValue::Type::String) return WrongType(at, texts_.typeText);
        out = value.text;
        return true;
    }
    bool Bool(const JsonValue& value, const Where& at, bool& out)
    {
        if (value.type != JsonValue::Type::Bool) return WrongType(at, texts_.typeBool);
        out = value.boolean;
        return true;
    }
    // A whole number from low to high, written without a fraction or an
    // exponent.
    bool Whole(const JsonValue& value, const Where& at, std::uint64_t low, std::uint64_t high, std::uint64_t& out)
    {
        // The number is read from its text and not through a floating-point value, so large ones
        // such as a 64-bit seed keep every digit.
        if (value.type != JsonValue::Type::Number) return WrongType(at, texts_.typeWhole);
        // An exponent is taken when it leaves a whole number ("1e2" is 100).
        const std::optional<std::string> plain = JsonPlainNumber(value.text);
        if (!plain) return Fail(Fill(texts_.outOfRange, {Label(at), Number(low), Number(high)}), at);
        const std::string& text = *plain;
        // A decimal point left in the plain form is a fault of type: 1.5 is told that a whole
        // number is wanted, not that it lies out of range.
        if (text.find('.') != std::string::npos) return WrongType(at, texts_.typeWhole);
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // A minus, a number too long for 64 bits and one outside low to high all get the range
        // sentence. The end is compared too, since from_chars stops without an error at the first
        // character that is no digit.
        if (text.starts_with('-') || error != std::errc() || end != text.data() + text.size() || number < low ||
            number > high) {
            return Fail(Fill(texts_.outOfRange, {Label(at), Number(low), Number(high)}), at);
        }
        out = number;
        return true;
    }
    template <typename Integer>
    bool Whole(const JsonValue& value, const Where& at, std::uint64_t low, std::uint64_t high, Integer& out)
    {
        // The range is tested in 64 bits before the cast, so high must fit in Integer for the cast
        // to keep the value. Passing a std::uint64_t picks the overload above, which is preferred
        // to a template, and so this does not call itself.
        std::uint64_t number = 0;
        if (!Whole(value, at, low, high, number)) return false;
        out = static_cast<Integer>(number);
        return true;
    }

    // A member that must be there.
    const JsonValue* Need(const JsonValue& object, std::string_view key, const std::string& at)
    {
        // A null result means that the fault is already recorded, under a path such as
        // "generate.rows"; the caller just returns.
        const JsonValue* member = object.Find(key);
        if (member == nullptr) Missing(at + "." + std::string(key));
        return member;
    }

private:
    const PracticeTexts& texts_;
    SheetLanguage language_;
    std::optional<PracticeStepKind> step_;
    std::string error_;
    std::string at_;
};

// Reads rows of equal length into cells, row after row. The number of rows sets the side, and an
// empty array passes as a matrix of side 0. On failure the matrix may be partly filled, and the
// callers drop the step.
bool ReadMatrix(Fields& fields, const JsonValue& value, const std::string& at, TextbookMatrix& matrix)
{
    if (!fields.Array(value, at, MaxProblemSide)) return false;
    const std::size_t side = value.items.size();
    matrix.side = side;
    matrix.cells.clear();
    matrix.cells.reserve(side * side);
    for (std::size_t row = 0; row < side; ++row) {
        const JsonValue& line = value.items[row];
        if (!fields.Array(line, Where(at, row), MaxProblemSide)) return false;
        // The sentence names the whole matrix, while the path names the row that breaks the
        // square: with 3 rows and 2 cells in the second, the path ends in [1].
        if (line.items.size() != side) {
            return fields.Fail(Fill(fields.Texts().notSquare, {fields.Label(Where(at))}), Where(at, row));
        }
        for (std::size_t column = 0; column < side; ++column) {
            const JsonValue& cell = line.items[column];
            ProblemCell read;
            // Null is a forbidden cell, the form StudentStepJson writes; the words ReadValue knows
            // for one are taken as well.
            if (cell.type == JsonValue::Type::Null) {
                read.reset();
            } else if (cell.type != JsonValue::Type::String && cell.type != JsonValue::Type::Number) {
                return fields.WrongType(Where(at, row, column), fields.Texts().typeValue);
            } else if (!ReadValue(PlainValueText(cell), true, read)) {
                // The student is told row and column from 1 and sees the text as it was sent, not
                // its plain form; the path counts from 0.
                return fields.Fail(Fill(fields.Texts().cellUnreadable, {Number(row + 1), Number(column + 1), cell.text}),
                                   Where(at, row, column));
            }
            matrix.cells.push_back(read);
        }
    }
    return true;
}

// Appends the lines, turned from 1-based to 0-based. They are limited by MaxProblemSide and not by
// the problem's own size, because steps are read before the problem is. Repeated lines pass here.
bool ReadLines(Fields& fields, const JsonValue& value, const std::string& at, std::vector<std::size_t>& lines)
{
    if (!fields.Array(value, at, MaxStepItems)) return false;
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        std::size_t line = 0;
        if (!fields.Whole(value.items[i], Where(at, i), 1, MaxProblemSide, line)) return false;
        lines.push_back(line - 1);
    }
    return true;
}

// Walks the enum's values from Conversion up to, but without, Finished, so a request cannot hand
// in Finished as a step. A new kind must lie between the two to be found.
std::optional<PracticeStepKind> KindNamed(std::string_view name)
{
    for (int k = static_cast<int>(PracticeStepKind::Conversion); k < static_cast<int>(PracticeStepKind::Finished); ++k) {
        const auto kind = static_cast<PracticeStepKind>(k);
        if (StepName(kind) == name) return kind;
    }
    return std::nullopt;
}

std::optional<StudentStep> ReadStepFields(Fields& fields, const JsonValue& value, const std::string& at);

// ReadStepFields returns from many places, so the step's kind is cleared here, after all of them.
// Left set, it would make later faults outside the step be named as the step's fields.
std::optional<StudentStep> ReadStep(Fields& fields, const JsonValue& value, const std::string& at)
{
    std::optional<StudentStep> step = ReadStepFields(fields, value, at);
    fields.ForStep(std::nullopt);
    return step;
}

std::optional<StudentStep> ReadStepFields(Fields& fields, const JsonValue& value, const std::string& at)
{
    if (!fields.Object(value, at)) return std::nullopt;
    const JsonValue* kindValue = fields.Need(value, "kind", at);
    std::string name;
    if (kindValue == nullptr || !fields.Text(*kindValue, at + ".kind", name)) return std::nullopt;
    const std::optional<PracticeStepKind> kind = KindNamed(name);
    if (!kind) {
        fields.Fail(Fill(fields.Texts().unknownKind, {at + ".kind", name}), at + ".kind");
        return std::nullopt;
    }
    StudentStep step;
    step.kind = *kind;
    // From here on faults use the view's names for the fields. The kind has to be known first, so
    // a fault in "kind" itself is told by its path.
    fields.ForStep(*kind);
    const auto need = [&](std::string_view key) { return fields.Need(value, key, at); };
    const auto field = [&](std::string_view key) { return at + "." + std::string(key); };
    switch (*kind) {
    case PracticeStepKind::Conversion:
    case PracticeStepKind::RowStep:
    case PracticeStepKind::ColumnStep:
    case PracticeStepKind::Adjusted: {
        const JsonValue* matrix = need("matrix");
        if (matrix == nullptr || !ReadMatrix(fields, *matrix, field("matrix"), step.matrix)) return std::nullopt;
        break;
    }
    case PracticeStepKind::Boxing: {
        const JsonValue* cells = need("cells");
        const std::string cellsAt = field("cells");
        if (cells == nullptr || !fields.Array(*cells, cellsAt, MaxStepItems)) return std::nullopt;
        for (std::size_t i = 0; i < cells->items.size(); ++i) {
            const JsonValue& pair = cells->items[i];
            // Array limits the pair to 2 items and the next test catches a shorter one, so both
            // indices below exist.
            if (!fields.Array(pair, Where(cellsAt, i), 2)) return std::nullopt;
            if (pair.items.size() != 2) {
                fields.Fail(Fill(fields.Texts().wrongType, {fields.Label(Where(cellsAt, i)), "[row, column]"}), Where(cellsAt, i));
                return std::nullopt;
            }
            CellPosition cell;
            if (!fields.Whole(pair.items[0], Where(cellsAt, i, 0), 1, MaxProblemSide, cell.row) ||
                !fields.Whole(pair.items[1], Where(cellsAt, i, 1), 1, MaxProblemSide, cell.column)) {
                return std::nullopt;
            }
            // The cell [1, 3] of the request is row 0 and column 2 in memory. Whether it lies
            // within the problem's matrix is not known yet.
            step.boxed.push_back({cell.row - 1, cell.column - 1});
        }
        break;
    }
    case PracticeStepKind::Decision: {
        const JsonValue* optimal = need("optimal");
        if (optimal == nullptr || !fields.Bool(*optimal, field("optimal"), step.optimal)) return std::nullopt;
        const JsonValue* count = need("count");
        if (count == nullptr || !fields.Whole(*count, field("count"), 0, MaxStepItems, step.count)) return std::nullopt;
        break;
    }
    case PracticeStepKind::Cover: {
        const JsonValue* rows = need("rows");
        if (rows == nullptr || !ReadLines(fields, *rows, field("rows"), step.rowLines)) return std::nullopt;
        const JsonValue* columns = need("columns");
        if (columns == nullptr || !ReadLines(fields, *columns, field("columns"), step.columnLines)) return std::nullopt;
        break;
    }
    case PracticeStepKind::Theta:
    case PracticeStepKind::Total: {
        const JsonValue* number = need("value");
        if (number == nullptr) return std::nullopt;
        if (number->type != JsonValue::Type::String && number->type != JsonValue::Type::Number) {
            fields.WrongType(field("value"), fields.Texts().typeValue);
            return std::nullopt;
        }
        ProblemCell read;
        // Forbidden cells are not allowed here, so a true result means that read holds a value;
        // the dereference below depends on it.
        if (!ReadValue(PlainValueText(*number), false, read)) {
            fields.Fail(Fill(fields.Texts().valueUnreadable, {number->text}), field("value"));
            return std::nullopt;
        }
        step.value = *read;
        break;
    }
    case PracticeStepKind::Assignment: {
        const JsonValue* answer = need("answer");
        if (answer == nullptr || !fields.Text(*answer, field("answer"), step.answer)) return std::nullopt;
        break;
    }
    case PracticeStepKind::Finished: break;
    }
    return step;
}

// Where the problem comes from.
struct Source {
    // The three readers below leave this empty in two cases: the source was refused, and refusal
    // says why, or a field was faulty, and the Fields object holds the error. The caller must
    // therefore ask fields.Failed() before it takes an empty problem for a refusal.
    std::optional<Problem> problem;
    // Set for a problem from a link; the other sources leave it empty, and the answer then says
    // null.
    std::optional<std::size_t> studentSteps;
    // When there is no problem: why, and for a text that cannot be read, where.
    std::string refusal;
    std::optional<ProblemDiagnosis> diagnosis;
    // With a problem typed: how values that look like thousands were read.
    std::string notice;
};

Source ProblemFromText(Fields& fields, const JsonValue& request, const JsonValue& text, SheetLanguage language)
{
    Source source;
    std::string problemText;
    bool maximum = false;
    if (!fields.Text(text, "problem", problemText)) return source;
    // "maximum" stands beside "problem" in the request, not inside it, and may be left out, which
    // means a minimum.
    if (const JsonValue* mode = request.Find("maximum"); mode != nullptr && !fields.Bool(*mode, "maximum", maximum)) {
        return source;
    }
    ProblemReading reading = ReadProblem(problemText, maximum ? ObjectiveMode::Maximum : ObjectiveMode::Minimum);
    if (reading.problem) {
        if (!reading.thousandsLike.empty()) {
            // The note is made from a solved run, so the problem is worked through once for its
            // sake, and only when some value looked like thousands.
            TextbookRun run = SolveTextbook(*reading.problem);
            run.thousandsLike = std::move(reading.thousandsLike);
            source.notice = ThousandsLikeNote(run, TextbookTextsFor(language));
        }
        if (const std::string note = SeparationNote(reading.separation, TextbookTextsFor(language)); !note.empty()) {
            // The note on separation goes before the one on thousands, with a blank between them
            // when there are both.
            source.notice = source.notice.empty() ? note : note + " " + source.notice;
        }
        // The move comes last because the solving above still reads the problem. In the other
        // branch, too, the sentence is made before the diagnosis is moved out.
        source.problem = std::move(reading.problem);
    } else {
        source.refusal = ProblemFaultText(reading.diagnosis, TextsFor(language));
        source.diagnosis = std::move(reading.diagnosis);
    }
    return source;
}

Source ProblemFromLink(Fields& fields, const JsonValue& link, SheetLanguage language)
{
    Source source;
    std::string fragment;
    if (!fields.Text(link, "link", fragment)) return source;
    PracticeLinkReading reading = ReadPracticeLink(fragment);
    if (reading.problem) {
        source.problem = std::move(reading.problem);
        source.studentSteps = reading.studentSteps;
    } else {
        source.refusal = PracticeLinkRefusalText(reading, language);
        // The refusal text is made while the reading is still whole. The diagnosis is passed on
        // only when the link's problem was itself refused; for other faults the answer carries the
        // message without a line and a position.
        if (reading.fault == PracticeLinkFault::ProblemRefused) source.diagnosis = std::move(reading.diagnosis);
    }
    return source;
}

Source ProblemGenerated(Fields& fields, const JsonValue& generate)
{
    Source source;
    if (!fields.Object(generate, "generate")) return source;
    TextbookExerciseKind kind;
    std::uint64_t seed = 0;
    bool maximum = false;
    const auto need = [&](std::string_view key) { return fields.Need(generate, key, "generate"); };
    const JsonValue* rows = need("rows");
    // Rows and columns are read before "blocked", whose upper limit is their product.
    if (rows == nullptr || !fields.Whole(*rows, "generate.rows", 1, MaxProblemSide, kind.rows)) return source;
    const JsonValue* columns = need("columns");
    if (columns == nullptr || !fields.Whole(*columns, "generate.columns", 1, MaxProblemSide, kind.columns)) return source;
    if (const JsonValue* blocked = generate.Find("blocked");
        blocked != nullptr && !fields.Whole(*blocked, "generate.blocked", 0, kind.rows * kind.columns, kind.blocked)) {
        return source;
    }
    if (const JsonValue* rounds = generate.Find("rounds"); rounds != nullptr && rounds->type != JsonValue::Type::Null) {
        int exactly = 0;
        if (!fields.Whole(*rounds, "generate.rounds", 0, MaxGeneratedRounds, exactly)) return source;
        // Equal bounds ask for exactly this number of rounds. When "rounds" is missing or null,
        // the bounds that kind starts with stay as they are.
        kind.minRounds = exactly;
        kind.maxRounds = exactly;
    }
    if (const JsonValue* mode = generate.Find("maximum");
        mode != nullptr && !fields.Bool(*mode, "generate.maximum", maximum)) {
        return source;
    }
    kind.mode = maximum ? ObjectiveMode::Maximum : ObjectiveMode::Minimum;
    const JsonValue* seedValue = need("seed");
    // The seed may use the full 64 bits, so the largest one taken is 18446744073709551615.
    if (seedValue == nullptr ||
        !fields.Whole(*seedValue, "generate.seed", 0, std::numeric_limits<std::uint64_t>::max(), seed)) {
        return source;
    }
    const PracticeTexts& texts = fields.Texts();
    // More blocked cells than the matrix has, such as 10 in a 3 × 3, were an error above. A count
    // that fits the matrix but exceeds MaxBlockedCells is a refusal, told with the limit for this
    // size.
    if (kind.blocked > MaxBlockedCells(kind.rows, kind.columns)) {
        source.refusal = Fill(texts.tooManyBlocked, {Number(kind.rows), Number(kind.columns),
                                                     Number(MaxBlockedCells(kind.rows, kind.columns))});
        return source;
    }
    // One exercise is asked for. The search may come back empty, so front() is reached only after
    // the test.
    TextbookExerciseSearch search = SearchTextbookExercises(kind, 1, seed);
    if (search.exercises.empty()) {
        source.refusal = std::string(texts.noExercise);
    } else {
        source.problem = std::move(search.exercises.front().problem);
    }
    return source;
}

// A document made by a JsonWriter, set inside another at one level deeper.
std::string Nested(std::string document)
{
    while (!document.empty() && document.back() == '\n') document.pop_back();
    // JSON strings cannot hold a raw newline, so each one found belongs to the layout, and adding
    // two blanks after it changes no text. The reserve is a guess at the added blanks and no
    // limit.
    std::string out;
    out.reserve(document.size() + document.size() / 16);
    for (char c : document) {
        out += c;
        if (c == '\n') out += "  ";
    }
    return out;
}

// Starts with the comma, so a member must already stand in the object; AnswerPracticeRequest
// writes "schema" first for this. The key goes in as it is and must need no escapes.
void Member(std::string& out, std::string_view key, const std::string& document)
{
    out += ",\n  \"";
    out += key;
    out += "\": ";
    out += Nested(document);
}

// This is a whole answer and not a member of one. "at" is left out when the fault has no field, as
// with bytes that are not JSON.
std::string ErrorAnswer(const std::string& sentence, const std::string& at)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("schema").Number(StepJsonSchema);
    json.Key("error").String(sentence);
    if (!at.empty()) json.Key("at").String(at);
    json.EndObject();
    return json.Finish();
}

// The text for DuplicateKey comes back with its {1} unfilled, so the caller fills in the name
// itself and does not come here for that fault.
std::string JsonFaultText(JsonFault fault, const PracticeTexts& texts)
{
    switch (fault) {
    case JsonFault::None: break;
    case JsonFault::UnexpectedEnd: return std::string(texts.jsonUnexpectedEnd);
    case JsonFault::UnexpectedCharacter: return std::string(texts.jsonUnexpectedCharacter);
    case JsonFault::TrailingContent: return std::string(texts.jsonTrailingContent);
    case JsonFault::BadEscape: return std::string(texts.jsonBadEscape);
    case JsonFault::LoneSurrogate: return std::string(texts.jsonLoneSurrogate);
    case JsonFault::ControlCharacter: return std::string(texts.jsonControlCharacter);
    case JsonFault::InvalidUtf8: return std::string(texts.jsonInvalidUtf8);
    case JsonFault::BadNumber: return std::string(texts.jsonBadNumber);
    case JsonFault::TooDeep: return std::string(texts.jsonTooDeep);
    case JsonFault::DuplicateKey: return std::string(texts.jsonDuplicateKey);
    }
    return {};
}

std::string RefusalJson(const Source& source)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("message").String(source.refusal);
    // Line, value and position count from 0 in the diagnosis and from 1 in the answer. Without a
    // diagnosis the message stands alone.
    if (source.diagnosis) {
        const ProblemDiagnosis& diagnosis = *source.diagnosis;
        json.Key("line").Number(static_cast<std::int64_t>(diagnosis.line + 1));
        json.Key("value").Number(static_cast<std::int64_t>(diagnosis.cell + 1));
        json.Key("position").Number(static_cast<std::int64_t>(diagnosis.position + 1));
        json.Key("lineText").String(diagnosis.lineText);
    }
    json.EndObject();
    return json.Finish();
}

std::string ProblemJson(const Problem& problem, std::optional<std::size_t> studentSteps)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("text").String(FormatProblem(problem));
    json.Key("maximum").Bool(problem.mode == ObjectiveMode::Maximum);
    json.Key("rows").Number(static_cast<std::int64_t>(problem.rows));
    json.Key("columns").Number(static_cast<std::int64_t>(problem.columns));
    // The key is written in either case, with null when no number is known, so that the page finds
    // the same members each time.
    json.Key("studentSteps");
    if (studentSteps) {
        json.Number(static_cast<std::int64_t>(*studentSteps));
    } else {
        json.Null();
    }
    json.EndObject();
    return json.Finish();
}

// The step a hint's third level gives, as a student would hand it in.
StudentStep StepOfAnswer(const StepHint& hint)
{
    // Copies only the fields that belong to the hint's step and leaves the others at their
    // defaults. A hint without its matrix or value gives a step with an empty one, which CheckStep
    // then judges.
    StudentStep step;
    step.kind = hint.step;
    switch (hint.step) {
    case PracticeStepKind::Conversion:
    case PracticeStepKind::RowStep:
    case PracticeStepKind::ColumnStep:
    case PracticeStepKind::Adjusted:
        if (hint.matrix) step.matrix = *hint.matrix;
        break;
    case PracticeStepKind::Boxing: step.boxed = hint.cells; break;
    case PracticeStepKind::Decision:
        step.optimal = hint.optimal;
        step.count = hint.count;
        break;
    case PracticeStepKind::Cover:
        step.rowLines = hint.rows;
        step.columnLines = hint.columns;
        break;
    case PracticeStepKind::Theta:
    case PracticeStepKind::Total:
        if (hint.value) step.value = *hint.value;
        break;
    case PracticeStepKind::Assignment: step.answer = hint.answer; break;
    case PracticeStepKind::Finished: break;
    }
    return step;
}

// What a worked step did and why, in the worked solution's own sentences,
// from the state before it.
std::string WorkedExplanation(const PracticeState& state, const StudentStep& step, const TextbookTexts& texts)
{
    const char point = DecimalPoint(texts);
    const std::size_t side = state.Side();
    // The state holds one flag per row and column, unlike a StudentStep, which lists the
    // crossed-out lines. Where the flags are missing, because no cover has been drawn, the size
    // test counts the line as uncovered.
    const auto uncovered = [&](std::size_t row, std::size_t column) {
        return !(row < state.rowLines.size() && state.rowLines[row]) &&
               !(column < state.columnLines.size() && state.columnLines[column]);
    };
    switch (step.kind) {
    case PracticeStepKind::Conversion: {
        // The largest allowed value of the matrix before the conversion, forbidden cells passed
        // over: 4, M, 9 and 7 give 9. With no allowed cell the sentence gets an empty text.
        std::optional<Decimal> largest;
        for (const ProblemCell& cell : state.matrix.cells) {
            if (cell && (!largest || *largest < *cell)) largest = *cell;
        }
        return Fill(texts.conversionText, {largest ? largest->ToText(point) : std::string()});
    }
    case PracticeStepKind::RowStep: return std::string(texts.rowStepText);
    case PracticeStepKind::ColumnStep: return std::string(texts.columnStepText);
    case PracticeStepKind::Boxing: return std::string(texts.boxingRule);
    case PracticeStepKind::Decision:
        return Fill(texts.optimalityTest, {std::to_string(step.count), std::to_string(side)}) + " " +
               std::string(step.optimal ? texts.optimal : texts.notOptimal);
    case PracticeStepKind::Cover:
        return std::string(texts.coverRule) + " " +
               Fill(texts.lineCount, {std::to_string(step.rowLines.size() + step.columnLines.size()),
                                      std::to_string(side)});
    case PracticeStepKind::Theta:
        // Looks row by row for the first uncovered cell equal to theta and names it, so among
        // equal cells the topmost, then leftmost, is shown. Columns are jobs and rows are
        // machines, and those added to balance the problem get the dummy labels. No such cell
        // gives an empty text.
        for (std::size_t row = 0; row < side; ++row) {
            for (std::size_t column = 0; column < side; ++column) {
                const ProblemCell& cell = state.matrix.At(row, column);
                if (!cell || !uncovered(row, column) || *cell != step.value) continue;
                const std::string job = state.balancing.IsDummyColumn(column)
                                            ? Fill(texts.dummyJobLabel, {std::to_string(column + 1)})
                                            : Fill(texts.jobLabel, {std::to_string(column + 1)});
                const std::string machine = state.balancing.IsDummyRow(row)
                                                ? Fill(texts.dummyMachineLabel, {std::to_string(row + 1)})
                                                : Fill(texts.machineLabel, {std::to_string(row + 1)});
                return Fill(texts.theta, {step.value.ToText(point), Fill(texts.cellName, {job, machine})});
            }
        }
        return {};
    // Theta is taken from the state, where the step before left it, since an Adjusted step carries
    // only its matrix.
    case PracticeStepKind::Adjusted: return Fill(texts.adjustText, {state.theta ? state.theta->ToText(point) : ""});
    case PracticeStepKind::Assignment: return std::string(texts.optimal) + " " + std::string(texts.pairConvention);
    case PracticeStepKind::Total:
        return std::string(texts.resultCost) + ": " + step.value.ToText(point) + ".";
    case PracticeStepKind::Finished: break;
    }
    return {};
}

// The rest of the way, each step checked as a student's would be, so that
// the worked example never shows a step the checker would refuse. The bound
// only guards against a checker that would go round in circles. Each step
// carries its "explanation".
std::string WorkedJson(const PracticeState& from, SheetLanguage language)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    std::string out = "[";
    PracticeState state = from;
    bool first = true;
    // Each turn takes the full answer from HintFor at level 3, checks it and moves to the state
    // that CheckStep returns. A problem already finished gives "[]".
    for (std::size_t i = 0; i < 4 * MaxPracticeSteps && state.next != PracticeStepKind::Finished; ++i) {
        const StudentStep step = StepOfAnswer(HintFor(state, 3));
        StepVerdict verdict = CheckStep(state, step);
        // A refused step ends the list without an error; the steps already written stay.
        if (!verdict.right || !verdict.next) break;
        out += first ? "\n  " : ",\n  ";
        first = false;
        std::string line = StudentStepJson(step);
        JsonWriter explanation;
        // The sentence must be made before state is replaced below, since it describes the matrix,
        // lines and theta that the step started from.
        explanation.String(WorkedExplanation(state, step, texts));
        std::string said = explanation.Finish();
        while (!said.empty() && said.back() == '\n') said.pop_back();
        // StudentStepJson ends in "}" with no newline after it, so the place before the last
        // character is inside the object. A newline left at its end would put the explanation
        // after the brace.
        line.insert(line.size() - 1, ", \"explanation\": " + said);
        out += line;
        state = std::move(*verdict.next);
    }
    out += first ? "]" : "\n]";
    return out;
}

} // namespace

// Reads one step with a Fields object of its own. Either step is set, or error and at tell the
// first fault; at is the path that the fault's field names start with.
StudentStepReading ReadStudentStep(const JsonValue& value, std::string_view at, SheetLanguage language)
{
    Fields fields(language);
    StudentStepReading reading;
    reading.step = ReadStep(fields, value, std::string(at));
    if (!reading.step) {
        reading.error = fields.Error();
        reading.at = fields.At();
    }
    return reading;
}

// Writes a step in the form ReadStepFields reads, so the result can be sent back as one of
// "steps". "tries" is not written, as it is no part of the step's own fields.
std::string StudentStepJson(const StudentStep& step)
{
    JsonWriter json;
    json.BeginObject(true);
    json.Key("kind").String(StepName(step.kind));
    switch (step.kind) {
    case PracticeStepKind::Conversion:
    case PracticeStepKind::RowStep:
    case PracticeStepKind::ColumnStep:
    case PracticeStepKind::Adjusted:
        json.Key("matrix").BeginArray();
        for (std::size_t row = 0; row < step.matrix.side; ++row) {
            json.BeginArray();
            for (std::size_t column = 0; column < step.matrix.side; ++column) {
                const ProblemCell& cell = step.matrix.At(row, column);
                if (cell) {
                    // Values go out as strings, which ReadMatrix takes as well as numbers, and a
                    // forbidden cell as null.
                    json.String(cell->ToText());
                } else {
                    json.Null();
                }
            }
            json.EndArray();
        }
        json.EndArray();
        break;
    case PracticeStepKind::Boxing:
        json.Key("cells").BeginArray();
        for (const CellPosition& cell : step.boxed) {
            json.BeginArray();
            json.Number(static_cast<std::int64_t>(cell.row + 1));
            json.Number(static_cast<std::int64_t>(cell.column + 1));
            json.EndArray();
        }
        json.EndArray();
        break;
    case PracticeStepKind::Decision:
        json.Key("optimal").Bool(step.optimal);
        json.Key("count").Number(static_cast<std::int64_t>(step.count));
        break;
    case PracticeStepKind::Cover:
        // Both lists are always written, even when empty, because ReadStepFields refuses a cover
        // without "rows" or "columns".
        for (const auto& [key, lines] : {std::pair{"rows", &step.rowLines}, std::pair{"columns", &step.columnLines}}) {
            json.Key(key).BeginArray();
            for (std::size_t line : *lines) json.Number(static_cast<std::int64_t>(line + 1));
            json.EndArray();
        }
        break;
    case PracticeStepKind::Theta:
    case PracticeStepKind::Total: json.Key("value").String(step.value.ToText()); break;
    case PracticeStepKind::Assignment: json.Key("answer").String(step.answer); break;
    case PracticeStepKind::Finished: break;
    }
    json.EndObject();
    std::string out = json.Finish();
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

std::string AnswerPracticeRequest(std::string_view request)
{
    // The size is tested before the parse, so an oversized request is never parsed; its language
    // is found by the plain search.
    if (request.size() > MaxPracticeRequestBytes) {
        const PracticeTexts& said = PracticeTextsFor(LenientLanguage(request));
        return ErrorAnswer(Fill(said.tooLong, {Number(MaxPracticeRequestBytes)}), {});
    }
    const JsonReading reading = ReadJson(request);
    if (!reading.value) {
        const PracticeTexts& said = PracticeTextsFor(LenientLanguage(request));
        // The duplicate's name has to be filled into its sentence first; the result then goes into
        // the outer one, together with the byte, counted from 1.
        const std::string what = reading.fault == JsonFault::DuplicateKey ? Fill(said.jsonDuplicateKey, {reading.key})
                                                                          : JsonFaultText(reading.fault, said);
        return ErrorAnswer(Fill(said.notJson, {what, Number(reading.position + 1)}), {});
    }
    const JsonValue& root = *reading.value;

    // The language first, so that everything after it is said in it.
    SheetLanguage language = SheetLanguage::Turkish;
    {
        // This short-lived Fields speaks Turkish, because no other language is known yet. A
        // missing "language" keeps Turkish, while one that is no string or an unknown code is an
        // error.
        Fields fields(language);
        if (!fields.Object(root, "request")) return ErrorAnswer(fields.Error(), {});
        if (const JsonValue* code = root.Find("language")) {
            const std::optional<SheetLanguage> chosen =
                code->type == JsonValue::Type::String ? SheetLanguageFromCode(code->text) : std::nullopt;
            if (!chosen) return ErrorAnswer(std::string(TurkishTexts.badLanguage), "language");
            language = *chosen;
        }
    }
    Fields fields(language);
    const PracticeTexts& texts = fields.Texts();

    // Every field is read before anything is worked, so that a request with
    // a fault is refused whole, whatever its problem.
    const JsonValue* text = root.Find("problem");
    const JsonValue* link = root.Find("link");
    const JsonValue* generate = root.Find("generate");
    // The three tests add up as 0 or 1, so none and more than one are both refused. A source given
    // as null still counts as present and fails later by its type, unlike "steps", "check",
    // "tries" and "hint", where null means left out.
    if ((text != nullptr) + (link != nullptr) + (generate != nullptr) != 1) {
        return ErrorAnswer(std::string(texts.oneSource), {});
    }
    std::vector<StudentStep> steps;
    if (const JsonValue* list = root.Find("steps"); list != nullptr && list->type != JsonValue::Type::Null) {
        // Too many steps get their own sentence here, before Array would give its general one for
        // long lists.
        if (list->type == JsonValue::Type::Array && list->items.size() > MaxPracticeSteps) {
            return ErrorAnswer(Fill(texts.tooManySteps, {Number(MaxPracticeSteps)}), "steps");
        }
        if (!fields.Array(*list, "steps", MaxPracticeSteps)) return ErrorAnswer(fields.Error(), fields.At());
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            std::optional<StudentStep> step = ReadStep(fields, list->items[i], Where("steps", i).Text());
            if (!step) return ErrorAnswer(fields.Error(), fields.At());
            steps.push_back(std::move(*step));
        }
    }
    std::optional<StudentStep> check;
    if (const JsonValue* value = root.Find("check"); value != nullptr && value->type != JsonValue::Type::Null) {
        check = ReadStep(fields, *value, "check");
        if (!check) return ErrorAnswer(fields.Error(), fields.At());
    }
    if (const JsonValue* value = root.Find("tries"); value != nullptr && value->type != JsonValue::Type::Null) {
        std::size_t tries = 0;
        // "tries" is checked even without a "check" to put it in, so a wrong one is an error in
        // either case.
        if (!fields.Whole(*value, "tries", 0, MaxPracticeSteps, tries)) return ErrorAnswer(fields.Error(), fields.At());
        if (check) check->tries = tries;
    }
    std::optional<int> hintLevel;
    if (const JsonValue* value = root.Find("hint"); value != nullptr && value->type != JsonValue::Type::Null) {
        int level = 0;
        if (!fields.Whole(*value, "hint", 1, 3, level)) return ErrorAnswer(fields.Error(), fields.At());
        hintLevel = level;
    }

    // Just one of the three pointers is set, so when text and link are null, generate can be
    // dereferenced.
    Source source = text != nullptr   ? ProblemFromText(fields, root, *text, language)
                    : link != nullptr ? ProblemFromLink(fields, *link, language)
                                      : ProblemGenerated(fields, *generate);
    // This must come before the test for a missing problem: after a faulty field the source is
    // empty and its refusal has no text.
    if (fields.Failed()) return ErrorAnswer(fields.Error(), fields.At());

    std::string out = "{\n  \"schema\": " + Number(StepJsonSchema);
    // A refusal ends the answer here; the steps, the check and the hint have been read but have no
    // problem to apply to.
    if (!source.problem) {
        Member(out, "refusal", RefusalJson(source));
        out += "\n}\n";
        return out;
    }
    Member(out, "problem", ProblemJson(*source.problem, source.studentSteps));
    if (!source.notice.empty()) {
        JsonWriter notice;
        notice.BeginObject();
        notice.Key("message").String(source.notice);
        notice.EndObject();
        Member(out, "notice", notice.Finish());
    }

    // The state is rebuilt from the first step on every request, each accepted step giving the
    // state that the next one is checked against.
    PracticeState state = StartPractice(*source.problem);
    std::string replayFailed;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        StepVerdict verdict = CheckStep(state, steps[i]);
        // At a step that is not accepted the replay stops, and state stays as the last accepted
        // step left it. "index" counts from 0, like the position in "steps".
        if (!verdict.right || !verdict.next) {
            replayFailed = "{\n  \"index\": " + Number(i) + ",\n  \"verdict\": " +
                           Nested(StepVerdictJson(verdict, state, language)) + "\n}";
            break;
        }
        state = std::move(*verdict.next);
    }
    Member(out, "state", PracticeStateJson(state));
    // After a failed replay the check is left out, because it was meant for a state that was not
    // reached. The hint and the worked rest are still given, from the last state that was.
    if (!replayFailed.empty()) {
        Member(out, "replayFailed", replayFailed);
    } else if (check) {
        // The verdict does not move the state, so "state", "hint" and "worked" describe the
        // position before the checked step, even when that step is right.
        Member(out, "verdict", StepVerdictJson(CheckStep(state, *check), state, language));
    }
    if (hintLevel) Member(out, "hint", StepHintJson(HintFor(state, *hintLevel), language));
    Member(out, "worked", WorkedJson(state, language));
    out += "\n}\n";
    return out;
}
