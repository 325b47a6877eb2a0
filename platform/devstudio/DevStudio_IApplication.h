#pragma once

#include "Com_BstrFunctions.h"
#include "Com_IDispatch.h"
#include "DevStudio_InterfaceIds.h"

// AddCommandBarButton's button type: a button showing the command's glyph.
inline constexpr long COMMAND_BAR_GLYPH_BUTTON = 1;

// The host's application object, as an add-in sees it.
//
// Every registration call carries the cookie the host gave the add-in in
// IDSAddIn::OnConnection; a cookie the host did not give, or an argument
// outside the rules below, is E_INVALIDARG.
class IApplication : public IDispatch
{
public:
    // Registers the add-in: instance is its instance handle
    // (instanceToLong of a HINSTANCE, Com_ModuleInstance.h), through which
    // the host reads the glyph strips, RT_BITMAP resources mediumBitmap
    // (16 pixels high) and largeBitmap (32 pixels high): 4 bits per pixel,
    // one square glyph after another from the left, the same number in
    // both. commands is the dispatch on which the host invokes the methods
    // of the add-in's commands; the host keeps a reference to it.
    virtual HRESULT SetAddInInfo(long instance, IDispatch* commands, long mediumBitmap, long largeBitmap,
                                 long cookie) = 0;

    // Adds a command after SetAddInInfo. commandString holds four fields
    // separated by line feeds: the command's name (unique in the host), the
    // button text, the status-bar text and the tooltip. method names the
    // dispatch method that runs it; glyph is its glyph's index in the
    // strips. *ok is VARIANT_TRUE when it was added.
    virtual HRESULT AddCommand(BSTR commandString, BSTR method, long glyph, long cookie, VARIANT_BOOL* ok) = 0;

    // Adds a toolbar button for one of the add-in's own commands;
    // buttonType must be COMMAND_BAR_GLYPH_BUTTON.
    virtual HRESULT AddCommandBarButton(long buttonType, BSTR commandName, long cookie) = 0;

    // Writes one line to the Output window (the text as given, no line end
    // added).
    virtual HRESULT PrintToOutputWindow(BSTR text) = 0;

    // The active window (IGenericWindow) and the active window's document;
    // S_OK with null when there is none.
    virtual HRESULT get_ActiveWindow(IDispatch** window) = 0;
    virtual HRESULT get_ActiveDocument(IDispatch** document) = 0;

protected:
    ~IApplication() = default;
};

namespace Com
{
template <>
struct InterfaceId<IApplication>
{
    static constexpr const IID& value = IID_IApplication;
};
} // namespace Com
