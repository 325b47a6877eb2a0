#pragma once

#include "Ui_DialogTemplate.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace VantleUI
{

// Builds the dialog template of an option page row by row: labels on the
// left of a column, their controls beside them, groups framing their rows.
// Every control gets its context-help id (the shared controls those of
// their owner pages, so that their help is the same on every page); labels
// and groups get none.
class PageTemplate
{
public:
    PageTemplate(int dialogId, const std::string& caption, int width = 280, int height = 200);

    // The page's "Do not format" check box 347 at the top.
    PageTemplate& doNotFormat(const std::string& text, bool hidden = false);
    // "Use global settings" (229).
    PageTemplate& useGlobalSettings();
    // A group box around the rows up to endGroup.
    PageTemplate& group(const std::string& text);
    PageTemplate& endGroup();
    // Continues at the top of a second column (below 347).
    PageTemplate& nextColumn();
    // Continues below both columns, at the page's full width.
    PageTemplate& belowColumns();
    // The labels of the white-space rows that follow are this wide (dialog
    // units), for texts longer than the usual labels.
    PageTemplate& labelColumn(int width);

    // A label and a white-space edit. labelId for a label the page
    // rewrites (IDC_STATIC: the label's own id); style bits for a hidden
    // pair.
    PageTemplate& whiteSpace(const std::string& label, int id, int labelId = -1, unsigned style = 0);
    // A label, a digits-only count edit and, when unitId is not 0, its
    // "spaces"/"tabs" list.
    PageTemplate& count(const std::string& label, int id, int unitId = 0);
    PageTemplate& check(const std::string& text, int id);
    // The buttons of one radio group, one row each.
    PageTemplate& radios(std::initializer_list<std::pair<int, std::string>> buttons);
    // A radio button with an indent beside it (count edit and unit list).
    PageTemplate& radioWithCount(int id, const std::string& text, int countId, int unitId);

    const Ui::DialogTemplate& build() const { return dialog; }

private:
    void add(int id, Ui::ControlKind kind, const std::string& text, unsigned style, Ui::Rect rect);
    // A control whose right side stays rightInset short of the column's
    // when the column narrows (rect.right is set from it).
    void addStretched(int id, Ui::ControlKind kind, const std::string& text, unsigned style, Ui::Rect rect,
                      int rightInset);
    // How far a row's controls stand inside the column's edges, and where
    // they start.
    int rowInset() const;
    int rowLeft() const;
    void label(const std::string& text, int id, unsigned style, int width);
    // The count edit of a count row and its unit list (none for unitId 0).
    void countAndUnit(int countId, unsigned countStyle, int unitId);

    Ui::DialogTemplate dialog;
    int columnLeft;
    int columnWidth;
    int labelWidth;
    int top;
    int y;
    // The lowest row of the columns so far.
    int bottom;
    // The group boxes not yet ended, innermost last, by index.
    std::vector<std::size_t> openGroups;
    int groupCount = 0;
    // The stretched controls of the first column, by index, with their
    // right insets.
    std::vector<std::pair<std::size_t, int>> stretched;
};

} // namespace VantleUI
