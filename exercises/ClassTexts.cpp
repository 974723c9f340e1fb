#include "ClassTexts.h"

namespace {

// ClassTextsIn: the table in each language (po/, cmake/Texts.cmake).
#include "ClassTexts.inc"

} // namespace

const ClassTexts& ClassTextsFor(SheetLanguage language)
{
    return TableIn(ClassTextsIn, language);
}
