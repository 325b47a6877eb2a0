#pragma once

#include "Ui_Export.h"
#include "Ui_Font.h"
#include "Ui_Geometry.h"

#include <string>

namespace Ui
{

class Window;
class WindowPeer;

// A control of a window, by id (what GetDlgItem gives). A light handle:
// copy it freely, but not past its window. Using a control the window does
// not hold, or a window without its native window, throws
// std::logic_error naming the id.
class QF_UI_API Control
{
public:
    Control(const Window& window, int id);

    int GetDlgCtrlID() const { return id; }
    // Whether the window holds a control of this id.
    bool exists() const;

    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    int GetWindowTextLength() const;
    // 0 unchecked, 1 checked.
    int GetCheck() const;
    void SetCheck(int state);
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    void SetReadOnly(bool readOnly = true);

    // Lists and drop-down lists.
    int AddString(const std::string& item);
    void ResetContent();
    int GetCount() const;
    std::string GetText(int index) const;
    // The first item equal to text without regard to case, searching after
    // index start (-1: from the first item) and round to it; -1 when none.
    int FindStringExact(int start, const std::string& text) const;
    // -1 for none.
    int GetCurSel() const;
    void SetCurSel(int index);

    // Edits.
    void SetSel(int start, int end);
    void ReplaceSel(const std::string& text);
    // Appends to the text and scrolls the caret after it into view.
    void AppendText(const std::string& text);
    // Copies the selected text to the clipboard.
    void Copy();
    void SetTabStops(int dialogUnits);

    Font GetFont() const;
    void SetFont(const Font& font);

    // In screen coordinates.
    Rect GetWindowRect() const;
    // In the window's client coordinates.
    void MoveWindow(const Rect& placement);
    void SetFocus();

    // Progress bars.
    void SetRange(int lower, int upper);
    void SetStep(int step);
    // Both return the previous position.
    int SetPos(int position);
    int StepIt();
    int GetPos() const;

private:
    WindowPeer& peer() const;

    const Window* window;
    int id;
};

} // namespace Ui
