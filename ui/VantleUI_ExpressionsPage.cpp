/*
 * Builds the "Expressions" page. It derives from OptionsPage, not from the body base, so it has no
 * indent and no brace settings. It covers white space around parens, brackets and operators, and
 * in function calls.
 */
#include "VantleUI_ExpressionsPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // labelColumn(90) widens the label column before the first group so that the longest label
    // fits.
    return PageTemplate(289, "Expressions")
        .doNotFormat("Do not format Expressions")
        .useGlobalSettings()
        .labelColumn(90)
        .group("White space:")
        .whiteSpace("After open paren:", IDC_WS_AFTER_OPEN_PAREN)
        .whiteSpace("Before close paren:", IDC_WS_BEFORE_CLOSE_PAREN)
        .whiteSpace("After left bracket:", 321)
        .whiteSpace("Before right bracket:", 322)
        .whiteSpace("Either side of an operator:", 320)
        .endGroup()
        .group("Function calls:")
        .whiteSpace("After function name:", 323)
        .whiteSpace("Before comma:", IDC_WS_BEFORE_COMMA)
        .whiteSpace("Between arguments:", 325)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"ExpressionsPreview", "Expressions.htm", EXPR_USE_GLOBAL_SETTINGS, EXPR_DO_NOT_FORMAT, 0x80000000};
}

} // namespace

// All three SubSettingKeys are given: the paren pair and the function-call comma, each linked like
// the comma edit of the other pages.
ExpressionsPage::ExpressionsPage(Vantle::PropertySet* scheme)
    : OptionsPage(scheme, pageTemplate(), pageIdentity(),
                  {{WS_BETWEEN_EXPR_OP_OPERANDS, 320}, {WS_AFTER_LBRACKET, 321}, {WS_BEFORE_RBRACKET, 322},
                   {WS_AFTER_FN_CALL_NAME, 323}, {WS_BETWEEN_FN_CALL_ARGS, 325}},
                  SubSettingKeys{&WS_AFTER_EXPR_OPEN_PAREN, &WS_BEFORE_EXPR_CLOSE_PAREN, &WS_BEFORE_FN_CALL_COMMA})
{
}

} // namespace VantleUI
