#include "WorkspaceFileFormats.h"

#include <string_view>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    std::string_view::size_type begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    return text.substr(begin);
}

std::string_view trimmed(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    std::string_view::size_type end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Calls handle with each line of the text, blanks trimmed; a CR, an LF or
// both in a row end a line.
template <typename Handler>
void forEachLine(const std::string& text, Handler handle)
{
    const std::string_view all(text);
    std::string_view::size_type begin = 0;
    while (begin < all.size())
    {
        std::string_view::size_type end = all.find_first_of("\r\n", begin);
        if (end == std::string_view::npos)
            end = all.size();
        handle(trimmed(all.substr(begin, end - begin)));
        begin = end + 1;
    }
}

// A value that is either in double quotes or runs to the first blank
// (wholeRest: to the end of the text). Empty when it is missing, its quote
// is not closed, or it holds a NUL byte, which no file name can.
std::string_view quotedOrPlain(std::string_view text, bool wholeRest)
{
    text = withoutLeadingBlanks(text);
    std::string_view value;
    if (startsWith(text, "\""))
    {
        const std::string_view::size_type close = text.find('"', 1);
        if (close == std::string_view::npos)
            return std::string_view();
        value = text.substr(1, close - 1);
    }
    else if (wholeRest)
        value = text;
    else
        value = text.substr(0, text.find_first_of(" \t"));
    if (value.find('\0') != std::string_view::npos)
        return std::string_view();
    return value;
}

// The path of one "Project:" line, or "" when the line is not one.
std::string_view projectLinePath(std::string_view line)
{
    const std::string_view keyword = "Project:";
    if (!startsWith(line, keyword))
        return std::string_view();
    std::string_view rest = withoutLeadingBlanks(line.substr(keyword.size()));
    if (!startsWith(rest, "\""))
        return std::string_view();
    const std::string_view::size_type nameEnd = rest.find('"', 1);
    if (nameEnd == std::string_view::npos)
        return std::string_view();
    rest = withoutLeadingBlanks(rest.substr(nameEnd + 1));
    if (!startsWith(rest, "="))
        return std::string_view();
    return quotedOrPlain(rest.substr(1), false);
}

} // namespace

std::vector<std::string> workspaceProjectPaths(const std::string& text)
{
    std::vector<std::string> paths;
    forEachLine(text, [&paths](std::string_view line) {
        const std::string_view path = projectLinePath(line);
        if (!path.empty())
            paths.emplace_back(path);
    });
    return paths;
}

std::vector<std::string> projectSourcePaths(const std::string& text)
{
    const std::string_view sourceKey = "SOURCE=";
    std::vector<std::string> paths;
    bool inSourceBlock = false;
    bool sourceTaken = false;
    bool inCustomBuild = false;
    forEachLine(text, [&](std::string_view line) {
        if (startsWith(line, "# Begin Source File") || startsWith(line, "# End Source File"))
        {
            // An unclosed block ends where the next one starts.
            inSourceBlock = startsWith(line, "# Begin");
            sourceTaken = false;
            inCustomBuild = false;
        }
        else if (startsWith(line, "# Begin Custom Build"))
            inCustomBuild = true;
        else if (startsWith(line, "# End Custom Build"))
            inCustomBuild = false;
        else if (inSourceBlock && !inCustomBuild && !sourceTaken && startsWith(line, sourceKey))
        {
            sourceTaken = true;
            const std::string_view value = quotedOrPlain(line.substr(sourceKey.size()), true);
            if (!value.empty() && value.find("$(") == std::string_view::npos)
                paths.emplace_back(value);
        }
    });
    return paths;
}
