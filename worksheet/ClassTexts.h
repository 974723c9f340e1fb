#pragma once

#include "SheetTexts.h"

// The texts of a class's sheets and key (ClassSheets.h) and of the question
// bank (MoodleFormat.h), one table per language, built from SheetText like
// the worksheet's own tables: a field left out or left blank does not build.
struct ClassTexts {
    SheetText languageCode;
    SheetText versionName;     // {1} the version's number
    SheetText studentLine;     // {1} the name, {2} the version code
    SheetText classSettings;   // {1} students, {2} problems each
    SheetText keyStudent;      // {1} the name, {2} the version code
    SheetText keyClassIntro;
    SheetText solutionOf;      // {1} the name, {2} the version code: before an exercise's heading
};

const ClassTexts& ClassTextsFor(SheetLanguage language);
