#pragma once

#include "Com_Types.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// A BSTR: a length-counted byte string that crosses the interfaces. It
// points at the first of its bytes; the four bytes before them hold the
// length in bytes (host byte order), and a zero byte follows them, so a
// BSTR also reads as a C string up to its first zero. The text may hold
// zero bytes: read it by its length, never up to the first zero. A null
// BSTR is the empty text.
//
// The block comes from malloc and goes back to free, in these inline
// functions that every module compiles the same way, so a BSTR allocated in
// one module (the host program) may be freed in another (the add-in's
// shared library) and the other way round.
using BSTR = OLECHAR*;

inline BSTR SysAllocStringLen(const OLECHAR* text, unsigned length)
{
    const std::size_t prefix = sizeof(std::uint32_t);
    if (length > UINT32_MAX - prefix - 1)
        return nullptr;
    char* block = static_cast<char*>(std::malloc(prefix + length + 1));
    if (!block)
        return nullptr;
    const std::uint32_t byteLength = length;
    std::memcpy(block, &byteLength, prefix);
    BSTR bytes = block + prefix;
    if (text && length)
        std::memcpy(bytes, text, length);
    else
        std::memset(bytes, 0, length);
    bytes[length] = '\0';
    return bytes;
}

// A copy of a zero-terminated text; null for null.
inline BSTR SysAllocString(const OLECHAR* text)
{
    return text ? SysAllocStringLen(text, static_cast<unsigned>(std::strlen(text))) : nullptr;
}

inline void SysFreeString(BSTR text)
{
    if (text)
        std::free(text - sizeof(std::uint32_t));
}

// The length in bytes; 0 for null.
inline unsigned SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t length;
    std::memcpy(&length, text - sizeof(std::uint32_t), sizeof length);
    return length;
}

namespace Com
{

// The text of a BSTR, every byte by its length. This is also every
// conversion "to the ANSI code page": bytes are kept as they are.
inline std::string toString(BSTR text)
{
    return text ? std::string(text, SysStringLen(text)) : std::string();
}

// A new BSTR holding the text, zero bytes included ("to a wide string":
// the same bytes); null when memory runs out.
inline BSTR allocBstr(const std::string& text)
{
    if (text.size() > UINT32_MAX)
        return nullptr;
    return SysAllocStringLen(text.data(), static_cast<unsigned>(text.size()));
}

} // namespace Com
