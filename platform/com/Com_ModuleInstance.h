#pragma once

#include <cstddef>

// A module's instance handle: what a module (the add-in's shared library)
// hands to its host so that the host can read the module's resources,
// such as the toolbar glyphs named by resource id in
// IApplication::SetAddInInfo.
//
// The handle is the address of an object of the module's own that
// implements ModuleInstance; it lives as long as the module is loaded. The
// host calls it through its virtual table, so nothing but the module's
// exported functions needs a symbol, and resources stay data compiled into
// the module. Where an interface passes the handle as a long, convert with
// instanceToLong and instanceFromLong.
class ModuleInstance
{
public:
    // The bytes of one resource, owned by the module.
    struct Resource
    {
        const unsigned char* bytes = nullptr;
        std::size_t size = 0;
    };

    // The resource of this type (RT_BITMAP, ...) and id; bytes null when
    // the module has none.
    virtual Resource findResource(const char* type, long id) const = 0;

protected:
    ~ModuleInstance() = default;
};

using HINSTANCE = const ModuleInstance*;

// A bitmap resource: the bytes of a whole BMP file (file header, info
// header, palette, pixel rows).
inline constexpr char RT_BITMAP[] = "BITMAP";

inline long instanceToLong(HINSTANCE instance)
{
    return reinterpret_cast<long>(instance);
}

inline HINSTANCE instanceFromLong(long instance)
{
    return reinterpret_cast<HINSTANCE>(instance);
}
