#include "UnsoundWhiteSpace.h"

#include "CharClass.h"
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"

#include <set>
#include <string>

namespace {

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The keys name their type: white space before, after or between elements
// begins with WS_, indentation with INDENT_, the scheme editor's global
// defaults of both with GLOBAL_WS_ and GLOBAL_INDENT_; two more hold white
// space under names of their own. No bool or int key has such a name, so
// a number stored as a string (TAB_SIZE "8") is left to its own readers.
bool isWhiteSpaceKey(const std::string& key)
{
    return startsWith(key, "WS_") || startsWith(key, "INDENT_") || startsWith(key, "GLOBAL_WS_") ||
           startsWith(key, "GLOBAL_INDENT_") || key == LEFT_MARGIN || key == WRAP_INDENT;
}

} // namespace

std::vector<UnsoundWhiteSpace> findUnsoundWhiteSpace(const Vantle::PropertySet& scheme)
{
    // names() lists a key once per map that holds it; each is asked once.
    const std::list<std::string> names = scheme.names();
    const std::set<std::string> keys(names.begin(), names.end());
    std::vector<UnsoundWhiteSpace> unsound;
    for (const std::string& key : keys)
    {
        std::string value;
        if (isWhiteSpaceKey(key) && scheme.getString(key, value) && !Base::isWhiteSpaceOnly(value))
            unsound.push_back(UnsoundWhiteSpace{key, value});
    }
    return unsound;
}
