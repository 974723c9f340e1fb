/*
 * Picks the sheet language's text table and joins items into a sentence with that table's
 * separators.
 */
#include "TextbookTexts.h"

namespace {

// TextbookTextsIn: the table in each language (po/, cmake/Texts.cmake).
#include "TextbookTexts.inc"

} // namespace

const TextbookTexts& TextbookTextsFor(SheetLanguage language)
{
    return TableIn(TextbookTextsIn, language);
}

std::string JoinedList(const std::vector<std::string>& items, const TextbookTexts& texts)
{
    if (items.empty()) return std::string(texts.noneShort);
    std::string out = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Of three items, i = 1 gets listSeparator and i = 2 lastSeparator; two items get only
        // lastSeparator.
        out += i + 1 == items.size() ? texts.lastSeparator : texts.listSeparator;
        out += items[i];
    }
    return out;
}
