#pragma once

#include "Com_BstrFunctions.h"
#include "Com_IDispatch.h"
#include "Com_VariantFunctions.h"
#include "DevStudio_InterfaceIds.h"

// The editor's selection in a text document. Lines and columns count from
// 1; a column counts bytes, and a line ends at LF, CR LF or a lone CR.
class ITextSelection : public IDispatch
{
public:
    // The caret's line and column.
    virtual HRESULT get_CurrentLine(long* line) = 0;
    virtual HRESULT get_CurrentColumn(long* column) = 0;
    // Selects the whole text.
    virtual HRESULT SelectAll() = 0;
    // The selected bytes, by length (they may hold zero bytes).
    virtual HRESULT get_Text(BSTR* text) = 0;
    // Replaces the selected bytes with text as one undo step and leaves
    // the caret after it; refused on a read-only document
    // (E_ACCESSDENIED).
    virtual HRESULT put_Text(BSTR text) = 0;
    // Moves the caret, clamped to the text, and empties the selection;
    // option must be a VT_I4 variant holding 0.
    virtual HRESULT MoveTo(long line, long column, VARIANT option) = 0;

protected:
    ~ITextSelection() = default;
};

namespace Com
{
template <>
struct InterfaceId<ITextSelection>
{
    static constexpr const IID& value = IID_ITextSelection;
};
} // namespace Com
