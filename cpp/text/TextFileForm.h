#pragma once

#include <string>

// The form a text file takes on disk beside its characters: the line end its
// lines use, and whether it is text at all. The engine reads CR LF, CR and LF
// alike and writes LF only; every front end asks these functions, so that a
// formatted file comes back with the line ends it had (a whole file turned
// from CR LF into LF would be one large change in version control) and a
// binary file is never rewritten.

namespace Pellam {

enum class LineEnd
{
    lf,
    crLf,
    cr
};

// The line end that most lines of the text end with; a CR LF pair counts
// once, as CR LF. A text without line ends gives LF, and so does a tie
// with LF; a tie between CR LF and CR gives CR LF.
LineEnd dominantLineEnd(const std::string& text);

// The text, whose lines end in LF as the engine writes them, with each LF
// written as lineEnd. Nothing is added or taken away at the end: a last
// line without a line end stays without one.
std::string withLineEnd(std::string text, LineEnd lineEnd);

// The text with each CR LF and each lone CR made one LF, as the engine reads
// it.
std::string withLfLineEnds(std::string text);

// Whether the bytes hold a NUL byte. No C++ source holds one, while UTF-16
// text and object files hold many: formatting such bytes as text would
// corrupt them, so a front end refuses them.
bool isBinaryText(const std::string& bytes);

} // namespace Pellam
