#pragma once

#include "VantleUI_LinkedWhiteSpace.h"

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

    void transfer(bool save, bool doNotFormat) { linked.transfer(save, doNotFormat); }
    void doDataExchange(Ui::DataExchange& dx, bool doNotFormat) { linked.doDataExchange(dx, doNotFormat); }
    void enableControls(bool enable) { linked.enableControls(enable); }
    void globalsChanged() { linked.globalsChanged(); }

private:
    LinkedWhiteSpace linked;
};

} // namespace VantleUI
