/*
 * Pins down how long or hostile text is made fit for display: cut in the middle by characters,
 * control characters spelled out, and both combined for error messages. Two tables of input and
 * expected text each drive a parameterized test that makes one exact comparison per row. Separate
 * tests then cover quoted text and the full error sentence, where shortening and escaping meet.
 * The expected strings are built from the same repeat helper and mark as the inputs, so the counts
 * in them state the limits directly.
 */
#include "DisplayText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The count is in copies of the piece, not bytes: 50 copies of a two-byte letter give 100 bytes.
// Zero copies give an empty string.
std::string Repeat(std::string_view piece, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

struct TextCase {
    const char* name;
    std::string input;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. It describes a parameter by its name alone, which keeps the million-character row out
// of that description.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Taken from the constant under test, so a new mark needs no edits in the expected texts.
const std::string Ellipsis(ShortenedMark);

class ShortenMiddleTest : public testing::TestWithParam<TextCase> {};

TEST_P(ShortenMiddleTest, KeepsBothEndsWithoutSplittingACharacter)
{
    EXPECT_EQ(ShortenMiddle(GetParam().input), GetParam().expected);
}

// 81 characters stay whole, while 82 become 40, the mark and 40, so "bc" is what disappears in
// OneOverTheLimit. The last argument turns row names into test names, which must be unique here
// and use only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenMiddleTest,
    testing::Values(
        TextCase{"Empty", "", ""},
        TextCase{"AtTheLimitStaysWhole", Repeat("a", 81), Repeat("a", 81)},
        TextCase{"OneOverTheLimit", Repeat("a", 40) + "bc" + Repeat("d", 40), Repeat("a", 40) + Ellipsis + Repeat("d", 40)},
        TextCase{"HugeCell", "1" + Repeat("x", 1000000) + "2", "1" + Repeat("x", 39) + Ellipsis + Repeat("x", 39) + "2"},
        // Two-byte letters: 40 characters are 80 bytes, never 40.
        TextCase{"TurkishLetters", Repeat("ş", 50) + Repeat("ğ", 50), Repeat("ş", 40) + Ellipsis + Repeat("ğ", 40)},
        TextCase{"TurkishLettersAtTheLimit", Repeat("İ", 81), Repeat("İ", 81)},
        TextCase{"FourByteCharacters", Repeat("😀", 90), Repeat("😀", 40) + Ellipsis + Repeat("😀", 40)},
        // Bytes outside any valid sequence count one by one.
        TextCase{"InvalidBytes", Repeat("\xff", 100), Repeat("\xff", 40) + Ellipsis + Repeat("\xff", 40)},
        TextCase{"StrayContinuationBytesAtTheEnd", Repeat("a", 100) + Repeat("\x80", 45),
                 Repeat("a", 40) + Ellipsis + Repeat("\x80", 40)},
        // A cut-off sequence is one byte per character; the letter after it stays whole.
        TextCase{"CutOffSequenceBeforeTheTail", Repeat("a", 60) + "\xe2\x82" + Repeat("é", 39),
                 Repeat("a", 40) + Ellipsis + "\x82" + Repeat("é", 39)},
        TextCase{"MixedEnds", "ş" + Repeat("1", 200) + "ğ", "ş" + Repeat("1", 39) + Ellipsis + Repeat("1", 39) + "ğ"}),
    [](const testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

class EscapeTest : public testing::TestWithParam<TextCase> {};

TEST_P(EscapeTest, ShowsControlCharactersVisibly)
{
    EXPECT_EQ(EscapeControlCharacters(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeTest,
    testing::Values(
        TextCase{"PlainText", "10;14;15;13;", "10;14;15;13;"},
        TextCase{"TurkishLettersStay", "ışğüöçİŞĞÜÖÇ â", "ışğüöçİŞĞÜÖÇ â"},
        TextCase{"EmojiStays", "😀", "😀"},
        TextCase{"NonBreakingSpaceStays", "\xc2\xa0" "10", "\xc2\xa0" "10"},
        TextCase{"TerminalControl", "\x1b[2J\x1b[H\x1b[32m4 tane eşleşme var",
                 "\\e[2J\\e[H\\e[32m4 tane eşleşme var"},
        TextCase{"NamedControls", std::string("\0\a\b\t\n\v\f\r", 8), "\\0\\a\\b\\t\\n\\v\\f\\r"},
        TextCase{"OtherC0AndDelete", "\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        TextCase{"C1Controls", "\xc2\x80\xc2\x85\xc2\x9b", "\\u0080\\u0085\\u009b"},
        TextCase{"InvisibleFormatCharacters", "\xef\xbb\xbf" "10\xe2\x80\x8b\xe2\x80\xae\xe2\x80\xa8",
                 "\\ufeff10\\u200b\\u202e\\u2028"},
        // A bidirectional isolate, a variation selector, a grapheme joiner, a
        // tag: each shows as nothing after the 5.
        TextCase{"DefaultIgnorableCharacters", "5\xe2\x81\xa7\xef\xb8\x8f\xcd\x8f\xf3\xa0\x80\xa0",
                 "5\\u2067\\ufe0f\\u034f\\U000e0020"},
        TextCase{"BackslashDoubled", "\\e", "\\\\e"},
        TextCase{"InvalidBytes", "\xff\xfe", "\\xff\\xfe"},
        TextCase{"CutOffSequence", "a\xc5", "a\\xc5"},
        TextCase{"OverlongForm", "\xc0\xaf", "\\xc0\\xaf"},
        TextCase{"OverlongThreeByteForm", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        TextCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        TextCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        TextCase{"StrayContinuationThenLetter", "\x80ş", "\\x80ş"}),
    [](const testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST(ShortenQuoted, ShortensOnlyTheQuotedText)
{
    // 101 characters with a quote of their own in the middle. Ending at that inner quote would
    // leave just 50 sevens, under the limit, and nothing would be cut.
    const std::string cell = Repeat("7", 50) + "'" + Repeat("x", 50);
    EXPECT_EQ(ShortenQuoted("'" + cell + "' is not a valid integer value"),
              "'" + Repeat("7", 40) + Ellipsis + Repeat("x", 40) + "' is not a valid integer value");
    EXPECT_EQ(ShortenQuoted("'1x' is not a valid integer value"), "'1x' is not a valid integer value");
    EXPECT_EQ(ShortenQuoted("''"), "''");
    // Without quotes the whole message is shortened.
    EXPECT_EQ(ShortenQuoted(Repeat("m", 100)), Repeat("m", 40) + Ellipsis + Repeat("m", 40));
}

// Order shows in the numbers: 100 escape characters shorten to 40 on each side and then double in
// width. Escaping first would make 200 characters and leave only 20 escapes a side. The result
// also gains a closing full stop that the input lacks.
TEST(ReadableErrorText, KeepsTheSentenceVisibleAndTheTerminalSafe)
{
    EXPECT_EQ(ReadableErrorText("'\x1b[2J\x1b[H4 tane eşleşme var' is not a valid integer value"),
              "'\\e[2J\\e[H4 tane eşleşme var' is not a valid integer value.");
    // Shortened first, escaped after: an escape is never cut.
    EXPECT_EQ(ReadableErrorText("'" + Repeat("\x1b", 100) + "' is not a valid integer value"),
              "'" + Repeat("\\e", 40) + Ellipsis + Repeat("\\e", 40) + "' is not a valid integer value.");
}

} // namespace
