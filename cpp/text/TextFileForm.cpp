#include "TextFileForm.h"

#include "Pellam_LineBuf.h"

#include <algorithm>

namespace Pellam {

LineEnd dominantLineEnd(const std::string& text)
{
    // Most texts have no CR at all, which one fast search shows; before the
    // first CR every line end is an LF.
    const std::string::size_type firstCr = text.find('\r');
    if (firstCr == std::string::npos)
        return LineEnd::lf;
    std::size_t lf = static_cast<std::size_t>(std::count(text.begin(), text.begin() + firstCr, '\n'));
    std::size_t crLf = 0;
    std::size_t cr = 0;
    for (std::string::size_type i = firstCr; i < text.size(); ++i)
    {
        if (text[i] == '\n')
            ++lf;
        else if (text[i] == '\r')
        {
            if (i + 1 < text.size() && text[i + 1] == '\n')
            {
                ++crLf;
                ++i;
            }
            else
                ++cr;
        }
    }
    if (lf >= crLf && lf >= cr)
        return LineEnd::lf;
    return crLf >= cr ? LineEnd::crLf : LineEnd::cr;
}

std::string withLineEnd(std::string text, LineEnd lineEnd)
{
    if (lineEnd == LineEnd::lf)
        return text;
    std::string result;
    const std::size_t lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    result.reserve(text.size() + (lineEnd == LineEnd::crLf ? lineCount : 0));
    for (const char c : text)
    {
        if (c != '\n')
            result += c;
        else if (lineEnd == LineEnd::crLf)
            result += "\r\n";
        else
            result += '\r';
    }
    return result;
}

std::string withLfLineEnds(std::string text)
{
    // The engine's own reader turns the line ends into LF where they stand.
    char* const begin = &text[0];
    const LineBuf lines(begin, begin + text.size());
    text.resize(static_cast<std::size_t>(lines.readEnd() - begin));
    return text;
}

bool isBinaryText(const std::string& bytes)
{
    return bytes.find('\0') != std::string::npos;
}

} // namespace Pellam
