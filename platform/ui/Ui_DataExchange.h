#pragma once

#include "Ui_Export.h"

namespace Ui
{

class Window;

// One run of a window's data exchange (CDataExchange): the direction, and
// the control last prepared, which gets the focus when a validation fails.
class QF_UI_API DataExchange
{
public:
    DataExchange(Window& window, bool saveAndValidate);

    // Remembers the control that the following exchange and validation
    // are about; returns its id.
    int PrepareCtrl(int id);
    int PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Abandons the exchange: the last prepared control gets the focus (or
    // its text selected, for an edit), and the window's UpdateData returns
    // false without running the rest of DoDataExchange. Throws; only
    // UpdateData catches it.
    [[noreturn]] void Fail();

    // True when saving the controls into the members (and validating).
    const bool m_bSaveAndValidate;
    Window& m_pDlgWnd;
    // 0 until a control is prepared.
    int lastControl() const { return lastControl_; }

private:
    int lastControl_ = 0;
};

// What Fail throws; UpdateData catches it.
struct QF_UI_API ExchangeFailed
{
};

} // namespace Ui
