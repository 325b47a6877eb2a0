#pragma once

#include "Com_DispatchTable.h"
#include "Com_VariantFunctions.h"
#include "DevStudio_IApplicationEvents.h"

#include <iterator>

namespace DevStudio
{

// The base of an add-in's IApplicationEvents sink: the IDispatch of the
// events themselves, as the host's type library describes them. A caller
// that fires the events late-bound finds the twelve events' names (ASCII
// letter case aside) numbered 1 to 12 in slot order, and Invoke calls the
// event of the number with its arguments, the last first: BuildFinish's
// counts as 16- or 32-bit integers, a document or window as an object.
//
// A sink that also has a dispatch interface of its own (an add-in's
// commands) keeps the two apart this way: one Invoke of its class would
// answer both interfaces, so that firing an event by number could run a
// command of the same number.
class ApplicationEventsSink : public IApplicationEvents
{
public:
    HRESULT GetTypeInfoCount(unsigned* count) final { return Com::noTypeInfoCount(count); }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo** typeInfo) final { return Com::noTypeInfo(typeInfo); }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID, DISPID* ids) final
    {
        return Com::getMemberIds(EVENTS, std::size(EVENTS), iid, names, count, ids);
    }

    HRESULT Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result) final
    {
        if (iid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        const Event* event = Com::findMemberById(EVENTS, std::size(EVENTS), member);
        if (!event || !(flags & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        const unsigned expected = event->withCounts ? 2 : event->withObject ? 1 : 0;
        const unsigned given = arguments ? arguments->cArgs : 0;
        if (given != expected || (arguments && arguments->cNamedArgs != 0))
            return DISP_E_BADPARAMCOUNT;
        if (given != 0 && !arguments->rgvarg)
            return E_POINTER;
        if (result)
            VariantInit(result);
        if (event->withCounts)
        {
            long errors = 0;
            long warnings = 0;
            if (!integerOf(arguments->rgvarg[1], errors) || !integerOf(arguments->rgvarg[0], warnings))
                return DISP_E_TYPEMISMATCH;
            return (this->*(event->withCounts))(errors, warnings);
        }
        if (event->withObject)
        {
            const VARIANT& object = arguments->rgvarg[0];
            if (object.vt != VT_DISPATCH)
                return DISP_E_TYPEMISMATCH;
            return (this->*(event->withObject))(object.pdispVal);
        }
        return (this->*(event->plain))();
    }

protected:
    ~ApplicationEventsSink() = default;

private:
    // One event: its number, its name and its method, of one of the three
    // signatures (the other two null).
    struct Event
    {
        DISPID id;
        const char* name;
        HRESULT (IApplicationEvents::*plain)();
        HRESULT (IApplicationEvents::*withCounts)(long, long);
        HRESULT (IApplicationEvents::*withObject)(IDispatch*);
    };

    static constexpr Event EVENTS[] = {
        {1, "BeforeBuildStart", &IApplicationEvents::BeforeBuildStart, nullptr, nullptr},
        {2, "BuildFinish", nullptr, &IApplicationEvents::BuildFinish, nullptr},
        {3, "BeforeApplicationShutDown", &IApplicationEvents::BeforeApplicationShutDown, nullptr, nullptr},
        {4, "DocumentOpen", nullptr, nullptr, &IApplicationEvents::DocumentOpen},
        {5, "BeforeDocumentClose", nullptr, nullptr, &IApplicationEvents::BeforeDocumentClose},
        {6, "DocumentSave", nullptr, nullptr, &IApplicationEvents::DocumentSave},
        {7, "NewDocument", nullptr, nullptr, &IApplicationEvents::NewDocument},
        {8, "WindowActivate", nullptr, nullptr, &IApplicationEvents::WindowActivate},
        {9, "WindowDeactivate", nullptr, nullptr, &IApplicationEvents::WindowDeactivate},
        {10, "WorkspaceOpen", &IApplicationEvents::WorkspaceOpen, nullptr, nullptr},
        {11, "WorkspaceClose", &IApplicationEvents::WorkspaceClose, nullptr, nullptr},
        {12, "NewWorkspace", &IApplicationEvents::NewWorkspace, nullptr, nullptr},
    };

    static bool integerOf(const VARIANT& value, long& number)
    {
        if (value.vt == VT_I4)
            number = value.lVal;
        else if (value.vt == VT_I2)
            number = value.iVal;
        else
            return false;
        return true;
    }
};

} // namespace DevStudio
