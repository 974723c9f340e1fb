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

// Shows every character that a terminal would act on, or that shows as
// nothing, as a visible escape, and keeps every other character (Turkish
// letters among them) as it is:
//   "\\" for a backslash (so that an escape is never ambiguous);
//   "\0" NUL, "\a" BEL, "\b" BS, "\t" TAB, "\n" LF, "\v" VT, "\f" FF, "\r" CR,
//   "\e" ESC; "\x01" for the other C0 controls and "\x7f" for DEL;
//   "\u0085" for the C1 controls U+0080..U+009F, for the line and paragraph
//   separators U+2028 and U+2029, and for the invisible format characters
//   U+200B..U+200F, U+202A..U+202E, U+2060..U+2064, U+2066..U+206F and U+FEFF
//   (a byte-order mark in a cell looks like nothing);
//   "\xNN" for every byte that is not part of a valid UTF-8 sequence.
std::string EscapeControlCharacters(std::string_view text);

// A conversion error message ready for a person to read: the display text of
// the error box (ErrorDisplayText: the closing "."), the quoted cell text
// shortened (ShortenQuoted), control characters escaped.
std::string ReadableErrorText(std::string_view message);
