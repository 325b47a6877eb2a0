#pragma once

#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"
#include "DevStudio_FailurePlan.h"
#include "DevStudio_IGenericWindow.h"
#include "DevStudio_TextDocument.h"

#include <string>

namespace DevStudio
{

// A window of the stand-in host: an editor window ("Text") showing a text
// document, or a window of another type showing none.
class Window final : public IGenericWindow
{
public:
    static constexpr const char* TEXT_TYPE = "Text";

    static Com::Ptr<Window> create(FailurePlan& failures, std::string type, Com::Ptr<TextDocument> document);

    const std::string& type() const { return type_; }
    // Null for a window that shows no text document.
    const Com::Ptr<TextDocument>& document() const { return document_; }
    // After this every call of the window fails.
    void close() { failures_ = nullptr; }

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

    // IGenericWindow
    HRESULT get_Type(BSTR* type) override;

private:
    Window(FailurePlan& failures, std::string type, Com::Ptr<TextDocument> document);
    ~Window() = default;

    Com::ReferenceCount references_;
    FailurePlan* failures_;
    std::string type_;
    Com::Ptr<TextDocument> document_;
};

} // namespace DevStudio
