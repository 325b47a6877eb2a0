#pragma once

#include <cstdint>
#include <string>

// A globally unique identifier of a class, an interface or a type library.
struct GUID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

constexpr bool operator==(const GUID& a, const GUID& b)
{
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3;
}

constexpr bool operator!=(const GUID& a, const GUID& b)
{
    return !(a == b);
}

// The all-zero identifier: "no interface" in dispatch calls.
inline constexpr GUID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

namespace Com
{

// The registry form: "{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}", braces and
// upper-case hex digits.
std::string guidToString(const GUID& guid);

// Reads the registry form, hex digits in either case; false (guid
// unchanged) for any other text.
bool guidFromString(const std::string& text, GUID& guid);

} // namespace Com
