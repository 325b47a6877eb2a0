#pragma once

#include "Ui_Backend.h"
#include "Ui_Export.h"
#include "Ui_MessageBoxStyle.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ui
{

class Dialog;
class PropertySheet;
class HeadlessWindowPeer;

// The backend of the logic tests: every window and control lives in
// memory, at the pixel size its template gives in the fixed dialog units
// of the default font. A test drives the windows as the user would (type,
// click, select, commands, help requests, tab clicks) and reads them back
// through the layer's own calls (Control, StatusBar, PropertySheet).
//
// Everything the code under test asks the user is answered from a script
// kept in order: message boxes, file and folder choosers, and modal
// dialogs, each matched by what it shows. A question the script does not
// expect, or an answer still left when the test ends (verifyScriptDone or
// the destructor), is a failure reported to the test, naming the text.
class QF_UI_API HeadlessBackend : public Backend
{
public:
    using FailureHandler = std::function<void(const std::string& failure)>;
    // Runs a modal dialog in place of the user; it ends the dialog, say
    // with a click on OK.
    using ModalHandler = std::function<void(Dialog& dialog)>;

    // Failures go to onFailure (a test passes one that fails the test).
    explicit HeadlessBackend(FailureHandler onFailure);
    ~HeadlessBackend() override;

    // The script. A message box must show exactly this text.
    void answerMessageBox(const std::string& text, int answer);
    // Paths as the chooser returns them; empty for Cancel.
    void answerFileChooser(const std::vector<std::string>& paths);
    // Nothing for Cancel.
    void answerFolderChooser(const std::optional<std::string>& folder);
    // A modal dialog of this template id and template caption runs the
    // handler; the dialog must have ended when it returns.
    void answerModal(int templateId, const std::string& caption, ModalHandler handler);
    // Reports every answer still in the script and forgets it.
    void verifyScriptDone();

    // The message boxes shown so far, in order.
    struct ShownMessage
    {
        std::string text;
        std::string caption;
        MessageButtons buttons;
        MessageIcon icon;
    };
    const std::vector<ShownMessage>& shownMessages() const { return shown; }

    // The help shown so far, in order: popups with their text and point,
    // pages with their path.
    struct ShownHelp
    {
        bool popup;
        std::string text;
        Point at;
    };
    const std::vector<ShownHelp>& shownHelp() const { return help; }
    // Whether a browser opens help pages (it does until told otherwise).
    void setBrowserAvailable(bool available) { browserAvailable = available; }
    // Whether What's-This popups can be made (they can until told
    // otherwise).
    void setHelpPopupsAvailable(bool available) { helpPopupsAvailable = available; }

    // What the user does. Acting on a control that is missing, disabled or
    // hidden is a failure.
    // Focuses the edit, sets its text and notifies editChange. A
    // digits-only edit takes only the digits, as the native one refuses
    // other keys.
    void type(Window& window, int id, const std::string& text);
    // A check box toggles, a radio button becomes the checked one of its
    // group; then the window gets the click.
    void click(Window& window, int id);
    // Selects the item and notifies selectionChange.
    void select(Window& window, int id, int index);
    // The item of this exact text.
    void select(Window& window, int id, const std::string& item);
    // A menu command of the window.
    void command(Window& window, int commandId);
    // F1 on the control: the request carries its help id and rectangle.
    bool requestHelp(Window& window, int controlId);
    // A click on a tab of the sheet; false when the page refused.
    bool clickTab(PropertySheet& sheet, int index);
    // The event queue ran dry.
    void idle();
    // The user minimises the window (or restores it).
    void minimize(Window& window, bool minimized);
    // The user highlights a menu item of the window (its command id), or
    // closes the menu (0).
    void highlightMenu(Window& window, int commandId);
    // Runs at every pumpMessages, as the events that wait there would: a
    // test clicks Cancel, or changes a file, in the middle of a run.
    void onPump(std::function<void()> action) { pumpAction = std::move(action); }
    // The displays the screen offers (one 1280 by 1024 display until told
    // otherwise).
    void setDisplayAreas(const std::vector<Rect>& areas) { displays = areas; }

    // What the layer cannot read itself.
    // The control with the focus, 0 for none.
    int focusedControl(const Window& window) const;
    // What the last Copy of an edit put on the clipboard.
    std::string clipboard() const;
    // The tab stop of an edit in dialog units, 0 when none was set.
    int tabStops(const Window& window, int id) const;

    // Backend.
    std::unique_ptr<WindowPeer> createDialog(Window& owner, const DialogTemplate& dialogTemplate,
                                             WindowPeer* parent, WindowRole role) override;
    std::unique_ptr<SheetPeer> createSheet(Window& owner, const std::string& caption, WindowPeer& parent) override;
    std::unique_ptr<StatusBarPeer> createStatusBar(Window& owner, WindowPeer& parent, int id) override;
    int runModal(Window& dialog) override;
    void endModal(Window& dialog, int result) override;
    int messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                   MessageIcon icon) override;
    std::vector<std::string> chooseFiles(const FileChooser& chooser) override;
    std::optional<std::string> chooseFolder(const FolderChooser& chooser) override;
    bool showHelpPopup(const std::string& text, const Point& at) override;
    bool openHelpPage(const std::string& path) override;
    bool hasHelpPopups() const override { return helpPopupsAvailable; }
    void pumpMessages() override;
    std::vector<Rect> displayAreas() const override { return displays; }

private:
    struct Answer
    {
        enum class Kind
        {
            messageBox,
            fileChooser,
            folderChooser,
            modal,
        };
        Answer(Kind answerKind, const std::string& answerText, int answerTemplateId = 0)
            : kind(answerKind), text(answerText), templateId(answerTemplateId)
        {
        }

        Kind kind;
        // The message text, or the dialog's caption and template id.
        std::string text;
        int templateId;
        // The message box's answer.
        int value = 0;
        std::vector<std::string> paths;
        std::optional<std::string> folder;
        ModalHandler handler;
    };

    // The next answer when it is of this kind and matches; else a failure
    // naming what was asked.
    std::optional<Answer> takeAnswer(Answer::Kind kind, const std::string& asked, int templateId = 0);
    void fail(const std::string& failure) const;
    // The window's peer when the control can be used; else null after a
    // failure naming the control.
    HeadlessWindowPeer* usableControl(Window& window, int id) const;
    static std::string describe(const Answer& answer);

    FailureHandler onFailure;
    std::deque<Answer> script;
    std::vector<ShownMessage> shown;
    std::vector<ShownHelp> help;
    bool browserAvailable = true;
    bool helpPopupsAvailable = true;
    std::function<void()> pumpAction;
    std::vector<Rect> displays{Rect{0, 0, 1280, 1024}};
    // The result given to endModal, per running modal dialog.
    std::vector<std::pair<Window*, std::optional<int>>> modalStack;
};

} // namespace Ui
