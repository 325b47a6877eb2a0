#pragma once

#include "Vantle_PropertySet.h"

namespace VantleUI {

// One scheme of the scheme store, with whether its file is read-only (a
// built-in scheme, which the store never changes or deletes).
struct StoreEntry
{
    StoreEntry(const Vantle::PropertySet& scheme, bool isReadOnly) : readOnly(isReadOnly), set(scheme) {}

    bool readOnly;
    // The store keeps its entries in a std::set ordered by scheme name,
    // whose elements are const. The scheme's properties may still be edited
    // through an iterator (the upgrade and the scheme editor do), hence
    // mutable; its name must never change there, or the order breaks.
    mutable Vantle::PropertySet set;
};

// Orders entries by scheme name, byte-wise; a name alone can be looked up.
struct StoreEntryByName
{
    using is_transparent = void;

    bool operator()(const StoreEntry& a, const StoreEntry& b) const { return a.set.name() < b.set.name(); }
    bool operator()(const StoreEntry& a, const std::string& b) const { return a.set.name() < b; }
    bool operator()(const std::string& a, const StoreEntry& b) const { return a < b.set.name(); }
};

} // namespace VantleUI
