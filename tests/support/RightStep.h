#pragma once

#include "StepCheck.h"

// The right step for a practice state, from the answer its fullest hint gives.
inline StudentStep RightStep(const PracticeState& state)
{
    const StepHint hint = HintFor(state, 3);
    StudentStep step;
    step.kind = state.next;
    if (hint.matrix) step.matrix = *hint.matrix;
    step.boxed = hint.cells;
    step.optimal = hint.optimal;
    step.count = hint.count;
    step.rowLines = hint.rows;
    step.columnLines = hint.columns;
    if (hint.value) step.value = *hint.value;
    step.answer = hint.answer;
    return step;
}
