/*
 * Reads global values from a scheme and copies them onto page keys that are linked to them, and
 * reads a page's use-global switch.
 */
#include "VantleUI_GlobalLink.h"

#include "Vantle_PropertySet.h"

namespace VantleUI
{

std::string globalValue(const Vantle::PropertySet& scheme, const std::string& globalKey)
{
    std::string value;
    // The result of getString is ignored, so an absent global and an empty global both come back
    // as empty text.
    scheme.getString(globalKey, value);
    return value;
}

bool followGlobal(Vantle::PropertySet& scheme, const GlobalLink& link)
{
    std::string own;
    scheme.getString(link.key, own);
    const std::string global = globalValue(scheme, link.globalKey);
    // Equal values skip the write, so callers report a change only when one was made.
    if (own == global)
        return false;
    scheme.setString(link.key, global);
    return true;
}

int readUseGlobalSettings(const Vantle::PropertySet& scheme, const std::string& useGlobalSettingsKey)
{
    bool on = false;
    // Both the lookup and the stored flag must hold, so an absent key gives 0. LinkedWhiteSpace
    // passes this int to DDX_Check.
    return scheme.getBool(useGlobalSettingsKey, on) && on ? 1 : 0;
}

} // namespace VantleUI
