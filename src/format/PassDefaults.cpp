#include "PassDefaults.h"

#include "UnsoundWhiteSpace.h"
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"

#include <string>

namespace {

const std::string BLANK{" "};

// The spacings between a type and the name after it, which older schemes
// may hold empty where a blank is meant.
const std::string* const TYPE_SPACING_KEYS[] = {&WS_AFTER_DD_TYPE_ID, &WS_AFTER_FN_DECL_RETURN_TYPE,
                                                &WS_AFTER_FN_DEFN_RETURN_TYPE};

void setIntUnlessPresent(Vantle::PropertySet& properties, const std::string& key, int value)
{
    if (!properties.has(key))
        properties.setInt(key, value);
}

bool isEmptyString(const Vantle::PropertySet& properties, const std::string& key)
{
    std::string text;
    return properties.getString(key, text) && text.empty();
}

} // namespace

void fillMissingDefaults(Vantle::PropertySet& properties)
{
    // A white-space value with anything but white space in it would be
    // written into the code: the key counts as absent, for the defaults
    // below as for the pass.
    for (const UnsoundWhiteSpace& unsound : findUnsoundWhiteSpace(properties))
        properties.erase(unsound.key);

    setIntUnlessPresent(properties, ASTERISK_ANCHOR, -1);
    setIntUnlessPresent(properties, AMPERSAND_ANCHOR, -1);
    setIntUnlessPresent(properties, TAB_SIZE, 1);
    if (!properties.has(WS_AFTER_PARAM_TYPE_ID))
        properties.setString(WS_AFTER_PARAM_TYPE_ID, BLANK);

    for (const std::string* key : TYPE_SPACING_KEYS)
        if (isEmptyString(properties, *key))
            properties.setString(*key, BLANK);

    // Schemes of an older layout kept the anchor spacings apart and left the
    // type spacings out.
    if (properties.has(WS_BETWEEN_AMPERSAND_ANCHOR) || properties.has(WS_BETWEEN_ASTERISK_ANCHOR))
    {
        for (const std::string* key : TYPE_SPACING_KEYS)
            if (!properties.has(*key) || isEmptyString(properties, *key))
                properties.setString(*key, BLANK);
    }

    setIntUnlessPresent(properties, CONVERT_WS, 0);

    bool lineWrap = false;
    if (properties.getBool(LINE_WRAP, lineWrap) && lineWrap && !properties.has(WS_BETWEEN_EXPR_OP_OPERANDS))
        properties.setString(WS_BETWEEN_EXPR_OP_OPERANDS, BLANK);

    // Asked of the int map alone: a value of another type counts as absent.
    int style = 0;
    if (!properties.getInt(EXPR_WRAP_STYLE, style))
        properties.setInt(EXPR_WRAP_STYLE, 1);
}
