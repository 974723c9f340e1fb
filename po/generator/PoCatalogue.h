#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A gettext catalogue (a PO file or the template, .pot) as translators' tools
// write it: messages of msgctxt, msgid and msgstr (or msgid_plural and
// msgstr[n]), each string on one line or split over several, with C's
// escapes; comments before each message ("#." the developers', "#," the
// flags such as fuzzy; the translators' "# ", the references "#:" and the
// previous msgid "#|" are read past); obsolete messages ("#~") are left out,
// as msgfmt leaves them out.

struct PoMessage {
    std::size_t line = 0; // of its first keyword
    std::vector<std::string> extractedComments;
    std::vector<std::string> flags;
    std::optional<std::string> context;
    std::string id;
    std::optional<std::string> idPlural;
    std::vector<std::string> strings; // msgstr, or msgstr[0], msgstr[1], ...

    bool HasFlag(std::string_view flag) const;
    // The header entry: the empty msgid without a context.
    bool IsHeader() const { return !context && id.empty(); }
};

struct PoCatalogue {
    std::string path;
    std::vector<PoMessage> messages; // the header among them, where the file has it

    const PoMessage* Header() const;
    // A field of the header ("Language", "Content-Type"), as it is written.
    std::optional<std::string> HeaderField(std::string_view name) const;
};

// What is wrong, and where; line 0 stands for the whole file.
struct PoProblem {
    std::string path;
    std::size_t line = 0;
    std::string message;
};

// "path:line: message", as compilers say it, so that an editor finds the place.
std::string ProblemText(const PoProblem& problem);

// The catalogue, or the first place where the text is not one. Every string
// must be UTF-8 without a NUL; two messages with the same msgctxt and msgid
// are refused, as msgfmt refuses them.
struct PoReading {
    std::optional<PoCatalogue> catalogue;
    std::optional<PoProblem> problem;
};
PoReading ReadPo(std::string path, std::string_view text);
