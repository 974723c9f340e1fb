/*
 * Checks a gettext template and its language catalogues against each other, and turns catalogues
 * that pass into C++ table initializers. CatalogueProblems first judges the template, then
 * compares each language's messages with it by key, gathering the faults through one Checker
 * instead of stopping at the first. TableNames and TableSource take the keys and their order from
 * the template, and the texts from the languages. TableSource looks texts up with no fallback, so
 * it must be called only after CatalogueProblems has returned an empty list.
 */
#include "TextTables.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool IsName(std::string_view text)
{
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// "Table.field" of two C++ names.
bool IsKey(std::string_view key)
{
    // Splitting at the first dot leaves a further one in the second half, where IsName refuses it:
    // "A.b.c" gives "A" and "b.c", and is no key.
    const std::size_t dot = key.find('.');
    return dot != std::string_view::npos && IsName(key.substr(0, dot)) && IsName(key.substr(dot + 1));
}

// TableOf and FieldOf expect a key that IsKey has accepted. Without a dot both would return the
// whole text, since npos + 1 wraps round to 0.
std::string TableOf(std::string_view key) { return std::string(key.substr(0, key.find('.'))); }
std::string FieldOf(std::string_view key) { return std::string(key.substr(key.find('.') + 1)); }

std::string Listed(const std::set<std::string>& placeholders)
{
    if (placeholders.empty()) return "none";
    std::string out;
    for (const std::string& placeholder : placeholders) out += (out.empty() ? "" : " ") + placeholder;
    return out;
}

// A shortened msgid for a message: enough to recognise it.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    std::string out = "\"";
    // The cut must not fall inside a UTF-8 character, so the loop steps back while the first byte
    // left out is a continuation byte (10xxxxxx). If a two-byte letter fills bytes 39 and 40, the
    // cut moves from 40 to 39 and the letter is dropped whole.
    std::size_t cut = std::min(text.size(), shown);
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    for (const char c : text.substr(0, cut)) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + (cut < text.size() ? "…\"" : "\"");
}

class Checker {
public:
    explicit Checker(std::vector<PoProblem>& problems) : problems_(problems) {}

    // A null code means the template, whose Language is not checked. Without a header entry the
    // check ends after one problem, as the other tests read its fields.
    void Header(const PoCatalogue& catalogue, const std::string* code)
    {
        const PoMessage* header = catalogue.Header();
        if (header == nullptr) {
            Add(catalogue, 0, "no header entry (msgid \"\" with the fields Language, Content-Type, ...)");
            return;
        }
        const std::optional<std::string> type = catalogue.HeaderField("Content-Type");
        // Only A to Z are lowered, so "charset=UTF-8" and "charset=utf-8" both pass. A header
        // without Content-Type gives an empty text, which fails the search.
        std::string lower = type.value_or("");
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        if (lower.find("charset=utf-8") == std::string::npos)
            Add(catalogue, header->line, "the header's Content-Type must say charset=UTF-8, not \"" + type.value_or("") + "\"");
        if (code != nullptr) {
            const std::string language = catalogue.HeaderField("Language").value_or("");
            if (language != *code)
                Add(catalogue, header->line,
                    "the header's Language is \"" + language + "\", but the build takes this file for \"" + *code + "\"");
        }
    }

    void Add(const PoCatalogue& catalogue, std::size_t line, std::string message)
    {
        problems_.push_back({catalogue.path, line, std::move(message)});
    }

private:
    std::vector<PoProblem>& problems_;
};

// The template's texts by key, each with its message.
std::map<std::string, const PoMessage*> TemplateTexts(const PoCatalogue& textTemplate)
{
    // The pointers lead into textTemplate.messages, so the map holds only while the template lives
    // unchanged. For a key named twice, emplace keeps the first message.
    std::map<std::string, const PoMessage*> texts;
    for (const PoMessage& message : textTemplate.messages)
        if (message.context && IsKey(*message.context)) texts.emplace(*message.context, &message);
    return texts;
}

} // namespace

std::set<std::string> Placeholders(std::string_view text)
{
    // A set makes order and repeats irrelevant: "{2} of {1}, {2}" gives {1} and {2}. The bound
    // adds to at instead of subtracting from size(), which would wrap round for a text of one byte
    // or none.
    std::set<std::string> found;
    for (std::size_t at = 0; at + 2 < text.size(); ++at)
        if (text[at] == '{' && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
            found.emplace(text.substr(at, 3));
    return found;
}

std::vector<PoProblem> CatalogueProblems(const PoCatalogue& textTemplate, const std::vector<LanguageCatalogue>& languages)
{
    std::vector<PoProblem> problems;
    Checker check(problems);

    check.Header(textTemplate, nullptr);
    std::map<std::string, std::size_t> named;
    for (const PoMessage& message : textTemplate.messages) {
        if (message.IsHeader()) continue;
        if (!message.context) {
            check.Add(textTemplate, message.line, "a text without msgctxt: each is named Table.field by its msgctxt");
            continue;
        }
        const std::string& key = *message.context;
        if (!IsKey(key)) {
            check.Add(textTemplate, message.line, key + ": not Table.field, a struct's name and its field's");
            continue;
        }
        // A failed emplace returns the entry already there, so every later duplicate cites the
        // first line. The message's msgid and plural are still checked after it.
        if (const auto [first, added] = named.emplace(key, message.line); !added)
            check.Add(textTemplate, message.line, key + ": named twice (the first at line " + std::to_string(first->second) + ")");
        if (message.id.empty()) check.Add(textTemplate, message.line, key + ": an empty msgid (the English text)");
        if (message.idPlural) check.Add(textTemplate, message.line, key + ": a plural message, which the tables do not have");
    }
    const std::map<std::string, const PoMessage*> texts = TemplateTexts(textTemplate);

    for (const LanguageCatalogue& language : languages) {
        const PoCatalogue& catalogue = language.catalogue;
        check.Header(catalogue, &language.code);
        // A key is recorded here before its text is judged, so a stale, fuzzy or empty text is
        // told for that fault and not again as missing. The tests run in a chain of continues: one
        // message yields at most one problem.
        std::map<std::string, std::size_t> given;
        for (const PoMessage& message : catalogue.messages) {
            if (message.IsHeader()) continue;
            if (!message.context) {
                check.Add(catalogue, message.line,
                          Quoted(message.id) + ": a message without msgctxt, which the template does not have");
                continue;
            }
            const std::string& key = *message.context;
            const auto known = texts.find(key);
            if (known == texts.end()) {
                check.Add(catalogue, message.line,
                          key + ": unknown: the template " + textTemplate.path + " has no text of this name");
                continue;
            }
            const PoMessage& wanted = *known->second;
            if (const auto [first, added] = given.emplace(key, message.line); !added) {
                check.Add(catalogue, message.line, key + ": given twice (the first at line " + std::to_string(first->second) + ")");
                continue;
            }
            if (message.id != wanted.id) {
                check.Add(catalogue, message.line,
                          key + ": stale: its msgid " + Quoted(message.id) + " is not the template's " + Quoted(wanted.id) +
                              " (" + textTemplate.path + ":" + std::to_string(wanted.line) +
                              "); merge the template in (msgmerge) and review the text");
                continue;
            }
            // The size test also guarantees that front() below has a string to return.
            if (message.idPlural || message.strings.size() != 1) {
                check.Add(catalogue, message.line, key + ": a plural message, which the tables do not have");
                continue;
            }
            if (message.HasFlag("fuzzy")) {
                check.Add(catalogue, message.line, key + ": marked fuzzy: review the text and take the flag away");
                continue;
            }
            const std::string& text = message.strings.front();
            if (text.empty()) {
                check.Add(catalogue, message.line, key + ": untranslated: the msgstr is empty");
                continue;
            }
            // What the documents give as their language (lang="tr") and the sheets go by.
            if (FieldOf(key) == "languageCode" && text != language.code) {
                check.Add(catalogue, message.line,
                          key + ": \"" + text + "\" is not this file's language, \"" + language.code + "\"");
                continue;
            }
            const std::set<std::string> placeholders = Placeholders(text);
            const std::set<std::string> wantedPlaceholders = Placeholders(wanted.id);
            if (placeholders != wantedPlaceholders)
                check.Add(catalogue, message.line,
                          key + ": the msgstr holds the placeholders " + Listed(placeholders) + ", the msgid " +
                              Listed(wantedPlaceholders));
        }
        for (const auto& [key, message] : texts)
            if (!given.contains(key))
                check.Add(catalogue, 0,
                          key + ": missing: no text in this language for the template's " + textTemplate.path + ":" +
                              std::to_string(message->line));
    }

    std::stable_sort(problems.begin(), problems.end(), [](const PoProblem& a, const PoProblem& b) {
        return a.path != b.path ? a.path < b.path : a.line < b.line;
    });
    return problems;
}

std::string CppLiteral(std::string_view text, std::string_view indent)
{
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '?' && at > 0 && text[at - 1] == '?') out += "\\?"; // never a trigraph
        else if (c == '\n') {
            out += "\\n";
            // A new literal is opened only when something follows the newline: "a\nb" becomes two
            // literals on two lines, while "a\n" stays one.
            if (at + 1 < text.size()) out += "\"\n" + std::string(indent) + "\"";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Three octal digits are always written, because an octal escape ends after three and
            // so cannot swallow a digit that follows. Byte 0x1B before a '5' becomes \0335, and
            // 0x7F becomes \177.
            const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                                  static_cast<char>('0' + (byte & 7))};
            out.append(octal, sizeof octal);
        } else out += c;
    }
    return out + "\"";
}

std::vector<std::string> TableNames(const PoCatalogue& textTemplate)
{
    // Names are kept in the order of their first message; a sorted set would lose it.
    std::vector<std::string> names;
    for (const PoMessage& message : textTemplate.messages) {
        if (!message.context || !IsKey(*message.context)) continue;
        std::string table = TableOf(*message.context);
        if (std::find(names.begin(), names.end(), table) == names.end()) names.push_back(std::move(table));
    }
    return names;
}

std::string TableSource(std::string_view table, const PoCatalogue& textTemplate,
                        const std::vector<LanguageCatalogue>& languages)
{
    const std::string name(table);
    std::string out = "// Made by atama-texts from the texts' catalogues, " + FileName(textTemplate.path);
    for (const LanguageCatalogue& language : languages) out += ", " + FileName(language.catalogue.path);
    out += ": change those, not this.\n// " + name + "In: " + name + " in each language, in the order of SheetLanguage.\n";
    out += "constexpr std::array<" + name + ", SheetLanguageCount> " + name + "In{{\n";
    for (const LanguageCatalogue& language : languages) {
        std::map<std::string, const std::string*> texts;
        for (const PoMessage& message : language.catalogue.messages)
            if (message.context && !message.strings.empty()) texts.emplace(*message.context, &message.strings.front());
        out += "    // " + language.code + "\n    {\n";
        // The loop follows the template and not the language's file, because designated
        // initializers must stand in the order of the struct's fields, while a PO file may hold
        // its messages in another.
        for (const PoMessage& message : textTemplate.messages) {
            if (!message.context || !IsKey(*message.context) || TableOf(*message.context) != name) continue;
            const std::string field = FieldOf(*message.context);
            // Eight spaces, the dot, the field and " = " come before the opening quote, so
            // continued literals line up under the first. A field of 5 letters gives 8 + 5 + 4 =
            // 17 spaces.
            const std::string indent(8 + field.size() + 4, ' ');
            out += "        ." + field + " = " + CppLiteral(*texts.at(*message.context), indent) + ",\n";
        }
        out += "    },\n";
    }
    return out + "}};\n";
}
