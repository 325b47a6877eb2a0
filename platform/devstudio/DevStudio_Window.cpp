/*
 * Implements a host window behind IGenericWindow, whose only working member reports the window's
 * type string; the IDispatch members all return E_NOTIMPL. Calls go through a shared FailurePlan
 * pointer that close clears, after which get_Type returns E_FAIL.
 */
#include "DevStudio_Window.h"

namespace DevStudio
{

Com::Ptr<Window> Window::create(FailurePlan& failures, std::string type, Com::Ptr<TextDocument> document)
{
    return Com::Ptr<Window>(new Window(failures, std::move(type), std::move(document)));
}

Window::Window(FailurePlan& failures, std::string type, Com::Ptr<TextDocument> document)
    : failures_(&failures), type_(std::move(type)), document_(std::move(document))
{
}

HRESULT Window::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IGenericWindow)
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IGenericWindow*>(this);
    AddRef();
    return S_OK;
}

unsigned long Window::AddRef()
{
    return references_.increment();
}

unsigned long Window::Release()
{
    const unsigned long left = references_.decrement();
    if (left == 0)
        delete this;
    return left;
}

HRESULT Window::GetTypeInfoCount(unsigned*)
{
    return E_NOTIMPL;
}

HRESULT Window::GetTypeInfo(unsigned, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT Window::GetIDsOfNames(REFIID, LPOLESTR*, unsigned, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT Window::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*)
{
    return E_NOTIMPL;
}

HRESULT Window::get_Type(BSTR* type)
{
    if (!type)
        return E_POINTER;
    *type = nullptr;
    // A null plan means the window has been closed.
    if (!failures_)
        return E_FAIL;
    HRESULT planned = S_OK;
    // When countCall returns true the call is planned to fail, and its planned result goes back in
    // place of the type.
    if (failures_->countCall(HostCall::WindowType, planned))
        return planned;
    *type = Com::allocBstr(type_);
    return *type ? S_OK : E_OUTOFMEMORY;
}

} // namespace DevStudio
