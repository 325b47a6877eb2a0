#include "VantleUI_Indent.h"

namespace VantleUI
{

void formatIndent(int count, int unit, std::string& out)
{
    if (unit != indentSpaces && unit != indentTabs)
        return;
    out.assign(count > 0 ? static_cast<std::size_t>(count) : 0, unit == indentTabs ? '\t' : ' ');
}

void parseIndent(int& count, int& unit, const std::string& text)
{
    unit = text.find('\t') != std::string::npos ? indentTabs : indentSpaces;
    count = static_cast<int>(text.size());
}

} // namespace VantleUI
