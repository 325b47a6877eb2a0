#pragma once

#include "AppSettings.h"
#include "Ui_HelpInfo.h"

#include <cstdint>
#include <functional>
#include <string>

// The help request routine (OnHelpInfo) that every dialog and scheme page
// runs: a request for a control shows its What's-This text in the
// context-help popup (ContextHelpPopup) at a quarter of the control's
// width and height. The dialogs differ only in what a control without a
// context id (0) gets.
namespace VantleUI
{

enum class HelpInfoVariant
{
    // The options dialog, the desktop's main dialog: id 0 runs the
    // dialog's help action at once, before any popup is made.
    contextIdFirst,
    // The scheme manager, the scheme pages, the add-in's options dialog:
    // the popup is made and the rectangle read first; id 0 then runs the
    // help action.
    popupFirst,
    // The About box, the save-scheme dialog: the popup gets every id, 0
    // included.
    popupAlways,
};

// Answers a help request. A request for anything but a window (a menu) is
// answered at once with true. False when the popup cannot be made or the
// control's rectangle cannot be read (nothing is shown); true otherwise.
// helpAction runs for id 0 in the two variants that have one; a scheme
// page passes its helpContextBase, which remaps the ids of the controls
// that several pages share (remapSharedHelpId) before the test for 0. The
// popup reads the table of contextHelpFile, the module's own.
bool answerHelpInfo(const Ui::HelpInfo& info, HelpInfoVariant variant, const std::function<void()>& helpAction = {},
                    std::uint32_t helpContextBase = 0,
                    const std::string& contextHelpFile = getContextHelpFilePath());

// The help context id of a control that several scheme pages share (those
// of the Classes and Control Statements pages' templates) on the page of
// that base: (id AND 0x0FFFFFFF) OR base. Every other id, and every id
// under base 0, stays as it is.
std::uint32_t remapSharedHelpId(std::uint32_t id, std::uint32_t helpContextBase);

} // namespace VantleUI
