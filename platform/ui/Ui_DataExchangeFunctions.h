#pragma once

#include "Ui_DataExchange.h"
#include "Ui_Export.h"

#include <string>

// The platform's exchanges between a control and a member, in its
// conventions: loading when the exchange's save flag is false, saving and
// validating when it is true. A failed validation shows its message (the
// exclamation icon and OK) and fails the exchange.
namespace Ui
{

// An edit's text as an int: saving accepts optional blanks around an
// optional sign and decimal digits within the range of int; anything else
// (an empty edit too) prompts "Please enter an integer.".
QF_UI_API void DDX_Text(DataExchange* dx, int id, int& value);
// An edit's whole text, unchanged.
QF_UI_API void DDX_Text(DataExchange* dx, int id, std::string& value);
// Saving only: a value outside min..max prompts "Please enter an integer
// between <min> and <max>." for the control prepared last.
QF_UI_API void DDV_MinMaxInt(DataExchange* dx, int value, int minimum, int maximum);
// A check box's state: 0 unchecked, 1 checked.
QF_UI_API void DDX_Check(DataExchange* dx, int id, int& value);
// The index of the checked button of the radio group that starts at id,
// -1 when none is checked; loading checks that button alone (-1: none).
QF_UI_API void DDX_Radio(DataExchange* dx, int id, int& value);
// The selected item's index of a list box, -1 for none.
QF_UI_API void DDX_LBIndex(DataExchange* dx, int id, int& index);
// The selected item's index of a drop-down list, -1 for none.
QF_UI_API void DDX_CBIndex(DataExchange* dx, int id, int& index);
// A drop-down list's text: saving stores the selected item's text ("" for
// none); loading selects the first item that starts with the text,
// without regard to case, or none.
QF_UI_API void DDX_CBString(DataExchange* dx, int id, std::string& value);

} // namespace Ui
