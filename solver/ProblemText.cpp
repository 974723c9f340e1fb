#include "ProblemText.h"

#include "DisplayText.h"
#include "InputLines.h"
#include "MatrixTokens.h"
#include "Utf8Text.h"

#include <cstdint>
#include <vector>

namespace {

// A textbook problem's values are separated by ";" or, as a spreadsheet
// pastes them, by tabs.
constexpr std::string_view Separators = ";\t";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view TypographicMinus = "\xE2\x88\x92";
constexpr std::string_view BlockedWords[] = {"M", "m", "X", "x", "-", "\xE2\x88\x9E", TypographicMinus};

// True for the empty text too. A tab is no blank here, so a line of tabs alone is refused for an
// empty cell, not as an empty line.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Why a value text is no value: the fault and the byte of the text where it
// lies.
struct ValueFault {
    ProblemFault fault;
    std::size_t byte;
    long character;
};

long CharacterAt(std::string_view text, std::size_t byte)
{
    if (byte >= text.size()) return -1;
    long c = 0;
    DecodeCodePoint(text, byte, c);
    return c;
}

// A value without blanks: a blocked cell or a number.
std::optional<ValueFault> ReadBody(std::string_view body, ProblemCell& cell)
{
    // Whole words are compared before any parsing, so a lone minus is a blocked cell and not a
    // number that lacks its digits.
    for (std::string_view word : BlockedWords) {
        if (body == word) {
            cell.reset();
            return std::nullopt;
        }
    }
    const auto fault = [&](ProblemFault kind, std::size_t byte) {
        return ValueFault{kind, byte, kind == ProblemFault::NotANumber ? CharacterAt(body, byte) : -1};
    };
    std::size_t at = 0;
    bool negative = false;
    if (body.starts_with('-')) {
        negative = true;
        at = 1;
    } else if (body.starts_with(TypographicMinus)) {
        negative = true;
        at = TypographicMinus.size();
    }
    const std::size_t wholeAt = at;
    while (at < body.size() && IsDigit(body[at])) ++at;
    const std::size_t wholeEnd = at;
    if (wholeEnd == wholeAt) return fault(ProblemFault::NotANumber, at);
    // Without a decimal point this stays at the end of the body, so places comes out as 0 and the
    // fraction is built from zeros alone.
    std::size_t fractionAt = at;
    if (at < body.size() && (body[at] == '.' || body[at] == ',')) {
        fractionAt = ++at;
        while (at < body.size() && IsDigit(body[at])) ++at;
        if (at == fractionAt) return fault(ProblemFault::NotANumber, fractionAt - 1); // a point with no digit after it
    }
    if (at < body.size()) return fault(ProblemFault::NotANumber, at);
    const std::size_t places = at - fractionAt;
    // Places are counted by length, so surplus zeros are refused as well. The fault points at the
    // first digit too many.
    if (places > static_cast<std::size_t>(DecimalPlaces)) return fault(ProblemFault::TooManyDecimals, fractionAt + DecimalPlaces);

    // Any number of leading zeros is fine, so stop counting only once the
    // value is past the limit.
    std::int64_t whole = 0;
    for (std::size_t i = wholeAt; i < wholeEnd; ++i) {
        whole = whole * 10 + (body[i] - '0');
        if (whole > MaxInputMagnitude) return fault(ProblemFault::OutOfRange, 0);
    }
    std::int64_t fraction = 0;
    // Places that were not written count as zeros: with three places, "2.5" would give a fraction
    // of 500.
    for (std::size_t i = 0; i < static_cast<std::size_t>(DecimalPlaces); ++i) {
        fraction = fraction * 10 + (fractionAt + i < at ? body[fractionAt + i] - '0' : 0);
    }
    const std::int64_t units = whole * DecimalScale + fraction;
    // The whole part alone may equal the limit, and a fraction then takes the value past it, so
    // the sum is tested again.
    if (units > MaxInputMagnitude * DecimalScale) return fault(ProblemFault::OutOfRange, 0);
    cell = Decimal::FromUnits(negative ? -units : units);
    return std::nullopt;
}

// A value as it stands between separators, blanks around it included.
std::optional<ValueFault> ReadValue(std::string_view text, ProblemCell& cell)
{
    // What nobody can see comes first: it is what nobody finds by looking.
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] >= 0x20 && text[at] < 0x7F) { // printable ASCII, the common case
            ++at;
            continue;
        }
        long c = 0;
        const std::size_t length = DecodeCodePoint(text, at, c);
        // The list of invisible characters covers this one too, so it must be tested first to get
        // a fault of its own.
        if (c == 0xFEFF) return ValueFault{ProblemFault::ByteOrderMark, at, c};
        // A negative c means bytes that are no valid UTF-8. The list's spaces are refused as well:
        // the searches for ' ' below would not skip a non-breaking space.
        if (c < 0 || FindInvisibleCharacter(static_cast<char32_t>(c)) != nullptr) {
            return ValueFault{ProblemFault::InvisibleCharacter, at, c};
        }
        at += length;
    }
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return ValueFault{ProblemFault::EmptyCell, 0, -1};
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const std::string_view body = text.substr(start, end - start);
    const std::size_t blank = body.find(' ');
    if (blank == std::string_view::npos) {
        std::optional<ValueFault> fault = ReadBody(body, cell);
        // ReadBody counts from the body. In "  1a" it reports byte 1, which is byte 3 of the
        // cell's text.
        if (fault) fault->byte += start;
        return fault;
    }
    // Blanks inside: values without their separators ("1 2 3"), unless one
    // of the pieces is no value, which is then the fault to show.
    for (std::size_t at = start; at < end;) {
        // The last piece may have no blank after it; min then turns npos into end.
        const std::size_t pieceEnd = std::min(text.find(' ', at), end);
        ProblemCell ignored;
        if (std::optional<ValueFault> fault = ReadBody(text.substr(at, pieceEnd - at), ignored)) {
            fault->byte += at;
            return fault;
        }
        // After the last piece this gives npos, which is not below end, so the loop stops.
        at = text.find_first_not_of(' ', pieceEnd);
    }
    return ValueFault{ProblemFault::BlankSeparated, start + blank, ' '};
}

// A row without ";" or a tab whose values stand apart by blanks ("8 7,5 6
// M") or by a comma and blanks ("8, 7.5, 6, M"), one of the two throughout
// the row: read so when every piece is a value, which leaves no doubt, since
// a comma between two digits stays a decimal comma and a comma before a blank
// can be no part of a value. Anything else is left to the reading by ";"
// and tabs, which refuses it as it always has.
struct LooseRow {
    std::vector<CellToken> cells;
    bool commaBlank = false;   // else blanks alone
    bool decimalComma = false; // a value written with a decimal comma
};

std::optional<LooseRow> ReadLooseRow(std::string_view line)
{
    if (line.find_first_of(Separators) != std::string_view::npos) return std::nullopt;
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t at = line.find_first_not_of(' '); at != std::string_view::npos; at = line.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        pieces.emplace_back(at, end);
        at = end;
    }
    if (pieces.size() < 2) return std::nullopt;
    std::size_t closedByComma = 0;
    for (const auto& [begin, end] : pieces) closedByComma += line[end - 1] == ',';
    LooseRow row;
    row.commaBlank = closedByComma == pieces.size() - 1 && line[pieces.back().second - 1] != ',';
    if (closedByComma != 0 && !row.commaBlank) return std::nullopt;
    for (const auto& [begin, pieceEnd] : pieces) {
        const std::size_t end = row.commaBlank && line[pieceEnd - 1] == ',' ? pieceEnd - 1 : pieceEnd;
        const std::string_view value = line.substr(begin, end - begin);
        ProblemCell ignored;
        if (value.empty() || ReadValue(value, ignored)) return std::nullopt;
        row.decimalComma = row.decimalComma || value.find(',') != std::string_view::npos;
        CellToken cell;
        cell.begin = begin;
        cell.end = end;
        cell.beginCharacter = CharacterIndex(line, begin);
        cell.endCharacter = CharacterIndex(line, end);
        cell.separator = row.commaBlank ? ',' : ' ';
        row.cells.push_back(cell);
    }
    return row;
}

} // namespace

bool LooksLikeThousands(std::string_view value)
{
    if (value.starts_with('-')) value.remove_prefix(1);
    else if (value.starts_with(TypographicMinus)) value.remove_prefix(TypographicMinus.size());
    const std::size_t point = value.find_first_of(".,");
    if (point == std::string_view::npos || point < 1 || point > 3 || value.size() != point + 4) return false;
    if (value[0] == '0') return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i != point && !IsDigit(value[i])) return false;
    }
    return true;
}

std::string WithoutThousandsSeparator(std::string_view value)
{
    std::string text;
    for (char c : value) {
        if (c != '.' && c != ',') text += c;
    }
    return text;
}

ProblemReading ReadProblem(std::string_view text, ObjectiveMode mode)
{
    ProblemReading reading;
    ProblemDiagnosis& diagnosis = reading.diagnosis;
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    const std::vector<std::string_view> lines = SplitInputLines(text);
    std::size_t first = 0;
    while (first < lines.size() && IsBlank(lines[first])) ++first;
    std::size_t last = lines.size();
    while (last > first && IsBlank(lines[last - 1])) --last;
    if (first == last) {
        diagnosis.fault = ProblemFault::EmptyInput;
        return reading;
    }

    Problem problem;
    problem.mode = mode;
    std::vector<ThousandsLikeValue> thousandsLike;
    for (std::size_t index = first; index < last; ++index) {
        const std::string_view line = lines[index];
        diagnosis.line = index;
        diagnosis.lineText = std::string(line);
        diagnosis.cell = 0;
        diagnosis.cellText.clear();
        const auto refuse = [&](ProblemFault fault, std::size_t position, long character = -1) {
            diagnosis.fault = fault;
            diagnosis.position = position;
            diagnosis.character = character;
            return reading;
        };
        if (IsBlank(line)) return refuse(ProblemFault::EmptyLine, 0);
        if (problem.rows == MaxProblemSide) return refuse(ProblemFault::TooManyRows, 0);

        std::vector<ProblemCell> row;
        std::vector<std::size_t> starts; // where each value begins, in characters
        std::optional<ValueFault> fault;
        const auto take = [&](const CellToken& cell) {
            diagnosis.cell = row.size();
            diagnosis.cellText = std::string(cell.TextIn(line));
            if (row.size() == MaxProblemSide) {
                fault = ValueFault{ProblemFault::TooManyColumns, 0, -1};
            } else {
                ProblemCell value;
                fault = ReadValue(cell.TextIn(line), value);
                const std::string_view typed = cell.TextIn(line);
                const std::size_t start = typed.find_first_not_of(' ');
                if (!fault && start != std::string_view::npos) {
                    const std::string_view body = typed.substr(start, typed.find_last_not_of(' ') + 1 - start);
                    if (LooksLikeThousands(body)) thousandsLike.push_back({problem.rows, row.size(), std::string(body)});
                }
                row.push_back(value);
                starts.push_back(cell.beginCharacter);
            }
            if (fault) diagnosis.position = cell.beginCharacter + CharacterIndex(cell.TextIn(line), fault->byte);
            return !fault;
        };
        std::size_t rowEnd = 0; // where the row's last value ends, in characters
        if (const std::optional<LooseRow> loose = ReadLooseRow(line)) {
            for (const CellToken& cell : loose->cells) {
                if (!take(cell)) return refuse(fault->fault, diagnosis.position, fault->character);
            }
            (loose->commaBlank ? reading.separation.commaBlank : reading.separation.blanks) = true;
            reading.separation.decimalComma = reading.separation.decimalComma || loose->decimalComma;
            rowEnd = CharacterIndex(line, line.size());
        } else {
            CellCursor cells(line, Separators);
            char separator = 0;
            while (const std::optional<CellToken> cell = cells.NextClosed()) {
                if (!take(*cell)) return refuse(fault->fault, diagnosis.position, fault->character);
                if (separator == 0) separator = cell->separator;
                if (cell->separator != separator) {
                    return refuse(ProblemFault::MixedSeparators, cell->endCharacter, cell->separator);
                }
            }
            // A separator after the last value is allowed, blanks after it too.
            const CellToken rest = cells.Rest();
            if ((row.empty() || !IsBlank(rest.TextIn(line))) && !take(rest)) {
                return refuse(fault->fault, diagnosis.position, fault->character);
            }
            rowEnd = rest.endCharacter;
        }

        if (problem.rows == 0) problem.columns = row.size();
        if (row.size() != problem.columns) {
            diagnosis.cell = std::min(row.size(), problem.columns);
            diagnosis.cellText.clear();
            diagnosis.count = row.size();
            diagnosis.expected = problem.columns;
            return refuse(ProblemFault::RowLength,
                          row.size() > problem.columns ? starts[problem.columns] : rowEnd);
        }
        problem.cells.insert(problem.cells.end(), row.begin(), row.end());
        ++problem.rows;
    }
    reading.problem = std::move(problem);
    reading.diagnosis = ProblemDiagnosis{};
    reading.thousandsLike = std::move(thousandsLike);
    return reading;
}

// Closes each value with ";", the last included, which ReadProblem allows. The mode is not
// written, so whoever reads the text back must supply it.
std::string FormatProblem(const Problem& problem)
{
    std::string text;
    for (std::size_t r = 0; r < problem.rows; ++r) {
        for (std::size_t c = 0; c < problem.columns; ++c) {
            const ProblemCell& cell = problem.At(r, c);
            text += cell ? cell->ToText('.') : "M";
            text += ';';
        }
        text += '\n';
    }
    return text;
}
