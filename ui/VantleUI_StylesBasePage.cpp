/*
 * Shared base of the option pages. It holds the scheme and the page's names, wires each visible
 * control's change notification to OnControlChanged, and exchanges the page's do-not-format
 * switch. Changes go through UpdateData(true) and then notifyModified, which marks both the page
 * and its StylesPageHost; OnSetActive tells the host which page is shown.
 */
#include "VantleUI_StylesBasePage.h"

#include "VantleUI_DataExchange.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_StylesPageHost.h"

#include "AppSettings.h"
#include "ContextHelp.h"
#include "HtmlHelp.h"

#include "Ui_Control.h"
#include "Ui_PropertySheet.h"
#include "Vantle_PropertySet.h"

namespace VantleUI
{

StylesBasePage::StylesBasePage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout,
                               const PageIdentity& names)
    : PropertyPage(dialogLayout), scheme_(scheme), names_(names)
{
    for (const Ui::ControlTemplate& control : dialogLayout.controls)
    {
        // Hidden controls and Use global settings get no handler from this loop; labels and group
        // boxes fall to default.
        if (control.has(Ui::hidden) || control.id == IDC_USE_GLOBAL_SETTINGS)
            continue;
        switch (control.kind)
        {
        case Ui::ControlKind::edit:
            onNotify(control.id, Ui::Notification::editChange, [this] { OnControlChanged(); });
            break;
        case Ui::ControlKind::dropDownList:
            onNotify(control.id, Ui::Notification::selectionChange, [this] { OnControlChanged(); });
            break;
        case Ui::ControlKind::checkBox:
        case Ui::ControlKind::radio:
            onNotify(control.id, Ui::Notification::click, [this] { OnControlChanged(); });
            break;
        default:
            break;
        }
    }
    // Set last: a hidden 347 has no handler, the user cannot reach it.
    if (const Ui::ControlTemplate* doNotFormatBox = dialogLayout.findControl(IDC_DO_NOT_FORMAT))
        if (!doNotFormatBox->has(Ui::hidden))
            onNotify(IDC_DO_NOT_FORMAT, Ui::Notification::click, [this] { OnSwitchChanged(); });
}

std::string StylesBasePage::previewName() const
{
    return names_.previewName;
}

std::string StylesBasePage::helpTopic() const
{
    return names_.helpTopic;
}

std::string StylesBasePage::useGlobalSettingsKey() const
{
    return names_.useGlobalSettingsKey;
}

std::string StylesBasePage::doNotFormatKey() const
{
    return names_.doNotFormatKey;
}

std::uint32_t StylesBasePage::helpContextBase() const
{
    return names_.helpContextBase;
}

StylesPageHost* StylesBasePage::getSheet() const
{
    return dynamic_cast<StylesPageHost*>(sheet());
}

void StylesBasePage::enableControls(bool enable)
{
    // Labels and group boxes too: a label greyed with its control says the
    // control is out of use.
    for (int id : controlIds())
        if (id != IDC_DO_NOT_FORMAT)
            GetDlgItem(id).EnableWindow(enable);
}

// Each drop-down list gets spaces and then tabs before the base initialisation, so a unit index of
// 0 is spaces and 1 is tabs.
bool StylesBasePage::OnInitDialog()
{
    // Every drop-down list of a page is the unit of an indent.
    for (const Ui::ControlTemplate& control : GetTemplate().controls)
        if (control.kind == Ui::ControlKind::dropDownList)
        {
            GetDlgItem(control.id).AddString("spaces");
            GetDlgItem(control.id).AddString("tabs");
        }
    return PropertyPage::OnInitDialog();
}

void StylesBasePage::DoDataExchange(Ui::DataExchange& dx)
{
    if (!dx.m_bSaveAndValidate)
    {
        // An absent key leaves doNotFormat false; the controls are enabled or greyed by it before
        // the check box is set.
        doNotFormat = false;
        scheme_->getBool(doNotFormatKey(), doNotFormat);
        enableControls(!doNotFormat);
    }
    DDX_BoolCheck(&dx, IDC_DO_NOT_FORMAT, doNotFormat);
    if (dx.m_bSaveAndValidate)
    {
        // Saving writes the switch back and re-enables or greys the controls to match it.
        scheme_->setBool(doNotFormatKey(), doNotFormat);
        enableControls(!doNotFormat);
    }
}

bool StylesBasePage::OnSetActive()
{
    if (!PropertyPage::OnSetActive())
        return false;
    // Only a StylesPageHost sheet is told the page's index; any other sheet gets no call.
    if (StylesPageHost* host = getSheet())
        host->pageActivated(sheet()->GetPageIndex(this));
    return true;
}

bool StylesBasePage::OnHelpInfo(const Ui::HelpInfo& info)
{
    // helpContextBase and OnHelp, which opens the page's topic inside the help file, go to
    // answerHelpInfo with popup-first.
    return answerHelpInfo(info, HelpInfoVariant::popupFirst, [this] { OnHelp(); }, helpContextBase());
}

void StylesBasePage::OnHelp() const
{
    showHelpTopic(getHelpFilePath() + "::/" + helpTopic());
}

void StylesBasePage::notifyModified()
{
    SetModified(true);
    if (StylesPageHost* host = getSheet())
        host->pageModified();
}

void StylesBasePage::OnControlChanged()
{
    // A failed exchange leaves the page unmodified.
    if (UpdateData(true))
        notifyModified();
}

void StylesBasePage::OnSwitchChanged()
{
    // After the switch is stored, the load path runs again, re-reading the scheme into the
    // controls and setting their enabled state before the page is marked modified.
    if (!UpdateData(true))
        return;
    UpdateData(false);
    notifyModified();
}

} // namespace VantleUI
