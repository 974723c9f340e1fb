#include "RunInput.h"

#include "MatrixTokens.h"

namespace {

constexpr std::size_t ChunkSize = 65536;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool RunInput::Refill()
{
    if (ended_) return false;
    buffer_.resize(ChunkSize);
    buffer_.resize(source_.Read(buffer_.data(), ChunkSize));
    position_ = 0;
    ended_ = buffer_.empty();
    if (keepWhole_ && !wholeTooLong_) {
        if (buffer_.size() > wholeLimit_ - whole_.size()) {
            wholeTooLong_ = true;
            std::string().swap(whole_);
        } else {
            whole_.append(buffer_);
        }
    }
    return !ended_;
}

void RunInput::DropByteOrderMark()
{
    // The mark may arrive split over several reads (a pipe, a terminal).
    std::string start;
    while (start.size() < ByteOrderMark.size() && Refill()) start += buffer_;
    buffer_ = std::move(start);
    position_ = buffer_.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
}

bool RunInput::ReadLine(std::size_t index)
{
    if (position_ == buffer_.size() && !Refill()) return false; // no line at all: the input ended with a line break
    const std::size_t cellsWanted = index + 1 < LinesRead ? CellsReadPerLine : 1;
    std::string line;
    CellCursor cells(line, RunSeparators);
    std::size_t closed = 0;
    const auto finish = [&](bool more) {
        lines_.push_back(std::move(line));
        return more;
    };
    const auto tooLong = [&](std::size_t cellBegin) {
        tooLong_ = CellTooLong{index, closed};
        line.resize(cellBegin + maxCellBytes_);
        return finish(false);
    };
    for (;;) {
        // Take all the buffer holds, and give back what follows a line break.
        const std::size_t searchFrom = line.size();
        line.append(buffer_, position_);
        position_ = buffer_.size();
        const LineSplit split = FirstLine(line, searchFrom);
        const bool broken = split.next != std::string_view::npos;
        if (broken) {
            position_ -= line.size() - split.next;
            line.resize(split.line.size());
        }
        cells.Extend(line);
        while (const std::optional<CellToken> cell = cells.NextClosed()) {
            if (cell->end - cell->begin > maxCellBytes_) return tooLong(cell->begin);
            if (++closed == cellsWanted) {
                line.resize(cell->end + 1);
                return finish(false);
            }
        }
        // The cell after the last ";" counts too, but not the start of a line
        // break that may be at the end of what has come.
        const std::size_t restBytes = line.size() - cells.RestBegin();
        if (restBytes - (broken ? 0 : PendingBreakBytes(line)) > maxCellBytes_) return tooLong(cells.RestBegin());
        if (broken) return finish(true);
        if (!Refill()) {
            // At the very end nothing more is pending: all of it is the line.
            if (restBytes > maxCellBytes_) return tooLong(cells.RestBegin());
            return finish(false);
        }
    }
}

int RunInput::TryRead()
{
    try {
        Read();
    } catch (const IoError& error) {
        return error.error;
    }
    return 0;
}

int RunInput::TryReadWhole(std::size_t limit)
{
    if (!keepWhole_) KeepWhole(limit);
    try {
        while (!wholeTooLong_ && Refill()) {
        }
    } catch (const IoError& error) {
        return error.error;
    }
    return 0;
}

void RunInput::Read()
{
    if (read_) return;
    read_ = true;
    DropByteOrderMark();
    for (std::size_t index = 0; index < LinesRead && ReadLine(index); ++index) {
    }
}

std::size_t RunInput::LineCount()
{
    Read();
    return lines_.size();
}

const std::optional<CellTooLong>& RunInput::TooLong()
{
    Read();
    return tooLong_;
}

std::string_view RunInput::Line(std::size_t index)
{
    Read();
    return index < lines_.size() ? std::string_view(lines_[index]) : std::string_view{};
}
