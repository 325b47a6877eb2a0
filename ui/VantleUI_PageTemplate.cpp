/*
 * Lays out an option page's dialog template in dialog units, row by row, with y as the next row's
 * top. Row calls add their controls through add, which also sets help ids, and then advance y.
 * Groups frame rows and get their height at endGroup. Controls that reach the column's right side
 * are recorded as stretched, so nextColumn can narrow the first column and restart y at top, and
 * belowColumns can resume full width under the lower column.
 */
#include "VantleUI_PageTemplate.h"

#include "VantleUI_PageControls.h"

#include "Ui_ControlTemplate.h"
#include "Ui_Ids.h"

#include <algorithm>

namespace VantleUI
{

namespace
{

constexpr int margin = 7;
constexpr int rowHeight = 13;
constexpr int controlHeight = 12;
// The width of a label that names the white-space edit beside it.
constexpr int usualLabelWidth = 78;
// A count row (label, count and unit list) fits a column of a two-column
// page: its label is narrower.
constexpr int countLabelWidth = 58;
constexpr int countWidth = 20;
constexpr int unitWidth = 38;

// The dialog whose help id a control carries.
int helpDialogOf(int dialogId, int controlId)
{
    // The brace, body-indent, switch and comma controls take their help id from BODY_HELP_DIALOG,
    // and the parenthesis edits from PAREN_HELP_DIALOG, whatever page they stand on; any other
    // control keeps the page's own dialog id.
    switch (controlId)
    {
    case IDC_WS_BEFORE_OPEN_BRACE:
    case IDC_WS_AFTER_OPEN_BRACE:
    case IDC_WS_BEFORE_CLOSE_BRACE:
    case IDC_BODY_INDENT:
    case IDC_BODY_INDENT_UNIT:
    case IDC_USE_GLOBAL_SETTINGS:
    case IDC_DO_NOT_FORMAT:
    case IDC_WS_BEFORE_COMMA:
        return BODY_HELP_DIALOG;
    case IDC_WS_AFTER_OPEN_PAREN:
    case IDC_WS_BEFORE_CLOSE_PAREN:
        return PAREN_HELP_DIALOG;
    default:
        return dialogId;
    }
}

} // namespace

// With the default width of 280 the column spans 266 units starting at 7; top, y and bottom all
// start at the margin.
PageTemplate::PageTemplate(int dialogId, const std::string& caption, int width, int height)
    : columnLeft(margin), columnWidth(width - 2 * margin), labelWidth(usualLabelWidth), top(margin), y(margin),
      bottom(margin)
{
    dialog.id = dialogId;
    dialog.caption = caption;
    dialog.width = width;
    dialog.height = height;
}

void PageTemplate::add(int id, Ui::ControlKind kind, const std::string& text, unsigned style, Ui::Rect rect)
{
    Ui::ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.text = text;
    control.style = style;
    // Static texts, group boxes and controls with IDC_STATIC get help id 0, so only controls the
    // user can address carry a context-help id.
    const bool addressed = id != Ui::IDC_STATIC && kind != Ui::ControlKind::staticText &&
                           kind != Ui::ControlKind::groupBox;
    control.helpId = addressed ? Ui::helpIdOf(helpDialogOf(dialog.id, id), id) : 0;
    control.rect = rect;
    dialog.controls.push_back(control);
}

void PageTemplate::addStretched(int id, Ui::ControlKind kind, const std::string& text, unsigned style, Ui::Rect rect,
                                int rightInset)
{
    // The index is taken before add pushes the control, so it is the new control's own index.
    stretched.emplace_back(dialog.controls.size(), rightInset);
    // Any right passed in is replaced: the control ends rightInset short of the column's right
    // edge, e.g. 7 + 266 - 4 = 269 on a full-width page outside groups.
    rect.right = columnLeft + columnWidth - rightInset;
    add(id, kind, text, style, rect);
}

int PageTemplate::rowInset() const
{
    // Inside the innermost group box, which nests 4 units into its own.
    return 4 * std::max<int>(1, static_cast<int>(openGroups.size()));
}

int PageTemplate::rowLeft() const
{
    return columnLeft + rowInset();
}

void PageTemplate::label(const std::string& text, int id, unsigned style, int width)
{
    add(id, Ui::ControlKind::staticText, text, style, {rowLeft(), y + 2, rowLeft() + width, y + controlHeight});
}

void PageTemplate::countAndUnit(int countId, unsigned countStyle, int unitId)
{
    // The count edit starts 2 units after a countLabelWidth label and is 20 wide; the unit list
    // follows 2 units on, 38 wide and four control heights (48) tall.
    const int left = rowLeft() + countLabelWidth + 2;
    add(countId, Ui::ControlKind::edit, "", Ui::digitsOnly | countStyle, {left, y, left + countWidth, y + controlHeight});
    if (unitId != 0)
        add(unitId, Ui::ControlKind::dropDownList, "", Ui::scroll,
            {left + countWidth + 2, y, left + countWidth + 2 + unitWidth, y + 4 * controlHeight});
}

PageTemplate& PageTemplate::doNotFormat(const std::string& text, bool hidden)
{
    add(IDC_DO_NOT_FORMAT, Ui::ControlKind::checkBox, text, hidden ? Ui::hidden : 0u,
        {columnLeft, y, columnLeft + columnWidth, y + controlHeight});
    y += rowHeight + 2;
    top = y;
    return *this;
}

PageTemplate& PageTemplate::useGlobalSettings()
{
    add(IDC_USE_GLOBAL_SETTINGS, Ui::ControlKind::checkBox, "Use global settings", 0,
        {columnLeft, y, columnLeft + columnWidth, y + controlHeight});
    y += rowHeight + 2;
    top = y;
    return *this;
}

PageTemplate& PageTemplate::group(const std::string& text)
{
    // The group box goes before its rows in z-order; its height is known
    // at endGroup. A group inside another is indented within it.
    const int boxInset = 4 * static_cast<int>(openGroups.size());
    // The box's index is recorded before it is pushed, so endGroup can find it. boxInset was taken
    // before the push, so the outermost group sits at the column's edge (inset 0) and the next one
    // inward at 4.
    openGroups.push_back(dialog.controls.size());
    addStretched(FIRST_GROUP_ID + groupCount++, Ui::ControlKind::groupBox, text, 0, {columnLeft + boxInset, y, 0, y},
                 boxInset);
    y += rowHeight - 2;
    return *this;
}

PageTemplate& PageTemplate::endGroup()
{
    // The box ends 3 units below its last row, and the next row starts 3 below that: y 100 gives a
    // bottom of 103 and a next row at 106.
    dialog.controls[openGroups.back()].rect.bottom = y + 3;
    openGroups.pop_back();
    y += 6;
    return *this;
}

PageTemplate& PageTemplate::nextColumn()
{
    // The first column narrows: what reached to its right side keeps its
    // inset from it (a group inside another stays inside), the rest is cut
    // at it.
    columnWidth = (dialog.width - 3 * margin) / 2;
    // On a 280-unit page the width is (280 - 21) / 2 = 129, so a stretched control with inset 4
    // now ends at 7 + 129 - 4 = 132.
    for (const auto& [index, rightInset] : stretched)
        dialog.controls[index].rect.right = columnLeft + columnWidth - rightInset;
    stretched.clear();
    // Controls above top, such as the do-not-format row, keep the full width.
    for (Ui::ControlTemplate& control : dialog.controls)
        if (control.rect.top >= top && control.rect.right > columnLeft + columnWidth)
            control.rect.right = columnLeft + columnWidth;
    // The second column starts at 7 + 129 + 7 = 143; bottom keeps the first column's end and y
    // returns to top.
    columnLeft += columnWidth + margin;
    bottom = y;
    y = top;
    return *this;
}

PageTemplate& PageTemplate::belowColumns()
{
    columnLeft = margin;
    columnWidth = dialog.width - 2 * margin;
    // What the second column stretched keeps its width; only the first
    // column narrows.
    stretched.clear();
    // The rows below start under whichever column ended lower.
    y = std::max(y, bottom);
    top = y;
    return *this;
}

PageTemplate& PageTemplate::labelColumn(int width)
{
    labelWidth = width;
    return *this;
}

PageTemplate& PageTemplate::whiteSpace(const std::string& text, int id, int labelId, unsigned style)
{
    label(text, labelId == Ui::IDC_STATIC ? labelIdOf(id) : labelId, style, labelWidth);
    // The edit starts 2 units after the label column. Outside groups with the usual 78-unit labels
    // that is 11 + 78 + 2 = 91, reaching 269 on a full-width page.
    const int left = rowLeft() + labelWidth + 2;
    addStretched(id, Ui::ControlKind::edit, "", Ui::scroll | style, {left, y, 0, y + controlHeight}, rowInset());
    y += rowHeight;
    return *this;
}

PageTemplate& PageTemplate::count(const std::string& text, int id, int unitId)
{
    label(text, labelIdOf(id), 0, countLabelWidth);
    countAndUnit(id, 0, unitId);
    y += rowHeight;
    return *this;
}

PageTemplate& PageTemplate::check(const std::string& text, int id)
{
    addStretched(id, Ui::ControlKind::checkBox, text, 0, {rowLeft(), y, 0, y + controlHeight}, rowInset());
    y += rowHeight;
    return *this;
}

PageTemplate& PageTemplate::radios(std::initializer_list<std::pair<int, std::string>> buttons)
{
    bool first = true;
    for (const auto& [id, text] : buttons)
    {
        addStretched(id, Ui::ControlKind::radio, text, first ? Ui::groupStart : 0u, {rowLeft(), y, 0, y + controlHeight},
                     rowInset());
        first = false;
        y += rowHeight;
    }
    return *this;
}

PageTemplate& PageTemplate::radioWithCount(int id, const std::string& text, int countId, int unitId)
{
    // The radio is cut to countLabelWidth so that the count and unit controls fit beside it on the
    // same row; groupStart goes on the count edit.
    add(id, Ui::ControlKind::radio, text, 0, {rowLeft(), y, rowLeft() + countLabelWidth, y + controlHeight});
    countAndUnit(countId, Ui::groupStart, unitId);
    y += rowHeight;
    return *this;
}

} // namespace VantleUI
