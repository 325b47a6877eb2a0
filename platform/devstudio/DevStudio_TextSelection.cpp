/*
 * Implements the selection object of a text document. Each ITextSelection call first asks the
 * owning TextDocument, through answers, whether it may go on; when it may not, that result is
 * returned unchanged. Otherwise the call reads or changes the document's buffer. The selection
 * holds a counted pointer to its document, so the document stays alive while any selection lives,
 * even after it has been closed.
 */
#include "DevStudio_TextSelection.h"

namespace DevStudio
{

Com::Ptr<TextSelection> TextSelection::create(TextDocument& document)
{
    return Com::Ptr<TextSelection>(new TextSelection(document));
}

HRESULT TextSelection::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_ITextSelection)
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<ITextSelection*>(this);
    AddRef();
    return S_OK;
}

unsigned long TextSelection::AddRef()
{
    return references_.increment();
}

unsigned long TextSelection::Release()
{
    const unsigned long left = references_.decrement();
    // The destructor is private, so the object ends only here, through its count; left is a local,
    // so it can still be returned after the delete.
    if (left == 0)
        delete this;
    return left;
}

HRESULT TextSelection::GetTypeInfoCount(unsigned*)
{
    return E_NOTIMPL;
}

HRESULT TextSelection::GetTypeInfo(unsigned, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT TextSelection::GetIDsOfNames(REFIID, LPOLESTR*, unsigned, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT TextSelection::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*)
{
    return E_NOTIMPL;
}

HRESULT TextSelection::get_CurrentLine(long* line)
{
    if (!line)
        return E_POINTER;
    *line = 0;
    HRESULT result = S_OK;
    if (!document_->answers(HostCall::CurrentLine, result))
        return result;
    *line = document_->buffer().caretLine();
    return S_OK;
}

HRESULT TextSelection::get_CurrentColumn(long* column)
{
    if (!column)
        return E_POINTER;
    *column = 0;
    HRESULT result = S_OK;
    if (!document_->answers(HostCall::CurrentColumn, result))
        return result;
    *column = document_->buffer().caretColumn();
    return S_OK;
}

HRESULT TextSelection::SelectAll()
{
    HRESULT result = S_OK;
    if (!document_->answers(HostCall::SelectAll, result))
        return result;
    document_->buffer().selectAll();
    return S_OK;
}

HRESULT TextSelection::get_Text(BSTR* text)
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    HRESULT result = S_OK;
    if (!document_->answers(HostCall::GetText, result))
        return result;
    *text = Com::allocBstr(document_->buffer().selectedText());
    // A null BSTR from the allocation is taken as out of memory.
    return *text ? S_OK : E_OUTOFMEMORY;
}

HRESULT TextSelection::put_Text(BSTR text)
{
    HRESULT result = S_OK;
    if (!document_->answers(HostCall::PutText, result))
        return result;
    // answers covers only the call plan and closing; replaceSelection then refuses a read-only
    // document on its own.
    return document_->replaceSelection(Com::toString(text));
}

HRESULT TextSelection::MoveTo(long line, long column, VARIANT option)
{
    HRESULT result = S_OK;
    if (!document_->answers(HostCall::MoveTo, result))
        return result;
    // The document is asked before the option is checked, so a closed document fails with its own
    // result even when the option is bad; only a VT_I4 option of 0 is accepted.
    if (option.vt != VT_I4 || option.lVal != 0)
        return E_INVALIDARG;
    document_->buffer().moveTo(line, column);
    return S_OK;
}

} // namespace DevStudio
