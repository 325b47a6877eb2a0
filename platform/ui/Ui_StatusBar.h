#pragma once

#include "Ui_Export.h"
#include "Ui_Icon.h"
#include "Ui_StatusBarPeer.h"
#include "Ui_Window.h"

#include <string>
#include <vector>

namespace Ui
{

// A pane's indicator: the id its command update runs under, and the text
// it starts with (which also sizes it).
struct StatusIndicator
{
    int id = 0;
    std::string text;
};

// A status bar (CStatusBar) along the bottom of a window: panes with an
// indicator id, a style, a width, a text and an icon.
class QF_UI_API StatusBar : public Window
{
public:
    enum PaneStyle : unsigned
    {
        noBorders = 1u << 0,
        // Shares the width the other panes leave.
        stretch = 1u << 1,
        // Set by a command update that disables the pane: it shows no text.
        paneDisabled = 1u << 2,
    };

    // The platform's window id of a status bar.
    static constexpr int defaultId = 0xE801;

    StatusBar();
    ~StatusBar() override;

    // Makes the bar as a visible child along the bottom of parent.
    bool Create(Window* parent, int id = defaultId);

    // One pane per indicator, with its id and text, no style and a width
    // that fits the text.
    bool SetIndicators(const std::vector<StatusIndicator>& indicators);
    int GetCount() const { return static_cast<int>(panes.size()); }

    void SetPaneInfo(int index, int id, unsigned style, int width);
    void GetPaneInfo(int index, int& id, unsigned& style, int& width) const;
    int GetItemID(int index) const;
    // The pane of the indicator id, -1 for none.
    int CommandToIndex(int id) const;

    void SetPaneText(int index, const std::string& text);
    std::string GetPaneText(int index) const;
    void SetPaneIcon(int index, const Icon& icon);
    Icon GetPaneIcon(int index) const;
    // The pane in the bar's client coordinates.
    Rect GetItemRect(int index) const;

    // Brings every pane up to date against target: the update handler of
    // the pane's id may enable or disable it and set its text; a pane
    // without a handler is disabled when disableIfNoHandler is set and left
    // as it is otherwise.
    void UpdateCmdUI(const Window& target, bool disableIfNoHandler);
    // The idle pass (runIdleUpdates) calls this for every status bar; the
    // base does nothing, as a bar outside a frame window gets no update.
    virtual void OnIdleUpdateCmdUI(bool disableIfNoHandler);

    // Runs OnIdleUpdateCmdUI of every status bar that exists.
    static void idleUpdateAll(bool disableIfNoHandler);

private:
    struct Pane
    {
        int id = 0;
        unsigned style = 0;
        int width = 0;
        std::string text;
        Icon icon;
    };

    const Pane& pane(int index) const;
    Pane& pane(int index);
    StatusBarPeer* barPeer() const;

    std::vector<Pane> panes;
};

} // namespace Ui
