#pragma once

#include "Ui_DialogTemplate.h"
#include "Ui_WindowPeer.h"

#include <string>
#include <vector>

namespace Ui
{

class Window;

// A window of the headless backend: its controls' state in memory, laid
// out in pixels from the template's dialog units. A top-level window has no
// frame, so its window and client areas coincide.
class HeadlessWindowPeer : public virtual WindowPeer
{
public:
    // parent null: a top-level window at the screen's origin. child: placed
    // in the parent's client area rather than on the screen.
    HeadlessWindowPeer(Window& owner, const DialogTemplate& dialogTemplate, HeadlessWindowPeer* parent, bool child,
                       const Rect& placement);

    Window& owner() const { return owner_; }
    int tabStops(int id) const;
    // What the last copySelection of any headless window copied.
    static std::string& clipboard();
    bool isReadOnly(int id) const;

    std::string caption() const override;
    void setCaption(const std::string& text) override;
    Rect windowRect() const override;
    Rect clientRect() const override;
    Rect screenToClient(const Rect& screen) const override;
    void moveWindow(const Rect& placement) override;
    void showWindow(bool show) override;
    bool isWindowVisible() const override;
    void centerWindow() override;
    bool isMinimized() const override { return minimized; }
    void setMinimized(bool value) { minimized = value; }
    void setIcon(const Icon& icon) override { icon_ = icon; }
    Icon icon() const override { return icon_; }

    std::vector<int> controlIds() const override;
    const ControlTemplate* findControl(int id) const override;
    void addControl(const ControlTemplate& control, const Rect& placement) override;

    std::string text(int id) const override;
    void setText(int id, const std::string& text) override;
    int check(int id) const override;
    void setCheck(int id, int state) override;
    bool isEnabled(int id) const override;
    void enable(int id, bool enable) override;
    bool isVisible(int id) const override;
    void show(int id, bool show) override;
    void setReadOnly(int id, bool readOnly) override;

    int addItem(int id, const std::string& item) override;
    void resetItems(int id) override;
    std::vector<std::string> items(int id) const override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;

    void setEditSelection(int id, int start, int end) override;
    void replaceEditSelection(int id, const std::string& text) override;
    void appendText(int id, const std::string& text) override;
    void copySelection(int id) override;
    void setTabStops(int id, int dialogUnits) override;

    Font font(int id) const override;
    void setFont(int id, const Font& font) override;

    Rect controlWindowRect(int id) const override;
    void moveControl(int id, const Rect& placement) override;
    void setFocus(int id) override;
    int focus() const override;

    ProgressState progress(int id) const override;
    void setProgress(int id, const ProgressState& state) override;

protected:
    // Where the window lies: in the parent's client coordinates for a
    // child, on the screen otherwise.
    virtual Rect placement() const { return placement_; }
    const HeadlessWindowPeer* parent() const { return parent_; }

private:
    struct ControlState
    {
        ControlTemplate info;
        Rect placement;
        std::string text;
        int check = 0;
        bool enabled = true;
        bool visible = true;
        bool readOnly = false;
        std::vector<std::string> items;
        int selection = -1;
        int selectionStart = 0;
        int selectionEnd = 0;
        int tabStops = 0;
        Font font;
        ProgressState progress;
    };

    // A control as its template makes it, before the program changes it.
    static ControlState stateOf(const ControlTemplate& info, const Rect& placement, const Font& font);
    const ControlState& control(int id) const;
    ControlState& control(int id);
    void notifyEditChange(int id);

    Window& owner_;
    HeadlessWindowPeer* parent_;
    bool child;
    std::string caption_;
    Rect placement_;
    bool visible = false;
    bool minimized = false;
    Icon icon_;
    std::vector<ControlState> controls;
    int focus_ = 0;
};

} // namespace Ui
