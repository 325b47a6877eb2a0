#pragma once

#include "VantleConstants.h"
#include "WhiteSpaceValue.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Vantle {

class PropertySet;

// The scheme as the formatting passes read it, resolved once per format run:
// the scheme completed by fillMissingDefaults, every number held to what the
// passes can use, and the rules that follow from one setting for another
// applied. The passes take their settings from here alone, so they cannot
// disagree on a default or a correction.
//
// Every setting is resolved up front and read by its key's number, so a
// pass reads one wherever it needs it at the cost of an array index. Asking
// for a key of another kind than the accessor reads throws
// std::out_of_range, which is a fault of the caller.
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
    const WhiteSpaceValue& whiteSpace(OptionKey key) const { return whiteSpace_[index(key, isWhiteSpaceKey(key))]; }
    // whiteSpace(key) without its line ends, for a value the passes use as
    // an indent string (a left margin, a content indent): a line break in it
    // would split the lines it is written in front of, the continuation
    // lines of a comment or a directive among them.
    const WhiteSpaceValue& indentation(OptionKey key) const
    {
        return indentation_[index(key, isWhiteSpaceKey(key))];
    }
    // A bool key: the scheme's value, or the engine's default when absent.
    bool flag(OptionKey key) const { return flags_[index(key, optionKindOf(key) == OptionKind::boolean)]; }
    // The scheme holds the bool key at all.
    bool holdsFlag(OptionKey key) const { return heldFlags_[index(key, optionKindOf(key) == OptionKind::boolean)]; }
    // An int key: the scheme's value, its engine default when absent, and
    // when outside the engine's range either held to it (amounts: TAB_SIZE,
    // RIGHT_MARGIN, and CONVERT_WS as the nearest mode) or replaced by the
    // default (choices: the wrap styles and the anchors).
    int number(OptionKey key) const { return numbers_[index(key, optionKindOf(key) == OptionKind::integer)]; }

    // The white space between template parameters of a declaration: one line
    // break when ALIGN_TP_PARAMS_LEFT is on. WS_BETWEEN_TP_PARAMS itself
    // stays the scheme's value, which also spaces template arguments.
    const WhiteSpaceValue& betweenTemplateParameters() const { return betweenTemplateParameters_; }

private:
    static bool isWhiteSpaceKey(OptionKey key)
    {
        return optionKindOf(key) == OptionKind::whiteSpace || optionKindOf(key) == OptionKind::indent;
    }
    // The position of key's value; throws when key is not of the asked kind.
    static std::size_t index(OptionKey key, bool ofAskedKind)
    {
        if (!ofAskedKind)
            refuse(key);
        return static_cast<std::size_t>(key);
    }
    [[noreturn]] static void refuse(OptionKey key);

    // Each indexed by a key's number; the entries of keys of other kinds
    // are never read.
    std::vector<WhiteSpaceValue> whiteSpace_;
    std::vector<WhiteSpaceValue> indentation_;
    std::array<bool, optionKeyCount> flags_{};
    std::array<bool, optionKeyCount> heldFlags_{};
    std::array<int, optionKeyCount> numbers_{};
    WhiteSpaceValue betweenTemplateParameters_ = EMPTY_WS;
};

} // namespace Vantle
