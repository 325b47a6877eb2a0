/*
 * Builds the Line Wrapping page and keeps its controls enabled to match the wrap switch and the
 * continuation style. Each style row binds a radio group by its first button, and all of them
 * share a two-value RadioChoice. afterExchange, which the OptionsPage base calls last in every
 * exchange, recomputes the enabling from the values just loaded or saved.
 */
#include "VantleUI_LineWrappingPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageTemplate.h"

#include "Ui_Control.h"

namespace VantleUI
{

namespace
{

// These ids are only names for controls. Which buttons form a group comes from the radios() calls,
// not from the numbers: 1043 and 1038 form one group.
enum : int
{
    IDC_WRAP = 1023,
    IDC_RIGHT_MARGIN = 217,
    IDC_ALIGN_LOGICALLY = 1042,
    IDC_INDENT_BY = 1025,
    IDC_WRAP_INDENT = 1026,
    IDC_WRAP_INDENT_UNIT = 299,
    IDC_BEFORE_OPERATOR = 1035,
    IDC_AFTER_OPERATOR = 1036,
    IDC_BEFORE_SHIFT = 1045,
    IDC_AFTER_SHIFT = 1046,
    IDC_BEFORE_COMMA = 1043,
    IDC_AFTER_COMMA = 1038,
    IDC_FIT_ELEMENTS = 1047,
    IDC_ELEMENT_PER_LINE = 1048,
};

// The WRAP_STYLE value of "Indent by". twoStyles maps the second button, index 1, to 2.
constexpr int INDENT_BY_STYLE = 2;

Ui::DialogTemplate pageTemplate()
{
    // "Indent by" must come right after "Align logically" as the second button of that group. The
    // table reads WRAP_STYLE's index from the first button.
    return PageTemplate(350, "Line Wrapping")
        .doNotFormat("Do not format", true)
        .check("Wrap long lines", IDC_WRAP)
        .count("Right margin:", IDC_RIGHT_MARGIN)
        .group("Treatment of line continuation")
        .radios({{IDC_ALIGN_LOGICALLY, "Align logically with previous line"}})
        .radioWithCount(IDC_INDENT_BY, "Indent by", IDC_WRAP_INDENT, IDC_WRAP_INDENT_UNIT)
        .endGroup()
        .group("Wrap expressions")
        .radios({{IDC_BEFORE_OPERATOR, "Before an operator"}, {IDC_AFTER_OPERATOR, "After an operator"}})
        .endGroup()
        .nextColumn()
        .group("Wrap comma separated lists")
        .radios({{IDC_BEFORE_COMMA, "Before the comma"}, {IDC_AFTER_COMMA, "After the comma"}})
        .endGroup()
        .group("Wrap input and output expressions")
        .radios({{IDC_BEFORE_SHIFT, "Before the shift operator"}, {IDC_AFTER_SHIFT, "After the shift operator"}})
        .endGroup()
        .belowColumns()
        .group("List wrap strategy")
        .radios({{IDC_FIT_ELEMENTS, "Fit as many elements as possible on a single line"},
                 {IDC_ELEMENT_PER_LINE, "Put each element on a separate line"}})
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"LineWrappingPreview", "LineWrapping.htm", "", LINE_WRAP_DO_NOT_FORMAT, 0};
}

// In exchange order. Each style's first button stands for 1, its second
// for 2; any other value checks neither and saves as 0.
std::vector<OptionControl> pageOptions()
{
    // One RadioChoice serves all five style groups. In each row the control is the group's first
    // button.
    const RadioChoice twoStyles{{1, 2}, 0};
    return {{LINE_WRAP, IDC_WRAP},
            {RIGHT_MARGIN, IDC_RIGHT_MARGIN},
            {WRAP_STYLE, IDC_ALIGN_LOGICALLY, 0, twoStyles},
            {EXPR_WRAP_STYLE, IDC_BEFORE_OPERATOR, 0, twoStyles},
            {SHIFT_WRAP_STYLE, IDC_BEFORE_SHIFT, 0, twoStyles},
            {COMMA_WRAP_STYLE, IDC_BEFORE_COMMA, 0, twoStyles},
            {LIST_WRAP_STRATEGY, IDC_FIT_ELEMENTS, 0, twoStyles},
            {WRAP_INDENT, IDC_WRAP_INDENT, IDC_WRAP_INDENT_UNIT}};
}

} // namespace

LineWrappingPage::LineWrappingPage(Vantle::PropertySet* scheme)
    : OptionsPage(scheme, pageTemplate(), pageIdentity(), pageOptions())
{
}

void LineWrappingPage::afterExchange(bool)
{
    // Runs after loads and after saves. The enabling then follows the values just read from the
    // scheme or from the controls.
    updateControls();
}

void LineWrappingPage::updateControls()
{
    // "Do not format" counts as well: without it the controls that the
    // base disabled would come back whenever wrapping is on.
    const bool wrapping = !doNotFormat && options.flag(LINE_WRAP);
    // Every table control except "Wrap long lines" itself and the indent count and unit, which
    // follow below.
    for (int id : {IDC_RIGHT_MARGIN, IDC_ALIGN_LOGICALLY, IDC_INDENT_BY, IDC_BEFORE_OPERATOR, IDC_AFTER_OPERATOR,
                   IDC_BEFORE_SHIFT, IDC_AFTER_SHIFT, IDC_BEFORE_COMMA, IDC_AFTER_COMMA, IDC_FIT_ELEMENTS,
                   IDC_ELEMENT_PER_LINE})
        GetDlgItem(id).EnableWindow(wrapping);
    // For example, with wrapping on, WRAP_STYLE 1 (align logically) greys the indent count and
    // unit, while 2 enables them. number() throws for keys outside the table; WRAP_STYLE is in it.
    const bool indenting = wrapping && options.number(WRAP_STYLE) == INDENT_BY_STYLE;
    GetDlgItem(IDC_WRAP_INDENT).EnableWindow(indenting);
    GetDlgItem(IDC_WRAP_INDENT_UNIT).EnableWindow(indenting);
}

} // namespace VantleUI
