#pragma once

#include "Ui_DataExchange.h"

#include <string>

// The option pages' exchanges between a control and a member, in the
// platform's conventions (Ui_DataExchangeFunctions.h): loading when the
// exchange's save flag is false, saving and validating when it is true.
namespace VantleUI
{

// Loading shows the escaped copy of value in the edit; saving reads the
// edit's whole text and unescapes it into value.
void DDX_WhiteSpaceText(Ui::DataExchange* dx, int id, std::string& value);

// Saving only: a value holding anything but white space (every byte above
// 127 included) shows MSG_WHITE_SPACE_ONLY and fails the exchange at the
// control prepared last. Follows every DDX_WhiteSpaceText.
void DDV_WhiteSpace(Ui::DataExchange* dx, const std::string& value);

// The edit's whole text, unchanged.
void DDX_StringText(Ui::DataExchange* dx, int id, std::string& value);

// Saving stores whether the button is checked (state 1); loading checks it
// for true and clears it for false.
void DDX_BoolCheck(Ui::DataExchange* dx, int id, bool& value);

// A drop-down list by its items' text. Saving stores the selected item's
// text ("" when none is selected). Loading selects the item of exactly that
// text; when there is none, the first item equal to it without regard to
// case; when there is none either, the list's text becomes value.
void DDX_StringCBExact(Ui::DataExchange* dx, int id, std::string& value);

} // namespace VantleUI
