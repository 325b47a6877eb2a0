#pragma once

#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

// The "Functions" page: function heads, parameter lists and bodies.
class FunctionsPage : public OptionsBodyPage
{
public:
    explicit FunctionsPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
