#pragma once

#include "Com_ModuleInstance.h"

#include <cstddef>

namespace Com
{

// A module's instance handle over a fixed table of resources compiled into
// the module.
class ResourceTable final : public ModuleInstance
{
public:
    struct Entry
    {
        const char* type;
        long id;
        const unsigned char* bytes;
        std::size_t size;
    };

    // The table must outlive this object (static data).
    template <std::size_t N>
    explicit ResourceTable(const Entry (&entries)[N]) : entries_(entries), count_(N)
    {
    }

    Resource findResource(const char* type, long id) const override;

private:
    const Entry* entries_;
    std::size_t count_;
};

} // namespace Com
