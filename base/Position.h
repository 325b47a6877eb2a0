#pragma once

namespace Base {

// A place in the source text: lines count from 1, columns from 0. A column is
// the number of characters read on the line when the place is reached, so a
// token's start (the place just after its first character) has its 0-based
// index plus one as column. (0,0) is never a real place; the syntax tree uses
// it for "unset".
class Position
{
public:
    Position() = default;
    Position(int line, int column) : line_(line), column_(column) {}

    int line() const { return line_; }
    int column() const { return column_; }

private:
    int line_ = 0;
    int column_ = 0;
};

inline bool operator==(const Position& a, const Position& b)
{
    return a.line() == b.line() && a.column() == b.column();
}

inline bool operator!=(const Position& a, const Position& b)
{
    return !(a == b);
}

inline bool operator<(const Position& a, const Position& b)
{
    return a.line() < b.line() || (a.line() == b.line() && a.column() < b.column());
}

} // namespace Base
