#pragma once

#include "Com_IClassFactory.h"
#include "Com_Module.h"
#include "Com_ReferenceCount.h"

#include <new>

namespace Com
{

// The class factory of class T, one per module, created on first use and
// handed out by every DllGetClassObject call (a cached factory). The cache
// holds it without locking the module; while any client holds a reference
// to it the module is locked once, so that a host that keeps the factory
// keeps the code it calls loaded. LockServer adds and removes locks of its
// own.
//
// T is default-constructible, starts with a reference count of 0, deletes
// itself at its last Release, and cannot be aggregated.
template <class T>
class CachedClassFactory final : public IClassFactory
{
public:
    static CachedClassFactory& instance()
    {
        static CachedClassFactory factory;
        return factory;
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory)
        {
            *object = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    // The factory lives as long as the module: its count only decides the
    // module lock, taken by the first holder's reference and given back
    // with the last.
    unsigned long AddRef() override
    {
        const unsigned long held = references_.increment();
        if (held == 1)
            Module::lock();
        return held;
    }
    unsigned long Release() override
    {
        const unsigned long held = references_.decrement();
        if (held == 0)
            Module::unlock();
        return held;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        T* created = nullptr;
        try
        {
            created = new T();
        }
        catch (const std::bad_alloc&)
        {
            return E_OUTOFMEMORY;
        }
        catch (...)
        {
            return E_FAIL;
        }
        // The object's first reference is held across the query, so that a
        // query that fails deletes it.
        created->AddRef();
        const HRESULT result = created->QueryInterface(iid, object);
        created->Release();
        return result;
    }

    HRESULT LockServer(BOOL lock) override
    {
        if (lock)
            Module::lock();
        else
            Module::unlock();
        return S_OK;
    }

private:
    CachedClassFactory() = default;

    ReferenceCount references_;
};

} // namespace Com
