#pragma once

#include "Pellam_ITextDocBuf.h"

#include <istream>
#include <sstream>
#include <string>

namespace Pellam {

// The buffers of an ITextDocStream, in a base class of their own so that they
// exist before the std::istream part is built: the copy of the text when the
// stream is built over a string, and the position-tracking buffer that the
// stream reads from (over that copy, in place, when there is one).
struct ITextDocStreamBase
{
    ITextDocStreamBase(std::streambuf* source, int mode, int tabSize, int firstLine, int firstColumn);
    ITextDocStreamBase(const std::string& text, int mode, int tabSize, int firstLine, int firstColumn);
    ITextDocStreamBase(std::string* inPlace, int mode, int tabSize, int firstLine, int firstColumn);

    std::string text;
    ITextDocBuf docBuf;
};

// The stream through which all source text is read: an ordinary std::istream
// whose line ends all arrive as LF, and which knows the line and column of
// the next character to be read (lines from firstLine, columns from 0 at the
// start of each line and from firstColumn on the first one; a TAB counts one
// column). The position is the one just after the last character read, so a
// token's start, taken after its first character is read, has the token's
// 0-based index plus one as column.
//
// Up to LineBuf::putbackSize() characters can be put back (unget, putback)
// with the position restored exactly, across line ends and buffer refills;
// within what is read in, more can be, as long as the lengths of the lines
// whose ends are put back are still remembered.
// A tab size below 1 is taken as 1, a first line below 1 as 1, a negative
// first column as 0; an unknown mode throws InvalidWhiteSpaceMode.
class ITextDocStream : private ITextDocStreamBase, public std::istream
{
public:
    // Reads source's stream buffer (shared, not copied); source's own state
    // is not consulted.
    ITextDocStream(std::istream& source, int mode, int tabSize, int firstLine, int firstColumn);
    // Reads a copy of text.
    ITextDocStream(const std::string& text, int mode, int tabSize, int firstLine, int firstColumn);
    // Reads text where it lies, without a copy, for an owner that holds a
    // large text already: the owner keeps it alive and its size unchanged
    // while the stream is read, and lets the stream turn its CR line ends
    // into LF.
    struct InPlace
    {
    };
    ITextDocStream(InPlace, std::string& text, int mode, int tabSize, int firstLine, int firstColumn);

    // Makes a stream built over a copy of a text read a copy of text
    // instead, as if built over it with these settings: its state and
    // formatting flags as a new stream's. Building a stream costs more than
    // a short text takes to read, so a pass that reads many short texts
    // keeps its streams for reuse (see StreamPool).
    void restart(const std::string& text, int mode, int tabSize, int firstLine, int firstColumn);

    int line() const { return docBuf.line(); }
    int column() const { return docBuf.column(); }
    // The column with TABs counted to the next multiple of tabSize(), as the
    // text is shown (see ITextDocBuf::displayColumn).
    int displayColumn() const { return docBuf.displayColumn(); }
    void setDisplayColumn(int column) { docBuf.setDisplayColumn(column); }

    // Reads what stands before the position (line, column) and is read in
    // already, in one piece, and returns it as a view that holds until the
    // stream reads on (see ITextDocBuf::readBefore). A reader that takes
    // text in bulk uses it where the stream is good.
    std::string_view readBefore(int line, int column) { return docBuf.readBefore(line, column); }

    int tabSize() const { return docBuf.tabSize(); }
    void setTabSize(int tabSize) { docBuf.setTabSize(tabSize); }
};

// Clears in's state and seeks it to its beginning; true unless the stream is
// failed afterwards. An ITextDocStream cannot seek, so it gives false.
bool rewind(std::istream& in);

} // namespace Pellam
