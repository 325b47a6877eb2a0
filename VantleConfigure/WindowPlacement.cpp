/*
 * Decides whether a saved rectangle may be reused, and remembers the last normal rectangle to
 * save.
 */
#include "WindowPlacement.h"

bool WindowPlacement::restorable(const Ui::Rect& saved, const std::vector<Ui::Rect>& displays)
{
    if (saved.Width() <= 0 || saved.Height() <= 0)
        return false;
    for (const Ui::Rect& display : displays)
    {
        // The test is half-open: a top lying on a display's bottom edge counts as outside that
        // display.
        const bool topInside = saved.top >= display.top && saved.top < display.bottom;
        const bool overlapsAcross = saved.left < display.right && saved.right > display.left;
        if (topInside && overlapsAcross)
            return true;
    }
    return false;
}

void WindowPlacement::noteWindowRect(const Ui::Rect& current, bool minimized)
{
    if (minimized || current.IsRectEmpty())
        return;
    normal = current;
    noted = true;
}
