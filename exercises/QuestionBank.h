#pragma once

#include "ClassSheets.h"
#include "SheetTexts.h"
#include "TextbookExercises.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Exercises as a question bank for a learning platform's XML import: a
// <quiz> with one category for the kind, and one embedded-answers (Cloze)
// question per problem, its matrix as an HTML table, numeric blanks for the
// answer, and the worked solution as the general feedback, all in the
// sheet's language.

// What each question asks: the machine of every job and the total, or every
// cell of the matrix after the row step, or after the column step.
enum class MoodleAsk { Assignment, RowStep, ColumnStep };

// "assignment", "row", "column"; nothing for any other name.
std::optional<MoodleAsk> MoodleAskFromName(std::string_view name);

// The category of the kind under the course: "$course$/atama/4x4-2-tur".
std::string MoodleCategory(const TextbookExerciseKind& kind, SheetLanguage language);

// The quiz of a sheet's problems, each named by the kind, the seed and its
// number; and of a class's, each named by its student, version code and
// number.
std::string MoodleQuiz(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind,
                       std::uint64_t seed, SheetLanguage language, MoodleAsk ask);
std::string MoodleQuiz(const ClassExercises& exercises, const TextbookExerciseKind& kind, std::uint64_t seed,
                       SheetLanguage language, MoodleAsk ask);

// Text as XML character data: &, <, > and quotes escaped; a character that
// XML 1.0 cannot hold (a control character, a byte that is not UTF-8)
// becomes U+FFFD.
std::string XmlEscape(std::string_view text);
// Text inside <![CDATA[...]]>, split wherever it holds "]]>".
std::string XmlCdata(std::string_view text);
