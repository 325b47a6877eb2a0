/*
 * Tests Com::ConnectionPoint through Bell, a container whose single point sends IBellEvents calls
 * to advised sinks, and the Com::advise and Com::unadvise helpers that reach a point through
 * IConnectionPointContainer. Listener sinks are stack objects whose counts only record how many
 * connections hold them. Stranger answers only IUnknown. The tests expect Advise to keep a
 * reference per connection and return a non-zero cookie each time, even for a sink advised twice.
 * Unadvise and clear release those references, and Bell::ring walks point.sinks() to call each
 * connection.
 */
#include "Com_Advise.h"
#include "Com_ConnectionPoint.h"
#include "Com_IConnectionPointContainer.h"
#include "Com_ReferenceCount.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr IID IID_IBellEvents = {0x2B3C4D5E, 0x0001, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}};

class IBellEvents : public IUnknown
{
public:
    virtual void rang() = 0;

protected:
    ~IBellEvents() = default;
};

} // namespace

namespace Com
{
template <>
struct InterfaceId<IBellEvents>
{
    // Tells ConnectionPoint<IBellEvents> which IID to query sinks for and to report from
    // GetConnectionInterface.
    static constexpr const IID& value = IID_IBellEvents;
};
} // namespace Com

namespace {

// A sink that counts its calls; stack objects, so its count is checked,
// never used to delete it.
class Listener final : public IBellEvents
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IBellEvents)
        {
            *object = static_cast<IBellEvents*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    unsigned long AddRef() override { return references.increment(); }
    // Never deletes. The tests read the count to see how many references the point holds.
    unsigned long Release() override { return references.decrement(); }
    void rang() override { ++rings; }

    Com::ReferenceCount references;
    int rings = 0;
};

// An object with no interface but IUnknown.
class Stranger final : public IUnknown
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // Fixed counts. Nothing in these tests reads them.
    unsigned long AddRef() override { return 1; }
    unsigned long Release() override { return 1; }
};

class Bell final : public IConnectionPointContainer
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IConnectionPointContainer)
        {
            *object = static_cast<IConnectionPointContainer*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    unsigned long AddRef() override { return references.increment(); }
    unsigned long Release() override { return references.decrement(); }
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** found) override
    {
        *found = nullptr;
        // Any other interface has no point here, and the helpers pass that result back as
        // CONNECT_E_NOCONNECTION.
        if (iid != IID_IBellEvents)
            return CONNECT_E_NOCONNECTION;
        // The found point is handed out with a reference taken through point.AddRef, for the
        // caller to release.
        point.AddRef();
        *found = &point;
        return S_OK;
    }

    void ring()
    {
        for (const Com::Ptr<IBellEvents>& sink : point.sinks())
            sink->rang();
    }

    Com::ReferenceCount references;
    Com::ConnectionPoint<IBellEvents> point{*this};
};

} // namespace

TEST(ConnectionPoint, CookiesAreNeverZeroAndNameOneConnectionEach)
{
    Bell bell;
    Listener first;
    Listener second;
    std::set<DWORD> cookies;
    // first is advised twice. Each Advise is a connection of its own with its own cookie and
    // reference, so first ends with count 2 and rings twice per ring.
    for (Listener* listener : {&first, &second, &first})
    {
        DWORD cookie = 0;
        ASSERT_EQ(bell.point.Advise(listener, &cookie), S_OK);
        EXPECT_NE(cookie, 0u);
        cookies.insert(cookie);
    }
    EXPECT_EQ(cookies.size(), 3u);
    EXPECT_EQ(first.references.value(), 2u);

    bell.ring();
    EXPECT_EQ(first.rings, 2);
    EXPECT_EQ(second.rings, 1);

    // The lowest cookie. The checks below expect it to name one of first's connections.
    const DWORD firstCookie = *cookies.begin();
    EXPECT_EQ(bell.point.Unadvise(firstCookie), S_OK);
    // A cookie already removed and cookie 0, which is never handed out, both report no connection.
    EXPECT_EQ(bell.point.Unadvise(firstCookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(bell.point.Unadvise(0), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(first.references.value(), 1u);
    // clear drops every remaining connection and releases each sink's reference.
    bell.point.clear();
    EXPECT_EQ(first.references.value(), 0u);
    EXPECT_EQ(second.references.value(), 0u);
}

TEST(ConnectionPoint, ASinkWithoutTheInterfaceCannotConnect)
{
    Bell bell;
    Stranger stranger;
    // Preset to a non-zero value, so the test sees a failed Advise write 0.
    DWORD cookie = 5;
    EXPECT_EQ(bell.point.Advise(&stranger, &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    // A null sink is refused with E_POINTER, and nothing is connected.
    EXPECT_EQ(bell.point.Advise(nullptr, &cookie), E_POINTER);
    EXPECT_EQ(bell.point.connectionCount(), 0u);
    IID iid = IID_NULL;
    EXPECT_EQ(bell.point.GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IID_IBellEvents);
}

TEST(ConnectionPoint, AdviseHelpersGoThroughTheContainerAndTheirReferencesAreTheOwners)
{
    Bell bell;
    Listener listener;
    DWORD cookie = 0;
    // advise gets the container's point for the IID, advises on it and then releases what it
    // queried. The Bell's count returns to 0 while the connection stays.
    ASSERT_EQ(Com::advise(&bell, &listener, IID_IBellEvents, &cookie), S_OK);
    EXPECT_NE(cookie, 0u);
    EXPECT_EQ(bell.references.value(), 0u); // the helpers let go of what they held
    bell.ring();
    EXPECT_EQ(listener.rings, 1);
    EXPECT_EQ(Com::unadvise(&bell, IID_IBellEvents, cookie), S_OK);
    EXPECT_EQ(Com::unadvise(&bell, IID_IBellEvents, cookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(listener.references.value(), 0u);

    // An IID the container has no point for fails and zeroes the cookie. An object that is no
    // container fails at the container query.
    EXPECT_EQ(Com::advise(&bell, &listener, IID_IUnknown, &cookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(cookie, 0u);
    Stranger notAContainer;
    EXPECT_EQ(Com::advise(&notAContainer, &listener, IID_IBellEvents, &cookie), E_NOINTERFACE);
}
