#include "VantleUI_ParenSpacingSetting.h"

#include "VantleConstants.h"
#include "VantleUI_DataExchange.h"
#include "VantleUI_GlobalLink.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_StylesBasePage.h"

#include "Ui_Control.h"
#include "Ui_DataExchangeFunctions.h"
#include "Vantle_PropertySet.h"

namespace VantleUI
{

ParenSpacingSetting::ParenSpacingSetting(StylesBasePage& page, const std::string& afterOpenKey,
                                         const std::string& beforeCloseKey)
    : afterOpenKey(afterOpenKey), beforeCloseKey(beforeCloseKey), page(page)
{
}

void ParenSpacingSetting::transfer(bool save, bool doNotFormat)
{
    Vantle::PropertySet& scheme = *page.propertySet();
    const std::pair<const std::string&, std::string&> values[] = {{afterOpenKey, afterOpen},
                                                                  {beforeCloseKey, beforeClose}};
    const std::string* globals[] = {&GLOBAL_WS_AFTER_OPEN_PAREN, &GLOBAL_WS_BEFORE_CLOSE_PAREN};
    if (!save)
        useGlobalSettings = readUseGlobalSettings(scheme, page.useGlobalSettingsKey());
    else if (!doNotFormat)
        scheme.setBool(page.useGlobalSettingsKey(), useGlobalSettings == 1);
    for (std::size_t i = 0; i < 2; ++i)
    {
        const std::string& key = values[i].first;
        std::string& value = values[i].second;
        if (!save)
        {
            value.clear();
            scheme.getString(key, value);
        }
        else if (doNotFormat)
        {
            scheme.erase(key);
            value.clear();
        }
        else
            scheme.setString(key, useGlobalSettings == 1 ? globalValue(scheme, *globals[i]) : value);
    }
}

void ParenSpacingSetting::doDataExchange(Ui::DataExchange& dx, bool doNotFormat)
{
    if (!dx.m_bSaveAndValidate)
        transfer(false, doNotFormat);
    Ui::DDX_Check(&dx, IDC_USE_GLOBAL_SETTINGS, useGlobalSettings);
    DDX_WhiteSpaceText(&dx, IDC_WS_AFTER_OPEN_PAREN, afterOpen);
    DDV_WhiteSpace(&dx, afterOpen);
    DDX_WhiteSpaceText(&dx, IDC_WS_BEFORE_CLOSE_PAREN, beforeClose);
    DDV_WhiteSpace(&dx, beforeClose);
    if (dx.m_bSaveAndValidate)
        transfer(true, doNotFormat);
    enableControls(!doNotFormat && useGlobalSettings == 0);
}

void ParenSpacingSetting::enableControls(bool enable)
{
    page.GetDlgItem(IDC_WS_AFTER_OPEN_PAREN).EnableWindow(enable);
    page.GetDlgItem(IDC_WS_BEFORE_CLOSE_PAREN).EnableWindow(enable);
}

void ParenSpacingSetting::globalsChanged()
{
    if (useGlobalSettings != 1)
        return;
    Vantle::PropertySet& scheme = *page.propertySet();
    const bool afterOpenChanged = followGlobal(scheme, {afterOpenKey, GLOBAL_WS_AFTER_OPEN_PAREN});
    const bool beforeCloseChanged = followGlobal(scheme, {beforeCloseKey, GLOBAL_WS_BEFORE_CLOSE_PAREN});
    if (afterOpenChanged || beforeCloseChanged)
        page.notifyModified();
}

} // namespace VantleUI
