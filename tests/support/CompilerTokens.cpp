#include "CompilerTokens.h"

#include <array>
#include <sstream>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool isSpace(char c)
{
    return isBlank(c) || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters, digits, "_", "$" (as GNU C++ takes it) and every byte above 0x7F
// (a UTF-8 name stays whole).
bool isNameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '$' || u >= 0x80;
}

bool isNameStart(char c)
{
    return isNameChar(c) && !isDigit(c);
}

// The character a trigraph "??x" stands for, or '\0' when x makes none.
char trigraphOf(char x)
{
    switch (x)
    {
    case '=': return '#';
    case '(': return '[';
    case ')': return ']';
    case '<': return '{';
    case '>': return '}';
    case '/': return '\\';
    case '\'': return '^';
    case '!': return '|';
    case '-': return '~';
    default: return '\0';
    }
}

std::string withLfLineEnds(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            result += '\n';
    }
    return result;
}

// One character as the compiler reads it after the first two phases: c,
// standing in the raw text from begin up to end (three characters for a
// trigraph). Splices before it are stepped over.
struct Char
{
    char c = '\0';
    std::size_t begin = 0;
    std::size_t end = 0;
};

class Reader
{
public:
    explicit Reader(const std::string& text) : text_(text) {}

    std::size_t size() const { return text_.size(); }
    const std::string& text() const { return text_; }

    // The character read at raw place at, false at the end of the text.
    bool at(std::size_t at, Char& out) const
    {
        at = pastSplices(at);
        if (at >= text_.size())
            return false;
        const char trigraph = trigraphAt(at);
        out = trigraph != '\0' ? Char{trigraph, at, at + 3} : Char{text_[at], at, at + 1};
        return true;
    }
    // The character read at at is c.
    bool is(std::size_t at, char c) const
    {
        Char read;
        return this->at(at, read) && read.c == c;
    }
    // Whether a splice ends at the line end at place lineEnd; where its
    // backslash stands then goes into backslash.
    bool spliceEndsAt(std::size_t lineEnd, std::size_t& backslash) const
    {
        std::size_t at = lineEnd;
        while (at > 0 && isBlank(text_[at - 1]))
            --at;
        if (at >= 1 && text_[at - 1] == '\\')
        {
            backslash = at - 1;
            return true;
        }
        if (at >= 3 && text_.compare(at - 3, 3, "?\?/") == 0)
        {
            backslash = at - 3;
            return true;
        }
        return false;
    }

private:
    char trigraphAt(std::size_t at) const
    {
        if (at + 2 < text_.size() && text_[at] == '?' && text_[at + 1] == '?')
            return trigraphOf(text_[at + 2]);
        return '\0';
    }
    std::size_t pastSplices(std::size_t at) const
    {
        for (;;)
        {
            std::size_t next = at;
            if (next < text_.size() && text_[next] == '\\')
                next += 1;
            else if (trigraphAt(next) == '\\')
                next += 3;
            else
                return at;
            while (next < text_.size() && isBlank(text_[next]))
                ++next;
            if (next >= text_.size() || text_[next] != '\n')
                return at;
            at = next + 1;
        }
    }

    const std::string& text_;
};

class Scanner
{
public:
    explicit Scanner(const std::string& text) : read_(text) {}

    std::vector<CompilerToken> tokens()
    {
        std::vector<CompilerToken> result;
        std::size_t at = 0;
        // The line of the raw place counted, which no token starts before.
        std::size_t counted = 0;
        int line = 1;
        Char c;
        while (read_.at(at, c))
        {
            if (isSpace(c.c))
            {
                at = c.end;
                continue;
            }
            const CompilerTokenKind kind = scan(c, at);
            for (; counted < c.begin; ++counted)
                line += read_.text()[counted] == '\n';
            result.push_back({kind, read_.text().substr(c.begin, at - c.begin), line});
        }
        return result;
    }

private:
    // Reads the token that first starts, leaving at after it.
    CompilerTokenKind scan(const Char& first, std::size_t& at) const
    {
        Char next;
        const bool hasNext = read_.at(first.end, next);
        if (first.c == '/' && hasNext && next.c == '/')
        {
            at = lineEnd(next.end);
            return CompilerTokenKind::LineComment;
        }
        if (first.c == '/' && hasNext && next.c == '*')
        {
            at = blockCommentEnd(next.end);
            return CompilerTokenKind::BlockComment;
        }
        if (first.c == '#' || (first.c == '%' && hasNext && next.c == ':'))
        {
            at = directiveEnd(first.end);
            return CompilerTokenKind::Directive;
        }
        if (first.c == '"' || first.c == '\'')
        {
            at = quotedEnd(first);
            return first.c == '"' ? CompilerTokenKind::StringLiteral : CompilerTokenKind::CharLiteral;
        }
        if (isDigit(first.c) || (first.c == '.' && hasNext && isDigit(next.c)))
        {
            at = numberEnd(first.end);
            return CompilerTokenKind::Number;
        }
        if (isNameStart(first.c))
            return scanName(first, at);
        at = punctuatorEnd(first);
        return at == first.end && !isPunctuator(first.c) ? CompilerTokenKind::Other : CompilerTokenKind::Punctuator;
    }

    // A name, or a literal that the name prefixes.
    CompilerTokenKind scanName(const Char& first, std::size_t& at) const
    {
        std::string name(1, first.c);
        at = first.end;
        Char c;
        while (read_.at(at, c) && isNameChar(c.c))
        {
            name += c.c;
            at = c.end;
        }
        if (!read_.at(at, c) || (c.c != '"' && c.c != '\''))
            return CompilerTokenKind::Name;
        const bool encoding = name == "L" || name == "u" || name == "U" || name == "u8";
        const bool raw = name == "R" || name == "LR" || name == "uR" || name == "UR" || name == "u8R";
        if (c.c == '"' && raw)
        {
            at = rawStringEnd(c);
            return CompilerTokenKind::StringLiteral;
        }
        if (!encoding)
            return CompilerTokenKind::Name;
        at = quotedEnd(c);
        return c.c == '"' ? CompilerTokenKind::StringLiteral : CompilerTokenKind::CharLiteral;
    }

    // Where a line comment that goes on at at ends: before its line end.
    std::size_t lineEnd(std::size_t at) const
    {
        Char c;
        while (read_.at(at, c) && c.c != '\n')
            at = c.end;
        return at;
    }

    std::size_t blockCommentEnd(std::size_t at) const
    {
        Char c;
        bool star = false;
        while (read_.at(at, c))
        {
            at = c.end;
            if (star && c.c == '/')
                return at;
            star = c.c == '*';
        }
        return read_.size();
    }

    // The end of a preprocessor line that goes on at at: its last
    // character other than a blank before its line end or a "//" comment.
    std::size_t directiveEnd(std::size_t at) const
    {
        const std::string& text = read_.text();
        std::size_t end = at;
        Char c;
        Char next;
        while (read_.at(at, c) && c.c != '\n')
        {
            const bool hasNext = read_.at(c.end, next);
            if (c.c == '/' && hasNext && next.c == '/')
                break;
            if (c.c == '/' && hasNext && next.c == '*')
                at = blockCommentEnd(next.end);
            // A quote after a name character is an apostrophe in prose
            // ("#error don't"), unless the name is a literal's prefix.
            else if (c.c == '"' || (c.c == '\'' && opensCharLiteral(std::string_view(text).substr(0, c.begin))))
                at = quotedEnd(c);
            else
                at = c.end;
            if (!isBlank(c.c))
                end = at;
        }
        return end;
    }

    static bool opensCharLiteral(std::string_view before)
    {
        std::size_t wordStart = before.size();
        while (wordStart > 0 && isNameChar(before[wordStart - 1]))
            --wordStart;
        const std::string_view word = before.substr(wordStart);
        return word.empty() || word == "L" || word == "u" || word == "U" || word == "u8";
    }

    // The end of a string or character literal whose opening quote is
    // quote: after its closing quote, or before the line end that breaks it.
    std::size_t quotedEnd(const Char& quote) const
    {
        std::size_t at = quote.end;
        Char c;
        bool escaped = false;
        while (read_.at(at, c) && c.c != '\n')
        {
            at = c.end;
            if (escaped)
                escaped = false;
            else if (c.c == '\\')
                escaped = true;
            else if (c.c == quote.c)
                return at;
        }
        return at;
    }

    // A raw string literal, read in the raw text: its delimiter from after
    // the quote up to "(", and its end after ")delimiter\"". A delimiter
    // that is not one (too long, a character no delimiter may hold) makes
    // the quote an ordinary string's.
    std::size_t rawStringEnd(const Char& quote) const
    {
        const std::string& text = read_.text();
        std::size_t open = quote.end;
        while (open < text.size() && open - quote.end <= 16 && text[open] != '(')
        {
            const char c = text[open];
            if (isSpace(c) || c == ')' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                return quotedEnd(quote);
            ++open;
        }
        if (open >= text.size() || open - quote.end > 16)
            return quotedEnd(quote);
        const std::string closing = ")" + text.substr(quote.end, open - quote.end) + "\"";
        const std::size_t close = text.find(closing, open + 1);
        return close == std::string::npos ? text.size() : close + closing.size();
    }

    // A pp-number, with the digit separators of C++14 ("1'000": a quote
    // before a digit or a letter).
    std::size_t numberEnd(std::size_t at) const
    {
        Char c;
        char previous = '\0';
        while (read_.at(at, c))
        {
            const bool sign = (c.c == '+' || c.c == '-')
                              && (previous == 'e' || previous == 'E' || previous == 'p' || previous == 'P');
            Char next;
            const bool separator = c.c == '\'' && read_.at(c.end, next) && isNameChar(next.c);
            if (!isNameChar(c.c) && c.c != '.' && !sign && !separator)
                break;
            previous = c.c;
            at = c.end;
        }
        return at;
    }

    static bool isPunctuator(char c)
    {
        static const std::string punctuators = "{}[]#()<>%:;.?*+-/^&|~!=,";
        return punctuators.find(c) != std::string::npos;
    }

    // The end of the longest punctuator that starts with first (just after
    // first when there is none).
    std::size_t punctuatorEnd(const Char& first) const
    {
        static const std::array<const char*, 45> punctuators = {
            "%:%:", "<=>", "<<=", ">>=", "->*", "...", "::", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=",
            "&&",   "||",  "*=",  "/=",  "%=",  "+=", "-=", "&=", "^=", "|=", ".*", "##", "<:", ":>", "<%",
            "%>",   "%:",  "{",   "}",   "[",   "]",  "(",  ")",  ";",  ":",  "?",  ",",  "#",  "~"};
        std::array<Char, 4> chars;
        std::size_t count = 0;
        chars[count++] = first;
        while (count < chars.size() && read_.at(chars[count - 1].end, chars[count]))
            ++count;
        // "<::" not followed by ":" or ">" is "<" and "::" (C++11).
        if (count >= 3 && first.c == '<' && chars[1].c == ':' && chars[2].c == ':'
            && !(count == 4 && (chars[3].c == ':' || chars[3].c == '>')))
            return first.end;
        for (const char* punctuator : punctuators)
        {
            const std::string_view text(punctuator);
            if (text.size() > count)
                continue;
            std::size_t i = 0;
            while (i < text.size() && chars[i].c == text[i])
                ++i;
            if (i == text.size())
                return chars[i - 1].end;
        }
        return first.end;
    }

    Reader read_;
};

const char* kindName(CompilerTokenKind kind)
{
    switch (kind)
    {
    case CompilerTokenKind::Name: return "name";
    case CompilerTokenKind::Number: return "number";
    case CompilerTokenKind::CharLiteral: return "character literal";
    case CompilerTokenKind::StringLiteral: return "string literal";
    case CompilerTokenKind::Punctuator: return "punctuator";
    case CompilerTokenKind::LineComment: return "line comment";
    case CompilerTokenKind::BlockComment: return "block comment";
    case CompilerTokenKind::Directive: return "preprocessor line";
    case CompilerTokenKind::Other: return "other";
    }
    return "?";
}

// The text of a comment or preprocessor line with the layout of its
// continuation lines taken out: the blanks that start each later line
// removed, but in a preprocessor line after a splice whose backslash
// follows a character other than a blank, where blanks there keep the two
// sides apart: a run of them stays as one blank.
std::string withoutContinuationLayout(const std::string& text, bool directive)
{
    const Reader read(text);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        result += text[i];
        if (text[i] != '\n')
            continue;
        std::size_t backslash = 0;
        const bool joins = directive && read.spliceEndsAt(i, backslash) && backslash > 0
                           && !isSpace(text[backslash - 1]);
        std::size_t blanks = i + 1;
        while (blanks < text.size() && isBlank(text[blanks]))
            ++blanks;
        if (joins && blanks > i + 1)
            result += ' ';
        i = blanks - 1;
    }
    return result;
}

// The same text between runs of blanks, and each pair of runs the same or,
// where either holds a TAB, any run (the output's white-space conversion).
bool sameUpToTabConversion(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (!isBlank(a[i]) && !isBlank(b[j]))
        {
            if (a[i] != b[j])
                return false;
            ++i;
            ++j;
            continue;
        }
        const std::size_t runA = i;
        const std::size_t runB = j;
        while (i < a.size() && isBlank(a[i]))
            ++i;
        while (j < b.size() && isBlank(b[j]))
            ++j;
        const std::string blanksA = a.substr(runA, i - runA);
        const std::string blanksB = b.substr(runB, j - runB);
        const bool tabbed = blanksA.find('\t') != std::string::npos || blanksB.find('\t') != std::string::npos;
        if (blanksA != blanksB && !(tabbed && !blanksA.empty() && !blanksB.empty()))
            return false;
    }
    return i == a.size() && j == b.size();
}

bool sameToken(const CompilerToken& a, const CompilerToken& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind)
    {
    case CompilerTokenKind::LineComment:
    case CompilerTokenKind::BlockComment:
    case CompilerTokenKind::Directive:
    {
        const bool directive = a.kind == CompilerTokenKind::Directive;
        return sameUpToTabConversion(withoutContinuationLayout(a.text, directive),
                                     withoutContinuationLayout(b.text, directive));
    }
    default: return a.text == b.text;
    }
}

std::string describe(const std::vector<CompilerToken>& tokens, std::size_t i)
{
    if (i >= tokens.size())
        return "(no token)";
    std::ostringstream out;
    out << kindName(tokens[i].kind) << " \"" << tokens[i].text << "\" on line " << tokens[i].line;
    return out.str();
}

} // namespace

std::vector<CompilerToken> compilerTokens(std::string_view text)
{
    const std::string lf = withLfLineEnds(text);
    return Scanner(lf).tokens();
}

std::optional<TokenDifference> firstTokenDifference(std::string_view input, std::string_view output)
{
    const std::vector<CompilerToken> expected = compilerTokens(input);
    const std::vector<CompilerToken> actual = compilerTokens(output);
    for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i)
    {
        if (i < expected.size() && i < actual.size() && sameToken(expected[i], actual[i]))
            continue;
        return TokenDifference{i, describe(expected, i), describe(actual, i)};
    }
    return std::nullopt;
}
