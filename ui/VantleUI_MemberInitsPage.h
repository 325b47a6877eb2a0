#pragma once

#include "VantleUI_OptionsPage.h"

namespace VantleUI
{

// The "Member Initializer Lists" page.
class MemberInitsPage : public OptionsPage
{
public:
    explicit MemberInitsPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
