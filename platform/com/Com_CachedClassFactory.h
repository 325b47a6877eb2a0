#pragma once

#include "Com_IClassFactory.h"
#include "Com_Module.h"
#include "Com_ReferenceCount.h"

#include <new>

namespace Com
{

// The class factory of class T, one per module, created on first use and
// handed out by every DllGetClassObject call (a cached factory). Its own
// references do not lock the module, only LockServer does: a host that
// keeps the factory must lock the server to keep it loaded.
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

    unsigned long AddRef() override { return references_.increment(); }
    // The factory lives as long as the module; the count only tells a
    // reader how many holders there are.
    unsigned long Release() override { return references_.decrement(); }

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
