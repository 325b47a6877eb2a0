#pragma once

namespace Ui
{

// The buttons of a message box; the answer is IDOK, IDYES, IDNO or
// IDCANCEL (Ui_Ids.h).
enum class MessageButtons
{
    ok,
    yesNo,
    yesNoCancel,
};

enum class MessageIcon
{
    none,
    stop,
    question,
    exclamation,
    information,
};

} // namespace Ui
