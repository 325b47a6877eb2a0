#pragma once

#include <string>

namespace Vantle {
class PropertySet;
}

// One white-space property of a scheme as a pass holds it: whether the
// scheme holds the key (set), and the white space itself with real space,
// TAB, CR and LF characters. A set value may have an empty text: the scheme
// then asks for no white space at that place, while an unset value says
// nothing and each pass decides what it means there.
class WhiteSpaceValue
{
public:
    WhiteSpaceValue(bool set, const std::string& text) : set_(set), text_(text) {}

    const std::string& text() const { return text_; }
    bool isSet() const { return set_; }

    // Testing a value in a condition tests whether it is set.
    explicit operator bool() const { return set_; }

private:
    bool set_;
    std::string text_;
};

// Reads the string property key of properties into value: when the scheme
// holds it, value becomes set with the stored text; otherwise value becomes
// unset and keeps its text, so a default given at construction survives.
// Returns whether the key was found. A key stored as a bool or an int counts
// as absent.
bool readWhiteSpace(const Vantle::PropertySet& properties, const std::string& key, WhiteSpaceValue& value);

// The fixed values the passes use in place of a scheme value.
inline const WhiteSpaceValue NEWLINE_WS{true, "\n"};
inline const WhiteSpaceValue SPACE_WS{true, " "};
inline const WhiteSpaceValue NO_SPACE_WS{true, ""};
inline const WhiteSpaceValue EMPTY_WS{false, ""};
