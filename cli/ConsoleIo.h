#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

// Where the console tool's input comes from and where its output goes, kept
// apart from the tool so that the program, the tests and the web build each
// give their own: a file descriptor, or a text in memory.

// Reading or writing failed; error is the errno value.
struct IoError {
    int error = 0;
};

// A source of input bytes, read in pieces of the reader's choosing, so that
// the reader decides how much of an endless input it takes.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Reads at most size bytes (size > 0) into buffer and gives how many; 0 at
    // the end of the input. Throws IoError when reading fails.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // True when a person types the input at a terminal.
    virtual bool IsTerminal() const { return false; }
};

// A text in memory.
class StringInput final : public InputSource {
public:
    explicit StringInput(std::string_view text) : rest_(text) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string_view rest_;
};

// An open file descriptor (standard input), or a file opened by name.
class FileInput final : public InputSource {
public:
    // Reads the descriptor, which stays open afterwards.
    explicit FileInput(int descriptor) : descriptor_(descriptor) {}
    // Opens the file for reading; throws IoError when it cannot be opened.
    explicit FileInput(const std::string& path);
    // The same without the exception: opens the file into file and gives 0,
    // or gives the errno value when it cannot be opened.
    static int Open(std::optional<FileInput>& file, const std::string& path);
    ~FileInput() override;
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;
    bool IsTerminal() const override;

private:
    int descriptor_;
    bool owned_ = false;
};

// An output stream buffer on a file descriptor that keeps the errno value of
// its first failed write (Error(), 0 while none failed); after a failure it
// writes nothing more and the stream reports bad().
class FileOutputBuffer final : public std::streambuf {
public:
    explicit FileOutputBuffer(int descriptor) : descriptor_(descriptor) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    ~FileOutputBuffer() override { sync(); }
    FileOutputBuffer(const FileOutputBuffer&) = delete;
    FileOutputBuffer& operator=(const FileOutputBuffer&) = delete;

    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;

private:
    bool WriteOut(const char* data, std::size_t count);
    bool Drain();

    int descriptor_;
    int error_ = 0;
    std::array<char, 8192> buffer_{};
};
