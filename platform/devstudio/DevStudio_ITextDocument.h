#pragma once

#include "Com_BstrFunctions.h"
#include "Com_IDispatch.h"
#include "Com_VariantFunctions.h"
#include "DevStudio_InterfaceIds.h"

// A text document open in the host's editor. Every call of a document that
// was closed fails (E_FAIL); the object itself stays valid while anyone
// holds it.
class ITextDocument : public IDispatch
{
public:
    // The file's full path; "" for a new document never saved.
    virtual HRESULT get_FullName(BSTR* name) = 0;
    // VARIANT_TRUE when the document's file has no owner write bit.
    virtual HRESULT get_ReadOnly(VARIANT_BOOL* readOnly) = 0;
    // VARIANT_FALSE from an edit until the document is saved.
    virtual HRESULT get_Saved(VARIANT_BOOL* saved) = 0;
    // Writes the document's bytes to the file named by fileName (a VT_BSTR
    // variant); prompt must be a VT_I2 variant holding 0 (no prompt).
    // *status is 1 when saved, 0 otherwise; a read-only document is not
    // saved.
    virtual HRESULT Save(VARIANT fileName, VARIANT prompt, long* status) = 0;
    // The editor's selection in the document (ITextSelection).
    virtual HRESULT get_Selection(IDispatch** selection) = 0;

protected:
    ~ITextDocument() = default;
};

namespace Com
{
template <>
struct InterfaceId<ITextDocument>
{
    static constexpr const IID& value = IID_ITextDocument;
};
} // namespace Com
