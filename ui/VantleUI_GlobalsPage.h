#pragma once

#include "VantleUI_OptionsPage.h"

namespace VantleUI
{

// The "Global Settings" page: tab size and conversion, the left margin, and
// the global body indent and white space that the pages with "Use global
// settings" copy. Every save of its keys is passed on to those pages
// through the sheet. Its 347 is hidden: only a scheme that already holds
// its do-not-format key true disables it.
class GlobalsPage : public OptionsPage
{
public:
    explicit GlobalsPage(Vantle::PropertySet* scheme);

    // The global values are its own.
    void globalsChanged() override {}

protected:
    void transferProperties(bool save) override;
};

} // namespace VantleUI
