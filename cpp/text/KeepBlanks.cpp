/*
 * Writes a KeepBlanks text with leading blanks kept.
 */
#include "KeepBlanks.h"

#include "Pellam_WriteText.h"
#include "ScopedKeepBlanks.h"

Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const KeepBlanks& blanks)
{
    // The guard restores the flag when it goes, also on a throw.
    ScopedKeepBlanks keep(out, true);
    Pellam::writeText(out, blanks.text());
    return out;
}
