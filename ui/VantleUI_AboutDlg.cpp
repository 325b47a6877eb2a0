/*
 * Builds and runs the modal About box of the desktop program and the add-in. The layout is made
 * once as a static template. On opening, the text control is filled with the product name and the
 * running version, and every help request gets a popup.
 */
#include "VantleUI_AboutDlg.h"

#include "AppSettings.h"
#include "ContextHelp.h"
#include "Ui_Ids.h"
#include "VantleConstants.h"

namespace VantleUI
{

AboutDlg::AboutDlg(Ui::Window* parentWindow) : Ui::Dialog(dialogTemplate(), parentWindow)
{
}

const Ui::DialogTemplate& AboutDlg::dialogTemplate()
{
    // The lambda runs only on the first call, so every dialog made afterwards shares this one
    // template.
    static const Ui::DialogTemplate about = [] {
        Ui::DialogTemplate made;
        made.id = IDD;
        made.caption = "About " + PRODUCT_DISPLAY_NAME;
        made.width = 200;
        made.height = 80;
        made.style = Ui::modalFrame;
        made.controls = {
            {IDC_ABOUT_GROUP, Ui::ControlKind::groupBox, "About " + PRODUCT_DISPLAY_NAME, 0, 0,
             Ui::rectOf(7, 7, 186, 45)},
            {IDC_ABOUT_TEXT, Ui::ControlKind::staticText, PRODUCT_DISPLAY_NAME, 0, Ui::helpIdOf(IDD, IDC_ABOUT_TEXT),
             Ui::rectOf(17, 22, 166, 22)},
            {Ui::IDOK, Ui::ControlKind::defaultButton, "OK", Ui::groupStart, Ui::helpIdOf(IDD, Ui::IDOK),
             Ui::rectOf(75, 59, 50, 14)},
        };
        return made;
    }();
    return about;
}

bool AboutDlg::OnInitDialog()
{
    // The base runs first, so the controls exist before the text is replaced.
    Ui::Dialog::OnInitDialog();
    GetDlgItem(IDC_ABOUT_TEXT).SetWindowText(PRODUCT_DISPLAY_NAME + " version " + getVersion());
    // Returning true lets the dialog put the focus on its first control.
    return true;
}

bool AboutDlg::OnHelpInfo(const Ui::HelpInfo& info)
{
    return answerHelpInfo(info, HelpInfoVariant::popupAlways);
}

} // namespace VantleUI
