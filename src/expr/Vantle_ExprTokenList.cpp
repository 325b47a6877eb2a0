#include "Vantle_ExprTokenList.h"

#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"
#include "Vantle_QuickExprLexer.h"
#include "Vantle_TemplateArgumentLists.h"

#include <algorithm>

namespace Vantle {

namespace {

// The stack of open brackets of "(", "[" or "{" (by the opening or the
// closing kind), or -1 for any other kind.
int bracketPairOf(int kind)
{
    switch (kind)
    {
    case Cpp::LParen:
    case Cpp::RParen: return 0;
    case Cpp::LBracket:
    case Cpp::RBracket: return 1;
    case Cpp::LBrace:
    case Cpp::RBrace: return 2;
    default: return -1;
    }
}

bool isOpeningBracket(int kind)
{
    return kind == Cpp::LParen || kind == Cpp::LBracket || kind == Cpp::LBrace;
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

ExprTokenList::ExprTokenList(const std::string& text, bool declarationType)
    : end_(Cpp::EndOfInput, Base::Position(), Base::Position())
{
    tokens_.reserve(expectedTokenCount(text));
    restart(text, declarationType);
}

ExprTokenList::ExprTokenList(const ExprTokenList& whole, const Base::Position& place, int first, int last,
                             bool declarationType)
    : end_(Cpp::EndOfInput, Base::Position(), Base::Position())
{
    restart(whole, place, first, last, declarationType);
}

void ExprTokenList::clear()
{
    tokens_.clear();
    closers_.clear();
    openedBefore_.clear();
    templateClosers_.clear();
    closesTemplate_.clear();
    initializers_.clear();
    holdsAssign_ = false;
    groupCount_ = 0;
    holdsLess_ = false;
    holdsBody_ = false;
    // One stack of open brackets per pair, so that each pair is matched as
    // if the others were not there.
    for (std::vector<int>& stack : openBrackets_)
        stack.clear();
}

void ExprTokenList::restart(const std::string& text, bool declarationType)
{
    clear();
    // The texts of the tokens are views of text, not copies of it. Most
    // texts are of the few kinds the quick lexer reads.
    Base::Position end;
    if (QuickExprLexer::lex(text, tokens_, end))
    {
        end_ = Trn::Token(Cpp::EndOfInput, end, end);
    }
    else
    {
        tokens_.clear();
        end_ = lexWhole(
            text, [this](Trn::Token&& token) { tokens_.push_back(std::move(token)); }, Cpp::Lexer::TokenTexts::Viewed);
    }
    findClosers(declarationType);
}

void ExprTokenList::restart(const ExprTokenList& whole, const Base::Position& place, int first, int last,
                            bool declarationType)
{
    clear();
    // The piece's lines count from 1; on its first line the columns count
    // from place on.
    const auto inPiece = [&place](const Base::Position& p) {
        return p.line() == place.line() ? Base::Position(1, p.column() - place.column())
                                        : Base::Position(p.line() - place.line() + 1, p.column());
    };
    for (int i = first; i <= last; ++i)
    {
        tokens_.push_back(whole.at(i));
        Trn::Token& token = tokens_.back();
        token.setPlace(inPiece(token.start()), inPiece(token.end()));
    }
    // The piece ends with its last token, and so does the lexer's input.
    const Base::Position end = inPiece(whole.at(last).end());
    end_ = Trn::Token(Cpp::EndOfInput, end, end);
    // Brackets and template argument lists are matched within the piece
    // alone: one may close in the text after the piece.
    findClosers(declarationType);
}

void ExprTokenList::findClosers(bool declarationType)
{
    closers_.assign(tokens_.size(), -1);
    for (int index = 0; index < size(); ++index)
    {
        const int kind = tokens_[static_cast<std::size_t>(index)].kind();
        holdsLess_ = holdsLess_ || kind == Cpp::Less;
        holdsAssign_ = holdsAssign_ || kind == Cpp::Assign;
        holdsBody_ = holdsBody_ || (kind == Cpp::Semicolon && !openBrackets_[bracketPairOf(Cpp::LBrace)].empty());
        const int pair = bracketPairOf(kind);
        if (pair < 0)
            continue;
        std::vector<int>& stack = openBrackets_[pair];
        if (isOpeningBracket(kind))
        {
            stack.push_back(index);
        }
        else if (!stack.empty())
        {
            closers_[static_cast<std::size_t>(stack.back())] = index;
            stack.pop_back();
            ++groupCount_;
        }
        else if (kind == Cpp::RParen)
        {
            openedBefore_.push_back(index);
        }
    }
    // Only a "<" opens a template argument list; most texts hold none.
    if (holdsLess_)
        findTemplateClosers(declarationType);
}

bool ExprTokenList::inInitializer(int index) const
{
    // Found once: a text with an "=" has tokens, so the places are then
    // filled.
    if (holdsAssign_ && initializers_.empty())
        findInitializers();
    return index >= 0 && index < static_cast<int>(initializers_.size()) && initializers_[index];
}

void ExprTokenList::findInitializers() const
{
    initializers_.assign(tokens_.size(), false);
    int depth = 0;
    bool inInitializer = false;
    for (int index = 0; index < size(); ++index)
    {
        const int kind = tokens_[static_cast<std::size_t>(index)].kind();
        if (isOpeningBracket(kind))
            ++depth;
        else if (bracketPairOf(kind) >= 0)
            depth = std::max(depth - 1, 0);
        else if (depth == 0 && (kind == Cpp::Assign || kind == Cpp::Comma))
            inInitializer = kind == Cpp::Assign;
        initializers_[static_cast<std::size_t>(index)] = inInitializer;
    }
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
    return index >= 0 && index < static_cast<int>(templateClosers_.size()) ? templateClosers_[index] : -1;
}

bool ExprTokenList::closesTemplateList(int index) const
{
    return index >= 0 && index < static_cast<int>(closesTemplate_.size()) && closesTemplate_[index];
}

void ExprTokenList::findTemplateClosers(bool declarationType)
{
    templateClosers_.assign(tokens_.size(), -1);
    closesTemplate_.assign(tokens_.size(), false);
    kinds_.clear();
    for (const Trn::Token& token : tokens_)
        kinds_.push_back(TemplateArgumentLists::kindOf(token));
    const TemplateArgumentLists lists(kinds_, declarationType);
    for (int i = 0; i < size(); ++i)
    {
        templateClosers_[i] = lists.closerOf(static_cast<std::size_t>(i));
        if (templateClosers_[i] >= 0)
        {
            closesTemplate_[templateClosers_[i]] = true;
            ++groupCount_;
        }
    }
}

bool ExprTokenList::nestsDeeperThan(int levels) const
{
    return groupCount_ > levels && deepestNesting() > levels;
}

int ExprTokenList::deepestNesting() const
{
    if (groupCount_ == 0)
        return 0;
    // Each group opens at a bracket or "<" with a closer and closes there;
    // a ">>" may close two template argument lists at once.
    auto closerOfGroup = [this](int index) { return std::max(closers_[index], templateCloserOf(index)); };
    groupsClosed_.assign(tokens_.size(), 0);
    for (int i = 0; i < size(); ++i)
        if (const int closer = closerOfGroup(i); closer >= 0)
            ++groupsClosed_[closer];
    int depth = 0;
    int deepest = 0;
    for (int i = 0; i < size(); ++i)
    {
        if (closerOfGroup(i) >= 0)
            deepest = std::max(deepest, ++depth);
        depth -= groupsClosed_[i];
    }
    return deepest;
}

} // namespace Vantle
