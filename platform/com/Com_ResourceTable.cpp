/*
 * Finds a resource by linear scan, returning the bytes and size of the first entry whose id and
 * type string both match, or an empty Resource.
 */
#include "Com_ResourceTable.h"

#include <cstring>

namespace Com
{

ModuleInstance::Resource ResourceTable::findResource(const char* type, long id) const
{
    if (!type)
        return Resource();
    for (std::size_t i = 0; i < count_; ++i)
    {
        const Entry& entry = entries_[i];
        if (entry.id == id && std::strcmp(entry.type, type) == 0)
            return Resource{entry.bytes, entry.size};
    }
    return Resource();
}

} // namespace Com
