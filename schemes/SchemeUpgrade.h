#pragma once

#include "VantleUI_PropertySetStore.h"
#include "Vantle_PropertySet.h"

#include <string>

// Upgrading schemes written by earlier versions, which lack the version key
// QUILLFAIR_VERSION and use older keys and layouts.

// Brings one old scheme up to the current key set and stamps it with the
// current version, whatever it holds (the caller decides it is old).
void convertScheme(Vantle::PropertySet& scheme);

// Converts every writable scheme of the store that lacks QUILLFAIR_VERSION,
// writes the store when any was converted, and returns the notice to show
// about old schemes left unconverted because their files are read-only:
// MSG_SCHEME_NOT_CONVERTED for one, MSG_SCHEMES_NOT_CONVERTED listing them
// for several, "" for none. A front end calls it right after reading its
// store. PropertySetStore::WriteError from the write passes out; the
// conversions stay in the store in memory, so a later write saves them.
std::string convertSchemes(VantleUI::PropertySetStore& store);
