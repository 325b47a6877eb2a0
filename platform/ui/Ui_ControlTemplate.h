#pragma once

#include "Ui_Geometry.h"

#include <cstdint>
#include <string>

namespace Ui
{

// The kinds of control a dialog template holds.
enum class ControlKind
{
    staticText,
    groupBox,
    // An etched rectangle that only marks a place (where a dialog puts a
    // property sheet, for example).
    frame,
    button,
    defaultButton,
    checkBox,
    radio,
    edit,
    dropDownList,
    listBox,
    progressBar,
};

// Style bits of a control, combined with |.
enum ControlStyle : unsigned
{
    // The first control of a group: a radio group runs from its first
    // button to the next control that starts a group.
    groupStart = 1u << 0,
    hidden = 1u << 1,
    disabled = 1u << 2,
    readOnly = 1u << 3,
    digitsOnly = 1u << 4,
    multiLine = 1u << 5,
    sorted = 1u << 6,
    // Scroll bars (lists; both bars of a multi-line edit, whose lines then
    // run on past its edge) or horizontal scrolling (edits).
    scroll = 1u << 7,
};

// One control of a dialog template.
struct ControlTemplate
{
    int id = 0;
    ControlKind kind = ControlKind::staticText;
    std::string text;
    unsigned style = 0;
    // The context-help id: 0x80000000 + dialog id * 65536 + control id by
    // convention, 0 for none.
    std::uint32_t helpId = 0;
    // Position and size in dialog units.
    Rect rect;

    bool has(ControlStyle bit) const { return (style & bit) != 0; }
};

// The conventional help id of a control of a dialog.
constexpr std::uint32_t helpIdOf(int dialogId, int controlId)
{
    return 0x80000000u + (static_cast<std::uint32_t>(dialogId) << 16) + static_cast<std::uint32_t>(controlId);
}

} // namespace Ui
