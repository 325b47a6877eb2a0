#pragma once

#include "Ui_DataExchange.h"

#include <string>
#include <vector>

namespace VantleUI
{

class StylesBasePage;

// White-space edits of a page that follow global values while the page's
// "Use global settings" (229) is checked: the shared working of the comma
// and paren sub-settings. Each value has its page key, its global key and
// its edit.
class LinkedWhiteSpace
{
public:
    struct Link
    {
        std::string key;
        std::string globalKey;
        int control;
    };

    LinkedWhiteSpace(StylesBasePage& owner, std::vector<Link> table);

    // Loading: the use-global switch and each value (empty when absent).
    // Saving under "Do not format": each key erased, each value emptied.
    // Saving otherwise: the switch, and each key the global value while it
    // is on, else the page's value.
    void transfer(bool save, bool doNotFormat);
    // 229, then each edit (validated); the transfer before when loading,
    // after when saving; last the edits enabled while the page formats and
    // does not use the globals.
    void doDataExchange(Ui::DataExchange& dx, bool doNotFormat);
    void enableControls(bool enable);
    // While the switch is on: each key that differs from its global value
    // takes it; the page is reported modified once when any did.
    void globalsChanged();

private:
    StylesBasePage& page;
    std::vector<Link> links;
    int useGlobalSettings = 0;
    std::vector<std::string> values;
};

} // namespace VantleUI
