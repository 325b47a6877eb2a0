#pragma once

#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

// The "Classes, Structs and Unions" page: class heads, base clauses,
// access labels and bodies.
class ClassesPage : public OptionsBodyPage
{
public:
    explicit ClassesPage(Vantle::PropertySet* scheme);
};

} // namespace VantleUI
