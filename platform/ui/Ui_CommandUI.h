#pragma once

#include <optional>
#include <string>

namespace Ui
{

// One item (a status bar pane, for example) being brought up to date: an
// update handler of the target window says whether it is enabled and what
// it shows.
class CommandUI
{
public:
    CommandUI(int id, int index) : m_nID(id), m_nIndex(index) {}

    void Enable(bool on = true) { enabled = on; }
    void SetText(const std::string& value) { text = value; }

    const int m_nID;
    const int m_nIndex;
    // Unset until a handler says.
    std::optional<bool> enabled;
    std::optional<std::string> text;
};

} // namespace Ui
