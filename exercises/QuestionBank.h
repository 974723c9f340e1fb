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
// <quiz> with one category for the task and the kind, and one
// embedded-answers (Cloze) question per problem, its matrix as an HTML
// table, blanks for the answer (the whole assignment as one text blank that
// takes exactly the optimal assignments, and numeric ones for the total and
// the cells of a step), and the worked solution as the general feedback,
// all in the sheet's language.

// What each question asks: an optimal assignment and its total, or every
// cell of the matrix after the row step, or after the column step.
enum class MoodleAsk { Assignment, RowStep, ColumnStep };

// "assignment", "row", "column"; nothing for any other name.
std::optional<MoodleAsk> MoodleAskFromName(std::string_view name);

// What the questions ask ("Satır işlemi"), and the kind of problem in full,
// every setting that makes problems differ in what they take to solve:
// "5x3, 2 yasak hücre, en küçük toplam, değerler 1..20, 1 tur"; a setting
// left at "any" (rounds, optima) or at none (forbidden cells) is not named.
std::string MoodleTask(MoodleAsk ask, SheetLanguage language);
std::string MoodleKind(const TextbookExerciseKind& kind, SheetLanguage language);

// The category under the course, one per task and kind, so that a random
// question drawn from it is always the same task on the same kind:
// "$course$/atama/Atama/4x4, en küçük toplam, değerler 1..20, 2 tur".
std::string MoodleCategory(const TextbookExerciseKind& kind, MoodleAsk ask, SheetLanguage language);

// The quiz of a sheet's problems, each named by the task, the kind, the seed
// and its number; and of a class's, each named by its student, version code,
// the task, the kind and its number.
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
