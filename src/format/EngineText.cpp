#include "EngineText.h"

#include "Pellam_WhiteSpaceMode.h"
#include "Pellam_WriteText.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace {

int clampToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

using Pellam::checkedTabSize;

// The column reached by writing the characters from begin up to end from
// column, each but a TAB one column wide. Most texts hold no TAB, and their
// width is their length.
long long columnAfterRun(const char* begin, const char* end, long long column, int tab)
{
    const auto* firstTab = static_cast<const char*>(std::memchr(begin, '\t', static_cast<std::size_t>(end - begin)));
    if (!firstTab)
        return column + (end - begin);
    column += firstTab - begin;
    for (const char* at = firstTab; at < end; ++at)
        column += *at == '\t' ? tab - column % tab : 1;
    return column;
}

} // namespace

// Column arithmetic -----------------------------------------------------------

int charWidth(char c, int column, int tabSize)
{
    if (c != '\t' || column < 0)
        return 1;
    const int tab = checkedTabSize(tabSize);
    return tab - column % tab;
}

int columnAfter(const std::string& text, int startColumn, int tabSize)
{
    if (startColumn < 0)
        return static_cast<int>(text.size());
    return clampToInt(columnAfterRun(text.data(), text.data() + text.size(), startColumn, checkedTabSize(tabSize)));
}

int columnAfterLines(const std::string& text, int startColumn, int tabSize)
{
    const std::size_t lineEnd = text.rfind('\n');
    if (lineEnd == std::string::npos)
        return columnAfter(text, startColumn, tabSize);
    return columnAfter(text.substr(lineEnd + 1), 0, tabSize);
}

int columnBefore(const std::string& text, int endColumn, int tabSize)
{
    int column = endColumn;
    for (std::size_t i = text.size(); i > 0 && column > 0; --i)
        column -= charWidth(text[i - 1], column, tabSize);
    return column < 1 ? 0 : column;
}

int columnDistance(const Base::Position& from, const Base::Position& to)
{
    return from.line() == to.line() ? to.column() - from.column() : 0;
}

int roundUp(int value, int multiple)
{
    const long long step = checkedTabSize(multiple);
    const long long quotient = value / step;
    // Division truncates toward zero: that is already the ceiling for a
    // negative value, one short of it for a positive one with a remainder.
    const bool below = value > 0 && value % step != 0;
    return clampToInt((quotient + (below ? 1 : 0)) * step);
}

bool isMultipleOf(int value, int multiple)
{
    return value % checkedTabSize(multiple) == 0;
}

int lastColumn(int column)
{
    return column == 0 ? 0 : column - 1;
}

int soundWhiteSpaceMode(int mode)
{
    return std::clamp(mode, static_cast<int>(Pellam::keepWhiteSpace), static_cast<int>(Pellam::spacesToTabs));
}

// Indentation and padding ----------------------------------------------------

namespace {

// Spaces up to the next tab stop (only spaces when column lies before it),
// then TABs, then spaces, for extra columns from a start column.
std::string tabbedWhiteSpace(int start, int extra, int tab)
{
    int lead = 0;
    const int offStop = start % tab;
    if (offStop > 0)
    {
        lead = std::min(extra, tab - offStop);
        extra -= lead;
    }
    return std::string(lead, ' ') + std::string(extra / tab, '\t') + std::string(extra % tab, ' ');
}

} // namespace

std::string indentString(const Pellam::OIndentStream& out, int column)
{
    if (column <= 0)
        return std::string();
    const int tab = checkedTabSize(out.tabSize());
    const std::string& indent = out.indent();
    const int width = columnAfter(indent, 0, tab);
    const bool tabs = out.mode() == Pellam::spacesToTabs;
    if (column == width)
        return indent;
    if (column < width) // the stream's own indent would overshoot
        return tabs ? tabbedWhiteSpace(0, column, tab) : std::string(column, ' ');
    const int extra = column - width;
    return indent + (tabs ? tabbedWhiteSpace(width, extra, tab) : std::string(extra, ' '));
}

int paddingToOffset(int offset, int column, int indentWidth, int tabSize)
{
    if (offset < 0 || column < 0 || indentWidth < 0)
        return 1;
    const int target = clampToInt(static_cast<long long>(offset) + indentWidth);
    const int aligned = roundUp(target, tabSize);
    int result;
    if (column == 0)
        result = aligned >= indentWidth ? aligned - indentWidth : aligned;
    else if (column <= target || aligned > column)
        result = aligned - column;
    else
        result = roundUp(column, tabSize) - column;
    return result < 0 ? 1 : result;
}

// Reading the input ---------------------------------------------------------

Base::Position inputPosition(const Pellam::ITextDocStream& in)
{
    return Base::Position(in.line(), in.column());
}

long takeBefore(Pellam::ITextDocStream& in, const Base::Position& p, std::string* text)
{
    long taken = 0;
    while (in.line() < p.line() || (in.line() == p.line() && in.column() < p.column()))
    {
        if (!in.good())
        {
            in.setstate(std::ios_base::failbit);
            break;
        }
        const std::string_view run = in.readBefore(p.line(), p.column());
        if (!run.empty())
        {
            if (text)
                text->append(run);
            taken += static_cast<long>(run.size());
            continue;
        }
        // The first character after what is read in.
        const int c = in.rdbuf()->sbumpc();
        if (c == std::char_traits<char>::eof())
        {
            in.setstate(std::ios_base::eofbit | std::ios_base::failbit);
            break;
        }
        if (text)
            *text += static_cast<char>(c);
        ++taken;
    }
    return taken;
}

bool putBackLast(Pellam::ITextDocStream& in)
{
    if (in.rdbuf()->sungetc() != std::char_traits<char>::eof())
        return true;
    in.setstate(std::ios_base::failbit);
    return false;
}

bool putBackAtPosition(Pellam::ITextDocStream& in, const Base::Position& p, bool readSomething)
{
    return readSomething && inputPosition(in) == p && putBackLast(in);
}

std::string_view viewThrough(Pellam::ITextDocStream& in, const Base::Position& p, std::string& buffer)
{
    // What is read in already comes in one piece; only a read that has to
    // go on past it (a refill, or the end of the input) needs the buffer.
    std::string_view piece;
    if (in.good())
        piece = in.readBefore(p.line(), p.column());
    if (!(inputPosition(in) < p))
        return piece;
    buffer.assign(piece);
    takeBefore(in, p, &buffer);
    return buffer;
}

std::string_view viewUpTo(Pellam::ITextDocStream& in, const Base::Position& p, std::string& buffer)
{
    std::string_view text = viewThrough(in, p, buffer);
    if (putBackAtPosition(in, p, !text.empty()))
        text.remove_suffix(1);
    return text;
}

namespace {

// Reads with ReadUpTo(p) (upTo) or ReadThrough(p) and hands what was read to
// write, unless in is failed afterwards.
template <class Write> bool copyRead(Pellam::ITextDocStream& in, const Base::Position& p, bool upTo, Write write)
{
    std::string buffer;
    const std::string_view text = upTo ? viewUpTo(in, p, buffer) : viewThrough(in, p, buffer);
    if (in.fail())
        return false;
    write(text);
    return true;
}

} // namespace

bool copyThrough(Pellam::ITextDocStream& in, std::ostream& out, const Base::Position& p)
{
    return copyRead(in, p, false, [&out](std::string_view text) { Pellam::writeText(out, text); });
}

bool copyUpTo(Pellam::ITextDocStream& in, std::ostream& out, const Base::Position& p)
{
    return copyRead(in, p, true, [&out](std::string_view text) { Pellam::writeText(out, text); });
}

bool copyThroughVerbatim(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Base::Position& p)
{
    return copyRead(in, p, false, [&out](std::string_view text) { out << Verbatim(text); });
}

bool copyUpToVerbatim(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Base::Position& p)
{
    return copyRead(in, p, true, [&out](std::string_view text) { out << Verbatim(text); });
}

bool skipThrough(Pellam::ITextDocStream& in, const Base::Position& p)
{
    takeBefore(in, p, nullptr);
    return in.good();
}

bool skipUpTo(Pellam::ITextDocStream& in, const Base::Position& p)
{
    const bool skipped = takeBefore(in, p, nullptr) > 0;
    if (inputPosition(in) != p)
        return false;
    if (skipped)
        putBackLast(in);
    return !in.fail();
}

std::string remainingText(Pellam::ITextDocStream& in)
{
    std::string text;
    if (!in.good())
        return text;
    // Read in blocks that double, starting with the room an empty string
    // holds without allocating, since most rests are a few characters: the
    // stream buffer hands over a block at a time, where a read per character
    // costs a call each.
    std::streambuf* buffer = in.rdbuf();
    std::size_t block = std::max<std::size_t>(text.capacity(), 8);
    for (;;)
    {
        const std::size_t held = text.size();
        text.resize(held + block);
        const std::streamsize got = buffer->sgetn(&text[held], static_cast<std::streamsize>(block));
        text.resize(held + static_cast<std::size_t>(got));
        if (static_cast<std::size_t>(got) < block)
            break;
        block = text.size();
    }
    in.setstate(std::ios_base::eofbit);
    return text;
}

namespace {

// Calls onLongLine(line) for each line of text (from 1) whose end column is
// greater than rightMargin, until it returns false. A last line without line
// end counts only when it holds a character.
template <class OnLongLine>
void scanLongLines(const std::string& text, int firstColumn, int tabSize, int rightMargin, OnLongLine onLongLine)
{
    const int tab = checkedTabSize(tabSize);
    const bool crLineEnds = text.find('\r') != std::string::npos;
    const char* at = text.data();
    const char* const end = at + text.size();
    int line = 1;
    long long column = std::max(firstColumn, 0);
    while (at < end)
    {
        const char* lineEnd = crLineEnds ? std::find_if(at, end, [](char c) { return c == '\n' || c == '\r'; })
                                         : static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd)
            lineEnd = end;
        column = columnAfterRun(at, lineEnd, column, tab);
        if (column > rightMargin && !onLongLine(line))
            return;
        if (lineEnd == end)
            return;
        at = lineEnd + 1;
        if (*lineEnd == '\r' && at < end && *at == '\n')
            ++at; // CR LF is one line end
        ++line;
        column = 0;
    }
}

} // namespace

std::set<int> findLongLines(Pellam::ITextDocStream& in, int rightMargin)
{
    if (!in.good())
        return std::set<int>();
    const int column = in.column();
    const int tab = in.tabSize();
    return findLongLines(remainingText(in), column, tab, rightMargin);
}

std::set<int> findLongLines(const std::string& text, int firstColumn, int tabSize, int rightMargin)
{
    std::set<int> lines;
    scanLongLines(text, firstColumn, tabSize, rightMargin, [&lines](int line) {
        lines.insert(line);
        return true;
    });
    return lines;
}

bool hasLongLine(const std::string& text, int firstColumn, int tabSize, int rightMargin)
{
    bool found = false;
    scanLongLines(text, firstColumn, tabSize, rightMargin, [&found](int) {
        found = true;
        return false;
    });
    return found;
}

// Writing ------------------------------------------------------------------

int writeThroughFirstNonBlank(Pellam::OIndentStream& out, std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    // The stream writes a piece as it would each of its characters.
    const auto count = static_cast<std::streamsize>(i < text.size() ? i + 1 : i);
    out.write(text.data(), count);
    if (i == text.size())
    {
        text.clear();
        return 0;
    }
    text.erase(0, i + 1);
    return lastColumn(out.column());
}

void eraseAll(std::string& text, char c)
{
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}
