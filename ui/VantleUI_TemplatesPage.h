#pragma once

#include "VantleUI_OptionsPage.h"

namespace VantleUI
{

// The "Templates" page: template parameter lists. Its "Before comma:" is
// 1031, not the shared 1029: it has no link to the global settings.
class TemplatesPage : public OptionsPage
{
public:
    explicit TemplatesPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
