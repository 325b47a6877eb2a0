/*
 * Builds the marker pairs that bound protected regions and writes a region node exactly as it was
 * read. buildProtectedRegions makes the list once, and getProtectedRegions caches it in a
 * function-local static and hands out copies. regionMarkers flattens such a list into its begin
 * and end markers. copyProtectedRegion first copies up to the region's start through the normal
 * indenting output. It then reads through the region's end and writes that text with the indent
 * string, blank dropping and white-space conversion switched off for the scope.
 */
#include "ProtectedRegions.h"

#include "Cpp_SyntaxNode.h"
#include "EngineText.h"
#include "Pellam_WhiteSpaceMode.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedWhiteSpaceMode.h"
#include "VantleConstants.h"

namespace {

ProtectedRegionList buildProtectedRegions()
{
    ProtectedRegionList regions{{FORMAT_OFF_DIRECTIVE, FORMAT_ON_DIRECTIVE}};
    for (const char* block : {"AFX_DATA", "AFX_MSG", "AFX_MSG_MAP", "AFX_VIRTUAL", "AFX_DATA_INIT", "AFX_DATA_MAP",
                              "AFX_FIELD", "AFX_FIELD_INIT", "AFX_EVENT", "AFX_EVENT_MAP"})
        regions.emplace_back(std::string("{{") + block, std::string(block) + "}}");
    for (const char* block : {"AFX_DISP", "AFX_DISP_MAP"})
        regions.emplace_back(std::string("{{{") + block, std::string(block) + "}}}");
    return regions;
}

} // namespace

ProtectedRegionList getProtectedRegions()
{
    // A static local is initialized only once, on the first call, even when several threads call
    // at the same time.
    static const ProtectedRegionList regions = buildProtectedRegions();
    return regions;
}

std::vector<std::string> regionMarkers(const ProtectedRegionList& regions)
{
    std::vector<std::string> markers;
    for (const ProtectedRegion& region : regions)
    {
        markers.push_back(region.first);
        markers.push_back(region.second);
    }
    return markers;
}

bool copyProtectedRegion(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Cpp::SyntaxNode& region)
{
    if (!copyThrough(in, out, region.getStart()))
        return false;
    std::string text;
    in >> ReadThrough(region.getEnd()) >> text;
    if (in.fail())
        return false;
    // These settings are made only after a successful read, and their destructors restore the
    // stream when the function returns.
    ScopedIndentString noIndent(out, "");
    ScopedKeepBlanks keep(out, true);
    ScopedWhiteSpaceMode raw(out, Pellam::keepWhiteSpace);
    out << text;
    return true;
}
