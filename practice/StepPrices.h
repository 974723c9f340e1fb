#pragma once

#include "StepCheck.h"
#include "TextbookPrices.h"

#include <optional>

// The prices of a practice state (PracticeState::prices), kept as the
// student's accepted steps make them: what each row step and column step
// took, and each adjustment by the student's own θ under the student's own
// lines. The state's matrix is then always the priced matrix less u + v.

// The prices of the state an accepted step reached from `before`: after the
// conversion every price 0, after the row or column step what it took from
// each line, after an adjustment θ moved; otherwise the same.
std::optional<TextbookPriceState> PricesAfterStep(const PracticeState& before, const PracticeState& after);
