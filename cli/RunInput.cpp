#include "RunInput.h"

namespace {

constexpr std::size_t ChunkSize = 65536;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::optional<char> RunInput::Next()
{
    if (position_ == buffer_.size()) {
        if (ended_) return std::nullopt;
        buffer_.resize(ChunkSize);
        buffer_.resize(source_.Read(buffer_.data(), ChunkSize));
        position_ = 0;
        if (buffer_.empty()) {
            ended_ = true;
            return std::nullopt;
        }
    }
    return buffer_[position_++];
}

void RunInput::DropByteOrderMark()
{
    // The mark may arrive split over several reads (a pipe, a terminal).
    std::string start;
    while (start.size() < ByteOrderMark.size() && !ended_) {
        if (Next()) {
            --position_;
            start += std::string_view(buffer_).substr(position_);
            position_ = buffer_.size();
        }
    }
    buffer_ = std::move(start);
    position_ = buffer_.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
}

bool RunInput::ReadLine(std::size_t index)
{
    std::optional<char> c = Next();
    if (!c) return false; // no line at all: the input ended with a line break
    const std::size_t cellsWanted = index + 1 < LinesRead ? CellsReadPerLine : 1;
    std::string line;
    std::size_t cells = 0;
    std::size_t cellBytes = 0;
    bool carriageReturn = false; // held back: "\r\n" is a line break
    const auto append = [&](char byte) {
        if (cellBytes == maxCellBytes_) {
            tooLong_ = CellTooLong{index, cells};
            return false;
        }
        line += byte;
        ++cellBytes;
        return true;
    };
    const auto finish = [&](bool more) {
        lines_.push_back(std::move(line));
        return more;
    };
    for (;; c = Next()) {
        if (!c) {
            if (carriageReturn) append('\r'); // a lone "\r" at the very end stays
            return finish(false);
        }
        if (*c == '\n') return finish(true);
        if (carriageReturn) {
            carriageReturn = false;
            if (!append('\r')) return finish(false);
        }
        if (*c == '\r') {
            carriageReturn = true;
        } else if (*c == ';') {
            line += ';';
            cellBytes = 0;
            if (++cells == cellsWanted) return finish(false);
        } else if (!append(*c)) {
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
