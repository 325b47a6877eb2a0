#pragma once

#include "Ui_Geometry.h"

#include <cstdint>
#include <optional>

namespace Ui
{

// A help request (F1, or the What's-This button and a click on a control).
struct HelpInfo
{
    enum class ContextType
    {
        window,
        menu,
    };

    ContextType contextType = ContextType::window;
    // The control (or menu command) the request is for.
    int controlId = 0;
    // The control's help id from its template, 0 when it has none.
    std::uint32_t helpId = 0;
    // The control's window rectangle in screen coordinates; absent when it
    // cannot be read.
    std::optional<Rect> itemRect;
};

} // namespace Ui
