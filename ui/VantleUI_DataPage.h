#pragma once

#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

// The "Variable Declarations" page: declarations and their braced initializers.
class DataPage : public OptionsBodyPage
{
public:
    explicit DataPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
