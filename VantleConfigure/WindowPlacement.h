#pragma once

#include "Ui_Geometry.h"

#include <vector>

// Where the main window goes at start and what is saved of it at exit. A
// saved rectangle is put back only when it could be a window the user can
// reach: a positive size, and its top edge (where the caption is grabbed)
// on a display attached now. The rectangle saved is the last one the
// window had while not minimised, so that a program closed from the task
// bar does not come back as an icon-sized window somewhere off screen.
class WindowPlacement
{
public:
    static bool restorable(const Ui::Rect& saved, const std::vector<Ui::Rect>& displays);

    // The window's rectangle now; a minimised window's is not kept.
    void noteWindowRect(const Ui::Rect& current, bool minimized);
    // The rectangle to save: the last noted normal one, or start when none
    // was noted.
    Ui::Rect rectToSave(const Ui::Rect& start) const { return noted ? normal : start; }

private:
    Ui::Rect normal;
    bool noted = false;
};
