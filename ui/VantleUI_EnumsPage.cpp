/*
 * Builds the "Enums" page. It has the body settings, white space between elements, and alignment
 * of initializers. Its comma edit is linked to the global before-comma value.
 */
#include "VantleUI_EnumsPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    return PageTemplate(292, "Enums")
        .doNotFormat("Do not format Enums")
        .useGlobalSettings()
        .group("Indents:")
        .count("Body:", IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT)
        .endGroup()
        .group("White space:")
        .whiteSpace("Before body open:", IDC_WS_BEFORE_OPEN_BRACE)
        .whiteSpace("After body open:", IDC_WS_AFTER_OPEN_BRACE)
        .whiteSpace("Before body close:", IDC_WS_BEFORE_CLOSE_BRACE)
        .whiteSpace("Before comma:", IDC_WS_BEFORE_COMMA)
        .whiteSpace("Between elements:", 214)
        .endGroup()
        .group("Alignment")
        .check("Align initializers", 342)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"EnumsPreview", "Enums.htm", ENUM_USE_GLOBAL_SETTINGS, ENUMS_DO_NOT_FORMAT, 0x30000000};
}

} // namespace

// Own settings are the between-elements edit (214) and the initializer check box (342).
// SubSettingKeys gives only the comma key.
EnumsPage::EnumsPage(Vantle::PropertySet* scheme)
    : OptionsBodyPage(scheme, pageTemplate(), pageIdentity(), BodyKeys{INDENT_ENUM_CONTENT, WS_BEFORE_ENUM_OPEN_BRACE, WS_AFTER_ENUM_OPEN_BRACE, WS_BEFORE_ENUM_CLOSE_BRACE},
                      {{WS_BETWEEN_ENUM_ELEMENTS, 214}, {ALIGN_ENUM_INITIALIZERS, 342}}, SubSettingKeys{nullptr, nullptr, &WS_BEFORE_ENUM_COMMA})
{
}

} // namespace VantleUI
