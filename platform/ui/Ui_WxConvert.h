#pragma once

// Conversions between the layer's values and the toolkit's, for the
// wxWidgets backend's own files only.

#include "Ui_Font.h"
#include "Ui_Geometry.h"
#include "Ui_Icon.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/windowid.h>

#include <string>

namespace Ui
{

// The layer's strings are UTF-8.
inline wxString toWx(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

inline std::string fromWx(const wxString& text)
{
    return text.utf8_string();
}

inline wxRect toWx(const Rect& rect)
{
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

inline Rect fromWx(const wxRect& rect)
{
    return rectOf(rect.x, rect.y, rect.width, rect.height);
}

// The highest window id the toolkit takes.
constexpr int maxToolkitId = 0x7FFE;
// The toolkit's id of a control or window: the template's, or one of the
// toolkit's own for a control nobody addresses or an id past the toolkit's
// range (the platform's status bar id). The backend finds its controls by
// window, never by the toolkit's id.
wxWindowID toolkitIdOf(int id);

// The nearest font the toolkit has: a face it lacks (the desktop's "MS
// Sans Serif" on Linux) becomes the toolkit's sans-serif face.
wxFont toWxFont(const Font& font);

// The icon as the toolkit draws it: a filled disc of its colour, size
// pixels square.
wxBitmap discBitmap(const Icon& icon, int size);

} // namespace Ui
