#pragma once

#include "Com_VariantFunctions.h"

#include <cstdint>
#include <new>
#include <string>
#include <utility>

namespace Com
{

// Owns one VARIANT: made from a value, passed to calls by get(), filled by
// calls through out(), cleared when the owner goes.
class Variant
{
public:
    Variant() { VariantInit(&value_); }
    explicit Variant(std::int16_t number) : Variant()
    {
        value_.vt = VT_I2;
        value_.iVal = number;
    }
    explicit Variant(std::int32_t number) : Variant()
    {
        value_.vt = VT_I4;
        value_.lVal = number;
    }
    // Throws std::bad_alloc when memory runs out.
    explicit Variant(const std::string& text) : Variant()
    {
        value_.bstrVal = allocBstr(text);
        if (!value_.bstrVal)
            throw std::bad_alloc();
        value_.vt = VT_BSTR;
    }
    // Throws std::bad_alloc when memory runs out.
    Variant(const Variant& other) : Variant()
    {
        if (FAILED(VariantCopy(&value_, &other.value_)))
            throw std::bad_alloc();
    }
    ~Variant() { VariantClear(&value_); }

    Variant& operator=(Variant other) noexcept
    {
        std::swap(value_, other.value_);
        return *this;
    }

    const VARIANT& get() const { return value_; }

    // For an out parameter: clears what is held and lets the callee store a
    // value that this owner then clears.
    VARIANT* out()
    {
        VariantClear(&value_);
        return &value_;
    }

private:
    VARIANT value_;
};

} // namespace Com
