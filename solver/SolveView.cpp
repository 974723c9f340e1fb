/*
 * Maps panes to string literals, so the returned views stay valid.
 */
#include "SolveView.h"

std::string_view PaneName(OutputPane pane)
{
    switch (pane) {
    case OutputPane::Memo2: return "Memo2";
    case OutputPane::Memo3: return "Memo3";
    case OutputPane::Memo4: return "Memo4";
    case OutputPane::Memo5: return "Memo5";
    case OutputPane::Memo6: return "Memo6";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
