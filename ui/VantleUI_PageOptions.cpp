/*
 * Holds a page's table of option controls with one Value per row, and moves the Values between the
 * scheme and the dialog. load fills each Value from the scheme or from the key's page default,
 * chosen by the kind optionKeyInfo reports. exchange moves the Values to and from the controls.
 * save writes them back, and erase removes the keys and resets the Values. transfer picks one of
 * these three, and valueOf lets a page read or set a Value by key.
 */
#include "VantleUI_PageOptions.h"

#include "VantleConstants.h"
#include "VantleUI_DataExchange.h"
#include "VantleUI_Indent.h"

#include "Ui_DataExchangeFunctions.h"
#include "Ui_Window.h"
#include "Vantle_PropertySet.h"

#include <algorithm>
#include <stdexcept>

namespace VantleUI
{

namespace
{

bool isRadio(const OptionControl& option)
{
    // A row is a radio group exactly when it lists button values. Integer rows without button
    // values are edits.
    return !option.radio.buttonValues.empty();
}

// The button that shows a stored value, -1 for none.
int radioIndexOf(const RadioChoice& choice, int value)
{
    const auto& values = choice.buttonValues;
    // Example with buttons {1,2,0} and none-value 0: value 2 gives index 1, and value 9 falls back
    // to 0's index 2. With {1,2} and none-value 0, value 9 finds neither and gives -1.
    auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end())
        found = std::find(values.begin(), values.end(), choice.noneValue);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

int radioValueOf(const RadioChoice& choice, int index)
{
    // An index of -1 (no button checked) or beyond the list saves as noneValue.
    return index >= 0 && index < static_cast<int>(choice.buttonValues.size())
               ? choice.buttonValues[static_cast<std::size_t>(index)]
               : choice.noneValue;
}

// A range check only where the page limits the value.
void validateRange(Ui::DataExchange& dx, int value, const OptionRange& range)
{
    // INT_MIN and INT_MAX together mean unlimited. Narrowing either bound runs the check with
    // both.
    if (range.minimum != INT_MIN || range.maximum != INT_MAX)
        Ui::DDV_MinMaxInt(&dx, value, range.minimum, range.maximum);
}

} // namespace

PageOptions::PageOptions(std::vector<OptionControl> table) : options(std::move(table)), values(options.size())
{
}

bool PageOptions::load(const Vantle::PropertySet& scheme)
{
    // Every row is loaded even after a miss, so one absent key does not stop the others from being
    // read.
    bool anyAbsent = false;
    for (std::size_t i = 0; i < options.size(); ++i)
    {
        const OptionKeyInfo& info = optionKeyInfo(options[i].key);
        const OptionDefault& byDefault = info.pageDefault;
        Value& value = values[i];
        bool found = false;
        switch (info.kind)
        {
        case OptionKind::boolean:
            // The default is in place before the lookup, and found records whether the key was
            // present.
            value.flag = byDefault.number != 0;
            found = scheme.getBool(info.key, value.flag);
            break;
        case OptionKind::integer:
            value.number = byDefault.number;
            found = scheme.getInt(info.key, value.number);
            break;
        case OptionKind::indent:
        {
            std::string text = byDefault.text;
            found = scheme.getString(info.key, text);
            // Parsed whether or not the key was found, so an absent key shows the count and unit
            // of the default indent text.
            parseIndent(value.number, value.unit, text);
            break;
        }
        case OptionKind::text:
        case OptionKind::whiteSpace:
            value.text = byDefault.text;
            found = scheme.getString(info.key, value.text);
            break;
        }
        // Any absent key makes load return true. The pages turn that into notifyModified.
        anyAbsent = anyAbsent || !found;
    }
    return anyAbsent;
}

void PageOptions::save(Vantle::PropertySet& scheme) const
{
    for (std::size_t i = 0; i < options.size(); ++i)
    {
        const OptionKeyInfo& info = optionKeyInfo(options[i].key);
        const Value& value = values[i];
        switch (info.kind)
        {
        case OptionKind::boolean:
            scheme.setBool(info.key, value.flag);
            break;
        case OptionKind::integer:
            scheme.setInt(info.key, value.number);
            break;
        case OptionKind::indent:
        {
            std::string text;
            // A unit other than 0 or 1 leaves text empty, so the key is saved as the empty string.
            formatIndent(value.number, value.unit, text);
            scheme.setString(info.key, text);
            break;
        }
        case OptionKind::text:
        case OptionKind::whiteSpace:
            scheme.setString(info.key, value.text);
            break;
        }
    }
}

void PageOptions::erase(Vantle::PropertySet& scheme)
{
    for (const OptionControl& option : options)
        scheme.erase(option.key);
    // After erasing, the Values are reset to Value{}, so a later exchange shows the type's
    // defaults instead of the old values.
    std::fill(values.begin(), values.end(), Value{});
}

bool PageOptions::transfer(Vantle::PropertySet& scheme, bool save, bool eraseKeys)
{
    if (!save)
        return load(scheme);
    if (eraseKeys)
        erase(scheme);
    else
        this->save(scheme);
    // Saving and erasing never report a change; only loading can.
    return false;
}

void PageOptions::exchange(Ui::DataExchange& dx)
{
    for (std::size_t i = 0; i < options.size(); ++i)
    {
        const OptionControl& option = options[i];
        const OptionKeyInfo& info = optionKeyInfo(option.key);
        Value& value = values[i];
        switch (info.kind)
        {
        case OptionKind::boolean:
            DDX_BoolCheck(&dx, option.control, value.flag);
            break;
        case OptionKind::integer:
            if (isRadio(option))
            {
                // The stored number is mapped to a button index for the control, and on save the
                // checked index is mapped back. A load leaves value.number as stored, so an
                // unmatched value lasts until the next save.
                int index = radioIndexOf(option.radio, value.number);
                Ui::DDX_Radio(&dx, option.control, index);
                if (dx.m_bSaveAndValidate)
                    value.number = radioValueOf(option.radio, index);
            }
            else
            {
                Ui::DDX_Text(&dx, option.control, value.number);
                // The bounds come from the key's pageRange, not from the table row.
                validateRange(dx, value.number, info.pageRange);
            }
            break;
        case OptionKind::indent:
            Ui::DDX_Text(&dx, option.control, value.number);
            validateRange(dx, value.number, info.pageRange);
            // The combo index is stored as the unit directly: index 0 means spaces, 1 means TABs.
            Ui::DDX_CBIndex(&dx, option.unitControl, value.unit);
            break;
        case OptionKind::text:
            DDX_StringText(&dx, option.control, value.text);
            break;
        case OptionKind::whiteSpace:
            DDX_WhiteSpaceText(&dx, option.control, value.text);
            DDV_WhiteSpace(&dx, value.text);
            break;
        }
    }
}

bool PageOptions::flag(const std::string& key) const
{
    return valueOf(key).flag;
}

void PageOptions::setFlag(const std::string& key, bool value)
{
    valueOf(key).flag = value;
}

int PageOptions::number(const std::string& key) const
{
    return valueOf(key).number;
}

PageOptions::Value& PageOptions::valueOf(const std::string& key)
{
    // Reuses the const lookup, removing the const that the const overload adds.
    return const_cast<Value&>(static_cast<const PageOptions&>(*this).valueOf(key));
}

const PageOptions::Value& PageOptions::valueOf(const std::string& key) const
{
    // Linear search; the first row with the key wins. A key not in the table throws
    // std::out_of_range, so flag, setFlag and number work only for keys the page lists.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].key == key)
            return values[i];
    throw std::out_of_range("not an option of the page: " + key);
}

} // namespace VantleUI
