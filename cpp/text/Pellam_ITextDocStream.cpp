/*
 * Builds an ITextDocStream over a stream buffer, over its own copy of a string, or over a string
 * read in place. The base part, built first, holds the copy and the ITextDocBuf, so the
 * std::istream part can be handed that buffer's address. restart copies the new text into the kept
 * string and resets the stream state so the stream can be reused. rewind works on any istream.
 */
#include "Pellam_ITextDocStream.h"

#include "Pellam_StreamState.h"

namespace Pellam {

ITextDocStreamBase::ITextDocStreamBase(std::streambuf* source, int mode, int tabSize, int firstLine, int firstColumn)
    : docBuf(source, mode, tabSize, firstLine, firstColumn)
{
}

// text is declared before docBuf, so the copy exists before docBuf is built over it; line ends are
// then normalised in the copy, never in source.
ITextDocStreamBase::ITextDocStreamBase(const std::string& source, int mode, int tabSize, int firstLine, int firstColumn)
    : text(source), docBuf(text, mode, tabSize, firstLine, firstColumn)
{
}

ITextDocStreamBase::ITextDocStreamBase(std::string* inPlace, int mode, int tabSize, int firstLine, int firstColumn)
    : docBuf(*inPlace, mode, tabSize, firstLine, firstColumn)
{
}

ITextDocStream::ITextDocStream(std::istream& source, int mode, int tabSize, int firstLine, int firstColumn)
    : ITextDocStreamBase(source.rdbuf(), mode, tabSize, firstLine, firstColumn), std::istream(&docBuf)
{
}

ITextDocStream::ITextDocStream(const std::string& source, int mode, int tabSize, int firstLine, int firstColumn)
    : ITextDocStreamBase(source, mode, tabSize, firstLine, firstColumn), std::istream(&docBuf)
{
}

ITextDocStream::ITextDocStream(InPlace, std::string& source, int mode, int tabSize, int firstLine, int firstColumn)
    : ITextDocStreamBase(&source, mode, tabSize, firstLine, firstColumn), std::istream(&docBuf)
{
}

void ITextDocStream::restart(const std::string& source, int mode, int tabSize, int firstLine, int firstColumn)
{
    text.assign(source);
    docBuf.restart(text, mode, tabSize, firstLine, firstColumn);
    // Resets the state and formatting flags left by the previous text, so the reused stream starts
    // like a new one.
    resetStreamState(*this);
}

bool rewind(std::istream& in)
{
    // A stream with failbit set ignores seekg, so the state is cleared first; a stream that failed
    // or reached its end can then be rewound.
    in.clear();
    in.seekg(0, std::ios_base::beg);
    return !in.fail();
}

} // namespace Pellam
