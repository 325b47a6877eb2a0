#pragma once

namespace Ui
{

// The platform's standard ids: the results of a modal dialog or message
// box, and the button ids that a dialog handles by default.
enum StandardId : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
    IDHELP = 9,
};

// The id of a control nobody addresses (labels).
constexpr int IDC_STATIC = -1;

} // namespace Ui
