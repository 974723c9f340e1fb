/*
 * Turns the names "assignment", "row" and "column" into the kinds of question they ask for; the
 * match is exact and case-sensitive, and another name gives an empty optional.
 */
#include "MoodleFormat.h"

std::optional<MoodleAsk> MoodleAskFromName(std::string_view name)
{
    if (name == "assignment") return MoodleAsk::Assignment;
    if (name == "row") return MoodleAsk::RowStep;
    if (name == "column") return MoodleAsk::ColumnStep;
    return std::nullopt;
}

std::string MoodleQuiz(const std::vector<TextbookExercise>&, const TextbookExerciseKind&, std::uint64_t, SheetLanguage, MoodleAsk)
{
    return {};
}

std::string MoodleQuiz(const ClassExercises&, const TextbookExerciseKind&, std::uint64_t, SheetLanguage, MoodleAsk)
{
    return {};
}
