/*
 * Finds the first thing wrong in the matrix text and says where it stands. DiagnoseInput walks
 * lines and cells, filling one InputDiagnosis as it goes, and stops at the first value the integer
 * conversion refuses or the first accepted one outside four by four. It settles faults of the
 * whole line itself and passes a closed, non-empty cell to ClassifyCell. VisibleText and
 * InvisibleName look characters up with the same FindInvisibleCharacter as the diagnosis, so a
 * character reported as invisible is also one that is shown by name.
 */
#include "InputDiagnosis.h"

#include "DisplayText.h"
#include "IntegerText.h"
#include "MatrixTokens.h"
#include "Utf8Text.h"

#include <cstdint>

namespace {

// Only whether the conversion succeeds matters here; the number is dropped.
bool TryStrToIntAccepts(std::string_view text)
{
    std::int32_t ignored = 0;
    return TryStrToInt(text, ignored);
}

// Characters a learner cannot see on the screen, or cannot tell from a blank:
// those of the list the console's escapes use, and bytes that are not UTF-8.
bool IsInvisible(long c) { return c < 0 || FindInvisibleCharacter(static_cast<char32_t>(c)) != nullptr; }

// The first character of the cell that makes it invalid, and why; the cell
// is known to be invalid and not empty.
void ClassifyCell(std::string_view cell, std::size_t cellStart, InputDiagnosis& diagnosis)
{
    // Offsets in ClassifyCell are bytes within the cell. Adding cellStart makes them bytes of the
    // line, which CharacterIndex turns into the character index that callers expect.
    const auto at = [&](std::size_t byte, InputFault fault, long character) {
        diagnosis.fault = fault;
        diagnosis.position = CharacterIndex(diagnosis.lineText, cellStart + byte);
        diagnosis.character = character;
    };
    // Invisible characters first: they are what nobody can find by looking.
    std::size_t byte = 0;
    while (byte < cell.size()) {
        long c = 0;
        const std::size_t length = DecodeCodePoint(cell, byte, c);
        // Must come before the general test, which would take this character too. Further on in
        // the text it counts as an ordinary invisible character.
        if (c == 0xFEFF && diagnosis.line == 0 && cellStart + byte == 0) return at(byte, InputFault::ByteOrderMark, c);
        if (IsInvisible(c)) return at(byte, InputFault::InvisibleCharacter, c);
        if (c == 0x2212 || c == 0x2013 || c == 0x2014) return at(byte, InputFault::UnicodeMinus, c);
        byte += length;
    }
    std::size_t start = 0;
    while (start < cell.size() && cell[start] == ' ') ++start;
    std::size_t end = cell.size();
    while (end > start && cell[end - 1] == ' ') --end;
    if (start == end) return at(0, InputFault::NotANumber, ' '); // blanks alone
    const std::string_view body = cell.substr(start, end - start);
    // For "10 " the body is "10" and end is 2, so the fault points at the blank. If the body
    // itself is bad, the later tests name that instead.
    if (end < cell.size() && TryStrToIntAccepts(body)) return at(end, InputFault::BlankAfterNumber, ' ');
    // The outer blanks are cut off, so any blank left stands between other characters: in "1 0" it
    // is at offset 1.
    const std::size_t blank = body.find(' ');
    if (blank != std::string_view::npos) return at(start + blank, InputFault::BlankInsideNumber, ' ');

    const auto characterAt = [&](std::size_t offset) {
        long c = 0;
        DecodeCodePoint(body, offset, c);
        return c;
    };
    const IntegerTextParts parts = IntegerTextPartsOf(body);
    // From here on the body holds no blank, invisible character or typographic minus.
    if (parts.prefixAt == body.size()) return at(start, InputFault::NotANumber, body[0]); // a sign alone
    if (parts.Hexadecimal()) {
        if (parts.Signed()) return at(start, InputFault::SignBeforeHex, body[0]);
        if (parts.digitsEnd < body.size()) return at(start + parts.digitsEnd, InputFault::NotANumber, characterAt(parts.digitsEnd));
        // A prefix without digits: the fault points at the last character of the prefix, just
        // before the place where digits should start.
        if (parts.digitsEnd == parts.digitsAt) return at(start + parts.digitsAt - 1, InputFault::NotANumber, body[parts.digitsAt - 1]);
        // What remains is unsigned and made of hex digits to its end, so its length is blamed. No
        // single character is at fault, hence -1.
        return at(start, InputFault::HexTooLong, -1);
    }
    const bool digits = parts.digitsEnd > parts.digitsAt;
    if (digits && parts.digitsEnd == body.size()) return at(start, InputFault::OutOfRange, -1);
    // Reached only with digits in front: "1,5" points at the comma, while ",5" falls through to
    // NotANumber.
    if (digits && (body[parts.digitsEnd] == ',' || body[parts.digitsEnd] == '.')) {
        return at(start + parts.digitsEnd, InputFault::DecimalNumber, body[parts.digitsEnd]);
    }
    return at(start + parts.digitsEnd, InputFault::NotANumber, characterAt(parts.digitsEnd));
}

} // namespace

InputDiagnosis DiagnoseInput(const std::vector<std::string_view>& lines)
{
    InputDiagnosis diagnosis;
    const std::size_t lineCount = lines.size();
    // Row 0 is visited even when there are no lines, with an empty line in its place, so that no
    // input at all can be reported as EmptyInput.
    for (std::size_t row = 0; row == 0 || row < lineCount; ++row) {
        const std::string_view line = row < lineCount ? lines[row] : std::string_view{};
        diagnosis.line = row;
        diagnosis.lineText = std::string(line);
        RunLineCells cells(line);
        for (std::size_t column = 0; const std::optional<CellToken> cell = cells.Next(); ++column) {
            const std::string_view cellText = cells.ValueText(*cell);
            diagnosis.cell = column;
            diagnosis.cellText = std::string(cellText);
            diagnosis.position = cell->beginCharacter;
            if (!TryStrToIntAccepts(cellText)) {
                if (line.empty()) {
                    bool restEmpty = true;
                    for (std::size_t later = row; later < lineCount; ++later) restEmpty = restEmpty && lines[later].empty();
                    // The lines above were read without fault, so none of them is empty.
                    diagnosis.fault = row == 0 && restEmpty ? InputFault::EmptyInput
                                      : restEmpty             ? InputFault::EmptyLineAtEnd
                                                              : InputFault::EmptyLine;
                } else if (!cell->Closed()) {
                    const std::string_view rest = cell->TextIn(line);
                    diagnosis.text = std::string(rest);
                    bool onlyInvisible = true;
                    // Blanks count as invisible here, so a tail of blanks and tabs is a leftover
                    // after the last ";" and not a value lacking one.
                    ForEachCodePoint(rest, [&](long c, std::string_view) { onlyInvisible = onlyInvisible && (c == ' ' || IsInvisible(c)); });
                    if (column == 0 && !onlyInvisible) {
                        diagnosis.fault = InputFault::NoSemicolon;
                    } else if (onlyInvisible) {
                        diagnosis.fault = InputFault::AfterLastSemicolon;
                        DecodeCodePoint(rest, 0, diagnosis.character);
                    } else {
                        diagnosis.fault = InputFault::MissingFinalSemicolon;
                        // Points past the value, where the ";" is missing, instead of at its
                        // start.
                        diagnosis.position = cell->endCharacter;
                    }
                } else if (cellText.empty()) {
                    diagnosis.fault = InputFault::EmptyCell;
                } else {
                    ClassifyCell(cellText, cell->begin, diagnosis);
                }
                return diagnosis;
            }
            // Tested only after the value was accepted, so a bad value in a fifth row or column is
            // reported for its own fault. Where both limits are passed, the row wins.
            if (row >= 4 || column >= 4) {
                diagnosis.fault = row >= 4 ? InputFault::TooManyRows : InputFault::TooManyValues;
                return diagnosis;
            }
        }
    }
    // A fresh result, because diagnosis still holds the last line and cell visited.
    return InputDiagnosis{};
}

std::string InvisibleName(long c)
{
    if (c < 0) return {};
    const InvisibleCharacter* const invisible = FindInvisibleCharacter(static_cast<char32_t>(c));
    if (invisible == nullptr) return {};
    if (!invisible->name.empty()) return std::string(invisible->name);
    return "U+" + HexDigits(static_cast<unsigned long>(c), 4);
}

std::string VisibleText(std::string_view text, std::size_t position, std::size_t* positionOut)
{
    std::string out;
    std::size_t index = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // Measured before the character is appended, so the column is where its text, or the name
        // in brackets, begins.
        if (positionOut != nullptr && index == position) *positionOut = DisplayWidth(out);
        long c = 0;
        const std::size_t length = DecodeCodePoint(text, at, c);
        if (c < 0) {
            out += "⟨0x" + HexDigits(static_cast<unsigned char>(text[at]), 2) + "⟩";
        } else if (const std::string name = InvisibleName(c); !name.empty()) {
            out += "⟨" + name + "⟩";
        } else {
            out += text.substr(at, length);
        }
        at += length;
        ++index;
    }
    // A position at or past the end was not met in the loop. Each character beyond the end counts
    // as one column: "12" with position 4 gives 2 + (4 - 2) = 4.
    if (positionOut != nullptr && index <= position) *positionOut = DisplayWidth(out) + (position - index);
    return out;
}
