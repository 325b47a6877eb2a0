/*
 * Converts the layer's ids, fonts and icons into the toolkit's values. An id outside the toolkit's
 * range becomes an id the toolkit picks, and a font face the toolkit lacks falls back to a generic
 * family.
 */
#include "Ui_WxConvert.h"

#include <wx/dcmemory.h>
#include <wx/fontenum.h>

namespace Ui
{

wxWindowID toolkitIdOf(int id)
{
    // An id of 0 or less, or above 0x7FFE (0x7FFF, say), becomes wxID_ANY.
    return id > 0 && id <= maxToolkitId ? id : wxID_ANY;
}

wxFont toWxFont(const Font& font)
{
    wxFontInfo info(font.points > 0 ? font.points : defaultDialogFont().points);
    const wxString face = toWx(font.face);
    if (!face.empty() && wxFontEnumerator::IsValidFacename(face))
        info.FaceName(face);
    else
        info.Family(font.fixedPitch ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_SWISS);
    return wxFont(info);
}

wxBitmap discBitmap(const Icon& icon, int size)
{
    wxBitmap bitmap(size, size, 32);
    bitmap.UseAlpha();
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.Clear();
    // Red is taken from bits 16 to 23, green from bits 8 to 15 and blue from bits 0 to 7, so
    // 0xFF8000 gives (255, 128, 0).
    const wxColour colour((icon.rgb >> 16) & 0xFF, (icon.rgb >> 8) & 0xFF, icon.rgb & 0xFF);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour.ChangeLightness(70)));
    dc.DrawEllipse(1, 1, size - 2, size - 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace Ui
