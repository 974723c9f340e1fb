#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The one tokenizer of matrix text: how a text splits into lines and a line
// into cells. The run's reader, the console tool's bounded reader, the
// worksheet's diagnosis and the reader of textbook problems all split text
// here, so that none of them can see a cell where another sees none. What a
// cell's text means (an integer, a decimal, a blocked cell) is each reader's
// own business.

// What closes a value in the run's matrix text: "10;14;15;13;".
inline constexpr std::string_view RunSeparators = ";";

// The first line of a text: what comes before the first "\n", without the
// "\r" of a "\r\n" break (a "\r" anywhere else stays, it is no break), and
// where the text after that break starts (npos when the text holds no break,
// so that all of it is the line). The search for the break begins at
// searchFrom, for a reader that knows the bytes before it hold none.
struct LineSplit {
    std::string_view line;
    std::size_t next = 0;
};
LineSplit FirstLine(std::string_view text, std::size_t searchFrom = 0);

// For a reader that gets a line in pieces and has not seen its "\n" yet: how
// many bytes at the end of what it has may still turn out to be part of the
// line break rather than of the line (the "\r" of a "\r\n").
std::size_t PendingBreakBytes(std::string_view partialLine);

// One cell of a line, as positions in the line: bytes, and characters (as
// CharacterIndex counts them) for showing a person where it stands.
struct CellToken {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t beginCharacter = 0;
    std::size_t endCharacter = 0;
    // The separator that closes the cell, or 0 for the text after the last
    // separator, which nothing closes.
    char separator = 0;

    bool Closed() const { return separator != 0; }
    std::string_view TextIn(std::string_view line) const { return line.substr(begin, end - begin); }
};

// Walks a line cell by cell: the text before each separator is a cell closed
// by it; what follows the last separator is the rest. Separators are ASCII
// bytes, which no UTF-8 sequence holds, so a cell never splits a character.
// Each cell costs a walk over its own bytes only, so a reader that stops
// after a few cells of a huge line pays for those few.
class CellCursor {
public:
    CellCursor(std::string_view line, std::string_view separators);

    // The next cell closed by a separator, or nothing when the rest holds no
    // separator.
    std::optional<CellToken> NextClosed();
    // What follows the last separator found so far, up to the end of the
    // line; empty when the line ends with a separator.
    CellToken Rest() const;
    // Where the rest begins, in bytes.
    std::size_t RestBegin() const { return cellBegin_; }

    // For a reader that gets its line in pieces: the same line, grown at its
    // end (the bytes it had stay as they were). The walk goes on where it
    // stopped.
    void Extend(std::string_view longer) { line_ = longer; }

private:
    std::string_view line_;
    std::string_view separators_;
    std::array<bool, 256> isSeparator_{};
    std::size_t cellBegin_ = 0;
    std::size_t cellBeginCharacter_ = 0;
    std::size_t scanned_ = 0; // no separator stands between cellBegin_ and here
};

// The cells of a line as the run reads them: the text before each ";" is a
// value; when the line does not end with ";" (an empty line included), what
// follows the last ";" is one more cell, and the run reads that cell as the
// empty text, which no value is: "1;2" is refused at its second cell, whatever
// stands there.
class RunLineCells {
public:
    explicit RunLineCells(std::string_view line) : line_(line), cursor_(line, RunSeparators) {}

    // The next cell the run reads, or nothing after the last.
    std::optional<CellToken> Next();

    // The text the run reads as the cell's value.
    std::string_view ValueText(const CellToken& cell) const
    {
        return cell.Closed() ? cell.TextIn(line_) : std::string_view{};
    }

private:
    std::string_view line_;
    CellCursor cursor_;
    bool any_ = false;
    bool done_ = false;
};
