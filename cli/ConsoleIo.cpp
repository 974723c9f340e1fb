#include "ConsoleIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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

bool FileOutputBuffer::WriteOut(const char* data, std::size_t count)
{
    while (count > 0 && error_ == 0) {
        const ssize_t written = ::write(descriptor_, data, count);
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

bool FileOutputBuffer::Drain()
{
    const auto count = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return WriteOut(buffer_.data(), count);
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c)
{
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FileOutputBuffer::sync() { return Drain() ? 0 : -1; }

std::streamsize FileOutputBuffer::xsputn(const char* data, std::streamsize count)
{
    const auto size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, size);
        pbump(static_cast<int>(size));
        return count;
    }
    if (!Drain() || !WriteOut(data, size)) return 0;
    return count;
}
