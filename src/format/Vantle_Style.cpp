/*
 * Resolves a scheme once into the settings that the passes read. Defaults are filled into a copy,
 * and each key is read by its kind into the slot of its key number, with numbers held to their
 * ranges. The rules that tie one setting to another are applied next, and copies with their line
 * ends stripped are made last.
 */
#include "Vantle_Style.h"

#include "EngineText.h"
#include "PassDefaults.h"
#include "Pellam_WhiteSpaceMode.h"
#include "Vantle_PropertySet.h"

#include <algorithm>
#include <stdexcept>

namespace Vantle {

namespace {

// RIGHT_MARGIN above its maximum becomes the maximum, while an anchor outside its range falls back
// to the engine default.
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

WhiteSpaceValue withoutLineEnds(const WhiteSpaceValue& value)
{
    // An unset value stays unset instead of turning into a set empty one.
    if (!value)
        return value;
    std::string text = value.text();
    eraseAll(text, '\n');
    eraseAll(text, '\r');
    return WhiteSpaceValue(true, text);
}

} // namespace

Style::Style(const PropertySet& scheme) : whiteSpace_(optionKeyCount, EMPTY_WS)
{
    // Works on a copy, so the caller's scheme is left unchanged.
    PropertySet completed(scheme);
    fillMissingDefaults(completed);
    const std::vector<OptionKeyInfo>& table = optionKeyTable();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const OptionKeyInfo& info = table[i];
        switch (info.kind)
        {
        case OptionKind::whiteSpace:
        case OptionKind::indent: readWhiteSpace(completed, info.key, whiteSpace_[i]); break;
        case OptionKind::boolean:
        {
            bool value = info.engineDefault.number != 0;
            // The default stays in value unless the scheme holds the key, and the returned
            // presence is what holdsFlag reports.
            heldFlags_[i] = completed.getBool(info.key, value);
            flags_[i] = value;
            break;
        }
        case OptionKind::integer:
        {
            int value = info.engineDefault.number;
            completed.getInt(info.key, value);
            numbers_[i] = heldToRange(info, value);
            break;
        }
        // Text keys get no slot, so every accessor refuses them.
        case OptionKind::text: break;
        }
    }

    // Aligned parameters stand one per line, whatever the scheme's
    // between-parameters value says.
    if (flag(OptionKey::ALIGN_FN_PARAMS_LEFT))
        whiteSpace_[static_cast<std::size_t>(OptionKey::WS_BETWEEN_FN_PARAMS)] = NEWLINE_WS;
    // Aligned call arguments stand one per line under the first unless the
    // scheme spaces them itself.
    if (flag(OptionKey::ALIGN_FN_CALL_ARGS_LEFT) && !whiteSpace(OptionKey::WS_BETWEEN_FN_CALL_ARGS))
        whiteSpace_[static_cast<std::size_t>(OptionKey::WS_BETWEEN_FN_CALL_ARGS)] = NEWLINE_WS;
    // These rules read flags, so they must run after the loop above.
    betweenTemplateParameters_ =
        flag(OptionKey::ALIGN_TP_PARAMS_LEFT) ? NEWLINE_WS : whiteSpace(OptionKey::WS_BETWEEN_TP_PARAMS);

    // Built after the corrections, so the forced line-break values are stripped as well.
    indentation_.reserve(optionKeyCount);
    for (const WhiteSpaceValue& value : whiteSpace_)
        indentation_.push_back(withoutLineEnds(value));
}

void Style::refuse(OptionKey key)
{
    throw std::out_of_range("not an option key of its kind: " + optionKeyTable()[static_cast<std::size_t>(key)].key);
}

} // namespace Vantle
