#pragma once

#include <array>
#include <cstddef>
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// Where the tool writes: a file descriptor, or a text in memory. Not a
// std::ostream: the page's module carries the tool, and the streams' locale
// machinery would be two fifths of it.
class TextOutput {
public:
    virtual ~TextOutput() = default;
    virtual void Write(std::string_view text) = 0;
    // Writes out what is held back; false when writing failed.
    virtual bool Flush() { return true; }
    // The errno value of the first failed write; 0 while none failed.
    virtual int Error() const { return 0; }

    TextOutput& operator<<(std::string_view text)
    {
        Write(text);
        return *this;
    }
    TextOutput& operator<<(char c)
    {
        Write(std::string_view(&c, 1));
        return *this;
    }
    template <std::integral Whole>
        requires(!std::same_as<Whole, char> && !std::same_as<Whole, bool>)
    TextOutput& operator<<(Whole value)
    {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        Write(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
        return *this;
    }
};

// A text in memory.
class StringOutput final : public TextOutput {
public:
    void Write(std::string_view text) override { text_ += text; }
    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

// A file descriptor, written in blocks; after a failed write it writes
// nothing more and keeps the errno value (Error()).
class FileOutput final : public TextOutput {
public:
    explicit FileOutput(int descriptor) : descriptor_(descriptor) {}
    ~FileOutput() override { Flush(); }
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    void Write(std::string_view text) override;
    bool Flush() override;
    int Error() const override { return error_; }

private:
    bool WriteOut(const char* data, std::size_t count);

    int descriptor_;
    int error_ = 0;
    std::size_t held_ = 0;
    std::array<char, 8192> buffer_{};
};
