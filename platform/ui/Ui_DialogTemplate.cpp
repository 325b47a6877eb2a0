/*
 * Finds a control by a linear scan in z-order and returns the first one with that id, or null.
 */
#include "Ui_DialogTemplate.h"

namespace Ui
{

const ControlTemplate* DialogTemplate::findControl(int controlId) const
{
    for (const ControlTemplate& control : controls)
        if (control.id == controlId)
            return &control;
    return nullptr;
}

} // namespace Ui
