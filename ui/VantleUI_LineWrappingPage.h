#pragma once

#include "VantleUI_OptionsPage.h"

namespace VantleUI
{

// The "Line Wrapping" page: whether long lines are wrapped, the right
// margin, how continuation lines are indented, and on which side of an
// operator, shift operator or comma a line breaks. Its keys are written on
// every save, "Do not format" or not; its 347 is hidden.
class LineWrappingPage : public OptionsPage
{
public:
    explicit LineWrappingPage(Vantle::PropertySet* scheme);

    void globalsChanged() override {}

protected:
    bool erasesKeysWhenNotFormatting() const override { return false; }
    void afterExchange(bool saved) override;

private:
    // The controls of the table follow "Wrap long lines", the indent also
    // "Indent by", and all of them "Do not format".
    void updateControls();
};

} // namespace VantleUI
