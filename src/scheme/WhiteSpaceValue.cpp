/*
 * Fills a WhiteSpaceValue from a scheme's string property, keeping the earlier text when the key
 * is absent.
 */
#include "WhiteSpaceValue.h"

#include "Vantle_PropertySet.h"

bool readWhiteSpace(const Vantle::PropertySet& properties, const std::string& key, WhiteSpaceValue& value)
{
    std::string text;
    const bool found = properties.getString(key, text);
    value = WhiteSpaceValue(found, found ? text : value.text());
    return found;
}
