/*
 * Both helpers go through findConnectionPoint, which asks the container for
 * IConnectionPointContainer and then for the connection point of iid. The first failing HRESULT is
 * returned unchanged; otherwise the point's own Advise or Unadvise result is returned.
 */
#include "Com_Advise.h"

#include "Com_IConnectionPointContainer.h"
#include "Com_Ptr.h"

namespace {

HRESULT findConnectionPoint(IUnknown* container, REFIID iid, Com::Ptr<IConnectionPoint>& point)
{
    Com::Ptr<IConnectionPointContainer> points;
    const HRESULT queried = points.queryFrom(container);
    if (FAILED(queried))
        return queried;
    return points->FindConnectionPoint(iid, point.out());
}

} // namespace

namespace Com
{

HRESULT advise(IUnknown* container, IUnknown* sink, REFIID iid, DWORD* cookie)
{
    // After this check the cookie is zeroed before any lookup, so every later failure leaves it 0.
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    Ptr<IConnectionPoint> point;
    const HRESULT found = findConnectionPoint(container, iid, point);
    if (FAILED(found))
        return found;
    return point->Advise(sink, cookie);
}

HRESULT unadvise(IUnknown* container, REFIID iid, DWORD cookie)
{
    Ptr<IConnectionPoint> point;
    const HRESULT found = findConnectionPoint(container, iid, point);
    if (FAILED(found))
        return found;
    return point->Unadvise(cookie);
}

} // namespace Com
