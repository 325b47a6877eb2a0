#pragma once

#include "Com_ModuleInstance.h"

// The add-in's resources, compiled into its shared library and reached
// through its instance handle, as the host reads the toolbar glyphs.
namespace AddInResources
{

// The command glyphs: five in a row, in the order the commands are added;
// 32 by 32 and 16 by 16 pixels at 4 bits per pixel.
inline constexpr long LARGE_GLYPHS = 102;
inline constexpr long MEDIUM_GLYPHS = 103;
// The version block: "name=value" lines.
inline constexpr char RT_VERSION[] = "VERSION";
inline constexpr long VERSION_BLOCK = 1;

// The module's instance handle.
HINSTANCE instance();

} // namespace AddInResources
