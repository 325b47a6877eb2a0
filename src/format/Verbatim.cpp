#include "Verbatim.h"

#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"

Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const Verbatim& verbatim)
{
    ScopedIndentString noIndent(out, "");
    ScopedKeepBlanks keep(out, true);
    out << verbatim.text();
    return out;
}
