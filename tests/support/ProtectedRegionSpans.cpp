/*
 * Finds protected regions by lexing the text, giving each token its byte offset, and scanning only
 * comment tokens. A comment whose trimmed body equals a begin marker opens a region, and the next
 * comment that matches that marker's end closes it. The open region's end marker is the only state
 * kept between tokens.
 */
#include "ProtectedRegionSpans.h"

#include "Cpp_TokenKind.h"
#include "ProtectedRegions.h"

#include <sstream>

namespace {

// A comment's text without its delimiters and the white space at either
// end, as the pre-formatter compares it with the region markers.
std::string commentBody(const std::string& comment)
{
    std::string body = comment.substr(2);
    if (comment.compare(0, 2, "/*") == 0 && body.size() >= 2)
        body.resize(body.size() - 2);
    const std::string::size_type first = body.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return std::string();
    return body.substr(first, body.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

} // namespace

std::vector<TokenAt> tokensWithOffsets(const std::string& text)
{
    std::vector<std::string::size_type> lineStarts{0};
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    std::vector<TokenAt> tokens;
    // A lexer always consumes input; the bound only guards the test itself.
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        const Trn::Token token = lexer.nextToken();
        if (token.kind() == Cpp::EndOfInput)
            break;
        // The offset is the line's start plus the 1-based column minus one: in "ab\ncd" a token at
        // 2:2 gets 3 + 2 - 1 = 4, the 'd'.
        tokens.push_back({token, lineStarts[token.start().line() - 1] + token.start().column() - 1});
    }
    return tokens;
}

std::vector<TextSpan> protectedRegionSpans(const std::string& text)
{
    const ProtectedRegionList markers = getProtectedRegions();
    std::vector<TextSpan> regions;
    std::string awaitedEnd;
    std::string::size_type regionStart = 0;
    for (const TokenAt& at : tokensWithOffsets(text))
    {
        if (!Cpp::isCommentKind(at.token.kind()))
            continue;
        const std::string body = commentBody(std::string(at.token.text()));
        // An empty awaited end means no region is open. A begin marker found inside an open region
        // is ignored, so regions never nest.
        if (awaitedEnd.empty())
        {
            for (const ProtectedRegion& marker : markers)
            {
                if (body == marker.first)
                {
                    awaitedEnd = marker.second;
                    regionStart = at.offset;
                    break;
                }
            }
        }
        else if (body == awaitedEnd)
        {
            awaitedEnd.clear();
            regions.push_back({regionStart, at.offset + at.token.text().size()});
        }
    }
    return regions;
}
