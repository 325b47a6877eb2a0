/*
 * Builds the Templates page: a template with its do-not-format box and six white-space choices,
 * its identity, and the table that pairs each scheme key with its control. The table uses the
 * template's control ids, so each choice loads from and saves to its own key.
 */
#include "VantleUI_TemplatesPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    return PageTemplate(111, "Templates")
        .doNotFormat("Do not format Templates")
        .labelColumn(94)
        .group("White space:")
        .whiteSpace("Before open angle bracket:", 335)
        .whiteSpace("After open angle bracket:", 340)
        .whiteSpace("Before close angle bracket:", 337)
        .whiteSpace("After close angle bracket:", 290)
        .whiteSpace("Before comma:", 1031)
        .whiteSpace("Between parameters:", 339)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    // The empty key means the page has no use-global-settings switch, and the base 0 means no
    // page-specific context help.
    return {"TemplatesPreview", "Templates.htm", "", TEMPLATES_DO_NOT_FORMAT, 0};
}

} // namespace

TemplatesPage::TemplatesPage(Vantle::PropertySet* scheme)
    : OptionsPage(scheme, pageTemplate(), pageIdentity(),
                  {{WS_BEFORE_TP_OPEN_BRACKET, 335}, {WS_AFTER_TP_OPEN_BRACKET, 340}, {WS_BEFORE_TP_CLOSE_BRACKET, 337},
                   {WS_AFTER_TP_CLOSE_BRACKET, 290}, {WS_BETWEEN_TP_PARAMS, 339}, {WS_BEFORE_TP_COMMA, 1031}})
{
}

} // namespace VantleUI
