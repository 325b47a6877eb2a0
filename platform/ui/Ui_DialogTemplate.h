#pragma once

#include "Ui_ControlTemplate.h"
#include "Ui_Export.h"
#include "Ui_Font.h"
#include "Ui_Geometry.h"
#include "Ui_MenuTemplate.h"

#include <optional>
#include <string>
#include <vector>

namespace Ui
{

// Style bits of a dialog, combined with |.
enum DialogStyle : unsigned
{
    modalFrame = 1u << 0,
    // A What's-This button in the caption that raises help requests.
    contextHelp = 1u << 1,
    // A sizing border with minimise and maximise boxes.
    resizable = 1u << 2,
};

// A dialog resource as data. Templates belong to the module that owns the
// dialog: two modules may each have a template of the same id.
struct DialogTemplate
{
    int id = 0;
    std::string caption;
    // The size in dialog units.
    int width = 0;
    int height = 0;
    unsigned style = 0;
    Font font = defaultDialogFont();
    // In z-order, which is also the tab order.
    std::vector<ControlTemplate> controls;
    std::optional<MenuTemplate> menu;

    bool has(DialogStyle bit) const { return (style & bit) != 0; }
    // The control of that id, or null.
    QF_UI_API const ControlTemplate* findControl(int controlId) const;
};

} // namespace Ui
