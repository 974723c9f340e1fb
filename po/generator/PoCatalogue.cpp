/*
 * Reads the text of a gettext PO file into a catalogue of messages and answers simple questions
 * about the result. The reader goes line by line as a state machine: last_ names the string read
 * most recently, and so decides which keyword may follow and where a continuation line goes. A
 * message is gathered in message_ until the next one, a comment or the end of the text lets Finish
 * check and store it. Faults are thrown as Malformed and caught in Read, so the caller gets either
 * a catalogue or one problem with its line.
 */
#include "PoCatalogue.h"

#include <map>
#include <utility>

namespace {

// Thrown by the parsing functions and caught only in Read. A line of 0 stands for the line being
// read, which the thrower often does not know.
struct Malformed {
    std::string message;
    std::size_t line = 0; // when not the line being read
};

// Line ends need no mention here, since Read has cut them off before a line is looked at.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimmedLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    text = TrimmedLeft(text);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Gives -1 for a character that is no digit, which the loops over escapes use as their stop.
int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A quoted string at the start of text, and nothing but blanks after it.
std::string QuotedString(std::string_view text)
{
    text = TrimmedLeft(text);
    if (text.empty() || text.front() != '"') throw Malformed{"a string in double quotes is missing"};
    std::string out;
    std::size_t at = 1;
    for (;;) {
        // Checked before each character, so a string cut off at the end of its line is a fault; a
        // long string goes on in a new pair of quotes on the next line.
        if (at >= text.size()) throw Malformed{"the string does not end: its closing '\"' is missing"};
        const char c = text[at++];
        if (c == '"') break;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at >= text.size()) throw Malformed{"the string does not end: its closing '\"' is missing"};
        const char e = text[at++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        case '?': out += '?'; break;
        case 'x': {
            int value = 0;
            std::size_t digits = 0;
            // Takes as many hexadecimal digits as follow: "\x41" is "A", but "\x414" is refused.
            // The limit is tested after each digit, which also keeps value from overflowing. An
            // escape stands for a byte, not a character, so UTF-8 can be judged only on the
            // finished string.
            while (at < text.size() && HexDigit(text[at]) >= 0) {
                value = value * 16 + HexDigit(text[at++]);
                if (value > 0xFF) throw Malformed{"a \\x escape beyond a byte"};
                ++digits;
            }
            if (digits == 0) throw Malformed{"\\x without a hexadecimal digit"};
            out += static_cast<char>(value);
            break;
        }
        default:
            if (OctalDigit(e) < 0) throw Malformed{std::string("an unknown escape \\") + e};
            // Unlike \x, an octal escape ends after three digits: "\1012" is "A" followed by "2".
            // Three digits can still exceed a byte, as "\400" does with 256.
            int value = OctalDigit(e);
            for (int more = 0; more < 2 && at < text.size() && OctalDigit(text[at]) >= 0; ++more)
                value = value * 8 + OctalDigit(text[at++]);
            if (value > 0xFF) throw Malformed{"an octal escape beyond a byte"};
            out += static_cast<char>(value);
        }
    }
    if (!Trimmed(text.substr(at)).empty()) throw Malformed{"text after the string's closing '\"'"};
    return out;
}

// Checks the form only and copies nothing. The lead byte gives the length, and least, the smallest
// code point needing that length, catches overlong forms. An empty text passes, and so does a NUL,
// which Finish looks for on its own.
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        unsigned least = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, least = 0x10000;
        else return false;
        if (at + length > text.size()) return false;
        // Keeps the payload bits of the lead byte: the mask is 0x1F for length 2, 0x0F for 3 and
        // 0x07 for 4. C3 A9 thus gives 3, then 3 * 64 + 0x29 = 0xE9.
        unsigned code = lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

// Which string a line that starts with '"' continues.
enum class Last { Nothing, Context, Id, IdPlural, String };

// Reads one text only, since Read moves the catalogue out at its end.
class Reader {
public:
    explicit Reader(std::string path) { catalogue_.path = std::move(path); }

    PoReading Read(std::string_view text)
    {
        // A byte order mark left in place would be taken for the start of the first keyword.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        std::size_t number = 0;
        try {
            while (!text.empty()) {
                const std::size_t end = text.find('\n');
                std::string_view line = text.substr(0, end);
                // The last line may lack its line feed; then all that remains is taken, which ends
                // the loop.
                text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
                if (line.ends_with('\r')) line.remove_suffix(1);
                ++number;
                Line(line, number);
            }
            // No further keyword comes to close the last message, so it is closed here, still
            // inside the try so that its faults are reported as well.
            if (last_ == Last::String) Finish();
            else if (last_ != Last::Nothing) throw Malformed{"the file ends inside a message, before its msgstr"};
        } catch (const Malformed& malformed) {
            // A fault that carries its own line keeps it; the others get the number of the line
            // just read.
            return {std::nullopt, PoProblem{catalogue_.path, malformed.line > 0 ? malformed.line : number, malformed.message}};
        }
        return {std::move(catalogue_), std::nullopt};
    }

private:
    void Line(std::string_view line, std::size_t number)
    {
        const std::string_view text = TrimmedLeft(line);
        // A blank line changes no state. It does not end a message, so a string may still be
        // continued after it.
        if (text.empty()) return;
        if (text.front() == '#') {
            // The finished message is stored before the comment is read, so that the comment goes
            // to the message that follows.
            if (last_ == Last::String) Finish();
            else if (last_ != Last::Nothing) throw Malformed{"a comment between a message's msgid and its msgstr"};
            Comment(text);
            return;
        }
        if (text.front() == '"') {
            if (last_ == Last::Nothing) throw Malformed{"a string that belongs to no msgid or msgstr"};
            Continued() += QuotedString(text);
            return;
        }
        // The keyword ends at a quote too, so no blank is needed between it and its string.
        std::size_t word = 0;
        while (word < text.size() && !IsBlank(text[word]) && text[word] != '"') ++word;
        Keyword(text.substr(0, word), text.substr(word), number);
    }

    // Runs before the message's first keyword and fills message_ ahead of it. Only extracted
    // comments and flags are kept; other kinds, entries marked "#~" among them, leave no trace.
    void Comment(std::string_view text)
    {
        if (text.starts_with("#~")) return;
        if (text.starts_with("#.")) {
            std::string_view comment = text.substr(2);
            // Drops a single blank, so that further indentation of the comment survives.
            if (comment.starts_with(' ')) comment.remove_prefix(1);
            message_.extractedComments.emplace_back(comment);
        } else if (text.starts_with("#,")) {
            std::string_view flags = text.substr(2);
            // Splits at commas and passes over empty pieces: "#, fuzzy, c-format" gives two flags.
            while (!flags.empty()) {
                const std::size_t comma = flags.find(',');
                const std::string_view flag = Trimmed(flags.substr(0, comma));
                if (!flag.empty()) message_.flags.emplace_back(flag);
                flags.remove_prefix(comma == std::string_view::npos ? flags.size() : comma + 1);
            }
        }
    }

    void Keyword(std::string_view keyword, std::string_view rest, std::size_t number)
    {
        if (keyword == "msgctxt" || keyword == "msgid") {
            // After a msgstr either keyword opens a new message, so the gathered one is closed
            // first; this also sets last_ back to Nothing for the tests below.
            if (last_ == Last::String) Finish();
            if (keyword == "msgctxt") {
                if (last_ != Last::Nothing) throw Malformed{"msgctxt after the message's msgid"};
                Begin(number);
                message_.context = QuotedString(rest);
                last_ = Last::Context;
            } else {
                if (last_ != Last::Nothing && last_ != Last::Context)
                    throw Malformed{"a second msgid before the message's msgstr"};
                // After a msgctxt the message has already begun, and its line stays that of the
                // msgctxt.
                if (last_ == Last::Nothing) Begin(number);
                message_.id = QuotedString(rest);
                last_ = Last::Id;
            }
            return;
        }
        if (keyword == "msgid_plural") {
            if (last_ != Last::Id) throw Malformed{"msgid_plural that does not follow a msgid"};
            message_.idPlural = QuotedString(rest);
            last_ = Last::IdPlural;
            return;
        }
        if (keyword == "msgstr") {
            // Tested ahead of the general case only to give the more helpful message.
            if (last_ == Last::IdPlural) throw Malformed{"msgstr where a plural message needs msgstr[0]"};
            if (last_ != Last::Id) throw Malformed{"msgstr that does not follow a msgid"};
            message_.strings.push_back(QuotedString(rest));
            last_ = Last::String;
            return;
        }
        if (keyword.starts_with("msgstr[") && keyword.ends_with(']')) {
            // Cuts off the seven characters of "msgstr[" and the closing bracket. The test above
            // guarantees at least eight characters, so the length cannot wrap.
            const std::string_view digits = keyword.substr(7, keyword.size() - 8);
            std::size_t index = 0;
            for (const char c : digits) {
                // The bound is tested before each further digit, so index stays small whatever the
                // number of digits.
                if (c < '0' || c > '9' || index > 100) throw Malformed{"msgstr[] with a bad index"};
                index = index * 10 + static_cast<std::size_t>(c - '0');
            }
            if (digits.empty()) throw Malformed{"msgstr[] with a bad index"};
            // Indexes must run 0, 1, 2 without a gap, so that each equals its place in strings.
            // The first must follow msgid_plural; a later one also needs idPlural, since a plain
            // msgstr leaves one string behind and msgstr[1] would otherwise fit.
            const bool first = last_ == Last::IdPlural && index == 0;
            const bool next = last_ == Last::String && message_.idPlural && index == message_.strings.size();
            if (!first && !next) throw Malformed{"msgstr[" + std::string(digits) + "] out of its place"};
            message_.strings.push_back(QuotedString(rest));
            last_ = Last::String;
            return;
        }
        throw Malformed{keyword.empty() ? "text that is neither a keyword, a string nor a comment"
                                        : "an unknown keyword \"" + std::string(keyword) + "\""};
    }

    // Sets the line and clears nothing, because message_ may already hold the comments and flags
    // written above it.
    void Begin(std::size_t number) { message_.line = number; }

    // The reference leads into message_. Line has refused the case of Nothing before calling, so
    // the default is a msgstr, and at least one string is there.
    std::string& Continued()
    {
        switch (last_) {
        case Last::Context: return *message_.context;
        case Last::Id: return message_.id;
        case Last::IdPlural: return *message_.idPlural;
        default: return message_.strings.back();
        }
    }

    void Finish()
    {
        // Takes the message out and resets the state first, leaving message_ empty for the next
        // one.
        PoMessage message = std::exchange(message_, {});
        last_ = Last::Nothing;
        // These pointers lead into the local message, so it may be moved into the catalogue only
        // after the checks.
        std::vector<const std::string*> strings{&message.id};
        if (message.context) strings.push_back(&*message.context);
        if (message.idPlural) strings.push_back(&*message.idPlural);
        for (const std::string& string : message.strings) strings.push_back(&string);
        for (const std::string* string : strings) {
            // A NUL can come from an escape such as "\0", so it is looked for in the decoded
            // strings.
            if (string->find('\0') != std::string::npos) throw AtMessage(message, "a string holds a NUL");
            if (!IsUtf8(*string)) throw AtMessage(message, "a string that is not UTF-8");
        }
        // The context is compared as an optional: a message with an empty msgctxt and one without
        // any are different messages.
        const std::pair key{message.context, message.id};
        if (const auto [found, added] = first_.emplace(key, message.line); !added)
            throw AtMessage(message, "a second message with the same msgctxt and msgid (the first at line " +
                                         std::to_string(found->second) + ")");
        catalogue_.messages.push_back(std::move(message));
    }

    // A fault found once the message is whole is the message's, not the line's.
    static Malformed AtMessage(const PoMessage& message, std::string what)
    {
        return Malformed{std::move(what), message.line};
    }

    PoCatalogue catalogue_;
    PoMessage message_;
    Last last_ = Last::Nothing;
    // Maps context and id to the line of their first message, for the report on a repeat.
    std::map<std::pair<std::optional<std::string>, std::string>, std::size_t> first_;
};

} // namespace

bool PoMessage::HasFlag(std::string_view flag) const
{
    for (const std::string& given : flags)
        if (given == flag) return true;
    return false;
}

// Answers with the first match, or null when there is none. The pointer leads into messages and
// lasts only while that vector is unchanged.
const PoMessage* PoCatalogue::Header() const
{
    for (const PoMessage& message : messages)
        if (message.IsHeader()) return &message;
    return nullptr;
}

// Looks through the header's first string, one field per line. Only the first colon divides name
// from value, so "X: a:b" gives "a:b". Names must match in case, and the first match wins.
std::optional<std::string> PoCatalogue::HeaderField(std::string_view name) const
{
    const PoMessage* header = Header();
    if (header == nullptr || header->strings.empty()) return std::nullopt;
    std::string_view fields = header->strings.front();
    while (!fields.empty()) {
        const std::size_t end = fields.find('\n');
        const std::string_view field = fields.substr(0, end);
        fields.remove_prefix(end == std::string_view::npos ? fields.size() : end + 1);
        const std::size_t colon = field.find(':');
        if (colon != std::string_view::npos && Trimmed(field.substr(0, colon)) == name)
            return std::string(Trimmed(field.substr(colon + 1)));
    }
    return std::nullopt;
}

std::string ProblemText(const PoProblem& problem)
{
    std::string out = problem.path;
    // A problem without a line shows only the path, and otherwise it reads as "path:12: message".
    if (problem.line > 0) out += ":" + std::to_string(problem.line);
    return out + ": " + problem.message;
}

PoReading ReadPo(std::string path, std::string_view text) { return Reader(std::move(path)).Read(text); }
