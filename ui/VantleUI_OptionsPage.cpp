/*
 * Drives a page without a body. On load, the scheme is read into the sub-settings and the table
 * before any control is filled. On save, the controls are read back, beforeSave runs, and then
 * everything is written into the scheme. afterExchange ends both directions. The paren and comma
 * sub-settings exist only when their keys are given, and the use-global click handler is installed
 * only then.
 */
#include "VantleUI_OptionsPage.h"

#include "VantleUI_PageControls.h"

namespace VantleUI
{

OptionsPage::OptionsPage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout,
                         const PageIdentity& names, std::vector<OptionControl> table,
                         const SubSettingKeys& subSettings)
    : StylesBasePage(scheme, dialogLayout, names), options(std::move(table))
{
    if (subSettings.afterOpenParen != nullptr)
        paren.emplace(*this, *subSettings.afterOpenParen, *subSettings.beforeCloseParen);
    if (subSettings.beforeComma != nullptr)
        comma.emplace(*this, *subSettings.beforeComma);
    // Only the sub-settings use the use-global switch, so a page without them gets no click
    // handler.
    if (paren || comma)
        onNotify(IDC_USE_GLOBAL_SETTINGS, Ui::Notification::click, [this] { OnSwitchChanged(); });
}

void OptionsPage::globalsChanged()
{
    if (paren)
        paren->globalsChanged();
    if (comma)
        comma->globalsChanged();
}

void OptionsPage::DoDataExchange(Ui::DataExchange& dx)
{
    // Loading reads the scheme before the base exchange so the controls get current values.
    if (!dx.m_bSaveAndValidate)
        transferProperties(false);
    StylesBasePage::DoDataExchange(dx);
    options.exchange(dx);
    if (paren)
        paren->doDataExchange(dx, doNotFormat);
    if (comma)
        comma->doDataExchange(dx, doNotFormat);
    if (dx.m_bSaveAndValidate)
    {
        // beforeSave runs after every control was read back, so a subclass can adjust values
        // before they reach the scheme.
        beforeSave();
        transferProperties(true);
    }
    afterExchange(dx.m_bSaveAndValidate);
}

void OptionsPage::transferProperties(bool save)
{
    if (paren)
        paren->transfer(save, doNotFormat);
    if (comma)
        comma->transfer(save, doNotFormat);
    // When erasesKeysWhenNotFormatting is false, a checked "Do not format" still saves the table.
    // The sub-settings are given doNotFormat directly and erase their keys regardless.
    if (options.transfer(*propertySet(), save, doNotFormat && erasesKeysWhenNotFormatting()))
        notifyModified();
}

} // namespace VantleUI
