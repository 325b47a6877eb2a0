/*
 * Runs dialogs without a screen, for tests. Each message box, file or folder chooser and modal
 * dialog takes the next answer from a script, which the answer functions queue in order. A missing
 * or mismatched answer, and every misuse, goes to the failure handler, and the call carries on
 * with a fallback result. The input functions (type, click, select) check that the control is
 * usable, change the headless peer's state and then dispatch the notification to the window. Shown
 * message boxes and help are kept in lists.
 */
#include "Ui_HeadlessBackend.h"

#include "Ui_Dialog.h"
#include "Ui_DialogUnits.h"
#include "Ui_HeadlessSheetPeer.h"
#include "Ui_HeadlessStatusBarPeer.h"
#include "Ui_HeadlessWindowPeer.h"
#include "Ui_Ids.h"
#include "Ui_Prompter.h"
#include "Ui_PropertySheet.h"
#include "Ui_RadioGroup.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Ui
{

namespace
{
HeadlessWindowPeer* headless(WindowPeer* peer)
{
    return dynamic_cast<HeadlessWindowPeer*>(peer);
}

// Whether the answer is a button the box has: IDOK for OK only, IDYES or IDNO for yes-no, and
// IDCANCEL as well for yes-no-cancel.
bool answers(MessageButtons buttons, int answer)
{
    switch (buttons)
    {
    case MessageButtons::ok:
        return answer == IDOK;
    case MessageButtons::yesNo:
        return answer == IDYES || answer == IDNO;
    case MessageButtons::yesNoCancel:
        return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    }
    return false;
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
} // namespace

HeadlessBackend::HeadlessBackend(FailureHandler failureHandler) : onFailure(std::move(failureHandler))
{
}

HeadlessBackend::~HeadlessBackend()
{
    // Answers that were queued but never used are reported here, one failure each.
    verifyScriptDone();
}

void HeadlessBackend::fail(const std::string& failure) const
{
    onFailure(failure);
}

// Answers are taken from the front, so they must be queued in the order the code will ask for
// them.
void HeadlessBackend::answerMessageBox(const std::string& text, int answer)
{
    Answer added(Answer::Kind::messageBox, text);
    added.value = answer;
    script.push_back(added);
}

void HeadlessBackend::answerFileChooser(const std::vector<std::string>& paths)
{
    Answer added(Answer::Kind::fileChooser, "");
    added.paths = paths;
    script.push_back(added);
}

void HeadlessBackend::answerFolderChooser(const std::optional<std::string>& folder)
{
    Answer added(Answer::Kind::folderChooser, "");
    added.folder = folder;
    script.push_back(added);
}

void HeadlessBackend::answerModal(int templateId, const std::string& caption, ModalHandler handler)
{
    Answer added(Answer::Kind::modal, caption, templateId);
    added.handler = std::move(handler);
    script.push_back(added);
}

// Names an answer for failure messages, such as: dialog 101 "Options". A chooser's title appears
// only when it is set.
std::string HeadlessBackend::describe(const Answer& answer)
{
    switch (answer.kind)
    {
    case Answer::Kind::messageBox:
        return "message box " + quoted(answer.text);
    case Answer::Kind::fileChooser:
        return "file chooser" + (answer.text.empty() ? std::string() : " " + quoted(answer.text));
    case Answer::Kind::folderChooser:
        return "folder chooser" + (answer.text.empty() ? std::string() : " " + quoted(answer.text));
    case Answer::Kind::modal:
        return "dialog " + std::to_string(answer.templateId) + " " + quoted(answer.text);
    }
    return {};
}

void HeadlessBackend::verifyScriptDone()
{
    // This empties the script, so a second call reports nothing.
    while (!script.empty())
    {
        const Answer left = script.front();
        script.pop_front();
        fail("answer left over for the " + describe(left));
    }
}

std::optional<HeadlessBackend::Answer> HeadlessBackend::takeAnswer(Answer::Kind kind, const std::string& asked,
                                                                   int templateId)
{
    // Only the front of the script is examined: an answer further back is never skipped to, and a
    // mismatch leaves the script unchanged.
    if (!script.empty())
    {
        const Answer& next = script.front();
        // Choosers match by kind alone; a message box by its text, a
        // dialog by its template id and caption.
        const bool choosers = kind == Answer::Kind::fileChooser || kind == Answer::Kind::folderChooser;
        const bool matches =
            next.kind == kind && (choosers || (next.text == asked && next.templateId == templateId));
        if (matches)
        {
            Answer taken = next;
            script.pop_front();
            return taken;
        }
    }
    // The failure names both what was asked and what the script expected next; the caller then
    // falls back.
    const Answer wanted(kind, asked, templateId);
    fail("unscripted " + describe(wanted) +
         (script.empty() ? std::string() : "; the script expects the " + describe(script.front())));
    return std::nullopt;
}

std::unique_ptr<WindowPeer> HeadlessBackend::createDialog(Window& owner, const DialogTemplate& dialogTemplate,
                                                          WindowPeer* parent, WindowRole role)
{
    // The size comes from the fixed font base. A template of 200 by 100 units gives 300 by 162
    // pixels (200*6/4 and 100*13/8, rounded down), placed at the origin.
    const DialogUnits units = DialogUnits::defaultFont();
    Rect placement = rectOf(0, 0, units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height));
    HeadlessWindowPeer* parentWindow = headless(parent);
    if (role != WindowRole::page)
        return std::make_unique<HeadlessWindowPeer>(owner, dialogTemplate, parentWindow, false, placement);
    // A page must be made inside a headless sheet; it fills the sheet's page area and is marked as
    // a page.
    const auto* sheet = dynamic_cast<HeadlessSheetPeer*>(parent);
    if (sheet == nullptr)
        throw std::logic_error("property page " + quoted(dialogTemplate.caption) + " outside a sheet");
    const Rect area = sheet->pageArea();
    placement = rectOf(area.left, area.top, area.Width(), area.Height());
    return std::make_unique<HeadlessWindowPeer>(owner, dialogTemplate, parentWindow, true, placement);
}

std::unique_ptr<SheetPeer> HeadlessBackend::createSheet(Window& owner, const std::string& caption,
                                                        WindowPeer& parent)
{
    return std::make_unique<HeadlessSheetPeer>(owner, caption, *headless(&parent));
}

std::unique_ptr<StatusBarPeer> HeadlessBackend::createStatusBar(Window& owner, WindowPeer& parent, int)
{
    return std::make_unique<HeadlessStatusBarPeer>(owner, *headless(&parent));
}

int HeadlessBackend::runModal(Window& window)
{
    auto* dialog = dynamic_cast<Dialog*>(&window);
    if (dialog == nullptr)
        throw std::logic_error("a modal window that is no dialog");
    // The dialog is shown before its answer is looked up, so the handler finds the window visible
    // when it types or clicks.
    dialog->ShowWindow(true);
    const DialogTemplate& shownTemplate = dialog->GetTemplate();
    std::optional<Answer> answer = takeAnswer(Answer::Kind::modal, shownTemplate.caption, shownTemplate.id);
    // The entry's result stays empty until endModal fills it. A modal dialog opened by the handler
    // pushes and pops its own entry above this one, so back() is this dialog's entry again
    // afterwards.
    modalStack.emplace_back(&window, std::nullopt);
    if (answer)
        answer->handler(*dialog);
    const std::optional<int> result = modalStack.back().second;
    modalStack.pop_back();
    // An unscripted dialog has already failed in takeAnswer, and it ends as IDCANCEL.
    if (!answer)
        return IDCANCEL;
    if (!result)
    {
        fail("dialog " + std::to_string(shownTemplate.id) + " " + quoted(shownTemplate.caption) +
             " is still open after its handler");
        return IDCANCEL;
    }
    return *result;
}

void HeadlessBackend::endModal(Window& dialog, int result)
{
    // Every entry for the dialog gets the result; a dialog not on the stack is ignored.
    for (auto& running : modalStack)
        if (running.first == &dialog)
            running.second = result;
}

int HeadlessBackend::messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                                MessageIcon icon)
{
    // Every box is recorded, whether scripted or not.
    shown.push_back(ShownMessage{text, caption, buttons, icon});
    // OK-only boxes fall back to IDOK, all others to IDCANCEL.
    const int fallback = buttons == MessageButtons::ok ? IDOK : IDCANCEL;
    std::optional<Answer> answer = takeAnswer(Answer::Kind::messageBox, text);
    if (!answer)
        return fallback;
    if (!answers(buttons, answer->value))
    {
        fail("message box " + quoted(text) + " has no button for the answer " + std::to_string(answer->value));
        return fallback;
    }
    return answer->value;
}

std::vector<std::string> HeadlessBackend::chooseFiles(const FileChooser& chooser)
{
    std::optional<Answer> answer = takeAnswer(Answer::Kind::fileChooser, chooser.title);
    if (!answer)
        return {};
    // Several paths for a single-file chooser cause a failure, yet all of them are still returned.
    if (answer->paths.size() > 1 && !chooser.multiSelect)
        fail("file chooser " + quoted(chooser.title) + " takes one file");
    return answer->paths;
}

std::optional<std::string> HeadlessBackend::chooseFolder(const FolderChooser& chooser)
{
    std::optional<Answer> answer = takeAnswer(Answer::Kind::folderChooser, chooser.title);
    if (!answer)
        return std::nullopt;
    // A scripted empty folder comes back as nullopt, the same result an unscripted chooser gives.
    return answer->folder;
}

bool HeadlessBackend::showHelpPopup(const std::string& text, const Point& at)
{
    help.push_back(ShownHelp{true, text, at});
    return true;
}

bool HeadlessBackend::openHelpPage(const std::string& path)
{
    // With no browser, nothing is recorded and the caller gets false.
    if (!browserAvailable)
        return false;
    help.push_back(ShownHelp{false, path, Point{}});
    return true;
}

void HeadlessBackend::pumpMessages()
{
    // Nothing else waits: a test's actions run at once.
    if (pumpAction)
        pumpAction();
}

HeadlessWindowPeer* HeadlessBackend::usableControl(Window& window, int id) const
{
    // The problems are checked in this order and only the first is reported. Visibility needs both
    // the control and its window to be shown.
    HeadlessWindowPeer* peer = headless(window.peer());
    std::string problem;
    if (peer == nullptr)
        problem = "is in a window that does not exist";
    else if (peer->findControl(id) == nullptr)
        problem = "does not exist";
    else if (!peer->isEnabled(id))
        problem = "is disabled";
    else if (!peer->isVisible(id) || !peer->isWindowVisible())
        problem = "is not visible";
    if (problem.empty())
        return peer;
    fail("control " + std::to_string(id) + " " + problem);
    return nullptr;
}

void HeadlessBackend::type(Window& window, int id, const std::string& text)
{
    HeadlessWindowPeer* peer = usableControl(window, id);
    if (peer == nullptr)
        return;
    const ControlTemplate& info = *peer->findControl(id);
    // Only an edit that is not read-only takes text; any other control fails and is left
    // unchanged.
    if (info.kind != ControlKind::edit || peer->isReadOnly(id))
    {
        fail("control " + std::to_string(id) + " takes no typing");
        return;
    }
    std::string typed = text;
    // A digits-only edit drops every other character, so typing "a1-2" stores "12".
    if (info.has(digitsOnly))
        typed.erase(std::remove_if(typed.begin(), typed.end(),
                                   [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); }),
                    typed.end());
    // The typed text replaces the whole content, and no notification is dispatched.
    peer->setFocus(id);
    peer->setText(id, typed);
}

void HeadlessBackend::click(Window& window, int id)
{
    HeadlessWindowPeer* peer = usableControl(window, id);
    if (peer == nullptr)
        return;
    switch (peer->findControl(id)->kind)
    {
    case ControlKind::checkBox:
        // Any state other than 1 becomes 1; a state of 1 becomes 0.
        peer->setCheck(id, peer->check(id) == 1 ? 0 : 1);
        break;
    case ControlKind::radio:
        // Checks the clicked radio and unchecks the rest of its group.
        for (int button : radioGroupOf(*peer, id))
            peer->setCheck(button, button == id ? 1 : 0);
        break;
    case ControlKind::button:
    case ControlKind::defaultButton:
        break;
    default:
        fail("control " + std::to_string(id) + " is no button");
        return;
    }
    // The state changes before the notification, so the window's handler already reads the new
    // check.
    peer->setFocus(id);
    window.dispatchNotification(id, Notification::click);
}

void HeadlessBackend::select(Window& window, int id, int index)
{
    HeadlessWindowPeer* peer = usableControl(window, id);
    if (peer == nullptr)
        return;
    // The index must name an existing item, so -1 cannot clear a selection this way.
    if (index < 0 || index >= static_cast<int>(peer->items(id).size()))
    {
        fail("control " + std::to_string(id) + " has no item " + std::to_string(index));
        return;
    }
    peer->setFocus(id);
    peer->setSelection(id, index);
    window.dispatchNotification(id, Notification::selectionChange);
}

void HeadlessBackend::select(Window& window, int id, const std::string& item)
{
    HeadlessWindowPeer* peer = usableControl(window, id);
    if (peer == nullptr)
        return;
    const std::vector<std::string> items = peer->items(id);
    // The first item equal to the text, including case, is selected through the index form, which
    // checks the control again and sends the notification.
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index] == item)
        {
            select(window, id, static_cast<int>(index));
            return;
        }
    fail("control " + std::to_string(id) + " has no item " + quoted(item));
}

void HeadlessBackend::command(Window& window, int commandId)
{
    // Commands skip the usability checks and go straight to the window.
    window.dispatchNotification(commandId, Notification::command);
}

bool HeadlessBackend::requestHelp(Window& window, int controlId)
{
    HeadlessWindowPeer* peer = headless(window.peer());
    const ControlTemplate* info = peer != nullptr ? peer->findControl(controlId) : nullptr;
    if (info == nullptr)
    {
        fail("help requested for control " + std::to_string(controlId) + ", which does not exist");
        return false;
    }
    // The request carries the template's help id and the control's window rectangle; the result of
    // dispatchHelp is returned.
    HelpInfo request;
    request.controlId = controlId;
    request.helpId = info->helpId;
    request.itemRect = peer->controlWindowRect(controlId);
    return window.dispatchHelp(request);
}

bool HeadlessBackend::clickTab(PropertySheet& sheet, int index)
{
    // Clicking a tab is the sheet's own SetActivePage.
    return sheet.SetActivePage(index);
}

void HeadlessBackend::idle()
{
    runIdleUpdates();
}

void HeadlessBackend::minimize(Window& window, bool minimized)
{
    headless(window.peer())->setMinimized(minimized);
}

void HeadlessBackend::highlightMenu(Window& window, int commandId)
{
    window.dispatchMenuSelect(commandId);
}

int HeadlessBackend::focusedControl(const Window& window) const
{
    return window.nativeWindow().focus();
}

std::string HeadlessBackend::clipboard() const
{
    // The clipboard is shared by all headless peers rather than kept per window.
    return HeadlessWindowPeer::clipboard();
}

int HeadlessBackend::tabStops(const Window& window, int id) const
{
    return headless(&window.nativeWindow())->tabStops(id);
}

} // namespace Ui
