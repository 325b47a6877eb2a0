/*
 * Tests the COM object building blocks with Gadget, an object exposing IGadget and IDispatch whose
 * constructions and destructions are tallied in livingGadgets. createGadget takes objects from the
 * cached class factory and attaches the returned pointer to a Com::Ptr without another AddRef, so
 * that Ptr's release is what ends the object. Each Gadget holds a Com::Module::Lock, and the tests
 * see Module::lockCount rise while an object lives; LockServer and client references to the
 * factory move the same count. identityOf queries IUnknown so the tests can compare identities
 * across interfaces.
 */
#include "Com_CachedClassFactory.h"
#include "Com_IDispatch.h"
#include "Com_Module.h"
#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"

#include <gtest/gtest.h>

namespace {

// Test-only interface identifiers. IID_IUnrelated is one Gadget does not implement.
constexpr IID IID_IGadget = {0x1A2B3C4D, 0x0001, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
constexpr IID IID_IUnrelated = {0x1A2B3C4D, 0x0002, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};

class IGadget : public IUnknown
{
public:
    virtual int turns() = 0;

protected:
    // Protected and non-virtual: objects end through Release, not by deleting an interface
    // pointer.
    ~IGadget() = default;
};

} // namespace

namespace Com
{
// Maps IGadget to its IID, so the Com helpers templated on an interface type can find its
// identifier.
template <>
struct InterfaceId<IGadget>
{
    static constexpr const IID& value = IID_IGadget;
};
} // namespace Com

namespace {

// Raised by each constructor and lowered by each destructor, so it shows whether Release deleted
// the object.
int livingGadgets = 0;

// An object with two interfaces, its identity the IGadget part.
class Gadget final : public IGadget, public IDispatch
{
public:
    Gadget() { ++livingGadgets; }
    ~Gadget() { --livingGadgets; }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // IUnknown is answered with the IGadget base, never the IDispatch one. Every query for
        // IUnknown therefore returns the same pointer whichever interface it starts from, and that
        // pointer is the object's identity.
        if (iid == IID_IUnknown || iid == IID_IGadget)
            *object = static_cast<IGadget*>(this);
        else if (iid == IID_IDispatch)
            *object = static_cast<IDispatch*>(this);
        else
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // A successful query hands out a new reference, which the caller must release.
        AddRef();
        return S_OK;
    }
    unsigned long AddRef() override { return references_.increment(); }
    unsigned long Release() override
    {
        // The count is kept in a local before delete, so the return does not read the destroyed
        // object.
        const unsigned long left = references_.decrement();
        if (left == 0)
            delete this;
        return left;
    }

    int turns() override { return 3; }

    HRESULT GetTypeInfoCount(unsigned*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, unsigned, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*) override { return E_NOTIMPL; }

private:
    // Held for the object's whole life, so the module's lock count includes every living Gadget.
    Com::Module::Lock lock_;
    Com::ReferenceCount references_;
};

using GadgetFactory = Com::CachedClassFactory<Gadget>;

Com::Ptr<IGadget> createGadget()
{
    void* object = nullptr;
    // CreateInstance returns the object with one reference taken. attach adopts that reference
    // without another AddRef, so the count stays at 1.
    EXPECT_EQ(GadgetFactory::instance().CreateInstance(nullptr, IID_IGadget, &object), S_OK);
    Com::Ptr<IGadget> gadget;
    gadget.attach(static_cast<IGadget*>(object));
    return gadget;
}

IUnknown* identityOf(IUnknown* part)
{
    void* identity = nullptr;
    EXPECT_EQ(part->QueryInterface(IID_IUnknown, &identity), S_OK);
    part->Release(); // the query's reference; the caller still holds one
    return static_cast<IUnknown*>(identity);
}

} // namespace

TEST(ComObject, EveryInterfaceAnswersTheSameIdentityAndCountsReferences)
{
    {
        Com::Ptr<IGadget> gadget = createGadget();
        ASSERT_TRUE(gadget);
        EXPECT_EQ(livingGadgets, 1);
        EXPECT_EQ(gadget->turns(), 3);

        Com::Ptr<IDispatch> dispatch;
        EXPECT_EQ(dispatch.queryFrom(gadget.get()), S_OK);
        // The IDispatch pointer is the Gadget's IDispatch subobject, at another address than
        // IGadget, which is why identity is compared through IUnknown.
        EXPECT_EQ(static_cast<void*>(dispatch.get()), static_cast<void*>(static_cast<IDispatch*>(
                                                           static_cast<Gadget*>(gadget.get()))));
        EXPECT_EQ(identityOf(gadget.get()), identityOf(dispatch.get()));
        EXPECT_EQ(identityOf(dispatch.get()), static_cast<IUnknown*>(gadget.get()));

        // Two holders: 3 with one more reference, 2 again without it.
        EXPECT_EQ(gadget->AddRef(), 3u);
        EXPECT_EQ(gadget->Release(), 2u);

        Com::Ptr<IUnknown> unrelated;
        // Preset to a non-null value, so the test shows that a failed query writes null into the
        // out slot.
        void* none = &unrelated;
        EXPECT_EQ(gadget->QueryInterface(IID_IUnrelated, &none), E_NOINTERFACE);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(gadget->QueryInterface(IID_IGadget, nullptr), E_POINTER);
        EXPECT_EQ(unrelated.queryFrom(nullptr), E_POINTER);

        // The copy keeps the object alive after the original is reset. It dies at the closing
        // brace, which brings livingGadgets back to 0.
        Com::Ptr<IGadget> copy = gadget;
        gadget.reset();
        EXPECT_FALSE(gadget);
        EXPECT_EQ(livingGadgets, 1);
    }
    EXPECT_EQ(livingGadgets, 0);
}

TEST(ComObject, TheModuleIsLockedWhileAnObjectLivesOrTheServerIsLocked)
{
    // Measured against the starting value, because the lock count is module-wide state.
    const long before = Com::Module::lockCount();
    {
        Com::Ptr<IGadget> gadget = createGadget();
        EXPECT_EQ(Com::Module::lockCount(), before + 1);
    }
    EXPECT_EQ(Com::Module::lockCount(), before);

    IClassFactory& factory = GadgetFactory::instance();
    EXPECT_EQ(factory.LockServer(1), S_OK);
    EXPECT_EQ(Com::Module::lockCount(), before + 1);
    EXPECT_EQ(factory.LockServer(0), S_OK);
    EXPECT_EQ(Com::Module::lockCount(), before);

    // A client holding the cached factory keeps the module, once however
    // many references it holds; the cache's own hold does not.
    Com::Ptr<IClassFactory> held;
    EXPECT_EQ(held.queryFrom(&factory), S_OK);
    EXPECT_EQ(Com::Module::lockCount(), before + 1);
    // A second client reference does not lock again. The lock goes only when the last client
    // reference is reset.
    Com::Ptr<IClassFactory> again = held;
    EXPECT_EQ(Com::Module::lockCount(), before + 1);
    held.reset();
    EXPECT_EQ(Com::Module::lockCount(), before + 1);
    again.reset();
    EXPECT_EQ(Com::Module::lockCount(), before);
}

TEST(ComObject, TheFactoryRefusesAggregationAndDeletesAnObjectWithoutTheAskedInterface)
{
    Com::Ptr<IGadget> outer = createGadget();
    void* object = &outer;
    // Passing an outer unknown asks for aggregation. The factory refuses, nulls the out slot and
    // builds nothing, so only the outer gadget lives.
    EXPECT_EQ(GadgetFactory::instance().CreateInstance(outer.get(), IID_IGadget, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(livingGadgets, 1);

    object = &outer;
    // Here an object is built, lacks the asked interface and is deleted again, so the living count
    // returns to 1 and the out slot is nulled.
    EXPECT_EQ(GadgetFactory::instance().CreateInstance(nullptr, IID_IUnrelated, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(livingGadgets, 1);

    void* unknown = nullptr;
    // The factory itself also refuses an interface it does not know.
    EXPECT_EQ(GadgetFactory::instance().QueryInterface(IID_IUnrelated, &unknown), E_NOINTERFACE);
}

TEST(ComPtr, OutAndDetachHandOverTheReference)
{
    Com::Ptr<IGadget> gadget = createGadget();
    Com::Ptr<IGadget> second;
    IGadget* raw = gadget.get();
    // second takes over this reference when it is stored through out(), as a callee would store
    // it.
    raw->AddRef();
    *second.out() = raw; // as a callee storing an out parameter
    // Two owners, gadget and second, plus this probe make 3. The probe is released at once.
    EXPECT_EQ(raw->AddRef(), 3u);
    raw->Release();
    IGadget* detached = second.detach();
    EXPECT_FALSE(second);
    // detach gave the reference to the caller, so this Release is the caller's. That leaves 1,
    // held by gadget.
    EXPECT_EQ(detached->Release(), 1u);
    // The move transfers the reference without counting and empties gadget. Assigning nullptr then
    // releases the last reference, which deletes the object.
    Com::Ptr<IGadget> moved = std::move(gadget);
    EXPECT_FALSE(gadget);
    EXPECT_EQ(livingGadgets, 1);
    moved = nullptr;
    EXPECT_EQ(livingGadgets, 0);
}
