/*
 * Builds a snapshot of an OIndentStream's layout, either from given values, where the mode and tab
 * size are checked, or copied from a live stream.
 */
#include "IndentSettings.h"

#include "Pellam_OIndentStream.h"
#include "Pellam_WhiteSpaceMode.h"

IndentSettings::IndentSettings(const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize, int line,
                               int column)
    : indent_(indent), keepLeadingBlanks_(keepLeadingBlanks), mode_(Pellam::checkedWhiteSpaceMode(mode)),
      tabSize_(Pellam::checkedTabSize(tabSize)), line_(line), column_(column)
{
}

// A stream's values are taken as they are, without the checks.
IndentSettings::IndentSettings(const Pellam::OIndentStream& out)
    : indent_(out.indent()), keepLeadingBlanks_(out.keepLeadingBlanks()), mode_(out.mode()), tabSize_(out.tabSize()),
      line_(out.line()), column_(out.column())
{
}
