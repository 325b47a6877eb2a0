#include "Vantle_ExprFormatWalk.h"

#include "CharClass.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "Pellam_WriteText.h"
#include "TokenSeparation.h"
#include "WhiteSpaceEdits.h"

namespace Vantle {

ExprFormatWalk::ExprFormatWalk(const std::string& text, const IndentSettings& like, int textColumn,
                               Pellam::StreamPool<ExprTokenList>& tokenLists,
                               Pellam::StreamPool<Pellam::ITextDocStream>& inputs,
                               Pellam::StreamPool<Pellam::OIndentStream>& outputs)
    : tokens_(tokenLists.take(text)), in_(inputs.take(text, 0, like.tabSize(), 1, 0)), out_(outputs.take(like))
{
    in_->setDisplayColumn(textColumn);
}

void ExprFormatWalk::advance()
{
    if (hasNext())
        ++index_;
}

void ExprFormatWalk::advanceUntilNextIs(int index)
{
    if (index - 1 > index_ && index <= tokens_->size())
        index_ = index - 1;
}

void ExprFormatWalk::advanceToLast()
{
    if (tokens_->size() > 0)
        index_ = tokens_->size() - 1;
}

int ExprFormatWalk::lastCodeIndex(int index) const
{
    while (index >= 0 && Cpp::isCommentOrDirectiveKind(tokens_->at(index).kind()))
        --index;
    return index;
}

std::string ExprFormatWalk::readUpTo(const Trn::Token& token)
{
    std::string text;
    *in_ >> ReadUpTo(token.start()) >> text;
    return text;
}

std::string ExprFormatWalk::readThrough(const Trn::Token& token)
{
    std::string text;
    *in_ >> ReadThrough(token.end()) >> text;
    return text;
}

std::string ExprFormatWalk::rest()
{
    return remainingText(*in_);
}

void ExprFormatWalk::copyUpTo(const Trn::Token& token)
{
    ::copyUpTo(*in_, *out_, token.start());
}

void ExprFormatWalk::copyThrough(const Trn::Token& token)
{
    ::copyThrough(*in_, *out_, token.end());
}

void ExprFormatWalk::copyRest()
{
    Pellam::writeText(*out_, rest());
}

void ExprFormatWalk::replaceGap(const Trn::Token& token, const std::string& ws)
{
    const std::string gap = readUpTo(token);
    Pellam::writeText(*out_, Base::isWhiteSpaceOnly(gap) ? ws : gap);
}

void ExprFormatWalk::replaceWhiteSpaceBeforeNext(const std::string& ws)
{
    const Base::Position textStart = inputPosition(*in_);
    std::string text = readUpTo(next());
    if (endsWithWhiteSpaceAfter(text, textStart, current().end()))
        replaceTrailingWhiteSpace(text, separatingWhiteSpace(current(), ws, next()));
    Pellam::writeText(*out_, text);
}

} // namespace Vantle
