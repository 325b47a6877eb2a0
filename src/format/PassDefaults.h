#pragma once

namespace Vantle {
class PropertySet;
}

// Completes a copy of a scheme before the engine reads it: drops the
// white-space values that hold anything but white space
// (findUnsoundWhiteSpace), adds the keys that schemes of older versions lack
// and turns empty type spacings into one blank. Vantle::Style calls it once
// per format run on a copy of its own; the caller's scheme and the scheme
// file are never changed. A key held under another
// type counts as present and is left alone.
void fillMissingDefaults(Vantle::PropertySet& properties);
