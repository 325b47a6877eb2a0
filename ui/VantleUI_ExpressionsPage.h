#pragma once

#include "VantleUI_OptionsPage.h"

namespace VantleUI
{

// The "Expressions" page: parentheses, brackets, operators and function
// calls. "Use global settings" links only its paren and comma sub-settings.
class ExpressionsPage : public OptionsPage
{
public:
    explicit ExpressionsPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
