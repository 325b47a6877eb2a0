/*
 * Runs a fresh FormatEngine over the sample as a stream, with the scheme's settings and the
 * protected regions, and returns what it wrote; its diagnostics are discarded.
 */
#include "VantleUI_SchemePreview.h"

#include "FormatEngine.h"

#include <sstream>

namespace VantleUI
{

std::string formatSchemePreview(const Vantle::PropertySet& scheme, const std::string& sample)
{
    std::istringstream in(sample);
    std::ostringstream out;
    Base::DiagnosticList diagnostics;
    Vantle::UpdateFunctor neverCancels;
    FormatEngine().format(FormatSettings(scheme, getProtectedRegions()), in, out, diagnostics, neverCancels);
    return out.str();
}

} // namespace VantleUI
