#include "VantleUI_StylesBasePage.h"

#include "VantleUI_DataExchange.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_StylesPageHost.h"

#include "Ui_Control.h"
#include "Ui_Ids.h"
#include "Ui_PropertySheet.h"
#include "Vantle_PropertySet.h"

namespace VantleUI
{

StylesBasePage::StylesBasePage(Vantle::PropertySet* properties, const Ui::DialogTemplate& dialogTemplate,
                               const PageIdentity& identity)
    : PropertyPage(dialogTemplate), properties(properties), identity(identity)
{
    for (const Ui::ControlTemplate& control : dialogTemplate.controls)
    {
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
    if (const Ui::ControlTemplate* doNotFormatBox = dialogTemplate.findControl(IDC_DO_NOT_FORMAT))
        if (!doNotFormatBox->has(Ui::hidden))
            onNotify(IDC_DO_NOT_FORMAT, Ui::Notification::click, [this] { OnSwitchChanged(); });
}

std::string StylesBasePage::previewName() const
{
    return identity.previewName;
}

std::string StylesBasePage::helpTopic() const
{
    return identity.helpTopic;
}

std::string StylesBasePage::useGlobalSettingsKey() const
{
    return identity.useGlobalSettingsKey;
}

std::string StylesBasePage::doNotFormatKey() const
{
    return identity.doNotFormatKey;
}

std::uint32_t StylesBasePage::helpContextBase() const
{
    return identity.helpContextBase;
}

StylesPageHost* StylesBasePage::getSheet() const
{
    return dynamic_cast<StylesPageHost*>(sheet());
}

void StylesBasePage::enableControls(bool enable)
{
    for (int id : controlIds())
        // Labels share one id and stay as they are.
        if (id != IDC_DO_NOT_FORMAT && id != Ui::IDC_STATIC)
            GetDlgItem(id).EnableWindow(enable);
}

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
        doNotFormat = false;
        properties->getBool(doNotFormatKey(), doNotFormat);
        enableControls(!doNotFormat);
    }
    DDX_BoolCheck(&dx, IDC_DO_NOT_FORMAT, doNotFormat);
    if (dx.m_bSaveAndValidate)
    {
        properties->setBool(doNotFormatKey(), doNotFormat);
        enableControls(!doNotFormat);
    }
}

bool StylesBasePage::OnSetActive()
{
    if (!PropertyPage::OnSetActive())
        return false;
    if (StylesPageHost* host = getSheet())
        host->pageActivated(sheet()->GetPageIndex(this));
    return true;
}

void StylesBasePage::notifyModified()
{
    SetModified(true);
    if (StylesPageHost* host = getSheet())
        host->pageModified();
}

void StylesBasePage::OnControlChanged()
{
    if (UpdateData(true))
        notifyModified();
}

void StylesBasePage::OnSwitchChanged()
{
    if (!UpdateData(true))
        return;
    UpdateData(false);
    notifyModified();
}

} // namespace VantleUI
