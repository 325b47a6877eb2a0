/*
 * Shows What's-This text for a help context id. tablePath turns the help file name into the path
 * of a plain-text table in the help folder, and show reads that file whole. lookUp then scans it
 * line by line, with lineId parsing each line's leading id. The text found, or the no-help
 * message, goes to the popup display. create yields a popup only when the selected backend reports
 * popup support.
 */
#include "ContextHelpPopup.h"

#include "FileSystem.h"
#include "HelpFolder.h"
#include "StringUtil.h"
#include "Ui_Backend.h"
#include "Ui_HelpDisplay.h"
#include "Ui_Prompter.h"
#include "VantleMessages.h"

#include <cctype>

namespace
{

const std::string TABLE_EXTENSION{".txt"};

// The hexadecimal number at the start of line, when a tab follows it.
std::optional<std::uint32_t> lineId(const std::string& line, std::string::size_type& textStart)
{
    std::string::size_type pos = 0;
    if (line.compare(0, 2, "0x") == 0 || line.compare(0, 2, "0X") == 0)
        pos = 2;
    const std::string::size_type digitsStart = pos;
    std::uint32_t value = 0;
    // At most eight digits are read, the most a uint32_t holds; a longer run of digits leaves pos
    // on a digit, not a tab, so the line is rejected.
    while (pos < line.size() && std::isxdigit(static_cast<unsigned char>(line[pos])) && pos - digitsStart < 8)
    {
        const unsigned char digit = static_cast<unsigned char>(line[pos]);
        const int digitValue = std::isdigit(digit) ? digit - '0' : std::tolower(digit) - 'a' + 10;
        value = value * 16 + static_cast<std::uint32_t>(digitValue);
        ++pos;
    }
    // Rejects a line with no digits, such as "0x" alone or a plain text line, and one whose digits
    // are not followed at once by a tab; "1A\tOpen" gives 0x1A, with the text starting at index 3.
    if (pos == digitsStart || pos >= line.size() || line[pos] != '\t')
        return std::nullopt;
    textStart = pos + 1;
    return value;
}

} // namespace

std::optional<ContextHelpPopup> ContextHelpPopup::create()
{
    if (!Ui::backend().hasHelpPopups())
        return std::nullopt;
    return ContextHelpPopup();
}

std::string ContextHelpPopup::tablePath(const std::string& helpFile)
{
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept; only the
    // last extension is cut, so "<dir>/QuillfairContext.chm" gives QuillfairContext.txt.
    std::string name = helpFile.substr(helpFile.rfind('/') + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return helpFolderFile(helpFile, name + TABLE_EXTENSION);
}

std::optional<std::string> ContextHelpPopup::lookUp(const std::string& table, std::uint32_t id)
{
    std::string::size_type lineStart = 0;
    while (lineStart < table.size())
    {
        std::string::size_type lineEnd = table.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = table.size();
        std::string line = table.substr(lineStart, lineEnd - lineStart);
        // A trailing carriage return is dropped, so tables with CRLF line ends still match and
        // their text carries no '\r'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string::size_type textStart = 0;
        const std::optional<std::uint32_t> found = lineId(line, textStart);
        if (found && *found == id)
            return line.substr(textStart);
        // When the last line has no newline, lineEnd is the size and this steps past it, ending
        // the loop.
        lineStart = lineEnd + 1;
    }
    return std::nullopt;
}

void ContextHelpPopup::show(std::uint32_t id, const std::string& helpFile, int x, int y) const
{
    const std::string path = tablePath(helpFile);
    std::string table;
    if (!fileStatus(path).regularFile || !readWholeFile(path, table))
    {
        Ui::Prompter::messageBox(Base::formatString(MSG_HELP_NOT_SHOWN.c_str(), path.c_str()));
        return;
    }
    std::optional<std::string> text;
    // Id 0 is never looked up, so it always shows the no-help message even if the table has a line
    // for 0.
    if (id != 0)
        text = lookUp(table, id);
    Ui::HelpDisplay::showPopup(text ? *text : MSG_NO_HELP_AVAILABLE, Ui::Point{x, y});
}
