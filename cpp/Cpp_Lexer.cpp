#include "Cpp_Lexer.h"

#include "Cpp_ParseErrorId.h"
#include "StringUtil.h"
#include "TextFileForm.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace Cpp {

namespace {

// Character classes, one table lookup per test. Indexing always goes through
// unsigned char, so bytes above 0x7F can never index out of bounds.
enum CharClass : unsigned char
{
    WhiteSpaceClass = 1,   // space, TAB, LF, VT, FF, CR
    DigitClass = 2,        // 0-9
    NameStartClass = 8     // "_", "$", A-Z, a-z and every byte above 0x7F
};

// What the first character of a token makes of it, so that the scan picks
// its scanner with one lookup; what needs the character after it (a "/"
// that may open a comment, "::", a "~" before a name) is told apart there.
enum TokenStart : unsigned char
{
    StartsNothing,    // a character the lexer drops
    StartsBlank,      // white space other than LF
    StartsLine,       // LF
    StartsBackslash,  // dropped too, but it may start a line splice
    StartsName,
    StartsNumber,
    StartsSingle,     // a punctuator of one character that starts no other
    StartsPunctuator, // a punctuator that may go on, starting no other token
    StartsQuestion,   // "?" or a trigraph
    StartsSlash,      // "/", "//" or "/*"
    StartsColon,      // ":" or a name starting "::"
    StartsTilde,      // "~" or a name starting "~"
    StartsString,
    StartsChar,
    StartsDirective
};

struct CharClassTable
{
    unsigned char classes[256] = {};
    unsigned char starts[256] = {};
    // The kinds of the punctuators that are always one character.
    unsigned char singleKinds[256] = {};

    constexpr CharClassTable()
    {
        for (int c : {' ', '\t', '\n', '\v', '\f', '\r'})
        {
            classes[c] |= WhiteSpaceClass;
            starts[c] = StartsBlank;
        }
        starts[static_cast<unsigned char>('\n')] = StartsLine;
        for (int c = '0'; c <= '9'; ++c)
        {
            classes[c] |= DigitClass;
            starts[c] = StartsNumber;
        }
        for (int c = 'a'; c <= 'z'; ++c)
            classes[c] |= NameStartClass;
        for (int c = 'A'; c <= 'Z'; ++c)
            classes[c] |= NameStartClass;
        classes[static_cast<unsigned char>('_')] |= NameStartClass;
        // GNU C++ takes '$' into names ("a$b", "$x"), as the code that uses
        // it is compiled with.
        classes[static_cast<unsigned char>('$')] |= NameStartClass;
        for (int c = 0x80; c <= 0xFF; ++c)
            classes[c] |= NameStartClass;
        for (int c = 0; c <= 0xFF; ++c)
            if (classes[c] & NameStartClass)
                starts[c] = StartsName;
        for (int c : {'=', '!', '%', '*', '^', '.', '&', '|', '+', '-', '<', '>'})
            starts[c] = StartsPunctuator;
        const std::pair<char, TokenKind> singles[] = {{';', Semicolon}, {',', Comma},  {'(', LParen},
                                                      {')', RParen},    {'{', LBrace}, {'}', RBrace},
                                                      {'[', LBracket},  {']', RBracket}};
        for (const auto& [c, kind] : singles)
        {
            starts[static_cast<unsigned char>(c)] = StartsSingle;
            singleKinds[static_cast<unsigned char>(c)] = static_cast<unsigned char>(kind);
        }
        starts[static_cast<unsigned char>('/')] = StartsSlash;
        starts[static_cast<unsigned char>(':')] = StartsColon;
        starts[static_cast<unsigned char>('~')] = StartsTilde;
        starts[static_cast<unsigned char>('"')] = StartsString;
        starts[static_cast<unsigned char>('\'')] = StartsChar;
        starts[static_cast<unsigned char>('#')] = StartsDirective;
        starts[static_cast<unsigned char>('?')] = StartsQuestion;
        starts[static_cast<unsigned char>('\\')] = StartsBackslash;
    }
};

// Filled at compile time, so that a lexer made while other files' statics
// are set up finds it filled.
constexpr CharClassTable charClasses;

bool hasClass(char c, unsigned char mask)
{
    return (charClasses.classes[static_cast<unsigned char>(c)] & mask) != 0;
}

TokenStart tokenStart(char c)
{
    return static_cast<TokenStart>(charClasses.starts[static_cast<unsigned char>(c)]);
}

bool isWhiteSpace(char c) { return hasClass(c, WhiteSpaceClass); }
bool isNameStart(char c) { return hasClass(c, NameStartClass); }
bool isNameChar(char c) { return hasClass(c, NameStartClass | DigitClass); }
bool isBlankInLine(char c) { return c != '\n' && isWhiteSpace(c); }

// The place after the line splice that starts at at (a backslash, optional
// blanks, a line end), or null when none starts there.
const char* pastSplice(const char* at, const char* end)
{
    if (at == end || *at != '\\')
        return nullptr;
    ++at;
    while (at != end && isBlankInLine(*at))
        ++at;
    return at != end && *at == '\n' ? at + 1 : nullptr;
}

// A "*" follows at at after white space only: after a "." or "->" it stands
// where the member's name belongs, and the passes, which lay out the white
// space between them, could make a ".*" or "->*" of the two.
bool starAfterWhiteSpace(const char* at, const char* end)
{
    while (at != end && isWhiteSpace(*at))
        ++at;
    return at != end && *at == '*';
}

// The start of the blanks that end the text from from up to to.
const char* trimBlanksBefore(const char* from, const char* to)
{
    while (to != from && isBlankInLine(to[-1]))
        --to;
    return to;
}

// A raw string's delimiter holds at most 16 characters, none of them white
// space, a parenthesis or a backslash.
constexpr std::size_t longestRawDelimiter = 16;

bool isRawDelimiterChar(char c)
{
    return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F && c != '(' && c != ')'
           && c != '\\';
}

// Whether a peeked character, which may be end-of-file, is c.
bool peekedIs(int peeked, char c)
{
    return peeked != std::char_traits<char>::eof() && static_cast<char>(peeked) == c;
}

// The first character from at on that is no name character (end when there
// is none). A run of them holds no line end.
const char* skipNameChars(const char* at, const char* end)
{
    while (at != end && isNameChar(*at))
        ++at;
    return at;
}

struct KeywordEntry
{
    const char* text;
    int kind;
};

constexpr KeywordEntry keywordEntries[] = {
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
constexpr std::size_t shortestKeyword = 2;
constexpr std::size_t longestKeyword = 16;

// The keywords in a table of 256 places, one keyword per place: the place
// of a text is a hash of its length, first, second and last characters,
// chosen so that no two keywords share one. A name is compared with the one
// keyword at its place at most. Built at compile time, so that it costs no
// guard at each look-up and a lexer made while other files' statics are set
// up finds it filled.
class KeywordIndex
{
public:
    constexpr KeywordIndex()
    {
        for (const KeywordEntry& entry : keywordEntries)
        {
            const std::size_t size = std::string_view(entry.text).size();
            Place& place = places_[placeOf(entry.text, size)];
            // Two keywords in one place would leave one of them unfound:
            // no constant expression then, and the build fails.
            if (place.text != nullptr)
                throw "two keywords share a place";
            place = Place{entry.text, static_cast<unsigned char>(size), entry.kind};
        }
    }

    int find(std::string_view text) const
    {
        const std::size_t size = text.size();
        if (size < shortestKeyword || size > longestKeyword || text[0] < 'a' || text[0] > 'z')
            return Identifier;
        const Place& place = places_[placeOf(text.data(), size)];
        if (place.size != size)
            return Identifier;
        for (std::size_t i = 0; i < size; ++i)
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
    static constexpr std::size_t placeOf(const char* text, std::size_t size)
    {
        const auto at = [text](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(text[i])); };
        return (size * 34 + at(0) * 51 + at(1) + at(size - 1) * 3) & 0xFF;
    }

    Place places_[256] = {};
};

constexpr KeywordIndex keywordIndex;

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

int keywordKindOf(std::string_view name)
{
    return keywordIndex.find(name);
}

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
    // Where the input ends if nothing but white space and dropped characters
    // follow: the end token stands there.
    const Base::Position endPosition = position();
    // White space and dropped characters are stepped over here, a pointer
    // step and one table lookup each; only a line end has more to keep. The
    // scanners build their tokens in the caller's place.
    const char* at = next_;
    while (at != end_)
    {
        const char c = *at++;
        const TokenStart start = tokenStart(c);
        if (start <= StartsLine)
        {
            // "$", "@", a backquote, a lone backslash, control characters:
            // no token. The positions of later tokens stay exact, as they
            // come from the input, but the passes write tokens, not the
            // text between them: such a character would be lost or moved,
            // so the text is refused.
            if (start == StartsLine)
            {
                previousLineStart_ = lineStart_;
                lineStart_ = at;
                ++line_;
            }
            else if (start == StartsNothing)
            {
                refuse(positionOf(at - 1), UnreadableCharacter);
            }
            continue;
        }
        next_ = at;
        switch (start)
        {
        case StartsBackslash:
            // Dropped and refused like the characters above, but a splice
            // between tokens is kept.
            if (pastSplice(at - 1, end_) != nullptr)
                splices_.push_back(positionOf(at - 1));
            else
                refuse(positionOf(at - 1), UnreadableCharacter);
            continue;
        case StartsNumber:
        case StartsString:
        {
            // A string literal broken by its line end makes no token.
            Trn::Token token = start == StartsNumber ? scanNumber() : scanString();
            if (token.kind() == EndOfInput)
            {
                at = next_;
                continue;
            }
            brokenString_.reset();
            lastTokenStart_ = token.start();
            return token;
        }
        case StartsSlash:
            startToken();
            if (next_ != end_ && (*next_ == '/' || *next_ == '*'))
                return scanComment();
            return scanOperator(c);
        case StartsColon:
            startToken();
            if (next_ != end_ && *next_ == ':')
                return scanIdentifier(c);
            return scanOperator(c);
        case StartsTilde:
            startToken();
            if (next_ != end_ && isNameStart(*next_))
                return scanIdentifier(c);
            return scanOperator(c);
        case StartsName:
        {
            startToken();
            // Most names are one piece: their text is the run of name
            // characters as it stands in the input.
            const char* past = skipNameChars(at, end_);
            if (past != end_ && *past == ':')
                return scanIdentifier(c);
            if (past != end_ && *past == '"' && isRawStringPrefix(std::string_view(at - 1, past - (at - 1))))
            {
                next_ = past;
                Trn::Token raw = scanRawString(at - 1);
                if (raw.kind() != EndOfInput)
                    return raw;
            }
            next_ = past;
            // A name that goes on after a line splice: one name whose text
            // holds the splice, never a keyword.
            const bool spliced = past != end_ && *past == '\\' && readNameOverSplices();
            past = next_;
            const std::string_view name(at - 1, static_cast<std::size_t>(past - (at - 1)));
            const int kind = spliced ? Identifier : keywordIndex.find(name);
            if (kind != Identifier)
                return make(kind, lastTokenStart_, position(), name);
            return makeName(lastTokenStart_, position(), name);
        }
        case StartsQuestion:
            if (trigraphAt(at - 1, '/'))
            {
                // A splice or a stray backslash that the passes would not
                // see as one: the file is refused, the trigraph dropped.
                refuse(positionOf(at - 1), UnreadableTrigraph);
                at += 2;
                continue;
            }
            startToken();
            return scanQuestion();
        case StartsSingle:
            startToken();
            return make(charClasses.singleKinds[static_cast<unsigned char>(c)], lastTokenStart_, lastTokenStart_,
                        std::string_view(at - 1, 1));
        case StartsChar:
            startToken();
            return scanCharLiteral();
        case StartsDirective:
            startToken();
            return scanDirective();
        default:
            startToken();
            return scanOperator(c);
        }
    }
    next_ = at;
    atEnd_ = true;
    if (brokenString_)
    {
        // Nothing but dropped characters after it: it surfaces once.
        lastTokenStart_ = brokenString_->start();
        return *std::exchange(brokenString_, std::nullopt);
    }
    return endToken_.emplace(EndOfInput, endPosition, endPosition);
}

void Lexer::startText(char first)
{
    // clear and push_back stay inline, where assign(1, c) is a library call.
    text_.clear();
    text_.push_back(first);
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
    // A splice at a line's end carries the comment over to the next line.
    for (const char* line = next_;;)
    {
        const char* const lineEnd =
            static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end_ - line)));
        if (lineEnd == nullptr)
        {
            readThrough(end_);
            return;
        }
        const char* const last = trimBlanksBefore(line, lineEnd);
        if (last != line && last[-1] == '\\')
        {
            line = lineEnd + 1;
            continue;
        }
        readThrough(lineEnd + 1);
        if (last - line >= 3 && trigraphAt(last - 3, '/'))
            refuse(lastTokenStart_, UnreadableTrigraph);
        return;
    }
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

const char* Lexer::pastSplices(const char* at) const
{
    for (const char* after; (after = pastSplice(at, end_)) != nullptr;)
        at = after;
    return at;
}

void Lexer::readSplicesUpTo(const char* at)
{
    while (next_ != at)
    {
        splices_.push_back(positionOf(next_));
        readThrough(pastSplice(next_, end_));
    }
}

bool Lexer::readNameOverSplices()
{
    bool read = false;
    for (const char* after; (after = pastSplices(next_)) != next_ && after != end_ && isNameChar(*after);)
    {
        readSplicesUpTo(after);
        next_ = skipNameChars(after, end_);
        read = true;
    }
    return read;
}

bool Lexer::takeSplicedOrTrigraph(char wanted)
{
    const char* const at = pastSplices(next_);
    const bool plain = at != end_ && *at == wanted;
    if (!plain && !(wanted == '|' && trigraphAt(at, '!')))
        return false;
    readSplicesUpTo(at);
    next_ += plain ? 1 : 3;
    return true;
}

void Lexer::refuseStarAfterMemberAccess(const Base::Position& at)
{
    if (starAfterWhiteSpace(next_, end_))
        refuse(at, StarAfterMemberAccess);
}

void Lexer::refuse(const Base::Position& at, int id)
{
    if (refusals_.empty() || refusals_.back().position != at)
        refusals_.push_back(Refusal{at, id});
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
    // A name that holds a "::" or starts with "::" or "~" (nextToken cuts
    // the names of one piece), read piece by piece.
    const Base::Position start = position();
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
            // The piece goes in as one run; a name character is no line end.
            const char* const run = next_ - 1;
            next_ = skipNameChars(next_, end_);
            text_.append(run, next_);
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

    const int kind = keywordIndex.find(text_);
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
            Trn::Token keyword = makeBuilt(keywordIndex.find(lastPiece), afterFirstColon, end, colons, whole.substr(lastColons));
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

Trn::Token Lexer::scanNumber()
{
    // A number is what the compiler reads as one before it looks at its
    // value: digits, letters, "_", dots, an exponent's sign after "e", "E",
    // "p" or "P", and a "'" before a digit or letter ("1'000"). "0x1p-3",
    // "0xE+1" and "123abc" are one token each, as the compiler reads them,
    // so that no pass writes white space into one.
    const Base::Position start = position();
    const char* const from = next_ - 1;
    char c = *from;
    while (getChar(c))
    {
        if (isNameChar(c))
        {
            if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && (peekedIs(peekChar(), '+') || peekedIs(peekChar(), '-')))
                takePeeked();
        }
        else if (c == '\'')
        {
            if (next_ == end_ || !isNameChar(*next_))
                break;
        }
        else if (c == '\\')
        {
            // The number goes on after a line splice.
            const char* const after = pastSplices(next_ - 1);
            if (after == next_ - 1 || after == end_ || !(isNameChar(*after) || *after == '.'))
                break;
            --next_;
            readSplicesUpTo(after);
        }
        else if (c != '.')
        {
            break;
        }
    }
    ungetChar();
    return make(Number, start, position(), textSince(from));
}

Trn::Token Lexer::scanOperator(char first)
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    auto take = [this](char wanted) { return takeChar(wanted); };
    // After a "<": "<::" is "<" and a name starting "::", unless a ":" or
    // ">" follows (as since C++11; "<:" is "[" otherwise).
    auto startsColonsOfName = [this] {
        return end_ - next_ >= 2 && next_[0] == ':' && next_[1] == ':'
               && !(end_ - next_ >= 3 && (next_[2] == ':' || next_[2] == '>'));
    };

    int kind;
    switch (first)
    {
    case ':': kind = take('>') ? RBracket : Colon; break;
    case '~': kind = Tilde; break;
    case '=': kind = take('=') ? Equal : Assign; break;
    case '!': kind = take('=') ? NotEqual : Not; break;
    case '%':
        if (next_ != end_ && *next_ == ':')
            return scanDirective(); // "%:" is "#"
        if (take('>'))
        {
            kind = RBrace;
            spelledBraces_.push_back(position());
        }
        else
        {
            kind = take('=') ? PercentAssign : Percent;
        }
        break;
    case '*': kind = take('=') ? StarAssign : Star; break;
    case '/': kind = take('=') ? SlashAssign : Slash; break;
    case '^': kind = take('=') ? CaretAssign : Caret; break;
    case '.':
        kind = take('*') ? DotStar : Dot;
        // A run of dots ("(... * args)") is no member access.
        if (kind == Dot && !(from != lineStart_ && from[-1] == '.') && !(next_ != end_ && *next_ == '.'))
            refuseStarAfterMemberAccess(start);
        break;
    case '&': kind = take('&') ? AndAnd : take('=') ? AmpAssign : Amp; break;
    case '|': kind = take('|') ? OrOr : take('=') ? PipeAssign : Pipe; break;
    case '+': kind = take('+') ? PlusPlus : take('=') ? PlusAssign : Plus; break;
    case '-':
        if (take('-'))
            kind = MinusMinus;
        else if (take('='))
            kind = MinusAssign;
        else if (take('>'))
        {
            kind = take('*') ? ArrowStar : Arrow;
            if (kind == Arrow)
                refuseStarAfterMemberAccess(start);
        }
        else
            kind = Minus;
        break;
    case '<':
        if (take('%'))
        {
            kind = LBrace;
            spelledBraces_.push_back(start);
        }
        else if (next_ != end_ && *next_ == ':' && !startsColonsOfName())
        {
            ++next_;
            kind = LBracket;
        }
        else if (take('<'))
            kind = take('=') ? ShiftLeftAssign : ShiftLeft;
        else if (take('='))
        {
            // "<=>", the three-way comparison, is one token, a comparison
            // as "<=" is: apart, the layout would space its '>' off.
            take('>');
            kind = LessEqual;
        }
        else
            kind = Less;
        break;
    case '>':
        if (take('>'))
            kind = take('=') ? ShiftRightAssign : ShiftRight;
        else
            kind = take('=') ? GreaterEqual : Greater;
        break;
    default:
        // nextToken sends only punctuator characters here.
        return emptySlot();
    }
    return make(kind, start, position(), textSince(from));
}

Trn::Token Lexer::scanQuestion()
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    if (end_ - next_ < 2 || next_[0] != '?')
        return make(Question, start, start, textSince(from));
    int kind = -1;
    switch (next_[1])
    {
    case '=': return scanDirective(); // "??=" is "#"
    case '(': kind = LBracket; break;
    case ')': kind = RBracket; break;
    case '<': kind = LBrace; break;
    case '>': kind = RBrace; break;
    case '-': kind = Tilde; break;
    case '\'': kind = Caret; break;
    case '!': kind = Pipe; break;
    default: return make(Question, start, start, textSince(from));
    }
    next_ += 2;
    if (kind == Caret && takeChar('='))
        kind = CaretAssign;
    else if (kind == Pipe)
        kind = takeChar('|') ? OrOr : takeChar('=') ? PipeAssign : Pipe;
    else if (kind == LBrace || kind == RBrace)
        spelledBraces_.push_back(kind == LBrace ? start : position());
    return make(kind, start, position(), textSince(from));
}

Trn::Token Lexer::scanRawString(const char* from)
{
    // Once one raw string has no end, no later one is looked for: each would
    // search the rest of the text, and the text is refused already.
    if (rawStringUnclosed_)
        return emptySlot();
    const char* const quote = next_;
    const char* open = quote + 1;
    while (open != end_ && *open != '(' && open - (quote + 1) < static_cast<std::ptrdiff_t>(longestRawDelimiter)
           && isRawDelimiterChar(*open))
        ++open;
    const std::string_view delimiter(quote + 1, static_cast<std::size_t>(open - (quote + 1)));
    std::size_t close = std::string_view::npos;
    if (open != end_ && *open == '(')
    {
        const std::string closing = ")" + std::string(delimiter) + "\"";
        close = std::string_view(open + 1, static_cast<std::size_t>(end_ - (open + 1))).find(closing);
    }
    if (close == std::string_view::npos)
    {
        rawStringUnclosed_ = open != end_ && *open == '(';
        refuse(lastTokenStart_, UnreadableRawString);
        return emptySlot();
    }
    const char* const contentEnd = open + 1 + close;
    readThrough(contentEnd + delimiter.size() + 2);
    return make(StringLiteral, lastTokenStart_, position(), textSince(from),
                std::string(open + 1, static_cast<std::size_t>(contentEnd - (open + 1))));
}

Trn::Token Lexer::scanString()
{
    const Base::Position start = position();
    // Every character read belongs to the literal: its text is the input as
    // it stands from the opening quote.
    const char* const from = next_ - 1;
    bool escaped = false;
    // Without a backslash the value is the text between the quotes as it
    // stands, and unescaping it would change nothing.
    bool hasBackslash = false;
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
                // Either way its quote would be lost or paired with another
                // one, so the text is refused.
                refuse(start, UnreadableLiteral);
                brokenString_.emplace(BadToken, start, position(), std::string(from, next_ - 1));
                return emptySlot();
            }
            escaped = false;
            lastNonBlank = '\0';
            continue;
        }
        if (!isWhiteSpace(c))
            lastNonBlank = c;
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
            return makeString(start, from, next_ - 1, hasBackslash);
        }
        else if (c == '?' && trigraphAt(next_ - 1, '/'))
        {
            refuse(positionOf(next_ - 1), UnreadableTrigraph); // an escape the scan would not see
        }
    }
    // The input ended inside the literal: it is a literal all the same, its
    // value everything after the opening quote.
    return makeString(start, from, next_, hasBackslash);
}

Trn::Token Lexer::makeString(const Base::Position& start, const char* from, const char* valueEnd, bool unescape) const
{
    std::string value(from + 1, valueEnd);
    if (unescape)
        Base::unescape(value);
    return make(StringLiteral, start, position(), textSince(from), std::move(value));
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
        else if (c == '?' && (trigraphAt(next_ - 1, '/') || trigraphAt(next_ - 1, '\'')))
            refuse(positionOf(next_ - 1), UnreadableTrigraph); // an escape or a quote the scan would not see
        text_ += c;
    }
    std::string content = text_.substr(1);
    Base::unescape(content);
    // The text is closed with a quote whether or not the source had one.
    text_ += '\'';
    if (brokenByLineEnd || content.empty())
    {
        // The parser drops a bad token in some places: the text is refused.
        refuse(start, UnreadableLiteral);
        return makeBuilt(BadToken, start, position(), from, text_);
    }
    return makeBuilt(CharLiteral, start, position(), from, text_, content[0]);
}

Trn::Token Lexer::scanDirective()
{
    const Base::Position start = position();
    const char* const from = next_ - 1;
    Base::Position end = start;
    // The directive's text is the input as it stands from its "#" up to
    // where the scan stops.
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
                // A block comment is part of the directive, also one that
                // runs over lines: the compiler reads it as one blank, so
                // the text after it on its last line still belongs to the
                // preprocessor line, and its lines stay with the "#".
                takePeeked();
                readBlockCommentRest();
                end = position();
                lastNonBlank = '\0';
                continue;
            }
        }
        end = position();
        if (c == '?' && trigraphAt(next_ - 1, '/'))
            refuse(positionOf(next_ - 1), UnreadableTrigraph); // maybe a splice the scan would not see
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
        else if (c == '"' || (c == '\'' && opensCharLiteral(std::string_view(from, static_cast<std::size_t>(next_ - 1 - from)))))
        {
            quote = c;
        }
    }
    return make(Directive, start, end, std::string_view(from, static_cast<std::size_t>(next_ - from)));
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
