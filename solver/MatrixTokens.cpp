/*
 * Cuts text into lines and lines into cells without copying, so the caller's text must outlive the
 * views and cursors. A CellCursor remembers where the open cell begins and how far it has
 * searched; NextClosed moves both past each separator, while Rest looks at the remainder without
 * moving. RunLineCells drains NextClosed, then asks Rest once.
 */
#include "MatrixTokens.h"

#include "Utf8Text.h"

LineSplit FirstLine(std::string_view text, std::size_t searchFrom)
{
    const std::size_t feed = text.find('\n', searchFrom);
    if (feed == std::string_view::npos) return {text, std::string_view::npos};
    std::string_view line = text.substr(0, feed);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return {line, feed + 1};
}

std::size_t PendingBreakBytes(std::string_view partialLine) { return partialLine.ends_with('\r') ? 1 : 0; }

CellCursor::CellCursor(std::string_view line, std::string_view separators) : line_(line), separators_(separators)
{
    // Without the cast, a byte above 0x7F would give a negative index where char is signed.
    for (char separator : separators) isSeparator_[static_cast<unsigned char>(separator)] = true;
}

std::optional<CellToken> CellCursor::NextClosed()
{
    // One separator is a memchr; for several, a table answers each byte
    // (find_first_of would search the separators once per byte).
    std::size_t separator = std::string_view::npos;
    if (separators_.size() == 1) {
        separator = line_.find(separators_[0], scanned_);
    } else {
        for (std::size_t at = scanned_; at < line_.size(); ++at) {
            if (isSeparator_[static_cast<unsigned char>(line_[at])]) {
                separator = at;
                break;
            }
        }
    }
    if (separator == std::string_view::npos) {
        // A line grown by Extend is then searched from its new bytes on, not from the cell's
        // start.
        scanned_ = line_.size();
        return std::nullopt;
    }
    CellToken cell;
    cell.begin = cellBegin_;
    cell.end = separator;
    cell.beginCharacter = cellBeginCharacter_;
    // Only this cell's characters are counted and added to its start. In "é;7;" the second cell
    // begins at byte 3 but at character 2.
    cell.endCharacter = cellBeginCharacter_ + CharacterIndex(cell.TextIn(line_), cell.end - cell.begin);
    cell.separator = line_[separator];
    cellBegin_ = scanned_ = separator + 1;
    cellBeginCharacter_ = cell.endCharacter + 1;
    return cell;
}

CellToken CellCursor::Rest() const
{
    CellToken rest;
    rest.begin = cellBegin_;
    rest.end = line_.size();
    rest.beginCharacter = cellBeginCharacter_;
    rest.endCharacter = cellBeginCharacter_ + CharacterIndex(rest.TextIn(line_), rest.end - rest.begin);
    return rest;
}

std::optional<CellToken> RunLineCells::Next()
{
    if (done_) return std::nullopt;
    if (std::optional<CellToken> cell = cursor_.NextClosed()) {
        any_ = true;
        return cell;
    }
    done_ = true;
    const CellToken rest = cursor_.Rest();
    // An empty rest is a cell only when no cell was closed: "1;" has one cell, and so has "".
    if (rest.end > rest.begin || !any_) return rest;
    return std::nullopt;
}
