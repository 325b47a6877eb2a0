#include "Ui_DialogUnits.h"

namespace Ui
{

DialogUnits::DialogUnits(int fontWidth, int fontHeight) : baseWidth(fontWidth), baseHeight(fontHeight)
{
}

DialogUnits DialogUnits::defaultFont()
{
    // "MS Sans Serif" 8 on a 96 dpi screen: characters 6 pixels wide on
    // average and 13 high.
    return DialogUnits(6, 13);
}

int DialogUnits::toPixelsX(int units) const
{
    return units * baseWidth / 4;
}

int DialogUnits::toPixelsY(int units) const
{
    return units * baseHeight / 8;
}

Rect DialogUnits::toPixels(const Rect& units) const
{
    return Rect{toPixelsX(units.left), toPixelsY(units.top), toPixelsX(units.right), toPixelsY(units.bottom)};
}

} // namespace Ui
