#pragma once

namespace Ui
{

// What a control tells its window. A handler is attached per control id
// and notification (the message map).
enum class Notification
{
    // The text of an edit changed, by the user or by code (as the native
    // edit reports both).
    editChange,
    // The user chose another item of a list or drop-down list. Setting the
    // selection from code does not notify.
    selectionChange,
    // The user clicked a button, check box or radio button. Setting a check
    // state from code does not notify.
    click,
    // A menu command or an accelerator.
    command,
};

} // namespace Ui
