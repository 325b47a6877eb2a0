#pragma once

#include "Ui_DataExchange.h"

#include <string>

namespace VantleUI
{

class StylesBasePage;

// The white space after an open and before a close parenthesis (edits 318
// and 319) of a page, linked to the global values through the page's "Use
// global settings" (229). A member of its page, like CommaSpacingSetting.
class ParenSpacingSetting
{
public:
    ParenSpacingSetting(StylesBasePage& page, const std::string& afterOpenKey, const std::string& beforeCloseKey);

    void transfer(bool save, bool doNotFormat);
    void doDataExchange(Ui::DataExchange& dx, bool doNotFormat);
    void enableControls(bool enable);
    void globalsChanged();

private:
    int useGlobalSettings = 0;
    std::string afterOpen;
    std::string beforeClose;
    std::string afterOpenKey;
    std::string beforeCloseKey;
    StylesBasePage& page;
};

} // namespace VantleUI
