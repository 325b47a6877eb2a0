/*
 * Exchanges the page controls that the standard functions do not cover. It handles escaped
 * white-space edits and their check, plain text edits, two-state check boxes and drop-down lists
 * matched by item text.
 */
#include "VantleUI_DataExchange.h"

#include "CharClass.h"
#include "VantleMessages.h"
#include "VantleUI_WhiteSpaceText.h"

#include "Ui_Control.h"
#include "Ui_DataExchangeFunctions.h"
#include "Ui_MessageBoxStyle.h"
#include "Ui_Prompter.h"
#include "Ui_Window.h"

namespace VantleUI
{

void DDX_WhiteSpaceText(Ui::DataExchange* dx, int id, std::string& value)
{
    // Preparing marks this edit as the control that a later DDV_WhiteSpace failure returns the
    // focus to.
    dx->PrepareEditCtrl(id);
    Ui::Control edit = dx->m_pDlgWnd.GetDlgItem(id);
    if (dx->m_bSaveAndValidate)
    {
        value = edit.GetWindowText();
        unescapeWhiteSpace(value);
    }
    else
    {
        // Escaping works on a copy, so loading never changes the member.
        std::string shown = value;
        escapeWhiteSpace(shown);
        edit.SetWindowText(shown);
    }
}

void DDV_WhiteSpace(Ui::DataExchange* dx, const std::string& value)
{
    // On loading, or for text made only of white space, nothing is shown and the exchange goes on.
    if (!dx->m_bSaveAndValidate || Base::isWhiteSpaceOnly(value))
        return;
    Ui::Prompter::messageBox(MSG_WHITE_SPACE_ONLY, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    dx->Fail();
}

void DDX_StringText(Ui::DataExchange* dx, int id, std::string& value)
{
    Ui::DDX_Text(dx, id, value);
}

void DDX_BoolCheck(Ui::DataExchange* dx, int id, bool& value)
{
    // Prepared so that a failure later in the exchange can return to this button.
    dx->PrepareCtrl(id);
    Ui::Control button = dx->m_pDlgWnd.GetDlgItem(id);
    if (dx->m_bSaveAndValidate)
        value = button.GetCheck() == 1;
    else
        button.SetCheck(value ? 1 : 0);
}

void DDX_StringCBExact(Ui::DataExchange* dx, int id, std::string& value)
{
    dx->PrepareCtrl(id);
    Ui::Control list = dx->m_pDlgWnd.GetDlgItem(id);
    if (dx->m_bSaveAndValidate)
    {
        const int selected = list.GetCurSel();
        value = selected < 0 ? std::string() : list.GetText(selected);
        return;
    }
    // Names that differ only in case are different items (two schemes
    // "Mine" and "mine"): the item of exactly this text wins.
    int found = -1;
    for (int index = 0; index < list.GetCount() && found < 0; ++index)
        if (list.GetText(index) == value)
            found = index;
    // Reached only when no item has exactly this text; the list's own exact search then decides.
    if (found < 0)
        found = list.FindStringExact(-1, value);
    if (found >= 0)
        list.SetCurSel(found);
    else
        list.SetWindowText(value);
}

} // namespace VantleUI
