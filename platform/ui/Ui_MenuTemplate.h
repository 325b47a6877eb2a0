#pragma once

#include <map>
#include <string>
#include <vector>

namespace Ui
{

// One item of a pull-down menu; an item with command id 0 is a separator.
struct MenuItem
{
    std::string text;
    int commandId = 0;
};

// One pull-down menu of a menu bar.
struct MenuPopup
{
    std::string text;
    std::vector<MenuItem> items;
};

// A menu bar and the prompt strings of its commands (the string table's
// text that the status bar shows while a command is highlighted). A prompt
// may stand under an id that no item carries.
struct MenuTemplate
{
    int id = 0;
    std::vector<MenuPopup> popups;
    std::map<int, std::string> prompts;
};

} // namespace Ui
