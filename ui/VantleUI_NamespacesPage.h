#pragma once

#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

// The "Namespaces" page: the body of a namespace.
class NamespacesPage : public OptionsBodyPage
{
public:
    explicit NamespacesPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
