#pragma once

#include <string>

namespace Vantle
{
class PropertySet;
}

// A page key that follows a global key of the Global Settings page while
// the page's "Use global settings" is on.
namespace VantleUI
{

struct GlobalLink
{
    const std::string& key;
    const std::string& globalKey;
};

// The global value; empty when the scheme lacks it.
std::string globalValue(const Vantle::PropertySet& scheme, const std::string& globalKey);

// Gives the page key the global value when the two differ (an absent key
// counts as empty); true when it did.
bool followGlobal(Vantle::PropertySet& scheme, const GlobalLink& link);

// Whether "Use global settings" is on: the key holds true (absent: off).
int readUseGlobalSettings(const Vantle::PropertySet& scheme, const std::string& useGlobalSettingsKey);

} // namespace VantleUI
