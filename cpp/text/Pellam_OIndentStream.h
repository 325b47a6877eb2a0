#pragma once

#include "Pellam_OIndentBuf.h"
#include "Pellam_OTextDocStream.h"
#include "Pellam_StringOutBuf.h"
#include "Pellam_WriteText.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

class IndentSettings;

namespace Pellam {

// The buffers of an OIndentStream, in a base class of their own so that they
// exist before the std::ostream part is built: a string buffer that collects
// the output of a stream built from IndentSettings (keeping its room when the
// stream restarts), and the indenting buffer that the stream writes to.
struct OIndentStreamBase
{
    OIndentStreamBase(std::streambuf* target, const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize,
                      int firstLine, int firstColumn);
    explicit OIndentStreamBase(const IndentSettings& settings);

    StringOutBuf textBuf;
    OIndentBuf indentBuf;
};

// The stream through which the formatter writes its output: every line gets
// the current indent string in front of it (see OIndentBuf), white space is
// converted by the mode (0 unchanged, 1 TABs to spaces, 2 runs of spaces to
// TABs, only between tokens: never inside quoted literals, comments or
// preprocessor lines), every line end is an LF, and the
// stream knows the line and column at which the next character will stand.
// Characters and strings written with the ordinary stream operators all
// follow these rules.
//
// A tab size below 1 is taken as 1; an unknown mode throws
// InvalidWhiteSpaceMode where it is given.
class OIndentStream : private OIndentStreamBase, public OTextDocStream
{
public:
    // Writes into target's stream buffer (shared, not copied).
    OIndentStream(std::ostream& target, const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize,
                  int firstLine, int firstColumn);
    // Collects its output in a string of its own (see str()), laid out as it
    // would stand at the recorded place: same indent, keep flag, mode and tab
    // size, counting on from the recorded line and column, so that nothing
    // is indented on the first line when the column is above 0.
    explicit OIndentStream(const IndentSettings& settings);

    // Makes a stream built from IndentSettings start again from settings,
    // as if built from them, with nothing collected (see StreamPool).
    void restart(const IndentSettings& settings);

    const std::string& indent() const { return indentBuf.indent(); }
    void setIndent(const std::string& indent) { indentBuf.setIndent(indent); }

    bool keepLeadingBlanks() const { return indentBuf.keepLeadingBlanks(); }
    void setKeepLeadingBlanks(bool keep) { indentBuf.setKeepLeadingBlanks(keep); }

    TextLayout layout() const { return indentBuf.layout(); }
    void setLayout(TextLayout layout) { indentBuf.setLayout(layout); }

    // The setters write held spaces under the old settings first.
    int mode() const { return indentBuf.mode(); }
    void setMode(int mode) { indentBuf.setMode(mode); }
    int tabSize() const { return indentBuf.tabSize(); }
    void setTabSize(int tabSize) { indentBuf.setTabSize(tabSize); }

    // Where the next character will stand; column 0 is a line start.
    int line() const { return indentBuf.line(); }
    int column() const { return indentBuf.column(); }
    // The next character goes on with the line before the last line end (a
    // literal or a line splice carries it on): no indent goes there.
    bool continuesLine() const { return indentBuf.continuesLine(); }

    // Flushes (so held spaces are written) and returns the collected text;
    // empty for a stream that writes into another stream's buffer.
    std::string str();
    // The same text without the copy, for a look at what a long output
    // ends with: valid until the stream is written to again.
    std::string_view view();
};

// Writes text exactly as the standard string insertion would (see
// writeText), without the setup that insertion repeats for every call: the
// passes write tens of thousands of short pieces.
inline OIndentStream& operator<<(OIndentStream& out, const std::string& text)
{
    writeText(out, text);
    return out;
}

inline OIndentStream& operator<<(OIndentStream& out, const char* text)
{
    // As the standard insertion: a null pointer writes nothing and makes
    // the stream bad.
    if (text == nullptr)
        out.setstate(std::ios_base::badbit);
    else
        writeText(out, text);
    return out;
}

} // namespace Pellam
