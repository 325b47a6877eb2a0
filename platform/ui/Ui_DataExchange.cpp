#include "Ui_DataExchange.h"

#include "Ui_Window.h"

namespace Ui
{

DataExchange::DataExchange(Window& window, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(window)
{
}

int DataExchange::PrepareCtrl(int id)
{
    lastControl_ = id;
    return id;
}

void DataExchange::Fail()
{
    Control control = m_pDlgWnd.GetDlgItem(lastControl_);
    if (lastControl_ != 0 && control.exists())
    {
        control.SetFocus();
        // The whole text selected, so that typing replaces the bad entry.
        if (m_pDlgWnd.peer()->findControl(lastControl_)->kind == ControlKind::edit)
            control.SetSel(0, -1);
    }
    throw ExchangeFailed{};
}

} // namespace Ui
