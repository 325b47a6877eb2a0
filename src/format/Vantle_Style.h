#pragma once

#include "WhiteSpaceValue.h"

#include <map>
#include <string>

namespace Vantle {

class PropertySet;

// The scheme as the formatting passes read it, resolved once per format run:
// the scheme completed by fillMissingDefaults, every number held to what the
// passes can use, and the rules that follow from one setting for another
// applied. The passes take their settings from here alone, so they cannot
// disagree on a default or a correction.
//
// Only the current option keys (optionKeyTable) can be asked for; any other
// text throws std::out_of_range, which is a fault of the caller.
class Style
{
public:
    // Resolves scheme; the scheme itself is left as it is. Not explicit: a
    // scheme stands for its style wherever a pass is built, so a test builds
    // a pass straight from a scheme.
    Style(const PropertySet& scheme);

    // A white-space or indent key. Unset when the scheme lacks it or holds it
    // with anything but white space; a set value may be empty. The
    // between-parameters and between-call-arguments values are one line
    // break where the scheme aligns those lists left (see below).
    WhiteSpaceValue whiteSpace(const std::string& key) const;
    // whiteSpace(key) without its line ends, for a value the passes use as
    // an indent string (a left margin, a content indent): a line break in it
    // would split the lines it is written in front of, the continuation
    // lines of a comment or a directive among them.
    WhiteSpaceValue indentation(const std::string& key) const;
    // A bool key: the scheme's value, or the engine's default when absent.
    bool flag(const std::string& key) const;
    // The scheme holds the bool key at all.
    bool holdsFlag(const std::string& key) const;
    // An int key: the scheme's value, its engine default when absent, and
    // when outside the engine's range either held to it (amounts: TAB_SIZE,
    // RIGHT_MARGIN, and CONVERT_WS as the nearest mode) or replaced by the
    // default (choices: the wrap styles and the anchors).
    int number(const std::string& key) const;

    // The white space between template parameters of a declaration: one line
    // break when ALIGN_TP_PARAMS_LEFT is on. WS_BETWEEN_TP_PARAMS itself
    // stays the scheme's value, which also spaces template arguments.
    WhiteSpaceValue betweenTemplateParameters() const;

private:
    std::map<std::string, WhiteSpaceValue> whiteSpace_;
    std::map<std::string, bool> flags_;
    std::map<std::string, bool> heldFlags_;
    std::map<std::string, int> numbers_;
};

} // namespace Vantle
