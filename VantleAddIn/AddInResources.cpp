/*
 * Builds the add-in's resource table once and hands out its address as the module's instance
 * handle. Two bitmap entries point at glyph data linked in from elsewhere, and one version entry
 * points at the text block below.
 */
#include "AddInResources.h"

#include "Com_ResourceTable.h"

#include <cstddef>

namespace AddInResourceData
{
// Made at build time from res/Glyphs32.bmp and res/Glyphs16.bmp.
extern const unsigned char GLYPHS32[];
// Byte counts of the arrays, defined beside them.
extern const std::size_t GLYPHS32_SIZE;
extern const unsigned char GLYPHS16[];
extern const std::size_t GLYPHS16_SIZE;
} // namespace AddInResourceData

namespace
{

// Lines of the version entry in name=value form.
const char VERSION_TEXT[] = "FileDescription=Quillfair C++ Add-In\n"
                            "ProductName=Quillfair C++ Add-In\n"
                            "FileVersion=1, 2, 1, 1\n"
                            "ProductVersion=1, 2, 1, 1\n"
                            "InternalName=QuillfairAddIn\n"
                            "OriginalFilename=QuillfairAddIn.so\n"
                            "OLESelfRegister=\n";

} // namespace

namespace AddInResources
{

HINSTANCE instance()
{
    using namespace AddInResourceData;
    // Function-local statics, built on the first call and shared by every later one. The version
    // length leaves out the terminating NUL.
    static const Com::ResourceTable::Entry entries[] = {
        {RT_BITMAP, LARGE_GLYPHS, GLYPHS32, GLYPHS32_SIZE},
        {RT_BITMAP, MEDIUM_GLYPHS, GLYPHS16, GLYPHS16_SIZE},
        {RT_VERSION, VERSION_BLOCK, reinterpret_cast<const unsigned char*>(VERSION_TEXT), sizeof VERSION_TEXT - 1},
    };
    static const Com::ResourceTable table(entries);
    return &table;
}

} // namespace AddInResources
