#pragma once

#include "Ui_ControlTemplate.h"
#include "Ui_Export.h"
#include "Ui_Font.h"
#include "Ui_Geometry.h"
#include "Ui_Icon.h"
#include "Ui_ProgressState.h"

#include <string>
#include <vector>

namespace Ui
{

// What a backend does for one window made from a template: the window
// itself and its controls, addressed by id. The layer's classes talk to
// it; no dialog does. Rectangles are in pixels: window rectangles in screen
// coordinates, placements in the parent's client coordinates (the screen's
// for a top-level window). Operations on an id the window does not hold
// are errors of the calling code; a backend throws std::logic_error naming
// the id.
class QF_UI_API WindowPeer
{
public:
    virtual ~WindowPeer();

    // The window.
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& text) = 0;
    virtual Rect windowRect() const = 0;
    virtual Rect clientRect() const = 0;
    virtual Rect screenToClient(const Rect& screen) const = 0;
    virtual void moveWindow(const Rect& placement) = 0;
    virtual void showWindow(bool show) = 0;
    virtual bool isWindowVisible() const = 0;
    // Centres the window on its parent, or on the screen without one.
    virtual void centerWindow() = 0;
    // Whether the window is minimised (iconised).
    virtual bool isMinimized() const = 0;
    // The icon of a top-level window (its caption and task bar).
    virtual void setIcon(const Icon& icon) = 0;
    virtual Icon icon() const = 0;

    // The controls, in z-order (which is the tab order), and the template
    // each was made from.
    virtual std::vector<int> controlIds() const = 0;
    virtual const ControlTemplate* findControl(int id) const = 0;
    // Adds a control after the template's (a progress bar over a status bar
    // pane, for example), placed in client pixels.
    virtual void addControl(const ControlTemplate& control, const Rect& placement) = 0;

    virtual std::string text(int id) const = 0;
    // An edit notifies editChange, as when the user types.
    virtual void setText(int id, const std::string& text) = 0;
    // 0 unchecked, 1 checked.
    virtual int check(int id) const = 0;
    virtual void setCheck(int id, int state) = 0;
    virtual bool isEnabled(int id) const = 0;
    virtual void enable(int id, bool enable) = 0;
    // Whether the control itself is visible (its window may be hidden).
    virtual bool isVisible(int id) const = 0;
    virtual void show(int id, bool show) = 0;
    virtual void setReadOnly(int id, bool readOnly) = 0;

    // List boxes and drop-down lists. A sorted list inserts in order,
    // without regard to case; addItem returns the item's index.
    virtual int addItem(int id, const std::string& item) = 0;
    virtual void resetItems(int id) = 0;
    virtual std::vector<std::string> items(int id) const = 0;
    // -1 for none.
    virtual int selection(int id) const = 0;
    virtual void setSelection(int id, int index) = 0;

    // Edits: the selection as character offsets, and replacing it.
    virtual void setEditSelection(int id, int start, int end) = 0;
    virtual void replaceEditSelection(int id, const std::string& text) = 0;
    // Appends to the edit's text, puts the caret after it and scrolls it
    // into view, at the cost of the text appended alone.
    virtual void appendText(int id, const std::string& text) = 0;
    // Copies the edit's selected text to the clipboard.
    virtual void copySelection(int id) = 0;
    // One tab stop every so many dialog units.
    virtual void setTabStops(int id, int dialogUnits) = 0;

    virtual Font font(int id) const = 0;
    virtual void setFont(int id, const Font& font) = 0;

    virtual Rect controlWindowRect(int id) const = 0;
    virtual void moveControl(int id, const Rect& placement) = 0;
    virtual void setFocus(int id) = 0;
    // The control that has the focus, 0 for none.
    virtual int focus() const = 0;

    virtual ProgressState progress(int id) const = 0;
    virtual void setProgress(int id, const ProgressState& state) = 0;
};

} // namespace Ui
