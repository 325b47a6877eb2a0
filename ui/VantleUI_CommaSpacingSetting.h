#pragma once

#include "VantleUI_LinkedWhiteSpace.h"

#include <string>

namespace VantleUI
{

class StylesBasePage;

// The white space before a comma (edit 1029) of a page, linked to the
// global "Before comma:" through the page's "Use global settings" (229).
// A member of its page; the page calls it from its own exchange, transfer
// and globalsChanged.
class CommaSpacingSetting
{
public:
    CommaSpacingSetting(StylesBasePage& page, const std::string& key);

    void transfer(bool save, bool doNotFormat) { linked.transfer(save, doNotFormat); }
    void doDataExchange(Ui::DataExchange& dx, bool doNotFormat) { linked.doDataExchange(dx, doNotFormat); }
    void enableControls(bool enable) { linked.enableControls(enable); }
    void globalsChanged() { linked.globalsChanged(); }

private:
    LinkedWhiteSpace linked;
};

} // namespace VantleUI
