#pragma once

#include "Vantle_PropertySet.h"

#include <string>

namespace VantleUI
{

// The sample formatted by the engine as the scheme prescribes, with the
// engine's protected regions and a run that is never cancelled; the text
// keeps the engine's line feeds. A sample the engine cannot parse gives
// the empty text: the preview shows nothing rather than a half-formatted
// sample.
std::string formatSchemePreview(const Vantle::PropertySet& scheme, const std::string& sample);

} // namespace VantleUI
