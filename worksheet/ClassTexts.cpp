/*
 * Keeps the class texts as one constant table per language and hands out the table asked for.
 */
#include "ClassTexts.h"

namespace {

// The fields must follow the order of their declaration in ClassTexts, and {1} and {2} must mean
// the same in both tables.
constexpr ClassTexts Turkish{
    .languageCode = "tr",
    .versionName = "Sürüm {1}",
    .studentLine = "Öğrenci: {1} · sürüm kodu {2}",
    .classSettings = "{1} öğrenci, her birine {2} alıştırma.",
    .keyStudent = "{1} (sürüm kodu {2})",
    .keyClassIntro = "Öğrenciler listedeki sırayla; alıştırmalar her öğrencinin kendi kâğıdındaki numaralarıyla.",
    .solutionOf = "{1} ({2}): ",
};

constexpr ClassTexts English{
    .languageCode = "en",
    .versionName = "Version {1}",
    .studentLine = "Student: {1} · version code {2}",
    .classSettings = "{1} students, {2} exercises each.",
    .keyStudent = "{1} (version code {2})",
    .keyClassIntro = "Students in the list's order; the exercises numbered as on each student's own sheet.",
    .solutionOf = "{1} ({2}): ",
};

} // namespace

// Every language but English gets the Turkish table. The reference stays valid throughout the
// program.
const ClassTexts& ClassTextsFor(SheetLanguage language)
{
    return language == SheetLanguage::English ? English : Turkish;
}
