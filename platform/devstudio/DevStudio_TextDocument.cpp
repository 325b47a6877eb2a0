/*
 * A host text document: a TextBuffer plus a path and a saved flag, reference counted and answering
 * ITextDocument and IGenericDocument. Each ITextDocument method clears its output first, then asks
 * answers() whether the host's failure plan lets the call through. The host's edit and undo mark
 * the document unsaved. Save writes the buffer's bytes, takes the new path and fires DocumentSave
 * to the host's sinks.
 */
#include "DevStudio_TextDocument.h"

#include "DevStudio_Application.h"
#include "DevStudio_TextSelection.h"

#include "FileSystem.h"
#include "OutputFile.h"

namespace DevStudio
{

Com::Ptr<TextDocument> TextDocument::create(Application& host, std::string path, std::string bytes)
{
    return Com::Ptr<TextDocument>(new TextDocument(host, std::move(path), std::move(bytes)));
}

TextDocument::TextDocument(Application& host, std::string path, std::string bytes)
    : host_(&host), path_(std::move(path)), buffer_(std::move(bytes))
{
}

void TextDocument::edit(const std::string& bytes)
{
    // The whole text is replaced as one undo step.
    buffer_.selectAll();
    buffer_.replaceSelection(bytes);
    saved_ = false;
}

bool TextDocument::undo()
{
    if (!buffer_.undo())
        return false;
    saved_ = false;
    return true;
}

bool TextDocument::answers(HostCall call, HRESULT& result)
{
    // Without a host, each call fails with E_FAIL and is not counted in the failure plan.
    if (!host_)
    {
        result = E_FAIL;
        return false;
    }
    // A planned failure leaves result set and returns false. The caller then returns it with its
    // output still cleared, so a read planned as S_OK answers null or false.
    return !host_->failures().countCall(call, result);
}

bool TextDocument::isReadOnly() const
{
    // A document with no path is never read-only; otherwise the file's status is read on each
    // call.
    return !path_.empty() && fileStatus(path_).readOnly;
}

HRESULT TextDocument::replaceSelection(const std::string& text)
{
    if (isReadOnly())
        return E_ACCESSDENIED;
    buffer_.replaceSelection(text);
    saved_ = false;
    return S_OK;
}

HRESULT TextDocument::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // IUnknown and IDispatch are answered through the ITextDocument base, so they give one
    // pointer.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_ITextDocument)
        *object = static_cast<ITextDocument*>(this);
    else if (iid == IID_IGenericDocument)
        *object = static_cast<IGenericDocument*>(this);
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

unsigned long TextDocument::AddRef()
{
    return references_.increment();
}

unsigned long TextDocument::Release()
{
    const unsigned long left = references_.decrement();
    // The last reference deletes the document.
    if (left == 0)
        delete this;
    return left;
}

HRESULT TextDocument::GetTypeInfoCount(unsigned*)
{
    return E_NOTIMPL;
}

HRESULT TextDocument::GetTypeInfo(unsigned, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT TextDocument::GetIDsOfNames(REFIID, LPOLESTR*, unsigned, LCID, DISPID*)
{
    return E_NOTIMPL;
}

// Only the vtable methods work; late-bound calls get E_NOTIMPL.
HRESULT TextDocument::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*)
{
    return E_NOTIMPL;
}

HRESULT TextDocument::get_FullName(BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    HRESULT result = S_OK;
    if (!answers(HostCall::FullName, result))
        return result;
    *name = Com::allocBstr(path_);
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT TextDocument::get_ReadOnly(VARIANT_BOOL* readOnly)
{
    if (!readOnly)
        return E_POINTER;
    *readOnly = VARIANT_FALSE;
    HRESULT result = S_OK;
    if (!answers(HostCall::ReadOnly, result))
        return result;
    *readOnly = isReadOnly() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT TextDocument::get_Saved(VARIANT_BOOL* saved)
{
    if (!saved)
        return E_POINTER;
    *saved = VARIANT_FALSE;
    HRESULT result = S_OK;
    if (!answers(HostCall::Saved, result))
        return result;
    *saved = saved_ ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT TextDocument::Save(VARIANT fileName, VARIANT prompt, long* status)
{
    if (!status)
        return E_POINTER;
    *status = 0;
    HRESULT result = S_OK;
    if (!answers(HostCall::Save, result))
        return result;
    // Arguments are checked after the call is counted, so a test's call numbers include calls with
    // bad arguments.
    if (fileName.vt != VT_BSTR || prompt.vt != VT_I2 || prompt.iVal != 0)
        return E_INVALIDARG;
    const std::string target = Com::toString(fileName.bstrVal);
    // An empty name, or one holding a zero byte, is refused before any write.
    if (target.empty() || target.find('\0') != std::string::npos)
        return E_INVALIDARG;
    // Saving over a read-only file is refused by the write itself.
    if (!writeOutputFile(target, buffer_.bytes()))
        return E_FAIL;
    path_ = target;
    saved_ = true;
    // self holds a reference across fireEvent, so a sink that drops the last reference during
    // DocumentSave cannot delete the document before *status is written.
    Com::Ptr<TextDocument> self(this);
    host_->fireEvent([this](IApplicationEvents& sink) { return sink.DocumentSave(static_cast<ITextDocument*>(this)); });
    *status = 1;
    return S_OK;
}

HRESULT TextDocument::get_Selection(IDispatch** selection)
{
    if (!selection)
        return E_POINTER;
    *selection = nullptr;
    HRESULT result = S_OK;
    if (!answers(HostCall::Selection, result))
        return result;
    *selection = TextSelection::create(*this).detach();
    return S_OK;
}

} // namespace DevStudio
