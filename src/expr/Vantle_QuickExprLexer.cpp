#include "Vantle_QuickExprLexer.h"

#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "StringUtil.h"

#include <string>

namespace Vantle {

namespace {

// What a character is to this lexer, found with one lookup. GiveUp (0) is
// everything it leaves to Cpp::Lexer.
enum QuickChar : unsigned char
{
    GiveUp = 0,
    Blank,     // space, TAB, VT, FF
    LineEnd,   // LF
    NameStart, // a letter, "_" or a byte above 0x7F
    Digit,
    Single,    // a punctuator of one character that starts no other
    Operator,  // a punctuator that may go on
    ColonChar,
    Quote      // '"'
};

struct QuickCharTable
{
    unsigned char classOf[256] = {};
    unsigned char singleKind[256] = {};

    constexpr QuickCharTable()
    {
        for (const char c : {' ', '\t', '\v', '\f'})
            classOf[static_cast<unsigned char>(c)] = Blank;
        classOf[static_cast<unsigned char>('\n')] = LineEnd;
        for (int c = 'a'; c <= 'z'; ++c)
            classOf[c] = NameStart;
        for (int c = 'A'; c <= 'Z'; ++c)
            classOf[c] = NameStart;
        classOf[static_cast<unsigned char>('_')] = NameStart;
        for (int c = 0x80; c <= 0xFF; ++c)
            classOf[c] = NameStart;
        for (int c = '0'; c <= '9'; ++c)
            classOf[c] = Digit;
        const std::pair<char, Cpp::TokenKind> singles[] = {
            {';', Cpp::Semicolon}, {',', Cpp::Comma},    {'(', Cpp::LParen},   {')', Cpp::RParen},  {'{', Cpp::LBrace},
            {'}', Cpp::RBrace},    {'[', Cpp::LBracket}, {']', Cpp::RBracket}, {'?', Cpp::Question}};
        for (const auto& [c, kind] : singles)
        {
            classOf[static_cast<unsigned char>(c)] = Single;
            singleKind[static_cast<unsigned char>(c)] = static_cast<unsigned char>(kind);
        }
        for (const char c : {'=', '!', '%', '*', '^', '.', '&', '|', '+', '-', '<', '>', '/'})
            classOf[static_cast<unsigned char>(c)] = Operator;
        classOf[static_cast<unsigned char>(':')] = ColonChar;
        classOf[static_cast<unsigned char>('"')] = Quote;
    }
};

constexpr QuickCharTable quickChars;

QuickChar classOf(char c)
{
    return static_cast<QuickChar>(quickChars.classOf[static_cast<unsigned char>(c)]);
}

bool isNameChar(char c)
{
    const QuickChar kind = classOf(c);
    return kind == NameStart || kind == Digit;
}

const char* skipNameChars(const char* at, const char* stop)
{
    while (at != stop && isNameChar(*at))
        ++at;
    return at;
}

// After the digits of a whole number: a character that ends the number as
// it stands. A point, an exponent, a suffix or a name character would go on
// with it, or make the lexer drop the digits.
bool endsWholeNumber(char c)
{
    const QuickChar kind = classOf(c);
    return kind == Blank || kind == LineEnd || kind == Single || kind == ColonChar || (kind == Operator && c != '.');
}

// The kind of the operator that starts with the character before at, as
// Cpp::Lexer reads it, moving at past the rest of it; -1 for an opening "//"
// or "/*", which starts a comment, and for a digraph.
int operatorKind(char first, const char*& at, const char* stop)
{
    const auto take = [&at, stop](char wanted) {
        if (at == stop || *at != wanted)
            return false;
        ++at;
        return true;
    };
    switch (first)
    {
    case '=': return take('=') ? Cpp::Equal : Cpp::Assign;
    case '!': return take('=') ? Cpp::NotEqual : Cpp::Not;
    case '%':
        // "%>" and "%:" are digraphs.
        if (at != stop && (*at == '>' || *at == ':'))
            return -1;
        return take('=') ? Cpp::PercentAssign : Cpp::Percent;
    case '*': return take('=') ? Cpp::StarAssign : Cpp::Star;
    case '/':
        if (at != stop && (*at == '/' || *at == '*'))
            return -1;
        return take('=') ? Cpp::SlashAssign : Cpp::Slash;
    case '^': return take('=') ? Cpp::CaretAssign : Cpp::Caret;
    case '.': return take('*') ? Cpp::DotStar : Cpp::Dot;
    case '&': return take('&') ? Cpp::AndAnd : take('=') ? Cpp::AmpAssign : Cpp::Amp;
    case '|': return take('|') ? Cpp::OrOr : take('=') ? Cpp::PipeAssign : Cpp::Pipe;
    case '+': return take('+') ? Cpp::PlusPlus : take('=') ? Cpp::PlusAssign : Cpp::Plus;
    case '-':
        if (take('-'))
            return Cpp::MinusMinus;
        if (take('='))
            return Cpp::MinusAssign;
        if (take('>'))
            return take('*') ? Cpp::ArrowStar : Cpp::Arrow;
        return Cpp::Minus;
    case '<':
        // "<%" and "<:" are digraphs.
        if (at != stop && (*at == '%' || *at == ':'))
            return -1;
        if (take('<'))
            return take('=') ? Cpp::ShiftLeftAssign : Cpp::ShiftLeft;
        if (!take('='))
            return Cpp::Less;
        take('>'); // "<=>", a comparison as "<=" is
        return Cpp::LessEqual;
    default: // '>'
        if (take('>'))
            return take('=') ? Cpp::ShiftRightAssign : Cpp::ShiftRight;
        return take('=') ? Cpp::GreaterEqual : Cpp::Greater;
    }
}

// Moves at past the rest of a string literal whose opening quote is before
// it, telling whether its value needs unescaping; false for a literal that
// does not close on its line (the lexer may drop it, or carry it on after a
// backslash) or that holds a CR (which the lexer reads as a line end).
bool skipStringRest(const char*& at, const char* stop, bool& hasBackslash)
{
    bool escaped = false;
    while (at != stop)
    {
        const char c = *at++;
        if (c == '\n' || c == '\r')
            return false;
        if (escaped)
        {
            escaped = false;
        }
        else if (c == '\\')
        {
            escaped = true;
            hasBackslash = true;
        }
        else if (c == '"')
        {
            return true;
        }
    }
    return false;
}

} // namespace

bool QuickExprLexer::lex(std::string_view text, std::vector<Trn::Token>& tokens, Base::Position& end)
{
    const char* at = text.data();
    const char* const stop = at + text.size();
    int line = 1;
    const char* lineStart = at;
    // A token starts just after its first character and ends just after its
    // last one; the end of the input stands where the last token ends.
    const auto place = [&line, &lineStart](const char* p) {
        return Base::Position(line, static_cast<int>(p - lineStart));
    };
    Base::Position lastEnd(1, 0);
    while (at != stop)
    {
        const char* const from = at;
        const char c = *at++;
        switch (classOf(c))
        {
        case Blank: continue;
        case LineEnd:
            ++line;
            lineStart = at;
            continue;
        case ColonChar:
            // ":>" is a digraph.
            if (at != stop && *at == '>')
                return false;
            if (at == stop || *at != ':')
            {
                lastEnd = place(at);
                tokens.emplace_back(Cpp::Colon, lastEnd, lastEnd, Trn::SourceText{std::string_view(from, 1)});
                continue;
            }
            // A "::" starts a name, as in ">::const_iterator".
            --at;
            [[fallthrough]];
        case NameStart:
        {
            at = skipNameChars(at, stop);
            const char* lastPiece = from;
            // "A::B::c" is one name; a piece after a "::" must follow it
            // directly and start like a name.
            while (stop - at >= 2 && at[0] == ':' && at[1] == ':')
            {
                if (stop - at < 3 || classOf(at[2]) != NameStart)
                    return false;
                lastPiece = at + 2;
                at = skipNameChars(at + 3, stop);
            }
            const std::string_view name(from, static_cast<std::size_t>(at - from));
            // A raw string literal, R"(x)".
            if (at != stop && *at == '"' && Cpp::isRawStringPrefix(name))
                return false;
            // A qualified name is never a keyword, but "A::new" splits.
            const int kind = lastPiece == from ? Cpp::keywordKindOf(name) : Cpp::Identifier;
            if (lastPiece != from
                && Cpp::isOperatorName(std::string_view(lastPiece, static_cast<std::size_t>(at - lastPiece))))
                return false;
            lastEnd = place(at);
            if (kind == Cpp::Identifier)
                tokens.push_back(Trn::Token::withTextValue(kind, place(from + 1), lastEnd, Trn::SourceText{name}));
            else
                tokens.emplace_back(kind, place(from + 1), lastEnd, Trn::SourceText{name});
            continue;
        }
        case Digit:
            if (c == '0' && at != stop && (*at == 'x' || *at == 'X'))
                return false;
            while (at != stop && classOf(*at) == Digit)
                ++at;
            if (at != stop && !endsWholeNumber(*at))
                return false;
            lastEnd = place(at);
            tokens.emplace_back(Cpp::Number, place(from + 1), lastEnd,
                                Trn::SourceText{std::string_view(from, static_cast<std::size_t>(at - from))});
            continue;
        case Single:
            // "??" may start a trigraph.
            if (c == '?' && at != stop && *at == '?')
                return false;
            lastEnd = place(at);
            tokens.emplace_back(quickChars.singleKind[static_cast<unsigned char>(c)], lastEnd, lastEnd,
                                Trn::SourceText{std::string_view(from, 1)});
            continue;
        case Operator:
        {
            const int kind = operatorKind(c, at, stop);
            if (kind < 0)
                return false;
            lastEnd = place(at);
            tokens.emplace_back(kind, place(from + 1), lastEnd,
                                Trn::SourceText{std::string_view(from, static_cast<std::size_t>(at - from))});
            continue;
        }
        case Quote:
        {
            bool hasBackslash = false;
            if (!skipStringRest(at, stop, hasBackslash))
                return false;
            // The value is what stands between the quotes, unescaped.
            std::string value(from + 1, at - 1);
            if (hasBackslash)
                Base::unescape(value);
            lastEnd = place(at);
            tokens.emplace_back(Cpp::StringLiteral, place(from + 1), lastEnd,
                                Trn::SourceText{std::string_view(from, static_cast<std::size_t>(at - from))},
                                std::move(value));
            continue;
        }
        default: return false;
        }
    }
    end = lastEnd;
    return true;
}

} // namespace Vantle
