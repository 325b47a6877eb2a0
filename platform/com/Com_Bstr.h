#pragma once

#include "Com_BstrFunctions.h"

#include <new>
#include <string>
#include <utility>

namespace Com
{

// Owns one BSTR: made from a text, passed to calls that read it, filled by
// calls that return one through out(), freed when the owner goes.
class Bstr
{
public:
    Bstr() = default;
    // Throws std::bad_alloc when memory runs out.
    explicit Bstr(const std::string& text) : text_(allocBstr(text))
    {
        if (!text_)
            throw std::bad_alloc();
    }
    Bstr(const Bstr& other) : Bstr(other.str()) {}
    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
    ~Bstr() { SysFreeString(text_); }

    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(text_, other.text_);
        return *this;
    }

    // For a call that takes the string as an in parameter.
    BSTR get() const { return text_; }

    // For an out parameter: frees what is held and lets the callee store a
    // string that this owner then frees.
    BSTR* out()
    {
        SysFreeString(detach());
        return &text_;
    }

    // Hands the string to the caller, who must free it.
    BSTR detach()
    {
        BSTR text = text_;
        text_ = nullptr;
        return text;
    }

    std::string str() const { return toString(text_); }
    unsigned length() const { return SysStringLen(text_); }

private:
    BSTR text_ = nullptr;
};

} // namespace Com
