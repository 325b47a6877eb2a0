#include "VantleUI_CommaSpacingSetting.h"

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

CommaSpacingSetting::CommaSpacingSetting(StylesBasePage& page, const std::string& key) : key(key), page(page)
{
}

void CommaSpacingSetting::transfer(bool save, bool doNotFormat)
{
    Vantle::PropertySet& scheme = *page.propertySet();
    if (!save)
    {
        useGlobalSettings = readUseGlobalSettings(scheme, page.useGlobalSettingsKey());
        value.clear();
        scheme.getString(key, value);
    }
    else if (doNotFormat)
    {
        scheme.erase(key);
        value.clear();
    }
    else
    {
        scheme.setBool(page.useGlobalSettingsKey(), useGlobalSettings == 1);
        scheme.setString(key, useGlobalSettings == 1 ? globalValue(scheme, GLOBAL_WS_BEFORE_COMMA) : value);
    }
}

void CommaSpacingSetting::doDataExchange(Ui::DataExchange& dx, bool doNotFormat)
{
    if (!dx.m_bSaveAndValidate)
        transfer(false, doNotFormat);
    Ui::DDX_Check(&dx, IDC_USE_GLOBAL_SETTINGS, useGlobalSettings);
    DDX_WhiteSpaceText(&dx, IDC_WS_BEFORE_COMMA, value);
    DDV_WhiteSpace(&dx, value);
    if (dx.m_bSaveAndValidate)
        transfer(true, doNotFormat);
    enableControls(!doNotFormat && useGlobalSettings == 0);
}

void CommaSpacingSetting::enableControls(bool enable)
{
    page.GetDlgItem(IDC_WS_BEFORE_COMMA).EnableWindow(enable);
}

void CommaSpacingSetting::globalsChanged()
{
    if (useGlobalSettings == 1 && followGlobal(*page.propertySet(), {key, GLOBAL_WS_BEFORE_COMMA}))
        page.notifyModified();
}

} // namespace VantleUI
