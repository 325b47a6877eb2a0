#pragma once

#include "Ui_Export.h"
#include "Ui_Geometry.h"

namespace Ui
{

// Dialog units to pixels: a horizontal unit is a quarter of the font's
// average character width, a vertical one an eighth of its height. The
// fixed base of the headless backend is that of "MS Sans Serif" at 8 points
// on a 96 dpi screen; a real backend measures its font.
class QF_UI_API DialogUnits
{
public:
    DialogUnits(int baseWidth, int baseHeight);
    static DialogUnits defaultFont();

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    Rect toPixels(const Rect& units) const;

    int baseWidth;
    int baseHeight;
};

} // namespace Ui
