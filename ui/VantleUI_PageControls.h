#pragma once

// The ids of the controls that every option page uses in the same role.
namespace VantleUI
{

enum PageControl : int
{
    // "Do not format ..." check box of each page.
    IDC_DO_NOT_FORMAT = 347,
    // "Use global settings" of a body page or of the sub-settings.
    IDC_USE_GLOBAL_SETTINGS = 229,
    // Body indent count and unit.
    IDC_BODY_INDENT = 213,
    IDC_BODY_INDENT_UNIT = 221,
    // White space before body open, after body open, before body close.
    IDC_WS_BEFORE_OPEN_BRACE = 209,
    IDC_WS_AFTER_OPEN_BRACE = 210,
    IDC_WS_BEFORE_CLOSE_BRACE = 211,
    // White space before a comma, after an open and before a close paren.
    IDC_WS_BEFORE_COMMA = 1029,
    IDC_WS_AFTER_OPEN_PAREN = 318,
    IDC_WS_BEFORE_CLOSE_PAREN = 319,
};

// Labels and group boxes have ids of their own, so that a page reaches each
// of them and greys them with its controls: a label the id of the control
// it names plus LABEL_ID_OFFSET, a group box FIRST_GROUP_ID plus its number
// on the page. Both lie beyond the toolkit's ids: their windows take ids of
// the toolkit's own, and no page control can have one of them.
constexpr int LABEL_ID_OFFSET = 0x10000;
constexpr int FIRST_GROUP_ID = 0x20000;

constexpr int labelIdOf(int controlId)
{
    return LABEL_ID_OFFSET + controlId;
}

// The dialogs whose help ids the shared controls carry on every page.
constexpr int BODY_HELP_DIALOG = 107;
constexpr int PAREN_HELP_DIALOG = 286;

} // namespace VantleUI
