#include "KeepBlanks.h"

#include "ScopedKeepBlanks.h"

Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const KeepBlanks& blanks)
{
    ScopedKeepBlanks keep(out, true);
    out << blanks.text();
    return out;
}
