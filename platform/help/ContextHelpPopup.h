#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What's-This help for a dialog control, standing in for the platform's
// context-help popup component: it shows a control's line of the
// context-help table at a screen point, through the dialog layer's backend.
class ContextHelpPopup
{
public:
    // The popup; nothing when the backend shows no popups (making the
    // component can fail, and its users answer a help request with false
    // then).
    static std::optional<ContextHelpPopup> create();

    // Shows the text of the help context id from the table of helpFile at
    // (x, y) in screen coordinates. helpFile "<dir>/QuillfairContext.chm"
    // names the table QuillfairContext.txt of the help folder (HelpFolder.h).
    // Id 0, and an id the table lacks, show MSG_NO_HELP_AVAILABLE; a table
    // that cannot be read is reported in a message box naming the file.
    void show(std::uint32_t id, const std::string& helpFile, int x, int y) const;

    // The table file that helpFile names.
    static std::string tablePath(const std::string& helpFile);
    // The text of id in a table: one line per id, the id in hexadecimal
    // ("0x" optional), a tab and the text. Other lines are comments.
    // Nothing when the table has no line for id.
    static std::optional<std::string> lookUp(const std::string& table, std::uint32_t id);

private:
    ContextHelpPopup() = default;
};
