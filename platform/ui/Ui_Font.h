#pragma once

#include <string>

namespace Ui
{

// A font by face name and size in points; the backend finds the nearest
// font it has.
struct Font
{
    std::string face;
    int points = 0;
    // A face for code: where the face is not installed, the desktop's
    // monospace font stands in for it rather than its sans-serif one.
    bool fixedPitch = false;

    bool operator==(const Font& other) const
    {
        return face == other.face && points == other.points && fixedPitch == other.fixedPitch;
    }
};

// The dialog font of the desktop the templates were made on: every dialog
// template names it. The window backend shows the desktop's own font in
// its place and takes the dialog units from that; the headless backend
// takes them from this font's fixed measures.
inline Font defaultDialogFont()
{
    return Font{"MS Sans Serif", 8};
}

} // namespace Ui
