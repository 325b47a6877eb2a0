#pragma once

#include "VantleUI_OptionsPage.h"

namespace VantleUI
{

// The "Pointers & References" page: whether a declarator's * and & stay
// with the type name or with the identifier, the white space between them,
// and whether the symbol hangs left of aligned names. Its labels and
// enabled controls follow the anchor chosen.
class PointersRefsPage : public OptionsPage
{
public:
    explicit PointersRefsPage(Vantle::PropertySet* scheme);

    void globalsChanged() override {}

protected:
    // A hang is cleared when its symbol does not stay with the identifier.
    void beforeSave() override;
    void afterExchange(bool saved) override;

private:
    void updateControls();

    bool hangCleared = false;
};

} // namespace VantleUI
