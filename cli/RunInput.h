#pragma once

#include "ConsoleIo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most bytes that one cell may hold: the text before a ";", or after the
// last ";" of a line. Leading blanks and leading zeros make valid cells of
// any length, so this refuses input that the matrix format would accept; it
// is what keeps the memory of a run bounded however long the input is.
inline constexpr std::size_t MaxCellBytes = 65536;

// The fifth cell of a line ends a run (a valid one is refused as more than
// four values, an invalid one with the conversion error), and so does the
// first cell of a fifth line: a run never reads further.
inline constexpr std::size_t CellsReadPerLine = 5;
inline constexpr std::size_t LinesRead = 5;

// A cell among those a run reads holds more than MaxCellBytes bytes. line and
// cell count from 0.
struct CellTooLong {
    std::size_t line = 0;
    std::size_t cell = 0;
};

// The input lines as a run needs them, read lazily from a source and never
// further than a run can go: at most LinesRead lines, each only up to its
// CellsReadPerLine-th ";" (a fifth line up to its first), each cell at most
// MaxCellBytes bytes. So memory stays bounded whatever the source gives,
// /dev/zero or an endless pipe included. Line breaks are "\n" or "\r\n"; an
// empty last line after a final break is not counted, every other empty line
// is. A UTF-8 byte-order mark at the very start is dropped.
class RunInput {
public:
    explicit RunInput(InputSource& source, std::size_t maxCellBytes = MaxCellBytes)
        : source_(source), maxCellBytes_(maxCellBytes)
    {
    }

    // Reads all a run can use; throws IoError when the source fails. The
    // other operations call it on first use.
    void Read();
    // The same without the exception: 0, or the errno value of a source that
    // fails.
    int TryRead();

    // Reads the whole input instead, for the textbook method, which takes
    // problems of any shape: at most `limit` bytes, and WholeTooLong() when
    // there is more. Gives the errno value of a failed read, or 0. A UTF-8
    // byte-order mark stays: the problem's reader drops it. After a run has
    // read its lines, only when KeepWhole asked for it before.
    int TryReadWhole(std::size_t limit);
    // Keeps every byte read, up to `limit`, from here on (call before any
    // reading): so that after a run has refused its lines, TryReadWhole can
    // still give the whole input to the textbook method.
    void KeepWhole(std::size_t limit)
    {
        keepWhole_ = true;
        wholeLimit_ = limit;
    }
    const std::string& Whole() const { return whole_; }
    bool WholeTooLong() const { return wholeTooLong_; }

    // The over-long cell where reading stopped, if any: the input is then
    // refused before a run.
    const std::optional<CellTooLong>& TooLong();

    // The lines a run can reach: the count stops at the line where the run
    // must end (one with a fifth cell).
    std::size_t LineCount();
    // The line (cut after the last ";" a run reads); the empty text past the end.
    std::string_view Line(std::size_t index);

private:
    // Reads the next piece of the source into the buffer; false at its end.
    bool Refill();
    void DropByteOrderMark();
    // Reads one line; false when the run can reach no line after it.
    bool ReadLine(std::size_t index);

    InputSource& source_;
    std::size_t maxCellBytes_;
    bool read_ = false;
    std::string whole_;
    bool wholeTooLong_ = false;
    bool keepWhole_ = false;
    std::size_t wholeLimit_ = 0;
    std::vector<std::string> lines_;
    std::optional<CellTooLong> tooLong_;

    std::string buffer_;
    std::size_t position_ = 0;
    bool ended_ = false;
};
