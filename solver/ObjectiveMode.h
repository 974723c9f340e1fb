#pragma once

// Which total a run looks for: the largest ("Maximum", RadioButton1) or the
// smallest ("Minimum", RadioButton2). A run reads it once from its view; only
// the row step depends on it.
enum class ObjectiveMode { Maximum, Minimum };
