/*
 * Builds the "Classes, Structs and Unions" page. It has the shared body settings plus an
 * access-specifier indent, left alignment of member names and white space around base clauses. The
 * control ids in the template must match those in the constructor's settings list, or a setting
 * loses its control.
 */
#include "VantleUI_ClassesPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // The body count and the three brace edits use the shared ids that BodyBasePage exchanges
    // itself; the rest are this page's own.
    return PageTemplate(107, "Classes, Structs and Unions")
        .doNotFormat("Do not format Classes, Structs or Unions")
        .useGlobalSettings()
        .group("Indents:")
        .count("Body:", IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT)
        .count("Access specifier:", 218, 222)
        .endGroup()
        .nextColumn()
        .group("Alignment:")
        .check("Align class member names left", 334)
        .endGroup()
        .belowColumns()
        .labelColumn(96)
        .group("White space:")
        .whiteSpace("Before body open:", IDC_WS_BEFORE_OPEN_BRACE)
        .whiteSpace("After body open:", IDC_WS_AFTER_OPEN_BRACE)
        .whiteSpace("Before body close:", IDC_WS_BEFORE_CLOSE_BRACE)
        .whiteSpace("Before base clause open:", 250)
        .whiteSpace("After base clause open:", 214)
        .whiteSpace("Before base clause comma:", IDC_WS_BEFORE_COMMA)
        .whiteSpace("Between base clauses:", 215)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"ClassesPreview", "Classes.htm", CLASS_USE_GLOBAL_SETTINGS, CLASS_DO_NOT_FORMAT, 0x20000000};
}

} // namespace

// Each entry pairs a key with one or two controls: a count edit with its unit list, or a single
// edit or check box. In SubSettingKeys, no paren keys are given, only the comma key.
ClassesPage::ClassesPage(Vantle::PropertySet* scheme)
    : OptionsBodyPage(scheme, pageTemplate(), pageIdentity(), BodyKeys{INDENT_CLASS_CONTENT, WS_BEFORE_CLASS_OPEN_BRACE, WS_AFTER_CLASS_OPEN_BRACE, WS_BEFORE_CLASS_CLOSE_BRACE},
                      {{INDENT_ACCESS_SPEC_LABEL, 218, 222}, {WS_AFTER_CLASS_NAME, 250}, {WS_BEFORE_BASE_CLAUSES, 214},
                       {WS_BETWEEN_BASE_CLAUSES, 215}, {ALIGN_CLASS_MEMBER_NAMES_LEFT, 334}}, SubSettingKeys{nullptr, nullptr, &WS_BEFORE_BASE_CLAUSES_COMMA})
{
}

} // namespace VantleUI
