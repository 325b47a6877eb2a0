/*
 * Builds the Functions page from three parts. The first is a dialog layout built by the
 * PageTemplate chain. The second is a page identity holding the preview, help and switch keys. The
 * third is an OptionsBodyPage base, which gets the function body keys, a table of extra
 * white-space and alignment options, and all three sub-setting keys. The body indent and brace
 * edits use the shared PageControls ids. The bare numbers are ids that only this page's table
 * binds.
 */
#include "VantleUI_FunctionsPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // Each bare id here must match its row in the constructor's table. 277 and 279 hold the
    // declaration and definition return-type spacing, 249 the function name, 256 the space between
    // parameters, and 320 the alignment check.
    return PageTemplate(108, "Functions")
        .doNotFormat("Do not format Functions")
        .useGlobalSettings()
        .group("Indents:")
        .count("Body:", IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT)
        .endGroup()
        .group("White space:")
        .whiteSpace("After type name:", 277)
        .whiteSpace("After function name:", 249)
        .whiteSpace("After open paren:", IDC_WS_AFTER_OPEN_PAREN)
        .whiteSpace("Before close paren:", IDC_WS_BEFORE_CLOSE_PAREN)
        .whiteSpace("Before comma:", IDC_WS_BEFORE_COMMA)
        .whiteSpace("Between parameters:", 256)
        .endGroup()
        .nextColumn()
        .group("White space - function definitions only:")
        .whiteSpace("After type name:", 279)
        .whiteSpace("Before body open:", IDC_WS_BEFORE_OPEN_BRACE)
        .whiteSpace("After body open:", IDC_WS_AFTER_OPEN_BRACE)
        .whiteSpace("Before body close:", IDC_WS_BEFORE_CLOSE_BRACE)
        .endGroup()
        .belowColumns()
        .group("Alignment:")
        .check("Left align function names in groups of function declarations", 320)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"FunctionsPreview", "Functions.htm", FN_USE_GLOBAL_SETTINGS, FN_DO_NOT_FORMAT, 0x50000000};
}

} // namespace

// All three SubSettingKeys pointers are set, so the base creates both the paren setting and the
// comma setting. Its exchange order is body, paren, comma, then this table.
FunctionsPage::FunctionsPage(Vantle::PropertySet* scheme)
    : OptionsBodyPage(scheme, pageTemplate(), pageIdentity(), BodyKeys{INDENT_FN_CONTENT, WS_BEFORE_FN_OPEN_BRACE, WS_AFTER_FN_OPEN_BRACE, WS_BEFORE_FN_CLOSE_BRACE},
                      {{WS_AFTER_FN_NAME, 249}, {WS_AFTER_FN_DECL_RETURN_TYPE, 277}, {WS_BETWEEN_FN_PARAMS, 256},
                       {WS_AFTER_FN_DEFN_RETURN_TYPE, 279}, {ALIGN_FN_DECL_NAMES_LEFT, 320}}, SubSettingKeys{&WS_AFTER_FN_OPEN_PAREN, &WS_BEFORE_FN_CLOSE_PAREN, &WS_BEFORE_FN_COMMA})
{
}

} // namespace VantleUI
