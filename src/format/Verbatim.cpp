/*
 * Writes a Verbatim's text with the stream in verbatim layout for that write only.
 */
#include "Verbatim.h"

#include "Pellam_WriteText.h"
#include "ScopedTextLayout.h"

Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const Verbatim& verbatim)
{
    ScopedTextLayout asItStands(out, Pellam::TextLayout::verbatim);
    Pellam::writeText(out, verbatim.text());
    return out;
}
