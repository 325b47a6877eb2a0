#include "Vantle_ExprTokenList.h"

#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"

namespace Vantle {

namespace {

// The closing kind of an opening bracket, or EndOfInput for any other kind.
int closingKind(int kind)
{
    switch (kind)
    {
    case Cpp::LParen: return Cpp::RParen;
    case Cpp::LBracket: return Cpp::RBracket;
    case Cpp::LBrace: return Cpp::RBrace;
    case Cpp::Less: return Cpp::Greater;
    default: return Cpp::EndOfInput;
    }
}

} // namespace

ExprTokenList::ExprTokenList(const std::string& text) : end_(Cpp::EndOfInput, Position(), Position())
{
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        if (cursor.current().kind() != Cpp::EndOfInput)
            tokens_.push_back(cursor.current());
    } while (cursor);
    end_ = tokens_.empty() ? cursor.current() : cursor.next();
    findClosers();
    findTemplateClosers();
}

const Trn::Token& ExprTokenList::at(int index) const
{
    return index >= 0 && index < size() ? tokens_[index] : end_;
}

int ExprTokenList::closerOf(int index) const
{
    return index >= 0 && index < size() ? closers_[index] : -1;
}

int ExprTokenList::templateCloserOf(int index) const
{
    return index >= 0 && index + 1 < size() && tokens_[index].kind() == Cpp::Less ? templateClosers_[index + 1] : -1;
}

void ExprTokenList::findClosers()
{
    // One stack of open brackets per pair, so that each pair is matched as
    // if the others were not there.
    closers_.assign(tokens_.size(), -1);
    std::vector<int> open[4];
    auto stackOf = [&open](int openKind) -> std::vector<int>& {
        switch (openKind)
        {
        case Cpp::LParen: return open[0];
        case Cpp::LBracket: return open[1];
        case Cpp::LBrace: return open[2];
        default: return open[3];
        }
    };
    for (int i = 0; i < size(); ++i)
    {
        const int kind = tokens_[i].kind();
        if (closingKind(kind) != Cpp::EndOfInput)
        {
            stackOf(kind).push_back(i);
            continue;
        }
        for (int openKind : {Cpp::LParen, Cpp::LBracket, Cpp::LBrace, Cpp::Less})
        {
            std::vector<int>& stack = stackOf(openKind);
            if (kind == closingKind(openKind) && !stack.empty())
            {
                closers_[stack.back()] = i;
                stack.pop_back();
            }
        }
    }
}

void ExprTokenList::findTemplateClosers()
{
    // A template list walk from a "<" looks at the tokens after it one by
    // one, stepping over the token after "&&" or "||", and ends at the ">"
    // that brings its depth from 1 to 0. The walks from different "<" that
    // reach the same token go on alike from there, so for every token k the
    // ">" at which a walk looking at k first comes one level below where it
    // stood before k is found from the tokens after k, last to first:
    // templateClosers_[k] is that ">", or -1 when the text ends first.
    templateClosers_.assign(tokens_.size(), -1);
    auto following = [this](int k) {
        const int kind = tokens_[k].kind();
        return k + (kind == Cpp::AndAnd || kind == Cpp::OrOr ? 2 : 1);
    };
    auto closerFrom = [this](int k) { return k < size() ? templateClosers_[k] : -1; };
    for (int k = size() - 1; k >= 0; --k)
    {
        switch (tokens_[k].kind())
        {
        case Cpp::Greater: templateClosers_[k] = k; break;
        case Cpp::Less:
        {
            // First the ">" that closes this "<", then the one below.
            const int inner = closerFrom(following(k));
            templateClosers_[k] = inner < 0 ? -1 : closerFrom(following(inner));
            break;
        }
        default: templateClosers_[k] = closerFrom(following(k)); break;
        }
    }
}

} // namespace Vantle
