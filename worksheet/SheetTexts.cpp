/*
 * Looks up a language by its code, picks its table of texts and fills the numbered placeholders in
 * a text.
 */
#include "SheetTexts.h"

namespace {

// SheetTextsIn: the table in each language (po/, cmake/Texts.cmake).
#include "SheetTexts.inc"

} // namespace

std::optional<SheetLanguage> SheetLanguageFromCode(std::string_view code)
{
    // The index found becomes the enumerator, so the codes must be in the order of SheetLanguage.
    for (std::size_t i = 0; i < SheetLanguageCount; ++i)
        if (code == SheetLanguageCodes[i]) return static_cast<SheetLanguage>(i);
    return std::nullopt;
}

const SheetTexts& TextsFor(SheetLanguage language) { return TableIn(SheetTextsIn, language); }

// One pass over the pattern: inserted values are not searched for placeholders. "{2}-{1}" with
// "a", "b" gives "b-a".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}' && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (index < values.size()) {
                out += *(values.begin() + index);
                at += 2;
                continue;
            }
        }
        out += pattern[at];
    }
    return out;
}
