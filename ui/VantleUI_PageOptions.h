#pragma once

#include "Ui_DataExchange.h"

#include <string>
#include <vector>

namespace Vantle
{
class PropertySet;
}

namespace VantleUI
{

// How a radio group stores its choice: the value of each button in group
// order, and the value that stands for no button. A stored value that no
// button has checks the button of noneValue, if one has it, else none.
struct RadioChoice
{
    std::vector<int> buttonValues;
    int noneValue = 0;
};

// One option of a page: a key of the key table (which gives its kind, the
// page's default and the accepted range) and the control or controls that
// show it.
struct OptionControl
{
    const std::string& key;
    // The white-space edit, check box, numeric edit, count edit of an
    // indent, or first button of a radio group.
    int control;
    // The unit list of an indent; 0 otherwise.
    int unitControl = 0;
    // For an int shown as a radio group; no buttons: a numeric edit.
    RadioChoice radio = {};
};

// A page's own options and their current values: one table, read by one
// transfer and one exchange routine per kind, so that every page loads,
// saves, erases and validates its keys the same way. The entries are kept
// in the page's exchange order, which decides what a failing edit leaves
// unexchanged.
class PageOptions
{
public:
    explicit PageOptions(std::vector<OptionControl> table);

    // Each key into its value; an absent key (or one stored under another
    // type) takes the page's default. True when any key was absent.
    bool load(const Vantle::PropertySet& scheme);
    // Each value into its key, by its kind.
    void save(Vantle::PropertySet& scheme) const;
    // Removes each key and resets each value (empty, false, 0, spaces).
    void erase(Vantle::PropertySet& scheme);
    // The page's transfer of its own keys. Loading: load, true when a key
    // was absent. Saving: erase when eraseKeys, else save; false.
    bool transfer(Vantle::PropertySet& scheme, bool save, bool eraseKeys);
    // Every control in table order: white space escaped and validated,
    // counts and ints checked against the page's range, radio groups
    // mapped through their choice.
    void exchange(Ui::DataExchange& dx);

    // The values, by key (a key not in the table throws std::out_of_range).
    bool flag(const std::string& key) const;
    void setFlag(const std::string& key, bool value);
    int number(const std::string& key) const;

private:
    struct Value
    {
        std::string text;
        bool flag = false;
        // An int, or an indent's count.
        int number = 0;
        int unit = 0;
    };

    Value& valueOf(const std::string& key);
    const Value& valueOf(const std::string& key) const;

    std::vector<OptionControl> options;
    std::vector<Value> values;
};

} // namespace VantleUI
