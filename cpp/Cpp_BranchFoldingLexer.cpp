#include "Cpp_BranchFoldingLexer.h"

#include "Cpp_Lexer.h"
#include "Cpp_ParserHelpers.h"

namespace Cpp {

namespace {

// What only goes on with a declaration begun before it, never starts one:
// its parameter list, initializer, qualifiers or end.
bool continuesDeclaration(int kind)
{
    switch (kind)
    {
    case LParen:
    case LBracket:
    case Colon:
    case Assign:
    case Comma:
    case Semicolon:
    case LBrace:
    case KwConst:
    case KwVolatile:
    case KwThrow:
        return true;
    default:
        return false;
    }
}

// The last token of a control statement's head, before its body.
bool endsControlHead(int kind)
{
    return kind == RParen || kind == KwElse || kind == KwDo || kind == KwTry;
}

} // namespace

Trn::Token BranchFoldingLexer::nextToken()
{
    const Trn::Token token = take();
    if (token.kind() == Directive)
        return followDirective(token);
    if (disabledDepth_ == 0 && !isTriviaKind(token.kind()))
        follow(token);
    return token;
}

void BranchFoldingLexer::print(std::ostream& out)
{
    lexer_.print(out);
}

void BranchFoldingLexer::resumeAtClose(const Trn::Token& open, const char* to, int line, const char* lineStart)
{
    lexer_.resumeAt(to, line, lineStart);
    // The tokens read ahead inside the body are forgotten, and with them
    // the braces they opened: the next token closes open's.
    for (std::size_t kept = braces_.size(); kept > 1; --kept)
        if (braces_[kept - 1].open == open.start())
        {
            braces_.resize(kept);
            return;
        }
}

Trn::Token BranchFoldingLexer::take()
{
    if (ahead_.empty())
        return lexer_.nextToken();
    Trn::Token token = ahead_.front();
    ahead_.pop_front();
    return token;
}

void BranchFoldingLexer::follow(const Trn::Token& token)
{
    const int kind = token.kind();
    const int before = previousKind_;
    previousKind_ = kind;
    if (kind == LBrace)
    {
        // A body's first member, or an initializer's first element, starts
        // after it.
        braces_.push_back({token.start(), 0});
        begun_ = false;
        return;
    }
    Brace& brace = braces_.back();
    bool ends = false;
    switch (kind)
    {
    case RBrace:
        if (braces_.size() > 1)
            braces_.pop_back();
        ends = true;
        break;
    case LParen:
    case LBracket:
        ++brace.brackets;
        break;
    case RParen:
    case RBracket:
        brace.brackets -= brace.brackets > 0 ? 1 : 0;
        break;
    case Semicolon:
        ends = brace.brackets == 0; // not those of "for (;;)"
        break;
    case Colon:
        ends = isAccessKeyword(before);
        break;
    default:
        break;
    }
    if (!begun_)
        controlBegun_ = isControlKeyword(kind);
    ended_ += ends ? 1 : 0;
    begun_ = !ends;
}

void BranchFoldingLexer::openConditional()
{
    // A control statement's body that each branch gives ("if (x)" /
    // "#ifdef A" / "{ a(); }" / "#else" / "{ b(); }") is read branch by
    // branch: the parser takes the later ones as the head's other bodies.
    // One that opens after the head, inside the body's statement ("if (a)"
    // / "path =" / "#ifdef WIN" / "a;" / "#else" / "b;"), is a statement
    // that each branch ends.
    const bool bodyBegun = controlBegun_ && !endsControlHead(previousKind_);
    const bool declarationBegun = begun_ && (!controlBegun_ || bodyBegun);
    conditionals_.push_back({braces_.size(), braces_.back().brackets, declarationBegun ? ended_ : -1,
                             declarationBegun && awaitsOperand(previousKind_)});
}

Trn::Token BranchFoldingLexer::followDirective(const Trn::Token& line)
{
    const std::string_view text = line.text();
    if (disabledDepth_ > 0)
    {
        // In an "#if 0" region; an "#else" or "#elif" of its own starts live
        // code, the first branch of what follows.
        if (opensConditional(text))
            ++disabledDepth_;
        else if (closesConditional(text))
            --disabledDepth_;
        else if (disabledDepth_ == 1 && startsOtherBranch(text))
        {
            disabledDepth_ = 0;
            openConditional();
        }
        return line;
    }
    if (opensDisabledRegion(text))
        disabledDepth_ = 1;
    else if (opensConditional(text))
        openConditional();
    else if (closesConditional(text) && !conditionals_.empty())
        conditionals_.pop_back();
    else if (startsOtherBranch(text) && !conditionals_.empty() && !firstBranchStandsAlone())
    {
        conditionals_.pop_back();
        return foldLaterBranches(line);
    }
    return line;
}

bool BranchFoldingLexer::firstBranchStandsAlone()
{
    const Conditional& opened = conditionals_.back();
    if (opened.braces != braces_.size() || opened.brackets != braces_.back().brackets)
        return false;
    if (opened.endedBefore < 0)
        return true;
    // Inside brackets two operands in a row make no expression: where the
    // first branch ends one and a later branch starts another, each gives
    // the same operand ("g(" / "#ifdef W" / "towupper" / "#else" /
    // "toupper" / "#endif" / "(c))").
    if (opened.endedBefore == ended_)
        return !(opened.brackets > 0 && endsOperandBesideAnother(previousKind_)
                 && startsOperandAlone(nextCodeKind()));
    // After an operator each branch gives the operand, however it starts
    // ("total = base +" / "#ifdef D" / "rate * 2;" / "#else" / "rate;").
    if (opened.afterOperator)
        return false;
    const int next = nextCodeKind();
    return !(continuesDeclaration(next) || continuesExpression(next));
}

int BranchFoldingLexer::nextCodeKind()
{
    for (std::size_t place = 0;; ++place)
    {
        if (place == ahead_.size())
            ahead_.push_back(lexer_.nextToken());
        const int kind = ahead_[place].kind();
        if (!isTriviaKind(kind))
            return kind;
    }
}

Trn::Token BranchFoldingLexer::foldLaterBranches(const Trn::Token& line)
{
    Base::Position end = line.end();
    for (int depth = 1; depth > 0;)
    {
        // Past the end the lexer gives its end token again, for the
        // parser to report the conditional that never closes.
        const Trn::Token token = take();
        if (token.kind() == EndOfInput)
            break;
        end = token.end();
        if (token.kind() != Directive)
            continue;
        if (opensConditional(token.text()))
            ++depth;
        else if (closesConditional(token.text()))
            --depth;
    }
    return Trn::Token(Directive, line.start(), end);
}

} // namespace Cpp
