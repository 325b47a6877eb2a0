#pragma once

namespace Vantle {
class PropertySet;
}

// Completes a pass's own copy of a scheme before the pass reads it: drops the
// white-space values that hold anything but white space
// (findUnsoundWhiteSpace), adds the keys that schemes of older versions lack
// and turns empty type spacings into one blank. Every pass calls it on its copy in its constructor; the caller's
// scheme and the scheme file are never changed. A key held under another
// type counts as present and is left alone.
void fillMissingDefaults(Vantle::PropertySet& properties);
