#pragma once

#include "Document.h"
#include "SheetTexts.h"
#include "TextbookRecord.h"
#include "TextbookTexts.h"

#include <cstddef>
#include <string>

// The worked solution of a textbook run: the problem, its balancing, the
// conversion of a maximum, the row and column steps, each round's boxing,
// ticking, lines and adjustment, the optimal assignment on the original
// values, every optimal assignment and a legend; for a problem whose
// forbidden cells allow no assignment, the rows that cannot all be served.
// Everything shown comes from the record: no step is done again here.
SheetDocument TextbookSheetOf(const TextbookRun& run, SheetLanguage language);

// The same blocks appended to a document, sections at the given heading level.
// What the sheet says, after the problem, of the values of its text that
// look like thousands (TextbookRun::thousandsLike); empty when there are none.
// How the rows of a typed problem were told apart, when some row was read by
// blanks or by a comma and a blank, which may have been meant otherwise; empty
// when every row was split by ";" or tabs, which leave no doubt to speak of.
// The sheet and the practice view say it alike.
std::string SeparationNote(const ValueSeparation& separation, const TextbookTexts& texts);

std::string ThousandsLikeNote(const TextbookRun& run, const TextbookTexts& texts);

void AddTextbookSheet(SheetDocument& document, const TextbookRun& run, const TextbookTexts& texts, int level);

// How many optimal assignments the sheet lists before it says how many more there are.
inline constexpr std::size_t ListedOptima = 20;

// From this side on, a matrix's columns are labelled by number only, so that
// twelve of them and the margins fit the width of an A4 page.
inline constexpr std::size_t ShortLabelSide = 9;
