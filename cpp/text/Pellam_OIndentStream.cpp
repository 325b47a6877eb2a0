/*
 * Builds the indenting output stream either over another stream's buffer or over its own string
 * buffer, held in the base so both buffers exist before the std::ostream part is built. restart
 * empties the collected text but keeps its room, restarts the indenting buffer with new settings
 * and resets the stream's state, so a pooled stream acts as one just built. str and view flush
 * first.
 */
#include "Pellam_OIndentStream.h"

#include "Pellam_StreamState.h"

#include "IndentSettings.h"

namespace Pellam {

OIndentStreamBase::OIndentStreamBase(std::streambuf* target, const std::string& indent, bool keepLeadingBlanks,
                                     int mode, int tabSize, int firstLine, int firstColumn)
    : indentBuf(target, indent, keepLeadingBlanks, mode, tabSize, firstLine, firstColumn)
{
}

// textBuf is declared before indentBuf, so it is already built when its address is handed over
// here.
OIndentStreamBase::OIndentStreamBase(const IndentSettings& settings)
    : indentBuf(&textBuf, settings.indent(), settings.keepLeadingBlanks(), settings.mode(), settings.tabSize(),
                settings.line(), settings.column())
{
}

OIndentStream::OIndentStream(std::ostream& target, const std::string& indent, bool keepLeadingBlanks, int mode,
                             int tabSize, int firstLine, int firstColumn)
    : OIndentStreamBase(target.rdbuf(), indent, keepLeadingBlanks, mode, tabSize, firstLine, firstColumn),
      OTextDocStream(&indentBuf)
{
}

OIndentStream::OIndentStream(const IndentSettings& settings) : OIndentStreamBase(settings), OTextDocStream(&indentBuf)
{
}

void OIndentStream::restart(const IndentSettings& settings)
{
    textBuf.clear();
    indentBuf.restart(settings.indent(), settings.keepLeadingBlanks(), settings.mode(), settings.tabSize(),
                      settings.line(), settings.column());
    resetStreamState(*this);
}

std::string OIndentStream::str()
{
    return std::string(view());
}

std::string_view OIndentStream::view()
{
    // Without the flush, spaces still held back in mode 2 would be missing from the end of the
    // text.
    flushText(*this);
    return textBuf.view();
}

} // namespace Pellam
