/*
 * Builds the "Control Statements" page. It has the body settings, case-label and case-content
 * indents, keyword and paren white space, and the white space after body close and after case
 * labels. The "Between cases" edit and its label are created hidden, and that key is removed from
 * the scheme on every save.
 */
#include "VantleUI_ControlStatementsPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

#include "Ui_Ids.h"
#include "Vantle_PropertySet.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // This page passes two extra size arguments to PageTemplate, unlike the other pages.
    return PageTemplate(286, "Control Statements", 280, 210)
        .doNotFormat("Do not format Control Statements")
        .useGlobalSettings()
        .group("Indents:")
        .count("Body:", IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT)
        .count("Case labels:", 219, 222)
        .count("Case content:", 223, 224)
        .endGroup()
        .group("White space:")
        .whiteSpace("After keyword:", 212)
        .whiteSpace("Between \"for\" clauses:", 215)
        .whiteSpace("After open paren:", IDC_WS_AFTER_OPEN_PAREN)
        .whiteSpace("Before close paren:", IDC_WS_BEFORE_CLOSE_PAREN)
        .endGroup()
        .nextColumn()
        .group("White space:")
        .whiteSpace("Before body open:", IDC_WS_BEFORE_OPEN_BRACE)
        .whiteSpace("After body open:", IDC_WS_AFTER_OPEN_BRACE)
        .whiteSpace("Before body close:", IDC_WS_BEFORE_CLOSE_BRACE)
        .whiteSpace("After body close:", 306)
        .whiteSpace("After case labels:", 214)
        .whiteSpace("Between cases:", 217, Ui::IDC_STATIC, Ui::hidden)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"ControlStatementsPreview", "ControlStatements.htm", CONTROL_STATEMENTS_USE_GLOBAL_SETTINGS, CONTROL_STATEMENTS_DO_NOT_FORMAT, 0x60000000};
}

} // namespace

// SubSettingKeys gives both paren keys and no comma key, matching the two getters below. Each
// indent entry pairs a count edit with its unit list.
ControlStatementsPage::ControlStatementsPage(Vantle::PropertySet* scheme)
    : OptionsBodyPage(scheme, pageTemplate(), pageIdentity(), BodyKeys{INDENT_CS_CONTENT, WS_BEFORE_CS_OPEN_BRACE, WS_AFTER_CS_OPEN_BRACE, WS_BEFORE_CS_CLOSE_BRACE},
                      {{INDENT_CS_CASE_LABELS, 219, 222}, {INDENT_CS_CASE_CONTENT, 223, 224}, {WS_AFTER_CS_KEY, 212},
                       {WS_BETWEEN_CS_FOR_CLAUSES, 215}, {WS_BETWEEN_CS, 306}, {WS_AFTER_CS_CASE_LABELS, 214}}, SubSettingKeys{&WS_AFTER_CS_OPEN_PAREN, &WS_BEFORE_CS_CLOSE_PAREN, nullptr})
{
}

std::string ControlStatementsPage::wsAfterOpenParenKey() const
{
    // Same key as the first SubSettingKeys entry, so the two must change together.
    return WS_AFTER_CS_OPEN_PAREN;
}

std::string ControlStatementsPage::wsBeforeCloseParenKey() const
{
    return WS_BEFORE_CS_CLOSE_PAREN;
}

void ControlStatementsPage::transferProperties(bool save)
{
    // Erased before the base transfer and whatever the do-not-format state; loading leaves the key
    // untouched.
    if (save)
        propertySet()->erase(WS_BETWEEN_CS_CASES);
    OptionsBodyPage::transferProperties(save);
}

} // namespace VantleUI
