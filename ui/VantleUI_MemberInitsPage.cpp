/*
 * Builds the Member Initializer Lists page: a plain OptionsPage with five white-space edits and no
 * use-global key, body or sub-settings.
 */
#include "VantleUI_MemberInitsPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // Ids 268 to 276 must match the ids paired with the initializer keys in the constructor's
    // table. The table's order (268, 271, 274, 276, 275) differs from the layout's, and the table
    // order sets the exchange and save order.
    return PageTemplate(110, "Member Initializer Lists")
        .doNotFormat("Do not format Member Initializer Lists")
        .group("White space:")
        .whiteSpace("Before initializer list:", 268)
        .whiteSpace("After initializer list:", 276)
        .whiteSpace("Before first initializer:", 271)
        .whiteSpace("Before comma:", 275)
        .whiteSpace("Between initializers:", 274)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"MemberInitsPreview", "InitializerLists.htm", "", MEMBERINITS_DO_NOT_FORMAT, 0};
}

} // namespace

// No SubSettingKeys are given, so the base creates no paren or comma setting and installs no
// switch handler.
MemberInitsPage::MemberInitsPage(Vantle::PropertySet* scheme)
    : OptionsPage(scheme, pageTemplate(), pageIdentity(),
                  {{WS_BEFORE_CLASS_INIT_LIST, 268}, {WS_BEFORE_CLASS_INITS, 271}, {WS_BETWEEN_CLASS_INITS, 274},
                   {WS_AFTER_CLASS_INIT_LIST, 276}, {WS_BEFORE_CLASS_INITS_COMMA, 275}})
{
}

} // namespace VantleUI
