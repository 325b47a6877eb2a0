#include "Vantle_ExprTokenList.h"

#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"
#include "Vantle_TemplateArgumentLists.h"

#include <algorithm>

namespace Vantle {

namespace {

// The closing kind of "(", "[" or "{", or EndOfInput for any other kind.
int closingKind(int kind)
{
    switch (kind)
    {
    case Cpp::LParen: return Cpp::RParen;
    case Cpp::LBracket: return Cpp::RBracket;
    case Cpp::LBrace: return Cpp::RBrace;
    default: return Cpp::EndOfInput;
    }
}

// Room for the tokens of a short text, guessed as one for every two
// characters, so that most lists take one allocation instead of growing
// several times. Long texts grow from the cap as usual, so no text reserves
// far more than it uses.
std::size_t expectedTokenCount(const std::string& text)
{
    constexpr std::size_t cap = 32;
    return std::min(text.size() / 2 + 1, cap);
}

} // namespace

ExprTokenList::ExprTokenList(const std::string& text) : end_(Cpp::EndOfInput, Base::Position(), Base::Position())
{
    tokens_.reserve(expectedTokenCount(text));
    restart(text);
}

void ExprTokenList::restart(const std::string& text)
{
    tokens_.clear();
    deepestNesting_ = 0;
    end_ = lexWhole(text, [this](Trn::Token&& token) { tokens_.push_back(std::move(token)); });
    findClosers();
    findTemplateClosers();
    findDeepestNesting();
}

const Trn::Token& ExprTokenList::at(int index) const
{
    return index >= 0 && index < size() ? tokens_[index] : end_;
}

int ExprTokenList::closerOf(int index) const
{
    if (index < 0 || index >= size())
        return -1;
    if (tokens_[index].kind() != Cpp::Less)
        return closers_[index];
    const int closer = templateClosers_[index];
    return closer >= 0 && tokens_[closer].kind() == Cpp::Greater ? closer : -1;
}

int ExprTokenList::templateCloserOf(int index) const
{
    return index >= 0 && index < size() ? templateClosers_[index] : -1;
}

bool ExprTokenList::closesTemplateList(int index) const
{
    return index >= 0 && index < size() && closesTemplate_[index];
}

void ExprTokenList::findClosers()
{
    // One stack of open brackets per pair, so that each pair is matched as
    // if the others were not there.
    closers_.assign(tokens_.size(), -1);
    for (std::vector<int>& stack : openBrackets_)
        stack.clear();
    auto stackOf = [this](int openKind) -> std::vector<int>& {
        switch (openKind)
        {
        case Cpp::LParen: return openBrackets_[0];
        case Cpp::LBracket: return openBrackets_[1];
        default: return openBrackets_[2];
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
        for (int openKind : {Cpp::LParen, Cpp::LBracket, Cpp::LBrace})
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
    templateClosers_.assign(tokens_.size(), -1);
    closesTemplate_.assign(tokens_.size(), false);
    // Only a "<" opens a template argument list; most texts hold none.
    if (std::none_of(tokens_.begin(), tokens_.end(), [](const Trn::Token& token) { return token.kind() == Cpp::Less; }))
        return;
    kinds_.clear();
    for (const Trn::Token& token : tokens_)
        kinds_.push_back(token.kind());
    const TemplateArgumentLists lists(kinds_);
    for (int i = 0; i < size(); ++i)
    {
        templateClosers_[i] = lists.closerOf(static_cast<std::size_t>(i));
        if (templateClosers_[i] >= 0)
            closesTemplate_[templateClosers_[i]] = true;
    }
}

void ExprTokenList::findDeepestNesting()
{
    // Each group opens at a bracket or "<" with a closer and closes there;
    // a ">>" may close two template argument lists at once.
    auto closerOfGroup = [this](int index) { return std::max(closers_[index], templateClosers_[index]); };
    groupsClosed_.assign(tokens_.size(), 0);
    for (int i = 0; i < size(); ++i)
        if (const int closer = closerOfGroup(i); closer >= 0)
            ++groupsClosed_[closer];
    int depth = 0;
    for (int i = 0; i < size(); ++i)
    {
        if (closerOfGroup(i) >= 0)
            deepestNesting_ = std::max(deepestNesting_, ++depth);
        depth -= groupsClosed_[i];
    }
}

} // namespace Vantle
