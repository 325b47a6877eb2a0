#pragma once

#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"
#include "DevStudio_ITextSelection.h"
#include "DevStudio_TextDocument.h"

namespace DevStudio
{

// The editor's selection in one text document, as the document's
// Selection hands it out: it keeps the document alive and works on its
// buffer, and fails as the document does once that is closed.
class TextSelection final : public ITextSelection
{
public:
    static Com::Ptr<TextSelection> create(TextDocument& document);

    // IUnknown
    HRESULT QueryInterface(REFIID iid, void** object) override;
    unsigned long AddRef() override;
    unsigned long Release() override;

    // IDispatch: not implemented; add-ins call the interface directly.
    HRESULT GetTypeInfoCount(unsigned* count) override;
    HRESULT GetTypeInfo(unsigned index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                   VARIANT* result) override;

    // ITextSelection
    HRESULT get_CurrentLine(long* line) override;
    HRESULT get_CurrentColumn(long* column) override;
    HRESULT SelectAll() override;
    HRESULT get_Text(BSTR* text) override;
    HRESULT put_Text(BSTR text) override;
    HRESULT MoveTo(long line, long column, VARIANT option) override;

private:
    explicit TextSelection(TextDocument& document) : document_(&document) {}
    ~TextSelection() = default;

    Com::ReferenceCount references_;
    Com::Ptr<TextDocument> document_;
};

} // namespace DevStudio
