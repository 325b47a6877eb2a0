#include "Padding.h"

#include "EngineText.h"
#include "Pellam_OIndentStream.h"
#include "Pellam_WhiteSpaceMode.h"

#include <string>

namespace {

// The next tab stop after column.
int nextTabStop(int column, int tab)
{
    return roundUp(column + 1, tab);
}

} // namespace

Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const Padding& padding)
{
    int remaining = padding.width();
    if (out.mode() != Pellam::keepWhiteSpace && out.mode() != Pellam::spacesToTabs)
    {
        out << std::string(remaining, ' ');
        return out;
    }

    const int tab = Pellam::checkedTabSize(out.tabSize());
    // At a line start the indent string comes first: count from its end.
    int column = out.column() == 0 ? columnAfter(out.indent(), 0, tab) : out.column();
    int stop = nextTabStop(column, tab);
    // Every pass writes a TAB worth at least one column, so the loop ends.
    while (remaining > 0 && stop - column <= remaining)
    {
        out << '\t';
        remaining -= stop - column;
        column = out.column();
        stop = nextTabStop(column, tab);
    }
    if (remaining > 0)
    {
        const int here = out.column();
        if (!isMultipleOf(here + 1, tab) && isMultipleOf(here + remaining, tab))
            out << '\t';
        else
            out << std::string(remaining, ' ');
    }
    return out;
}
