#pragma once

#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"
#include "DevStudio_FailurePlan.h"
#include "DevStudio_IGenericDocument.h"
#include "DevStudio_ITextDocument.h"
#include "DevStudio_TextBuffer.h"

#include <string>

namespace DevStudio
{

class Application;

// A text document of the stand-in host: a file's bytes in an editor
// buffer. It answers IGenericDocument and ITextDocument; its selection
// objects (TextSelection) work on its buffer. Once closed (or its
// application gone) every call of it and of its selections fails, while
// the object lives on for whoever still holds it.
class TextDocument final : public IGenericDocument, public ITextDocument
{
public:
    // path is "" for a new document.
    static Com::Ptr<TextDocument> create(Application& host, std::string path, std::string bytes);

    // The host's side.
    TextBuffer& buffer() { return buffer_; }
    const std::string& path() const { return path_; }
    bool isOpen() const { return host_ != nullptr; }
    // Replaces the whole text as the user would, one undo step.
    void edit(const std::string& bytes);
    // Takes back the last edit; false when there is none.
    bool undo();
    void close() { host_ = nullptr; }
    // For calls of the object model: false, with result, when the call is
    // to fail (a closed document: E_FAIL; else as the host's failure plan
    // says).
    bool answers(HostCall call, HRESULT& result);
    // A write to the selection: refused (E_ACCESSDENIED) on a read-only
    // document; else the text replaces the selection, the document unsaved.
    HRESULT replaceSelection(const std::string& text);

    // IUnknown
    HRESULT QueryInterface(REFIID iid, void** object) override;
    unsigned long AddRef() override;
    unsigned long Release() override;

    // IDispatch: not implemented; add-ins call the interfaces directly.
    HRESULT GetTypeInfoCount(unsigned* count) override;
    HRESULT GetTypeInfo(unsigned index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                   VARIANT* result) override;

    // ITextDocument
    HRESULT get_FullName(BSTR* name) override;
    HRESULT get_ReadOnly(VARIANT_BOOL* readOnly) override;
    HRESULT get_Saved(VARIANT_BOOL* saved) override;
    HRESULT Save(VARIANT fileName, VARIANT prompt, long* status) override;
    HRESULT get_Selection(IDispatch** selection) override;

private:
    TextDocument(Application& host, std::string path, std::string bytes);
    ~TextDocument() = default;

    bool isReadOnly() const;

    Com::ReferenceCount references_;
    Application* host_;
    std::string path_;
    TextBuffer buffer_;
    bool saved_ = true;
};

} // namespace DevStudio
