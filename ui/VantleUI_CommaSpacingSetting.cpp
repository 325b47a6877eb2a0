/*
 * Binds a page's comma key to the global before-comma value through the shared comma edit.
 */
#include "VantleUI_CommaSpacingSetting.h"

#include "VantleConstants.h"
#include "VantleUI_PageControls.h"

namespace VantleUI
{

CommaSpacingSetting::CommaSpacingSetting(StylesBasePage& page, const std::string& key)
    : linked(page, {{key, GLOBAL_WS_BEFORE_COMMA, IDC_WS_BEFORE_COMMA}})
{
}

} // namespace VantleUI
