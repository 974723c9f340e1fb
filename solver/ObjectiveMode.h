#pragma once

// Which total a run looks for: the largest ("Maximum", RadioButton1) or the
// smallest ("Minimum", RadioButton2). The window's run reads it once from its
// view, and only its row step depends on it; the textbook method turns a
// largest-total problem into a smallest-total one before its steps.
enum class ObjectiveMode { Maximum, Minimum };
