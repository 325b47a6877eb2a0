/*
 * Implements the one-token look-ahead cursor and skipBalanced. skipBalanced peeks at the
 * look-ahead to count bracket depth, so the cursor stops with the closing bracket as next().
 */
#include "StringTokenCursor.h"

#include <utility>

StringTokenCursor::StringTokenCursor(const std::string& text)
    : current_(Cpp::EndOfInput, Base::Position(), Base::Position()), next_(Cpp::BadToken, Base::Position(), Base::Position()),
      text_(text), lexer_(std::string_view(text_))
{
}

StringTokenCursor& StringTokenCursor::advance()
{
    // An end-of-input current token marks a cursor that was never advanced, so both slots are
    // filled.
    if (current_.kind() == Cpp::EndOfInput)
    {
        current_ = lexer_.nextToken();
        next_ = lexer_.nextToken();
    }
    else if (!atEnd())
    {
        current_ = std::move(next_);
        next_ = lexer_.nextToken();
    }
    return *this;
}

bool StringTokenCursor::atEnd() const
{
    return next_.kind() == Cpp::EndOfInput;
}

namespace {

int depthChange(int kind, int openKind, int closeKind)
{
    if (kind == closeKind)
        return -1;
    return kind == openKind ? 1 : 0;
}

} // namespace

bool skipBalanced(StringTokenCursor& cursor, int openKind, int closeKind)
{
    // For example, with '(' current and ')' as the look-ahead, depth starts at 0, the loop never
    // runs and true is returned.
    int depth = 1 + depthChange(cursor.next().kind(), openKind, closeKind);
    while (cursor && depth > 0)
    {
        if (!cursor.advance())
            break;
        depth += depthChange(cursor.next().kind(), openKind, closeKind);
    }
    return depth == 0;
}
