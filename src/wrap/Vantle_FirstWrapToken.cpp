/*
 * Implements the shared entry points of the wrap-token finders: find lexes a fresh text and starts
 * with kindBeforeText, while findFrom resumes among tokens already lexed, taking the last
 * non-comment kind before from as context. Both leave the walk itself to the concrete finder.
 */
#include "Vantle_FirstWrapToken.h"

#include "Cpp_TokenKind.h"

namespace Vantle {

Trn::Token FirstWrapToken::find(const std::string& text)
{
    const TokenizedText tokens(text);
    const std::size_t found = walk(tokens, 0, kindBeforeText());
    if (found == TokenizedText::npos)
        return Trn::Token(Cpp::EndOfInput, Base::Position(), Base::Position());
    // The token outlives the lexed text it views.
    Trn::Token token = tokens.token(found);
    token.ownText();
    return token;
}

std::size_t FirstWrapToken::findFrom(const TokenizedText& text, std::size_t from)
{
    return walk(text, from, previousSignificantKind(text, from));
}

int nextSignificantKind(const TokenizedText& text, std::size_t index)
{
    for (std::size_t i = index + 1; i < text.size(); ++i)
    {
        if (!Cpp::isCommentOrDirectiveKind(text.kind(i)))
            return text.kind(i);
    }
    return Cpp::EndOfInput;
}

int previousSignificantKind(const TokenizedText& text, std::size_t index)
{
    // Counting down and reading i - 1 keeps the unsigned index from wrapping; index 0 returns -1
    // at once.
    for (std::size_t i = index; i > 0; --i)
    {
        if (!Cpp::isCommentOrDirectiveKind(text.kind(i - 1)))
            return text.kind(i - 1);
    }
    return -1;
}

} // namespace Vantle
