#pragma once

#include <cstdint>

// The result of every component call: 0 or more is success, a negative
// value a failure, its bits naming the reason.
using HRESULT = std::int32_t;

namespace Com
{
// A result written as its 32 bits, the way the codes are published.
constexpr HRESULT hresultFromBits(std::uint32_t bits)
{
    return static_cast<HRESULT>(bits);
}
} // namespace Com

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;

inline constexpr HRESULT E_NOTIMPL = Com::hresultFromBits(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = Com::hresultFromBits(0x80004002u);
inline constexpr HRESULT E_POINTER = Com::hresultFromBits(0x80004003u);
inline constexpr HRESULT E_FAIL = Com::hresultFromBits(0x80004005u);
inline constexpr HRESULT E_ACCESSDENIED = Com::hresultFromBits(0x80070005u);
inline constexpr HRESULT E_UNEXPECTED = Com::hresultFromBits(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = Com::hresultFromBits(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = Com::hresultFromBits(0x80070057u);

// Class objects and their registration.
inline constexpr HRESULT CLASS_E_NOAGGREGATION = Com::hresultFromBits(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = Com::hresultFromBits(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = Com::hresultFromBits(0x80040154u);
inline constexpr HRESULT SELFREG_E_TYPELIB = Com::hresultFromBits(0x80040200u);
inline constexpr HRESULT SELFREG_E_CLASS = Com::hresultFromBits(0x80040201u);

// Connection points. The same bits as the registration codes above: both
// are interface-specific codes, told apart by the call that returns them.
inline constexpr HRESULT CONNECT_E_NOCONNECTION = Com::hresultFromBits(0x80040200u);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = Com::hresultFromBits(0x80040202u);

// Dispatch calls.
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = Com::hresultFromBits(0x80020001u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = Com::hresultFromBits(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = Com::hresultFromBits(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = Com::hresultFromBits(0x80020006u);
inline constexpr HRESULT DISP_E_BADVARTYPE = Com::hresultFromBits(0x80020008u);
inline constexpr HRESULT DISP_E_BADINDEX = Com::hresultFromBits(0x8002000Bu);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = Com::hresultFromBits(0x8002000Eu);
