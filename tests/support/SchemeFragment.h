/*
 * Builds small test schemes from inline entries. ws, number and flag each make a tagged entry, and
 * schemeOf applies the entries in order to a scheme named "test", using the setter that each
 * entry's type selects.
 */
#pragma once

#include "Vantle_PropertySet.h"

#include <initializer_list>
#include <string>

// A few scheme properties written inline, for tests that run a pass under a
// small scheme:
//     const Vantle::PropertySet scheme = schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "),
//                                                  number(ASTERISK_ANCHOR, 0)});
struct SchemeEntry
{
    enum Type
    {
        WhiteSpace,
        Number,
        Flag
    };

    Type type;
    std::string key;
    // Read only for WhiteSpace entries; value is read only for Number and Flag entries.
    std::string text;
    int value;
};

inline SchemeEntry ws(const std::string& key, const std::string& text)
{
    return {SchemeEntry::WhiteSpace, key, text, 0};
}

inline SchemeEntry number(const std::string& key, int value)
{
    return {SchemeEntry::Number, key, "", value};
}

inline SchemeEntry flag(const std::string& key, bool value)
{
    // A flag travels as 1 or 0, and schemeOf turns it back into a bool with value != 0.
    return {SchemeEntry::Flag, key, "", value ? 1 : 0};
}

inline Vantle::PropertySet schemeOf(std::initializer_list<SchemeEntry> entries)
{
    Vantle::PropertySet scheme("test");
    for (const SchemeEntry& entry : entries)
    {
        switch (entry.type)
        {
        case SchemeEntry::WhiteSpace: scheme.setString(entry.key, entry.text); break;
        case SchemeEntry::Number: scheme.setInt(entry.key, entry.value); break;
        case SchemeEntry::Flag: scheme.setBool(entry.key, entry.value != 0); break;
        }
    }
    return scheme;
}
