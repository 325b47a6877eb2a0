#pragma once

#include "Com_IConnectionPoint.h"
#include "Com_Ptr.h"

#include <algorithm>
#include <vector>

namespace Com
{

// The connection point of the outgoing interface Sink, kept inside the
// object that fires the events (its owner): its references are the
// owner's. Each advised sink is held, queried for Sink, until it is
// unadvised or the point is cleared. Cookies count up from 1 and skip 0
// and any cookie still in use.
template <class Sink>
class ConnectionPoint : public IConnectionPoint
{
public:
    explicit ConnectionPoint(IUnknown& owner) : owner_(owner) {}
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IConnectionPoint)
        {
            *object = static_cast<IConnectionPoint*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    unsigned long AddRef() override { return owner_.AddRef(); }
    unsigned long Release() override { return owner_.Release(); }

    HRESULT GetConnectionInterface(IID* iid) override
    {
        if (!iid)
            return E_POINTER;
        *iid = InterfaceId<Sink>::value;
        return S_OK;
    }

    HRESULT Advise(IUnknown* sink, DWORD* cookie) override
    {
        if (!sink || !cookie)
            return E_POINTER;
        *cookie = 0;
        Ptr<Sink> typed;
        if (FAILED(typed.queryFrom(sink)))
            return CONNECT_E_CANNOTCONNECT;
        const DWORD issued = nextCookie();
        connections_.push_back(Connection{issued, typed});
        *cookie = issued;
        return S_OK;
    }

    HRESULT Unadvise(DWORD cookie) override
    {
        const auto found = std::find_if(connections_.begin(), connections_.end(),
                                        [cookie](const Connection& c) { return c.cookie == cookie; });
        if (found == connections_.end())
            return CONNECT_E_NOCONNECTION;
        // The sink is released after the list is consistent again: its
        // release may end in a call back to this point.
        Ptr<Sink> sink = found->sink;
        connections_.erase(found);
        return S_OK;
    }

    // The sinks to call for one event, held for the length of the firing so
    // that a sink that unadvises while it is called stays alive.
    std::vector<Ptr<Sink>> sinks() const
    {
        std::vector<Ptr<Sink>> result;
        result.reserve(connections_.size());
        for (const Connection& connection : connections_)
            result.push_back(connection.sink);
        return result;
    }

    std::size_t connectionCount() const { return connections_.size(); }

    // Drops every connection (when the owner goes away).
    void clear()
    {
        std::vector<Connection> dropped;
        dropped.swap(connections_);
    }

private:
    struct Connection
    {
        DWORD cookie;
        Ptr<Sink> sink;
    };

    DWORD nextCookie()
    {
        do
            ++lastCookie_;
        while (lastCookie_ == 0 || inUse(lastCookie_));
        return lastCookie_;
    }

    bool inUse(DWORD cookie) const
    {
        return std::any_of(connections_.begin(), connections_.end(),
                           [cookie](const Connection& c) { return c.cookie == cookie; });
    }

    IUnknown& owner_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
};

} // namespace Com
