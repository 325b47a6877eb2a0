#include "EngineText.h"

#include "Pellam_WhiteSpaceMode.h"
#include "Pellam_WriteText.h"

#include <algorithm>
#include <cctype>
#include <climits>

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
    long long column = startColumn;
    for (char c : text)
        column += charWidth(c, clampToInt(column), tabSize);
    return clampToInt(column);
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
    const std::string indent = out.indent();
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

namespace {

// How many of the characters the stream holds ready can be taken at once
// without passing p. The ready characters all lie on the current line (the
// stream's buffer never holds a line end among them) and each moves the
// column by one, so on an earlier line all of them stay before p, on p's own
// line as many as the columns still missing.
std::streamsize runBefore(const Pellam::ITextDocStream& in, std::streambuf& buffer, const Base::Position& p)
{
    const std::streamsize ready = buffer.in_avail();
    if (ready <= 0 || in.line() < p.line())
        return std::max<std::streamsize>(ready, 0);
    return std::min<std::streamsize>(ready, p.column() - in.column());
}

// Takes count ready characters from buffer, appending them to text unless it
// is null. Most runs are the few blanks between two tokens, which are cheaper
// to take one by one than to copy as a block.
void takeRun(std::streambuf& buffer, std::streamsize count, std::string* text)
{
    constexpr std::streamsize blockCopyFrom = 32;
    if (text && count >= blockCopyFrom)
    {
        const std::size_t start = text->size();
        text->resize(start + static_cast<std::size_t>(count));
        buffer.sgetn(&(*text)[start], count);
        return;
    }
    for (std::streamsize i = 0; i < count; ++i)
    {
        const int c = buffer.sbumpc();
        if (text)
            text->push_back(static_cast<char>(c));
    }
}

} // namespace

long takeBefore(Pellam::ITextDocStream& in, const Base::Position& p, std::string* text)
{
    long taken = 0;
    std::streambuf* buffer = in.rdbuf();
    while (inputPosition(in) < p)
    {
        if (!in.good())
        {
            in.setstate(std::ios_base::failbit);
            break;
        }
        const std::streamsize run = runBefore(in, *buffer, p);
        if (run > 0)
        {
            takeRun(*buffer, run, text);
            taken += static_cast<long>(run);
            continue;
        }
        // A line end, or the first character after the ready ones run out.
        const int c = buffer->sbumpc();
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

namespace {

template <class Read, class Out> bool copyRead(Pellam::ITextDocStream& in, Out& out, const Read& read)
{
    std::string text;
    in >> read >> text;
    if (in.fail())
        return false;
    Pellam::writeText(out, text);
    return true;
}

template <class Read> bool copyReadVerbatim(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Read& read)
{
    std::string text;
    in >> read >> text;
    if (in.fail())
        return false;
    out << Verbatim(text);
    return true;
}

} // namespace

bool copyThrough(Pellam::ITextDocStream& in, std::ostream& out, const Base::Position& p)
{
    return copyRead(in, out, ReadThrough(p));
}

bool copyUpTo(Pellam::ITextDocStream& in, std::ostream& out, const Base::Position& p)
{
    return copyRead(in, out, ReadUpTo(p));
}

bool copyThroughVerbatim(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Base::Position& p)
{
    return copyReadVerbatim(in, out, ReadThrough(p));
}

bool copyUpToVerbatim(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Base::Position& p)
{
    return copyReadVerbatim(in, out, ReadUpTo(p));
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
    int line = 1;
    int column = std::max(firstColumn, 0);
    bool lineHasText = false;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i)
    {
        // A run of characters other than line ends and TABs moves the
        // column by its length, counted in one step.
        std::size_t runEnd = i;
        while (runEnd < size && text[runEnd] != '\n' && text[runEnd] != '\r' && text[runEnd] != '\t')
            ++runEnd;
        if (runEnd > i)
        {
            column = clampToInt(static_cast<long long>(column) + static_cast<long long>(runEnd - i));
            lineHasText = true;
            i = runEnd;
            if (i == size)
                break;
        }
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one line end
        if (c == '\n' || c == '\r')
        {
            if (column > rightMargin && !onLongLine(line))
                return;
            ++line;
            column = 0;
            lineHasText = false;
            continue;
        }
        column = clampToInt(static_cast<long long>(column) + charWidth(c, column, tab));
        lineHasText = true;
    }
    if (lineHasText && column > rightMargin)
        onLongLine(line);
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
        out.put(text[i++]);
    if (i == text.size())
    {
        text.clear();
        return 0;
    }
    out.put(text[i]);
    text.erase(0, i + 1);
    return lastColumn(out.column());
}

void eraseAll(std::string& text, char c)
{
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}
