/*
 * Hands LinkedWhiteSpace the page's two keys, each paired with its global key and edit, after-open
 * first; every method of the class forwards to it.
 */
#include "VantleUI_ParenSpacingSetting.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"

namespace VantleUI
{

ParenSpacingSetting::ParenSpacingSetting(StylesBasePage& page, const std::string& afterOpenKey,
                                         const std::string& beforeCloseKey)
    : linked(page, {{afterOpenKey, GLOBAL_WS_AFTER_OPEN_PAREN, IDC_WS_AFTER_OPEN_PAREN},
                    {beforeCloseKey, GLOBAL_WS_BEFORE_CLOSE_PAREN, IDC_WS_BEFORE_CLOSE_PAREN}})
{
}

} // namespace VantleUI
