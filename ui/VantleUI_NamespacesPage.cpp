/*
 * Builds the Namespaces page: a body page whose only settings are the body indent and the three
 * brace white-space edits. BodyBasePage binds all of them through the namespace body keys and the
 * shared PageControls ids.
 */
#include "VantleUI_NamespacesPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_PageTemplate.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate pageTemplate()
{
    // Only shared ids appear, which is why the constructor passes an empty option table.
    return PageTemplate(106, "Namespaces")
        .doNotFormat("Do not format Namespaces")
        .useGlobalSettings()
        .group("Indents:")
        .count("Body:", IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT)
        .endGroup()
        .group("White space:")
        .whiteSpace("Before body open:", IDC_WS_BEFORE_OPEN_BRACE)
        .whiteSpace("After body open:", IDC_WS_AFTER_OPEN_BRACE)
        .whiteSpace("Before body close:", IDC_WS_BEFORE_CLOSE_BRACE)
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"NamespacesPreview", "Namespaces.htm", NS_USE_GLOBAL_SETTINGS, NAMESPACES_DO_NOT_FORMAT, 0x40000000};
}

} // namespace

// The empty table and the default SubSettingKeys leave OptionsBodyPage with no own options and no
// paren or comma setting. Only the body is exchanged and transferred.
NamespacesPage::NamespacesPage(Vantle::PropertySet* scheme)
    : OptionsBodyPage(scheme, pageTemplate(), pageIdentity(), BodyKeys{INDENT_NS_CONTENT, WS_BEFORE_NS_OPEN_BRACE, WS_AFTER_NS_OPEN_BRACE, WS_BEFORE_NS_CLOSE_BRACE},
                      {})
{
}

} // namespace VantleUI
