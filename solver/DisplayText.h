#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts from the input made fit for showing to a person: a cell text of any
// length cut to its two ends, and characters that a terminal would obey or
// hide shown as visible escapes. Both are for readable output only; the exact
// data (the console tool's --trace lines) never goes through them.

// How many characters of a long text ShortenMiddle keeps at each end.
inline constexpr std::size_t ShortenedEndLength = 40;
// What stands between the two ends of a shortened text.
inline constexpr std::string_view ShortenedMark = "…";

// A text of more than 2 * ShortenedEndLength + 1 characters becomes its first
// and its last ShortenedEndLength characters with ShortenedMark between them;
// a shorter one stays as it is. Characters are counted as UTF-8 code points
// (a byte that belongs to no valid UTF-8 sequence counts as one), and no cut
// falls inside a sequence.
std::string ShortenMiddle(std::string_view text);

// A message with a quoted text in it, such as the conversion error
// "'<cell text>' is not a valid integer value", made short enough to read
// whole: the text between the first and the last "'" goes through
// ShortenMiddle and the rest stays, so the sentence around a huge cell text
// stays in view. Without two quotes the whole message goes through
// ShortenMiddle.
std::string ShortenQuoted(std::string_view message);

// The characters of the input that a person cannot see, or cannot tell from a
// blank. Every output that shows input text (the console's escapes, the
// worksheet's diagnosis of refused input) asks this one list, so that none of
// them shows a character as nothing that another one names.
enum class InvisibleKind {
    // C0 and C1 controls, DEL, the line and paragraph separators: a terminal
    // acts on them.
    Control,
    // Drawn as nothing: Unicode's default-ignorable code points (format
    // characters such as the zero-width space and the byte-order mark, the
    // bidirectional controls, variation selectors, fillers, tags).
    Ignorable,
    // Drawn as a blank that is not the blank: the non-breaking and the
    // typographic spaces.
    Space,
};

struct InvisibleCharacter {
    char32_t first; // the range of code points the entry covers
    char32_t last;
    InvisibleKind kind;
    char escape;           // the console's letter after the backslash ('t' for TAB), or 0 for a numeric escape
    std::string_view name; // the worksheet's short name ("TAB"), or empty for "U+XXXX"
};

// The entry that covers the code point, or nullptr for a character that is
// seen as itself (the blank U+0020 among them).
const InvisibleCharacter* FindInvisibleCharacter(char32_t codePoint);

// Shows every character that a terminal would act on, or that shows as
// nothing, as a visible escape, and keeps every other character (Turkish
// letters and the non-breaking space among them) as it is:
//   "\\" for a backslash (so that an escape is never ambiguous);
//   "\0" NUL, "\a" BEL, "\b" BS, "\t" TAB, "\n" LF, "\v" VT, "\f" FF, "\r" CR,
//   "\e" ESC; "\x01" for the other C0 controls and "\x7f" for DEL;
//   "\u0085" for the C1 controls U+0080..U+009F, for the line and paragraph
//   separators U+2028 and U+2029, and for the default-ignorable characters of
//   the list above (a byte-order mark or a bidirectional isolate in a cell
//   looks like nothing); "\U000e0020" for those beyond U+FFFF;
//   "\xNN" for every byte that is not part of a valid UTF-8 sequence.
std::string EscapeControlCharacters(std::string_view text);

// A conversion error message ready for a person to read: the display text of
// the error box (ErrorDisplayText: the closing "."), the quoted cell text
// shortened (ShortenQuoted), control characters escaped.
std::string ReadableErrorText(std::string_view message);
