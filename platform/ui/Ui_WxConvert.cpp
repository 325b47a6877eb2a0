#include "Ui_WxConvert.h"

#include <wx/fontenum.h>

namespace Ui
{

wxWindowID toolkitIdOf(int id)
{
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

} // namespace Ui
