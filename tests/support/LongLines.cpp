#include "LongLines.h"

#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "ProtectedRegionSpans.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What a line holds, gathered from the tokens that touch it.
struct LineTokens
{
    bool commentOrDirective = false; // one starts, ends or runs through it
    int codeEnd = 0;                 // character offset after its last other token
    int widestCode = 0;              // display width of its widest other token, glued punctuation included
};

bool gluedPunctuation(int kind)
{
    return kind == Cpp::LParen || kind == Cpp::Comma || kind == Cpp::Semicolon;
}

// How a preprocessor line changes the depth of "#if 0" regions, which the
// reader keeps whole as one directive: "#if 0" opens one, any "#if" inside
// one nests, "#endif" closes one.
int disabledDepthAfter(std::string_view directive, int depth)
{
    std::istringstream words(std::string(directive.substr(directive.find('#') + 1)));
    std::string word;
    std::string rest;
    words >> word;
    std::getline(words, rest);
    rest.erase(0, std::min(rest.find_first_not_of(" \t"), rest.size()));
    rest.erase(std::min(rest.find_last_not_of(" \t\r\n") + 1, rest.size()));
    if (word == "endif")
        return std::max(depth - 1, 0);
    if (word.compare(0, 2, "if") == 0 && (depth > 0 || (word == "if" && rest == "0")))
        return depth + 1;
    return depth;
}

} // namespace

std::vector<LongLine> longLines(const std::string& text, int margin, int tabSize)
{
    const std::vector<std::string> lines = linesOf(text);
    std::vector<LineTokens> held(lines.size() + 1);
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    std::optional<Trn::Token> previous;
    int disabledDepth = 0;
    // A lexer always consumes input; the bound only guards the test itself.
    for (std::size_t guard = 0; guard <= text.size(); ++guard)
    {
        const Trn::Token token = lexer.nextToken();
        if (token.kind() == Cpp::EndOfInput)
            break;
        const int first = token.start().line();
        // A "//" comment's or a preprocessor line's own line end is not a
        // line it stands on.
        const std::string_view body = token.text();
        const int spanned = static_cast<int>(std::count(body.begin(), body.end(), '\n'))
                            - (!body.empty() && body.back() == '\n' ? 1 : 0);
        const int last = std::min<int>(first + spanned, static_cast<int>(lines.size()));
        const bool disabled = disabledDepth > 0;
        if (token.kind() == Cpp::Directive)
            disabledDepth = disabledDepthAfter(body, disabledDepth);
        if (Cpp::isCommentOrDirectiveKind(token.kind()) || disabled)
        {
            for (int line = first; line <= last; ++line)
                if (line >= 1)
                    held[line].commentOrDirective = true;
        }
        else if (first >= 1 && first <= static_cast<int>(lines.size()))
        {
            LineTokens& line = held[first];
            // Columns count characters here: a token holds no TAB.
            const int from = token.start().column() - 1;
            const int width = token.end().line() == first ? token.end().column() - from : 1;
            line.codeEnd = std::max(line.codeEnd, from + width);
            line.widestCode = std::max(line.widestCode, width);
            // A "(", "," or ";" right behind the token goes with it.
            if (previous && gluedPunctuation(token.kind()) && previous->start().line() == first
                && previous->end().line() == first && previous->end().column() == from)
                line.widestCode = std::max(line.widestCode, previous->end().column() - previous->start().column() + 2);
        }
        previous = token;
    }

    // The lines a protected region touches, by their 0-based index.
    std::vector<bool> inRegion(lines.size(), false);
    std::vector<std::string::size_type> lineStarts{0};
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);
    const auto lineOf = [&](std::string::size_type offset) {
        return static_cast<std::size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset)
                                        - lineStarts.begin() - 1);
    };
    for (const TextSpan& region : protectedRegionSpans(text))
        for (std::size_t line = lineOf(region.begin); line <= lineOf(region.end - 1) && line < lines.size(); ++line)
            inRegion[line] = true;

    std::vector<LongLine> result;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        if (columnAfter(line, 0, tabSize) <= margin)
            continue;
        const LineTokens& tokens = held[i + 1];
        const std::string::size_type indentEnd = line.find_first_not_of(" \t");
        const int indent = columnAfter(line.substr(0, std::min(indentEnd, line.size())), 0, tabSize);
        LongLine::Why why = LongLine::Breakable;
        // Long only by its comment or preprocessor line: the code before it
        // fits (or there is none).
        const int codeWidth = columnAfter(line.substr(0, std::min<std::size_t>(tokens.codeEnd, line.size())), 0,
                                          tabSize);
        if (inRegion[i])
            why = LongLine::Protected;
        else if (tokens.commentOrDirective && codeWidth <= margin)
            why = LongLine::CommentOrDirective;
        else if (indent + tokens.widestCode > margin)
            why = LongLine::UnbreakableToken;
        result.push_back({static_cast<int>(i + 1), line, why});
    }
    return result;
}

const char* whyName(LongLine::Why why)
{
    switch (why)
    {
    case LongLine::CommentOrDirective: return "comment or directive";
    case LongLine::UnbreakableToken: return "unbreakable token";
    case LongLine::Breakable: return "breakable";
    case LongLine::Protected: return "protected region";
    }
    return "";
}
