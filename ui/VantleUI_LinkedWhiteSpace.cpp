/*
 * Implements the white-space edits shared by the paren and comma sub-settings. doDataExchange
 * brackets the control exchange with transfer: the scheme is read into values before the controls
 * are filled, and written after the controls are read back. globalsChanged copies new global
 * values into the page keys while the switch is on. The scheme, the switch key, the dialog items
 * and the modified flag are all reached through the owning StylesBasePage.
 */
#include "VantleUI_LinkedWhiteSpace.h"

#include "VantleUI_DataExchange.h"
#include "VantleUI_GlobalLink.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_StylesBasePage.h"

#include "Ui_Control.h"
#include "Ui_DataExchangeFunctions.h"
#include "Vantle_PropertySet.h"

namespace VantleUI
{

LinkedWhiteSpace::LinkedWhiteSpace(StylesBasePage& owner, std::vector<Link> table)
    : page(owner), links(std::move(table)), values(links.size())
{
}

void LinkedWhiteSpace::transfer(bool save, bool doNotFormat)
{
    Vantle::PropertySet& scheme = *page.propertySet();
    // The switch is read on load. On save it is written only while formatting, so "Do not format"
    // leaves the stored switch as it was.
    if (!save)
        useGlobalSettings = readUseGlobalSettings(scheme, page.useGlobalSettingsKey());
    else if (!doNotFormat)
        scheme.setBool(page.useGlobalSettingsKey(), useGlobalSettings == 1);
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        const Link& link = links[i];
        std::string& value = values[i];
        if (!save)
        {
            // Cleared first, so that an absent key shows as empty rather than keeping the previous
            // text.
            value.clear();
            scheme.getString(link.key, value);
        }
        else if (doNotFormat)
        {
            scheme.erase(link.key);
            value.clear();
        }
        else
            scheme.setString(link.key, useGlobalSettings == 1 ? globalValue(scheme, link.globalKey) : value);
    }
}

void LinkedWhiteSpace::doDataExchange(Ui::DataExchange& dx, bool doNotFormat)
{
    if (!dx.m_bSaveAndValidate)
        transfer(false, doNotFormat);
    Ui::DDX_Check(&dx, IDC_USE_GLOBAL_SETTINGS, useGlobalSettings);
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        DDX_WhiteSpaceText(&dx, links[i].control, values[i]);
        DDV_WhiteSpace(&dx, values[i]);
    }
    if (dx.m_bSaveAndValidate)
        transfer(true, doNotFormat);
    // A 1 from the checked box greys the edits, and so does "Do not format".
    enableControls(!doNotFormat && useGlobalSettings == 0);
}

void LinkedWhiteSpace::enableControls(bool enable)
{
    for (const Link& link : links)
        page.GetDlgItem(link.control).EnableWindow(enable);
}

void LinkedWhiteSpace::globalsChanged()
{
    // Uses the switch as last loaded or read from the check box; the scheme is not read again
    // here.
    if (useGlobalSettings != 1)
        return;
    bool changed = false;
    for (const Link& link : links)
        changed = followGlobal(*page.propertySet(), {link.key, link.globalKey}) || changed;
    if (changed)
        page.notifyModified();
}

} // namespace VantleUI
