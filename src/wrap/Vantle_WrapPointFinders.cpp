#include "Vantle_WrapPointFinders.h"

#include "Cpp_BracketTokens.h"
#include "Cpp_TokenKind.h"
#include "Vantle_ExprWrapKinds.h"

#include <algorithm>

namespace Vantle {

namespace {

// The index just after the first "<" from index on, or text.size() when no
// "<" stands before the last token: a cast keyword's type starts there.
std::size_t afterNextLess(const TokenizedText& text, std::size_t index)
{
    while (index + 1 < text.size() && text.kind(index) != Cpp::Less)
        ++index;
    return index + 1 < text.size() ? index + 1 : text.size();
}

} // namespace

bool startsJuxtaposedElementLine(const TokenizedText& tokens, std::size_t index)
{
    const int after = index + 1 < tokens.size() ? tokens.kind(index + 1) : Cpp::EndOfInput;
    return index > 0 && index < tokens.size()
           && Cpp::juxtaposesListElements(tokens.kind(index - 1), tokens.kind(index), after)
           && tokens.startsLineAfter(index, tokens.begin(index - 1));
}

std::size_t TopLevelWrapToken::walk(const TokenizedText& text, std::size_t from, int previousKind)
{
    Base::BracketDepth depth;
    int angles = 0;
    int previous = previousKind;
    std::size_t i = from;
    // The last token is never looked at, but for an element of its own
    // there, which the text is cut before.
    while (i + 1 < text.size() || (i < text.size() && cutsBefore(text, i)))
    {
        const bool last = i + 1 == text.size();
        const int kind = text.kind(i);
        if (Cpp::isCommentOrDirectiveKind(kind))
        {
            ++i;
            continue;
        }
        if (Cpp::followBracketToken(depth, kind))
        {
            previous = kind;
            ++i;
            continue;
        }
        // Angle brackets are counted apart: a "<" opens one only after a
        // template's name, and a ">>" may close two.
        bool candidate = false;
        switch (kind)
        {
        case Cpp::Less:
            if (angles > 0)
                ++angles;
            else if ((previous == Cpp::Identifier || previous == Cpp::KwTemplate) && text.opensTemplateList(i))
                angles = 1;
            else
                candidate = true;
            break;
        case Cpp::Greater:
            if (angles > 0)
                --angles;
            else
                candidate = true;
            break;
        case Cpp::ShiftRight:
            if (angles > 0)
                angles = std::max(0, angles - 2);
            else
                candidate = true;
            break;
        default:
            if (isCastKeyword(kind))
            {
                // The cast's type is passed over up to its "<", which opens
                // an angle bracket.
                i = afterNextLess(text, i + 1);
                ++angles;
                previous = Cpp::Less;
                continue;
            }
            candidate = true;
            break;
        }
        if (candidate && depth.atTopLevel() && angles == 0
            && ((!last && mayAccept(kind) && accepts(kind, previous, nextSignificantKind(text, i))
                 && !refuses(text, i))
                || cutsBefore(text, i)))
        {
            lastKind = kind;
            return i;
        }
        previous = kind;
        ++i;
    }
    lastKind = previous;
    return TokenizedText::npos;
}

FindFirstElem::FindFirstElem(const std::set<int>& wrapKinds, bool juxtaposedElements)
    : juxtaposedElements_(juxtaposedElements)
{
    for (const int kind : wrapKinds)
    {
        if (kind < 0)
            continue; // no token has a negative kind
        if (static_cast<std::size_t>(kind) >= wrapKinds_.size())
            wrapKinds_.resize(static_cast<std::size_t>(kind) + 1);
        wrapKinds_[static_cast<std::size_t>(kind)] = true;
    }
}

bool FindFirstElem::cutsBefore(const TokenizedText& text, std::size_t index) const
{
    return juxtaposedElements_ && startsJuxtaposedElementLine(text, index);
}

bool FindFirstElem::accepts(int current, int previous, int next) const
{
    return isWrapKind(current) && !isWrapKind(previous) && !isWrapKind(next);
}

FindLogicalOperator::FindLogicalOperator()
    : FindFirstElem(logicalKinds())
{
}

namespace {

// What follows a declarator's "&&" and never a logical and's: the "..." of
// a pack (each '.' a token of its own), or the end of the type.
bool endsRvalueReference(int next)
{
    switch (next)
    {
    case Cpp::Dot:
    case Cpp::Comma:
    case Cpp::RParen:
    case Cpp::Greater:
    case Cpp::ShiftRight:
    case Cpp::EndOfInput: return true;
    default: return false;
    }
}

bool followedByLineComment(const TokenizedText& text, std::size_t index)
{
    return index + 1 < text.size() && text.kind(index + 1) == Cpp::LineComment;
}

} // namespace

bool FindLogicalOperator::accepts(int current, int previous, int next) const
{
    return FindFirstElem::accepts(current, previous, next) && !(current == Cpp::AndAnd && endsRvalueReference(next));
}

bool FindLogicalOperator::refuses(const TokenizedText& text, std::size_t index) const
{
    return followedByLineComment(text, index);
}

const std::set<int>& FindFirstBinaryOp::binaryWrapKinds()
{
    static const std::set<int> kinds{Cpp::Colon,     Cpp::Slash,        Cpp::Percent, Cpp::ShiftLeft, Cpp::ShiftRight,
                                     Cpp::Less,      Cpp::Greater,      Cpp::LessEqual, Cpp::GreaterEqual,
                                     Cpp::Equal,     Cpp::NotEqual,     Cpp::Pipe,    Cpp::Question};
    return kinds;
}

const std::set<int>& FindFirstBinaryOp::signKinds()
{
    static const std::set<int> kinds{Cpp::Plus, Cpp::Minus};
    return kinds;
}

bool FindFirstBinaryOp::isWrapKind(int kind) const
{
    // A "+" or "-" that begins a piece is never a binary operator there: the
    // finder takes it for binary only right after an operand.
    return binaryWrapKinds().count(kind) != 0;
}

bool FindFirstBinaryOp::refuses(const TokenizedText& text, std::size_t index) const
{
    return followedByLineComment(text, index);
}

bool FindFirstBinaryOp::mayAccept(int kind) const
{
    return binaryWrapKinds().count(kind) != 0 || signKinds().count(kind) != 0;
}

bool FindFirstBinaryOp::isBinary(int current, int previousCodeKind)
{
    // Of two such operators in a row only the first is binary: the second
    // has no operand before it. Such a run ("> >", the closers of lists
    // that the reader did not take for template lists) stays together, on
    // the line of its first, which the next run finds as this one did.
    if (binaryWrapKinds().count(current) != 0)
        return binaryWrapKinds().count(previousCodeKind) == 0;
    return signKinds().count(current) != 0 && Cpp::endsOperand(previousCodeKind);
}

bool FindFirstBinaryOp::accepts(int current, int previous, int) const
{
    return isBinary(current, previous);
}

} // namespace Vantle
