#pragma once

#include <cstdint>

// The scalar types of the component interfaces, at the widths the
// interfaces give them. Interface methods that the host and the add-in
// share use these, or `long` where a handle or a cookie passes (wide enough
// for a pointer on this platform).

using BOOL = std::int32_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LCID = std::uint32_t;

// A dispatch member identifier.
using DISPID = std::int32_t;

// A Boolean of the automation interfaces: all bits set for true.
using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// A character of the interfaces' strings. Text is bytes here, in whatever
// encoding it came: a "wide" string is the same bytes as a narrow one, so
// no conversion ever changes a text.
using OLECHAR = char;
using LPOLESTR = OLECHAR*;

static_assert(sizeof(long) >= sizeof(void*), "a long must hold a handle");
