#include "Vantle_Style.h"

#include "EngineText.h"
#include "PassDefaults.h"
#include "Pellam_WhiteSpaceMode.h"
#include "Vantle_PropertySet.h"
#include "VantleConstants.h"

#include <algorithm>
#include <stdexcept>

namespace Vantle {

namespace {

int heldToRange(const OptionKeyInfo& info, int value)
{
    if (info.key == TAB_SIZE)
        return Pellam::checkedTabSize(value);
    if (info.key == CONVERT_WS)
        return soundWhiteSpaceMode(value);
    if (info.key == RIGHT_MARGIN)
        return std::clamp(value, info.engineRange.minimum, info.engineRange.maximum);
    // A choice outside its range names no choice at all.
    return info.engineRange.contains(value) ? value : info.engineDefault.number;
}

template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& values, const std::string& key)
{
    const auto found = values.find(key);
    if (found == values.end())
        throw std::out_of_range("not an option key of its kind: " + key);
    return found->second;
}

} // namespace

Style::Style(const PropertySet& scheme)
{
    PropertySet completed(scheme);
    fillMissingDefaults(completed);
    for (const OptionKeyInfo& info : optionKeyTable())
    {
        switch (info.kind)
        {
        case OptionKind::whiteSpace:
        case OptionKind::indent:
        {
            WhiteSpaceValue value = EMPTY_WS;
            readWhiteSpace(completed, info.key, value);
            whiteSpace_.emplace(info.key, value);
            break;
        }
        case OptionKind::boolean:
        {
            bool value = info.engineDefault.number != 0;
            heldFlags_.emplace(info.key, completed.getBool(info.key, value));
            flags_.emplace(info.key, value);
            break;
        }
        case OptionKind::integer:
        {
            int value = info.engineDefault.number;
            completed.getInt(info.key, value);
            numbers_.emplace(info.key, heldToRange(info, value));
            break;
        }
        case OptionKind::text: break;
        }
    }

    // Aligned parameters stand one per line, whatever the scheme's
    // between-parameters value says.
    if (flag(ALIGN_FN_PARAMS_LEFT))
        whiteSpace_.at(WS_BETWEEN_FN_PARAMS) = NEWLINE_WS;
    // Aligned call arguments stand one per line under the first unless the
    // scheme spaces them itself.
    if (flag(ALIGN_FN_CALL_ARGS_LEFT) && !whiteSpace(WS_BETWEEN_FN_CALL_ARGS))
        whiteSpace_.at(WS_BETWEEN_FN_CALL_ARGS) = NEWLINE_WS;
}

WhiteSpaceValue Style::whiteSpace(const std::string& key) const
{
    return lookUp(whiteSpace_, key);
}

WhiteSpaceValue Style::indentation(const std::string& key) const
{
    const WhiteSpaceValue value = whiteSpace(key);
    if (!value)
        return value;
    std::string text = value.text();
    eraseAll(text, '\n');
    eraseAll(text, '\r');
    return WhiteSpaceValue(true, text);
}

bool Style::flag(const std::string& key) const
{
    return lookUp(flags_, key);
}

bool Style::holdsFlag(const std::string& key) const
{
    return lookUp(heldFlags_, key);
}

int Style::number(const std::string& key) const
{
    return lookUp(numbers_, key);
}

WhiteSpaceValue Style::betweenTemplateParameters() const
{
    return flag(ALIGN_TP_PARAMS_LEFT) ? NEWLINE_WS : whiteSpace(WS_BETWEEN_TP_PARAMS);
}

} // namespace Vantle
