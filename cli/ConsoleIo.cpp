/*
 * Moves bytes between the tool and POSIX descriptors or memory. Reads go straight to the source,
 * while writes gather in a fixed block that goes out when the next text no longer fits, or at
 * Flush. A failed read is thrown as IoError, but a failed write is only remembered, so a caller
 * learns of it from Flush or Error.
 */
#include "ConsoleIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

std::size_t StringInput::Read(char* buffer, std::size_t size)
{
    const std::size_t count = std::min(size, rest_.size());
    std::memcpy(buffer, rest_.data(), count);
    rest_.remove_prefix(count);
    return count;
}

FileInput::FileInput(const std::string& path) : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), owned_(true)
{
    // Throwing leaves the object unconstructed, so the destructor never runs on the invalid
    // descriptor.
    if (descriptor_ < 0) throw IoError{errno};
}

int FileInput::Open(std::optional<FileInput>& file, const std::string& path)
{
    try {
        file.emplace(path);
    } catch (const IoError& error) {
        return error.error;
    }
    return 0;
}

FileInput::~FileInput()
{
    if (owned_) ::close(descriptor_);
}

std::size_t FileInput::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer, size);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) throw IoError{errno};
    }
}

bool FileInput::IsTerminal() const { return ::isatty(descriptor_) == 1; }

bool FileOutput::WriteOut(const char* data, std::size_t count)
{
    while (count > 0 && error_ == 0) {
        const ssize_t written = ::write(descriptor_, data, count);
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        // write may take only part: 5000 of 8192 bytes leaves 3192 for the next round.
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

bool FileOutput::Flush()
{
    // Emptied before writing, so a failed block is dropped and not sent again by the destructor's
    // Flush.
    const std::size_t count = std::exchange(held_, 0);
    return WriteOut(buffer_.data(), count);
}

void FileOutput::Write(std::string_view text)
{
    if (text.size() <= buffer_.size() - held_) {
        std::memcpy(buffer_.data() + held_, text.data(), text.size());
        held_ += text.size();
        return;
    }
    // Held bytes go out first, which keeps the output in order.
    if (!Flush()) return;
    if (text.size() <= buffer_.size()) {
        std::memcpy(buffer_.data(), text.data(), text.size());
        held_ = text.size();
        return;
    }
    WriteOut(text.data(), text.size());
}
