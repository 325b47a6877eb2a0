#pragma once

#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

// The "Enums" page: enumeration bodies and their elements.
class EnumsPage : public OptionsBodyPage
{
public:
    explicit EnumsPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
