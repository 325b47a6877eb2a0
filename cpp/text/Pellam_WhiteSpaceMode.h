#pragma once

#include "StringUtil.h"
#include "Trn_Exception.h"

namespace Pellam {

// How an output stream converts white space (the scheme's CONVERT_WS value).
// Only white space between tokens is converted: inside quoted literals,
// comments and preprocessor lines it is part of the token's text.
enum WhiteSpaceMode
{
    keepWhiteSpace = 0, // written as it comes
    tabsToSpaces = 1,   // TABs between tokens become spaces
    spacesToTabs = 2    // runs of spaces between tokens reaching a tab stop become TABs
};

// Raised where a stream is given a white-space mode it does not know, so that
// a bad value shows up where it was set instead of as a stream that silently
// writes nothing. Callers that take the mode from a scheme map unknown values
// to a sound one before they set it.
class InvalidWhiteSpaceMode : public Trn::InvalidParameterException
{
public:
    explicit InvalidWhiteSpaceMode(int mode)
        : Trn::Exception(Base::formatString("Unknown white-space conversion mode %d.", mode))
    {
    }
};

// The mode itself when it is one of the known ones; throws otherwise.
inline int checkedWhiteSpaceMode(int mode)
{
    if (mode < keepWhiteSpace || mode > spacesToTabs)
        throw InvalidWhiteSpaceMode(mode);
    return mode;
}

// The tab sizes the streams and passes work with. Tab stops need a positive
// distance (column arithmetic divides by it); and a huge one would make a
// single TAB a run of millions of blanks when tabs are converted, so that
// one line of the output alone could take gigabytes.
constexpr int minTabSize = 1;
constexpr int maxTabSize = 1000;

// The tab size held to minTabSize..maxTabSize. Every reader of a scheme's
// TAB_SIZE and every stream takes its tab size through here, so that all
// of them agree on the columns.
inline int checkedTabSize(int tabSize)
{
    return tabSize < minTabSize ? minTabSize : tabSize > maxTabSize ? maxTabSize : tabSize;
}

} // namespace Pellam
