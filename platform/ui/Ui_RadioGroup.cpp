/*
 * Walks the controls in tab order, collecting runs of radio buttons, and returns the run that
 * holds id.
 */
#include "Ui_RadioGroup.h"

#include <algorithm>

namespace Ui
{

std::vector<int> radioGroupOf(const WindowPeer& peer, int id)
{
    std::vector<int> group;
    for (int control : peer.controlIds())
    {
        const ControlTemplate& info = *peer.findControl(control);
        // A radio only extends an open run when it lacks groupStart, so a radio after a non-radio
        // starts a new run.
        const bool continuesGroup = info.kind == ControlKind::radio && !info.has(groupStart) && !group.empty();
        if (!continuesGroup)
        {
            if (std::find(group.begin(), group.end(), id) != group.end())
                return group;
            group.clear();
            if (info.kind == ControlKind::radio)
                group.push_back(control);
            continue;
        }
        group.push_back(control);
    }
    if (std::find(group.begin(), group.end(), id) != group.end())
        return group;
    return {};
}

} // namespace Ui
