#pragma once

#include "Ui_WindowPeer.h"

#include <vector>

namespace Ui
{

// The radio buttons of the group that holds button id, in tab order: a
// group starts at a button with the group-start style (or at the first of
// a run of buttons) and runs to the next control that starts a group or is
// no radio button. Empty when id is no radio button.
std::vector<int> radioGroupOf(const WindowPeer& peer, int id);

} // namespace Ui
