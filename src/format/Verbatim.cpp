#include "Verbatim.h"

#include "Pellam_WriteText.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"

Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const Verbatim& verbatim)
{
    ScopedIndentString noIndent(out, "");
    ScopedKeepBlanks keep(out, true);
    Pellam::writeText(out, verbatim.text());
    return out;
}
