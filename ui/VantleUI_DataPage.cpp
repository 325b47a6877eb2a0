/*
 * Builds the "Variable Declarations" page. It has the body settings for braced initializers, white
 * space after the type name and between elements, and two alignment check boxes. Its comma edit is
 * linked to the global before-comma value.
 */
#include "VantleUI_DataPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // The braced-initializer edits reuse the shared body ids, so BodyBasePage exchanges them under
    // this page's initializer keys.
    return PageTemplate(291, "Variable Declarations")
        .doNotFormat("Do not format Variable Declarations")
        .useGlobalSettings()
        .group("Indents:")
        .count("Body:", IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT)
        .endGroup()
        .group("White space:")
        .whiteSpace("Before init body open:", IDC_WS_BEFORE_OPEN_BRACE)
        .whiteSpace("After init body open:", IDC_WS_AFTER_OPEN_BRACE)
        .whiteSpace("Before init body close:", IDC_WS_BEFORE_CLOSE_BRACE)
        .whiteSpace("After typename:", 283)
        .whiteSpace("Before comma:", IDC_WS_BEFORE_COMMA)
        .whiteSpace("Between init elements:", 1022)
        .endGroup()
        .nextColumn()
        .group("Alignment:")
        .check("Align identifiers", 291)
        .check("Align initializers", 292)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"DataPreview", "Variables.htm", DATA_USE_GLOBAL_SETTINGS, DATA_DO_NOT_FORMAT, 0x70000000};
}

} // namespace

// Four own settings: two edits (283, 1022) and two check boxes (291, 292). SubSettingKeys gives
// only the comma key.
DataPage::DataPage(Vantle::PropertySet* scheme)
    : OptionsBodyPage(scheme, pageTemplate(), pageIdentity(), BodyKeys{INDENT_DD_CONTENT, WS_BEFORE_DD_OPEN_BRACE, WS_AFTER_DD_OPEN_BRACE, WS_BEFORE_DD_CLOSE_BRACE},
                      {{WS_AFTER_DD_TYPE_ID, 283}, {WS_BETWEEN_DD_ELEMENTS, 1022}, {ALIGN_DD_NAMES_LEFT, 291},
                       {ALIGN_DD_INITIALIZERS, 292}}, SubSettingKeys{nullptr, nullptr, &WS_BEFORE_DD_COMMA})
{
}

} // namespace VantleUI
