/*
 * Defines the Global Settings page: its layout, its identity with no use-global key, and its table
 * of options. It has no sub-settings, so the OptionsPage base exchanges and transfers only the
 * table. A save first writes the keys through the base, then asks the sheet to pass the new
 * globals on to the other pages.
 */
#include "VantleUI_GlobalsPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"
#include "VantleUI_StylesPageHost.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // The three conversion radios form one group. The table binds the group by its first button,
    // 1016.
    return PageTemplate(109, "Global Settings")
        .doNotFormat("Do not format (invisible)", true)
        .group("Tabs and spaces")
        .count("Tab size:", 296)
        .group("Convert")
        .radios({{1016, "tabs to spaces"}, {1017, "spaces to tabs"}, {1018, "do not convert"}})
        .endGroup()
        .endGroup()
        .group("Margins and Indents:")
        .count("Left margin:", 215, 295)
        .count("Body:", IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT)
        .endGroup()
        .nextColumn()
        .group("White space:")
        .whiteSpace("After open paren:", IDC_WS_AFTER_OPEN_PAREN)
        .whiteSpace("Before close paren:", IDC_WS_BEFORE_CLOSE_PAREN)
        .whiteSpace("Before body open:", IDC_WS_BEFORE_OPEN_BRACE)
        .whiteSpace("After body open:", IDC_WS_AFTER_OPEN_BRACE)
        .whiteSpace("Before body close:", IDC_WS_BEFORE_CLOSE_BRACE)
        .whiteSpace("Before comma:", IDC_WS_BEFORE_COMMA)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"GlobalsPreview", "Globals.htm", "", GLOBALS_DO_NOT_FORMAT, 0x10000000};
}

// In exchange order. The conversion buttons stand for 1, 2 and 0; any
// other stored value shows as "do not convert".
std::vector<OptionControl> pageOptions()
{
    // Worked example with buttons {1,2,0} and none-value 0. A stored 2 finds index 1, "spaces to
    // tabs". A stored 5 matches no button, so 0 is looked up and index 2, "do not convert", is
    // shown. Saving index 2 writes 0.
    return {{TAB_SIZE, 296},
            {CONVERT_WS, 1016, 0, RadioChoice{{1, 2, 0}, 0}},
            {LEFT_MARGIN, 215, 295},
            {GLOBAL_WS_BEFORE_OPEN_BRACE, IDC_WS_BEFORE_OPEN_BRACE},
            {GLOBAL_WS_AFTER_OPEN_BRACE, IDC_WS_AFTER_OPEN_BRACE},
            {GLOBAL_WS_BEFORE_CLOSE_BRACE, IDC_WS_BEFORE_CLOSE_BRACE},
            {GLOBAL_WS_AFTER_OPEN_PAREN, IDC_WS_AFTER_OPEN_PAREN},
            {GLOBAL_WS_BEFORE_CLOSE_PAREN, IDC_WS_BEFORE_CLOSE_PAREN},
            {GLOBAL_WS_BEFORE_COMMA, IDC_WS_BEFORE_COMMA},
            {GLOBAL_INDENT_CONTENT, IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT}};
}

} // namespace

GlobalsPage::GlobalsPage(Vantle::PropertySet* scheme)
    : OptionsPage(scheme, pageTemplate(), pageIdentity(), pageOptions())
{
}

void GlobalsPage::transferProperties(bool save)
{
    // The base must write the keys first. Propagating earlier would hand the other pages the old
    // global values.
    OptionsPage::transferProperties(save);
    // Loading changes no global, so only a save propagates. A page with no sheet host skips the
    // propagation.
    if (save)
        if (StylesPageHost* host = getSheet())
            host->propagateGlobals();
}

} // namespace VantleUI
