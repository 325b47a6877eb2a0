#pragma once

#include "Pellam_OTextDocBuf.h"

#include <string>

namespace Pellam {

// How an OIndentBuf lays out the text written to it.
enum class TextLayout
{
    indented,   // the indent string in front of each line, leading blanks dropped unless kept
    verbatim,   // exactly as it stands, white space converted by the mode
    asItStands  // exactly as it stands, nothing converted
};

// An output buffer that writes an indent string in front of every line. At
// the start of a line it drops the blanks it is sent (unless told to keep
// them) and writes the indent before the first character that stays; a line
// end alone gets no indent, so a line of blanks comes out empty; blanks it
// keeps stay in front of text, and under an indent a line of them alone,
// written in one piece, comes out empty too. Below that
// it is an OTextDocBuf writing LF line ends: the indent is converted and
// counted like any other text. Text that is copied as it stands rather than
// laid out goes down in one piece, without the indent and keep settings
// being swapped for it (see TextLayout).
class OIndentBuf : public OTextDocBuf
{
public:
    // The indent and the keep flag apply from the first character; a first
    // column above 0 means the first line is already indented.
    OIndentBuf(std::streambuf* target, const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize,
               int firstLine, int firstColumn);

    // Both take effect from the next character; nothing is flushed.
    const std::string& indent() const { return indent_; }
    void setIndent(const std::string& indent) { indent_ = indent; }
    bool keepLeadingBlanks() const { return keepLeadingBlanks_; }
    void setKeepLeadingBlanks(bool keep) { keepLeadingBlanks_ = keep; }
    // Takes effect from the next character; the indent and keep settings
    // apply to the indented layout only. Turning to TextLayout::asItStands
    // writes the held spaces first, as a change of mode does.
    TextLayout layout() const { return layout_; }
    void setLayout(TextLayout layout);

    // Makes the buffer write on as if just built with these settings over
    // the same target (see OTextDocBuf::restart), in the indented layout.
    void restart(const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize, int firstLine,
                 int firstColumn);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    int_type writeIndented(int_type c);
    // Writes the indent string; false when the target refused a character.
    bool writeIndent();

    std::string indent_;
    bool keepLeadingBlanks_;
    TextLayout layout_ = TextLayout::indented;
};

} // namespace Pellam
