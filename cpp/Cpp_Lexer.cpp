#include "Cpp_Lexer.h"

#include "StringUtil.h"
#include "TextFileForm.h"

#include <cassert>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace Cpp {

namespace {

// Character classes, one table lookup per test. Indexing always goes through
// unsigned char, so bytes above 0x7F can never index out of bounds.
enum CharClass : unsigned char
{
    WhiteSpaceClass = 1,  // space, TAB, LF, VT, FF, CR
    DigitClass = 2,       // 0-9
    HexDigitClass = 4,    // 0-9, a-f, A-F
    NameStartClass = 8,   // "_", A-Z, a-z and every byte above 0x7F
    PunctuationClass = 16 // printable ASCII that is no letter, digit or space; "_" included
};

struct CharClassTable
{
    unsigned char classes[256] = {};

    CharClassTable()
    {
        for (int c : {' ', '\t', '\n', '\v', '\f', '\r'})
            classes[c] |= WhiteSpaceClass;
        for (int c = '0'; c <= '9'; ++c)
            classes[c] |= DigitClass | HexDigitClass;
        for (int c = 'a'; c <= 'f'; ++c)
            classes[c] |= HexDigitClass;
        for (int c = 'A'; c <= 'F'; ++c)
            classes[c] |= HexDigitClass;
        for (int c = 'a'; c <= 'z'; ++c)
            classes[c] |= NameStartClass;
        for (int c = 'A'; c <= 'Z'; ++c)
            classes[c] |= NameStartClass;
        classes[static_cast<unsigned char>('_')] |= NameStartClass;
        for (int c = 0x80; c <= 0xFF; ++c)
            classes[c] |= NameStartClass;
        for (int c = 0x21; c <= 0x7E; ++c)
            if (!(classes[c] & (DigitClass | NameStartClass)) || c == '_')
                classes[c] |= PunctuationClass;
    }
};

const CharClassTable charClasses;

bool hasClass(char c, unsigned char mask)
{
    return (charClasses.classes[static_cast<unsigned char>(c)] & mask) != 0;
}

bool isWhiteSpace(char c) { return hasClass(c, WhiteSpaceClass); }
bool isDigit(char c) { return hasClass(c, DigitClass); }
bool isHexDigit(char c) { return hasClass(c, HexDigitClass); }
bool isNameStart(char c) { return hasClass(c, NameStartClass); }
bool isNameChar(char c) { return hasClass(c, NameStartClass | DigitClass); }
bool isPunctuation(char c) { return hasClass(c, PunctuationClass); }

// The same tests for a peeked character, which may be end-of-file.
bool peekedIs(int peeked, char c)
{
    return peeked != std::char_traits<char>::eof() && static_cast<char>(peeked) == c;
}

bool peekedIsNameStart(int peeked)
{
    return peeked != std::char_traits<char>::eof() && isNameStart(static_cast<char>(peeked));
}

// Whether a read or peeked character is one of chars (never end-of-file or
// the NUL character, which strchr would find as the terminator).
bool isOneOf(int c, const char* chars)
{
    return c != std::char_traits<char>::eof() && c != '\0' && std::strchr(chars, c) != nullptr;
}

struct KeywordEntry
{
    const char* text;
    int kind;
};

const KeywordEntry keywordEntries[] = {
    {"class", KwClass},
    {"struct", KwStruct},
    {"public", KwPublic},
    {"private", KwPrivate},
    {"protected", KwProtected},
    {"virtual", KwVirtual},
    {"namespace", KwNamespace},
    {"using", KwUsing},
    {"const", KwConst},
    {"mutable", KwMutable},
    {"volatile", KwVolatile},
    {"static", KwStatic},
    {"inline", KwInline},
    {"explicit", KwExplicit},
    {"signed", KwSigned},
    {"unsigned", KwUnsigned},
    {"auto", KwAuto},
    {"register", KwRegister},
    {"friend", KwFriend},
    {"typedef", KwTypedef},
    {"typename", KwTypename},
    {"enum", KwEnum},
    {"union", KwUnion},
    {"static_cast", KwStaticCast},
    {"dynamic_cast", KwDynamicCast},
    {"const_cast", KwConstCast},
    {"reinterpret_cast", KwReinterpretCast},
    {"template", KwTemplate},
    {"operator", KwOperator},
    {"asm", KwAsm},
    {"new", KwNew},
    {"delete", KwDelete},
    {"throw", KwThrow},
    {"sizeof", KwSizeof},
    {"typeid", KwTypeid},
    {"this", KwThis},
    {"export", KwExport},
    {"extern", KwExtern},
    {"true", KwTrue},
    {"false", KwFalse},
    {"if", KwIf},
    {"else", KwElse},
    {"for", KwFor},
    {"do", KwDo},
    {"while", KwWhile},
    {"try", KwTry},
    {"catch", KwCatch},
    {"switch", KwSwitch},
    {"case", KwCase},
    {"default", KwDefault},
    {"continue", KwContinue},
    {"break", KwBreak},
    {"goto", KwGoto},
    {"return", KwReturn},
    {"char", KwChar},
    {"wchar_t", KwWcharT},
    {"bool", KwBool},
    {"short", KwShort},
    {"int", KwInt},
    {"long", KwLong},
    {"float", KwFloat},
    {"double", KwDouble},
    {"void", KwVoid},
};

// Every keyword is 2 to 16 lower-case letters or "_"; texts outside that
// shape skip the table lookup altogether.
const std::size_t shortestKeyword = 2;
const std::size_t longestKeyword = 16;

bool mayBeKeyword(std::string_view text)
{
    return text.size() >= shortestKeyword && text.size() <= longestKeyword && text[0] >= 'a'
        && text[0] <= 'z';
}

// The keywords in a table of 256 places, one keyword per place: the place
// of a text is a hash of its length, first, second and last characters,
// chosen so that no two keywords share one. A name is compared with the one
// keyword at its place at most.
class KeywordIndex
{
public:
    KeywordIndex()
    {
        for (const KeywordEntry& entry : keywordEntries)
        {
            const std::string_view text(entry.text);
            Place& place = places_[placeOf(text)];
            // Two keywords in one place would leave one of them unfound.
            assert(place.text == nullptr);
            place = Place{entry.text, static_cast<unsigned char>(text.size()), entry.kind};
        }
    }

    int find(std::string_view text) const
    {
        if (!mayBeKeyword(text))
            return Identifier;
        const Place& place = places_[placeOf(text)];
        if (place.size != text.size())
            return Identifier;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (place.text[i] != text[i])
                return Identifier;
        return place.kind;
    }

private:
    struct Place
    {
        const char* text = nullptr;
        unsigned char size = 0;
        int kind = Identifier;
    };

    // text has at least two characters.
    static std::size_t placeOf(std::string_view text)
    {
        const auto at = [&text](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(text[i])); };
        return (text.size() * 34 + at(0) * 51 + at(1) + at(text.size() - 1) * 3) & 0xFF;
    }

    Place places_[256];
};

// Made on first use, so that a lexer made while other files' statics are
// set up finds it filled.
const KeywordIndex& keywordIndex()
{
    static const KeywordIndex index;
    return index;
}

// The last pieces of a qualified name that split it ("A::operator").
bool isOperatorName(std::string_view piece)
{
    return piece == "new" || piece == "delete" || piece == "operator";
}

// Whether a quote in a preprocessor line, read after text, opens a character
// literal. After a name character it is an apostrophe in prose ("#error
// don't") or a digit separator (1'000), except after the prefixes of
// character literals (L'x', u'x', U'x', u8'x').
bool opensCharLiteral(std::string_view text)
{
    std::size_t wordStart = text.size();
    while (wordStart > 0 && isNameChar(text[wordStart - 1]))
        --wordStart;
    const std::string_view word = text.substr(wordStart);
    return word.empty() || word == "L" || word == "u" || word == "U" || word == "u8";
}

// Everything source has left to give; a null buffer reads as empty.
std::string readRest(std::streambuf* source)
{
    std::string text;
    if (source == nullptr)
        return text;
    char chunk[16384];
    for (std::streamsize count; (count = source->sgetn(chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(count));
    return text;
}

} // namespace

Lexer::Lexer(std::istream& source) : Lexer(source.rdbuf())
{
}

Lexer::Lexer(std::streambuf* source) : pushedBack_(emptySlot())
{
    owned_ = Pellam::withLfLineEnds(readRest(source));
    setInput(owned_);
}

Lexer::Lexer(std::string_view text, TokenTexts texts) : pushedBack_(emptySlot())
{
    if (text.find('\r') != std::string_view::npos)
    {
        owned_ = Pellam::withLfLineEnds(std::string(text));
        text = owned_;
    }
    else
    {
        viewTexts_ = texts == TokenTexts::Viewed;
    }
    setInput(text);
}

Lexer::~Lexer() = default;

int Lexer::keywordKind(std::string_view text)
{
    return keywordIndex().find(text);
}

void Lexer::setInput(std::string_view text)
{
    next_ = text.data();
    begin_ = next_;
    end_ = next_ + text.size();
    lineStart_ = next_;
    previousLineStart_ = next_;
}

void Lexer::print(std::ostream& out)
{
    const Base::Position next = position();
    out << "line:\t" << next.line() << "\tcol:\t" << next.column() << "\tlastlinecol:\t" << 0 << '\n';
}

Trn::Token Lexer::nextToken()
{
    if (pushedBack_.kind() != EndOfInput)
    {
        lastTokenStart_ = pushedBack_.start();
        return std::exchange(pushedBack_, emptySlot());
    }
    if (endToken_)
        return *endToken_;
    return scanNextToken();
}

Trn::Token Lexer::scanNextToken()
{
    // Where the input ends if nothing but white space and dropped characters
    // follow: the end token stands there.
    const Base::Position endPosition = position();
    // One token object, built in the caller's place: every path returns it.
    Trn::Token token = scanAfterWhiteSpace();
    while (token.kind() == EndOfInput && !atEof())
        token = scanAfterWhiteSpace();
    if (token.kind() != EndOfInput)
        brokenString_.reset();
    else if (brokenString_)
        token = *std::exchange(brokenString_, std::nullopt);
    else
        token = endToken_.emplace(EndOfInput, endPosition, endPosition);
    if (token.kind() != EndOfInput)
        lastTokenStart_ = token.start();
    return token;
}

Trn::Token Lexer::scanAfterWhiteSpace()
{
    char c;
    while (getChar(c))
    {
        if (!isWhiteSpace(c))
            return scanToken(c);
    }
    return emptySlot();
}

Trn::Token Lexer::scanToken(char c)
{
    if (c == '/' && (peekedIs(peekChar(), '/') || peekedIs(peekChar(), '*')))
        return scanComment();
    if (isNameStart(c) || (c == ':' && peekedIs(peekChar(), ':')) || (c == '~' && peekedIsNameStart(peekChar())))
        return scanIdentifier(c);
    if (isDigit(c))
        return scanNumber(c);
    if (c == '"')
        return scanString();
    if (c == '\'')
        return scanCharLiteral();
    if (c == '#')
        return scanDirective();
    return scanOperator(c);
}

void Lexer::startText(char first)
{
    // clear and push_back stay inline, where assign(1, c) is a library call.
    text_.clear();
    text_.push_back(first);
}

void Lexer::skipRunOf(const char* chars)
{
    while (isOneOf(peekChar(), chars))
        takePeeked();
}

Trn::Token Lexer::scanComment()
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    if (takePeeked() == '/')
    {
        readLineCommentRest();
        return make(LineComment, start, position(), textSince(from));
    }
    readBlockCommentRest();
    return make(BlockComment, start, position(), textSince(from));
}

void Lexer::readLineCommentRest()
{
    const char* const lineEnd = static_cast<const char*>(std::memchr(next_, '\n', static_cast<std::size_t>(end_ - next_)));
    readThrough(lineEnd ? lineEnd + 1 : end_);
}

void Lexer::readBlockCommentRest()
{
    const char* star = next_;
    while ((star = static_cast<const char*>(std::memchr(star, '*', static_cast<std::size_t>(end_ - star)))) != nullptr)
    {
        if (star + 1 != end_ && star[1] == '/')
        {
            readThrough(star + 2);
            return;
        }
        ++star;
    }
    readThrough(end_);
}

void Lexer::readThrough(const char* to)
{
    const char* from = next_;
    while ((from = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(to - from)))) != nullptr)
    {
        previousLineStart_ = lineStart_;
        lineStart_ = ++from;
        ++line_;
    }
    next_ = to;
    // As a read that meets the end of the input would have.
    if (to == end_)
        atEnd_ = true;
}

Trn::Token Lexer::scanIdentifier(char first)
{
    const Base::Position start = position();
    if (isNameChar(first))
    {
        // Most names are one piece: their text is the run of name characters
        // as it stands in the input.
        const char* const from = next_ - 1;
        while (next_ != end_ && isNameChar(*next_))
            ++next_;
        if (next_ == end_ || *next_ != ':')
        {
            const std::string_view name(from, static_cast<std::size_t>(next_ - from));
            const int kind = keywordKind(name);
            if (kind != Identifier)
                return make(kind, start, position(), name);
            return makeName(start, position(), name);
        }
        // A qualified name: read again below, piece by piece. The run held
        // no line end, so the position stays exact.
        next_ = from + 1;
    }
    const char* const from = next_ - 1;
    text_.clear();

    // The last "::" met: index of its first colon in the text, the positions
    // before and after that colon, and the position after the second colon
    // (where a name that ends in "::" ends).
    std::size_t lastColons = std::string::npos;
    Base::Position beforeColons, afterFirstColon, afterColons;

    char c = first;
    for (;;)
    {
        if (isNameChar(c) || (c == '~' && text_.empty()))
        {
            text_ += c;
        }
        else if (c == ':' && peekedIs(peekChar(), ':'))
        {
            afterFirstColon = position();
            // A colon is no line end, so the place before it is one column back.
            beforeColons = Base::Position(afterFirstColon.line(), afterFirstColon.column() - 1);
            lastColons = text_.size();
            c = takePeeked();
            text_ += "::";
            afterColons = position();
            // White space after "::" is read and dropped; a further piece
            // joins the name only if it starts like a name.
            bool more = false;
            while (getChar(c))
            {
                if (isWhiteSpace(c))
                    continue;
                more = isNameStart(c) || c == '~';
                if (more)
                    text_ += c;
                else
                    ungetChar();
                break;
            }
            if (!more)
                break;
        }
        else
        {
            ungetChar();
            break;
        }
        if (!getChar(c))
            break;
    }

    const bool endsWithColons = lastColons != std::string::npos && lastColons + 2 == text_.size();
    const Base::Position end = endsWithColons ? afterColons : position();

    const int kind = keywordKind(text_);
    if (kind != Identifier)
    {
        return makeBuilt(kind, start, end, from, text_);
    }
    if (lastColons != std::string::npos)
    {
        const std::string_view lastPiece(text_.data() + lastColons + 2, text_.size() - lastColons - 2);
        if (isOperatorName(lastPiece))
        {
            // "A::operator" becomes the identifier "A" and the keyword token
            // "::operator". With nothing before the "::" only the keyword
            // token is made, so no identifier ever has an empty text.
            const std::string_view whole(text_);
            const std::string_view before = whole.substr(0, lastColons);
            // The "::" stands in the input right after the text before it,
            // but the piece after it may follow blanks.
            const char* const colons = from + lastColons;
            Trn::Token keyword = makeBuilt(keywordKind(lastPiece), afterFirstColon, end, colons, whole.substr(lastColons));
            if (lastColons == 0)
                return keyword;
            pushedBack_ = std::move(keyword);
            return makeBuilt(Identifier, start, beforeColons, from, before);
        }
    }
    if (standsAt(from, text_))
        return makeName(start, end, std::string_view(from, text_.size()));
    return Trn::Token::withTextValue(Identifier, start, end, text_);
}

Trn::Token Lexer::scanNumber(char first)
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    bool hex = false;
    if (first == '0' && (peekedIs(peekChar(), 'x') || peekedIs(peekChar(), 'X')))
    {
        takePeeked();
        hex = true;
    }

    bool seenDot = false;
    bool seenExponent = false;
    char c = first;
    while (getChar(c))
    {
        if (isDigit(c) || (hex && isHexDigit(c)))
            continue;
        if (c == '.' && !seenDot)
        {
            seenDot = true;
        }
        else if ((c == 'e' || c == 'E') && !seenExponent)
        {
            seenExponent = true;
            if (peekedIs(peekChar(), '+') || peekedIs(peekChar(), '-'))
                c = takePeeked();
        }
        else if (isOneOf(static_cast<unsigned char>(c), "uUlL") && !seenDot && !seenExponent)
        {
            skipRunOf("uUlL");
        }
        else if (isOneOf(static_cast<unsigned char>(c), "lLfF"))
        {
            skipRunOf("lLfF");
        }
        else
        {
            break;
        }
    }
    ungetChar();
    // "123abc": digits run straight into a name. They make no token; the
    // scan resumes at the character that ended them.
    if (!atEof() && !isWhiteSpace(c) && !isPunctuation(c))
        return emptySlot();
    return make(Number, start, position(), textSince(from));
}

Trn::Token Lexer::scanOperator(char first)
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    // Takes the next character into the token when it is one of chars;
    // returns it, or '\0' when it is none of them.
    auto take = [this](const char* chars) { return isOneOf(peekChar(), chars) ? takePeeked() : '\0'; };

    int kind;
    switch (first)
    {
    case ';': kind = Semicolon; break;
    case ':': kind = Colon; break;
    case ',': kind = Comma; break;
    case '(': kind = LParen; break;
    case ')': kind = RParen; break;
    case '{': kind = LBrace; break;
    case '}': kind = RBrace; break;
    case '[': kind = LBracket; break;
    case ']': kind = RBracket; break;
    case '?': kind = Question; break;
    case '~': kind = Tilde; break;
    case '=': kind = take("=") ? Equal : Assign; break;
    case '!': kind = take("=") ? NotEqual : Not; break;
    case '%': kind = take("=") ? PercentAssign : Percent; break;
    case '*': kind = take("=") ? StarAssign : Star; break;
    case '/': kind = take("=") ? SlashAssign : Slash; break;
    case '^': kind = take("=") ? CaretAssign : Caret; break;
    case '.': kind = take("*") ? DotStar : Dot; break;
    case '&':
        switch (take("&="))
        {
        case '&': kind = AndAnd; break;
        case '=': kind = AmpAssign; break;
        default: kind = Amp; break;
        }
        break;
    case '|':
        switch (take("|="))
        {
        case '|': kind = OrOr; break;
        case '=': kind = PipeAssign; break;
        default: kind = Pipe; break;
        }
        break;
    case '+':
        switch (take("+="))
        {
        case '+': kind = PlusPlus; break;
        case '=': kind = PlusAssign; break;
        default: kind = Plus; break;
        }
        break;
    case '-':
        switch (take("-=>"))
        {
        case '-': kind = MinusMinus; break;
        case '=': kind = MinusAssign; break;
        case '>': kind = take("*") ? ArrowStar : Arrow; break;
        default: kind = Minus; break;
        }
        break;
    case '<':
        switch (take("<="))
        {
        case '<': kind = take("=") ? ShiftLeftAssign : ShiftLeft; break;
        case '=': kind = LessEqual; break;
        default: kind = Less; break;
        }
        break;
    case '>':
        switch (take(">="))
        {
        case '>': kind = take("=") ? ShiftRightAssign : ShiftRight; break;
        case '=': kind = GreaterEqual; break;
        default: kind = Greater; break;
        }
        break;
    default:
        // "$", "@", a backquote, a lone backslash, control characters: no
        // token. The character is dropped; the positions of later tokens
        // stay exact, as they come from the input stream.
        return emptySlot();
    }
    return make(kind, start, position(), textSince(from));
}

Trn::Token Lexer::scanString()
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    startText('"');
    bool escaped = false;
    // The last character of the current line that is not white space: a
    // backslash there carries the literal over the line end.
    char lastNonBlank = '\0';
    char c;
    while (getChar(c))
    {
        if (c == '\n')
        {
            if (lastNonBlank != '\\')
            {
                // Broken by its line end: no token, unless nothing but
                // dropped characters follows up to the end of the input.
                brokenString_.emplace(BadToken, start, position(), text_);
                return emptySlot();
            }
            text_ += c;
            escaped = false;
            lastNonBlank = '\0';
            continue;
        }
        text_ += c;
        if (!isWhiteSpace(c))
            lastNonBlank = c;
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
        {
            std::string value = text_.substr(1, text_.size() - 2);
            Base::unescape(value);
            return makeBuilt(StringLiteral, start, position(), from, text_, std::move(value));
        }
    }
    // The input ended inside the literal: it is a literal all the same, its
    // value everything after the opening quote.
    std::string value = text_.substr(1);
    Base::unescape(value);
    return makeBuilt(StringLiteral, start, position(), from, text_, std::move(value));
}

Trn::Token Lexer::scanCharLiteral()
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    startText('\'');
    bool escaped = false;
    bool brokenByLineEnd = false;
    char c;
    while (getChar(c))
    {
        if (c == '\n')
        {
            brokenByLineEnd = true;
            break;
        }
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '\'')
            break;
        text_ += c;
    }
    std::string content = text_.substr(1);
    Base::unescape(content);
    // The text is closed with a quote whether or not the source had one.
    text_ += '\'';
    if (brokenByLineEnd || content.empty())
        return makeBuilt(BadToken, start, position(), from, text_);
    return makeBuilt(CharLiteral, start, position(), from, text_, content[0]);
}

Trn::Token Lexer::scanDirective()
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    Base::Position end = start;
    startText('#');
    // The last character of the current line that is not white space: a
    // backslash there continues the directive on the next line.
    char lastNonBlank = '\0';
    // The quote of a string or character literal the line is inside of
    // ('\0' outside): "//" and "/*" there are text, not comments.
    char quote = '\0';
    bool escaped = false;
    char c;
    while (getChar(c))
    {
        if (c == '/' && quote == '\0')
        {
            const int next = peekChar();
            if (peekedIs(next, '/'))
            {
                // A line comment ends the directive and is the next token.
                ungetChar();
                break;
            }
            if (peekedIs(next, '*'))
            {
                const std::size_t commentAt = text_.size();
                const Base::Position commentStart = position();
                const char* const commentFrom = next_ - 1;
                takePeeked();
                readBlockCommentRest();
                text_.append(commentFrom, next_);
                if (position().line() == commentStart.line())
                {
                    // Closed on its own line: part of the directive.
                    end = position();
                    lastNonBlank = '\0';
                    continue;
                }
                // Runs over lines: the directive ends before it and the
                // comment is the next token.
                pushedBack_ = makeBuilt(BlockComment, commentStart, position(), commentFrom,
                                        std::string_view(text_).substr(commentAt));
                text_.resize(commentAt);
                break;
            }
        }
        text_ += c;
        end = position();
        if (c == '\n')
        {
            if (lastNonBlank != '\\')
                break;
            lastNonBlank = '\0';
            escaped = false;
            continue;
        }
        if (!isWhiteSpace(c))
            lastNonBlank = c;
        if (quote != '\0')
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == quote)
                quote = '\0';
        }
        else if (c == '"' || (c == '\'' && opensCharLiteral(std::string_view(text_).substr(0, text_.size() - 1))))
        {
            quote = c;
        }
    }
    return makeBuilt(Directive, start, end, from, text_);
}

std::string_view Lexer::textFrom(const Base::Position& at) const
{
    // Back from the current line to the start of at's line.
    const char* start = lineStart_;
    for (int line = line_; line > at.line() && start != begin_; --line)
    {
        --start;
        while (start != begin_ && start[-1] != '\n')
            --start;
    }
    const char* const from = start + at.column();
    return std::string_view(from, static_cast<std::size_t>(end_ - from));
}

void Lexer::resumeAt(const char* to, int line, const char* lineStart)
{
    next_ = to;
    line_ = line;
    lineStart_ = lineStart;
    previousLineStart_ = lineStart;
    pushedBack_ = emptySlot();
    brokenString_.reset();
    endToken_.reset();
    atEnd_ = false;
}

} // namespace Cpp
