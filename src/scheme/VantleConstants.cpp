#include "VantleConstants.h"

#include <map>
#include <stdexcept>

const OptionKeyInfo& optionKeyInfo(const std::string& key)
{
    // Built once: the pages look keys up on every load and save.
    static const std::map<std::string, const OptionKeyInfo*> byKey = [] {
        std::map<std::string, const OptionKeyInfo*> result;
        for (const OptionKeyInfo& info : optionKeyTable())
            result.emplace(info.key, &info);
        return result;
    }();
    const auto found = byKey.find(key);
    if (found == byKey.end())
        throw std::out_of_range("not an option key: " + key);
    return *found->second;
}
