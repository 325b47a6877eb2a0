#pragma once

#include "Com_IUnknown.h"

#include <cstddef>
#include <utility>

namespace Com
{

// Holds one reference to an interface: added when a pointer is taken or
// copied, released when the holder lets go or is destroyed.
template <class T>
class Ptr
{
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Adds a reference of its own; the caller keeps the one it had.
    Ptr(T* pointer) : pointer_(pointer)
    {
        if (pointer_)
            pointer_->AddRef();
    }
    Ptr(const Ptr& other) : Ptr(other.pointer_) {}
    Ptr(Ptr&& other) noexcept : pointer_(other.detach()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    // Takes over a reference the caller owns (a pointer an out parameter
    // returned), without adding one.
    void attach(T* pointer)
    {
        reset();
        pointer_ = pointer;
    }

    // Hands the reference to the caller, who must release it.
    T* detach()
    {
        T* pointer = pointer_;
        pointer_ = nullptr;
        return pointer;
    }

    // Releases the held reference. The pointer is cleared before the
    // release, since the release may destroy an object that refers back
    // to this holder.
    void reset()
    {
        if (T* pointer = detach())
            pointer->Release();
    }

    // For an out parameter: releases what is held and lets the callee
    // store a pointer whose reference this holder then owns.
    T** out()
    {
        reset();
        return &pointer_;
    }

    // Asks the object for this holder's interface. On failure the holder is
    // null and the result says why (E_POINTER for a null source).
    HRESULT queryFrom(IUnknown* source)
    {
        reset();
        if (!source)
            return E_POINTER;
        void* found = nullptr;
        const HRESULT result = source->QueryInterface(InterfaceId<T>::value, &found);
        if (SUCCEEDED(result))
            pointer_ = static_cast<T*>(found);
        return result;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    T* pointer_ = nullptr;
};

} // namespace Com
