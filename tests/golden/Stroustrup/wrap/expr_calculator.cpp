// expr_calculator.cpp - the desk calculator of the reporting tool: a
// tokenizer, a recursive-descent parser and an evaluator with variables.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace calc {

// Thrown for bad input and for division by zero; it carries the 1-based column where the offending
// token starts, which main prints after the line number.
class SyntaxError : public std::runtime_error {
public:
    SyntaxError(const std::string& message, std::size_t column)
        : std::runtime_error(message),
          column_(column)
    {
    }
    std::size_t column() const
    {
        return column_;
    }

private:
    std::size_t column_;
};

// Each one-character operator uses its own character code as its value, so advance can cast the
// character straight to the kind; TK_END, TK_NUMBER and TK_NAME take 0, 1 and 2, which none of the
// operator characters use.
enum TokenKind {
    TK_END,
    TK_NUMBER,
    TK_NAME,
    TK_PLUS = '+',
    TK_MINUS = '-',
    TK_STAR = '*',
    TK_SLASH = '/',
    TK_PERCENT = '%',
    TK_CARET = '^',
    TK_LPAREN = '(',
    TK_RPAREN = ')',
    TK_COMMA = ',',
    TK_ASSIGN = '='
};

// number is only meaningful for TK_NUMBER and name only for TK_NAME; advance resets both for every
// token, so stale values never leak across tokens.
struct Token {
    TokenKind kind;
    double number;
    std::string name;
    std::size_t column;
};

class Tokenizer {
public:
    explicit Tokenizer(const std::string& text)
        : text_(text),
          pos_(0)
    {
        // Loads the first token, so current() is valid right after construction; a bad first
        // character makes the constructor itself throw.
        advance();
    }

    const Token& current() const
    {
        return current_;
    }

    void advance()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        // Columns are 1-based: for the input "  7" the number gets column 3.
        current_.column = pos_ + 1;
        current_.name.clear();
        current_.number = 0.0;
        if (pos_ >= text_.size()) {
            current_.kind = TK_END;
            return;
        }
        const char c = text_[pos_];
        // strtod consumes the longest prefix that forms a number, so "1.5e3+2" yields 1500 and
        // stops before '+'; a lone "." converts nothing and is reported as a malformed number.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const char* begin = text_.c_str() + pos_;
            char* end = 0;
            current_.number = std::strtod(begin, &end);
            if (end == begin)
                throw SyntaxError("malformed number", current_.column);
            pos_ += end - begin;
            current_.kind = TK_NUMBER;
        }
        else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = pos_;
            // A name is a letter or underscore followed by any run of letters, digits and
            // underscores, so "x_2" is one name.
            while (pos_ < text_.size()
                    && (std::isalnum(static_cast<unsigned char>(text_[pos_]))
                     || text_[pos_] == '_'))
                ++pos_;
            current_.name = text_.substr(start, pos_ - start);
            current_.kind = TK_NAME;
        }
        else {
            switch (c) {
            case '+':
            case '-':
            case '*':
            case '/':
            case '%':
            case '^':
            case '(':
            case ')':
            case ',':
            case '=':
                // This cast relies on the operator enumerators being equal to their characters.
                current_.kind = static_cast<TokenKind>(c);
                ++pos_;
                break;
            default:
                throw SyntaxError(std::string("unexpected character '") + c + "'", current_.column);
            }
        }
    }

private:
    std::string text_;
    std::size_t pos_;
    Token current_;
};

typedef double (*Function1)(double);

class Evaluator {
public:
    Evaluator()
    {
        // One-argument functions, looked up by primary only when a name is followed by '('; a name
        // not in this table is an unknown function.
        functions_["sqrt"] = &std::sqrt;
        functions_["sin"] = &std::sin;
        functions_["cos"] = &std::cos;
        functions_["log"] = &std::log;
        functions_["exp"] = &std::exp;
        functions_["abs"] = &std::fabs;
        // pi and e are ordinary variables, so an assignment such as "pi = 3" replaces them for
        // later lines.
        variables_["pi"] = 3.14159265358979323846;
        variables_["e"] = 2.71828182845904523536;
    }

    // Evaluates one line: an expression, or "name = expression", which
    // also stores the value.
    double evaluate(const std::string& line)
    {
        Tokenizer tokens(line);
        double value = 0.0;
        // Only a line whose first token is a name can be an assignment; a second tokenizer checks
        // the token after it without disturbing tokens.
        if (tokens.current().kind == TK_NAME) {
            // Look ahead by re-tokenizing: assignments are rare.
            Tokenizer probe(line);
            const std::string name = probe.current().name;
            probe.advance();
            // When the second token is '=', the rest is parsed from probe; otherwise the untouched
            // tokens is parsed from its start, so "x + 1" reads x as a variable.
            if (probe.current().kind == TK_ASSIGN) {
                probe.advance();
                value = expression(probe);
                expect(probe, TK_END, "end of input");
                // The value is stored only after the whole line parsed, so "x = 1 2" throws and
                // leaves x as it was.
                variables_[name] = value;
                return value;
            }
        }
        value = expression(tokens);
        expect(tokens, TK_END, "end of input");
        return value;
    }

    // On a miss it returns false and leaves value untouched.
    bool lookup(const std::string& name, double& value) const
    {
        std::map<std::string, double>::const_iterator it = variables_.find(name);
        if (it == variables_.end())
            return false;
        value = it->second;
        return true;
    }

private:
    // Advances only when the current token matches; otherwise what names the expected token in the
    // error message.
    static void expect(Tokenizer& tokens, TokenKind kind, const char* what)
    {
        if (tokens.current().kind != kind)
            throw SyntaxError(std::string("expected ") + what, tokens.current().column);
        tokens.advance();
    }

    // expression := term { ('+' | '-') term }
    double expression(Tokenizer& tokens)
    {
        // The loop folds from the left, so "8-3-2" gives (8-3)-2 = 3.
        double value = term(tokens);
        for (;;) {
            const TokenKind kind = tokens.current().kind;
            if (kind != TK_PLUS && kind != TK_MINUS)
                return value;
            tokens.advance();
            const double right = term(tokens);
            value = kind == TK_PLUS ? value + right : value - right;
        }
    }

    // term := power { ('*' | '/' | '%') power }
    double term(Tokenizer& tokens)
    {
        double value = power(tokens);
        while (tokens.current().kind == TK_STAR
                || tokens.current().kind == TK_SLASH
                || tokens.current().kind == TK_PERCENT) {
            const TokenKind kind = tokens.current().kind;
            const std::size_t column = tokens.current().column;
            tokens.advance();
            const double right = power(tokens);
            // Zero is checked before dividing and reported at the operator's column, so "1/0"
            // raises an error instead of producing infinity.
            if ((kind == TK_SLASH || kind == TK_PERCENT) && right == 0.0)
                throw SyntaxError("division by zero", column);
            if (kind == TK_STAR)
                value *= right;
            else if (kind == TK_SLASH)
                value /= right;
            else
                value = std::fmod(value, right);
        }
        return value;
    }

    // power := unary [ '^' power ]      (right associative)
    double power(Tokenizer& tokens)
    {
        const double base = unary(tokens);
        if (tokens.current().kind != TK_CARET)
            return base;
        tokens.advance();
        // Recursing on the right makes '^' right associative: 2^3^2 is 2^9 = 512. Since the base
        // comes from unary, a sign binds tighter: "-2^2" takes -2 as base and gives 4.
        return std::pow(base, power(tokens));
    }

    // unary := ('-' | '+') unary | primary
    double unary(Tokenizer& tokens)
    {
        switch (tokens.current().kind) {
        case TK_MINUS:
            tokens.advance();
            // Signs may repeat: "--3" negates twice and gives 3.
            return -unary(tokens);
        case TK_PLUS:
            tokens.advance();
            return unary(tokens);
        default:
            return primary(tokens);
        }
    }

    double primary(Tokenizer& tokens)
    {
        // The token is copied because advance overwrites the tokenizer's current token.
        const Token token = tokens.current();
        switch (token.kind) {
        case TK_NUMBER:
            tokens.advance();
            return token.number;
        case TK_LPAREN:
            {
                tokens.advance();
                const double value = expression(tokens);
                expect(tokens, TK_RPAREN, "')'");
                return value;
            }
        case TK_NAME:
            {
                tokens.advance();
                // A name directly followed by '(' is a call with exactly one argument; any other
                // name is a variable.
                if (tokens.current().kind == TK_LPAREN) {
                    std::map<std::string, Function1>::const_iterator f =
                        functions_.find(token.name);
                    if (f == functions_.end())
                        throw SyntaxError("unknown function " + token.name, token.column);
                    tokens.advance();
                    const double argument = expression(tokens);
                    expect(tokens, TK_RPAREN, "')' after the argument");
                    return f->second(argument);
                }
                double value = 0.0;
                if (!lookup(token.name, value))
                    throw SyntaxError("unknown variable " + token.name, token.column);
                return value;
            }
        default:
            throw SyntaxError("expected a number, a name or '('", token.column);
        }
    }

    std::map<std::string, Function1> functions_;
    std::map<std::string, double> variables_;
};

} // namespace calc

#ifdef CALC_MAIN
#include <iostream>

int main()
{
    calc::Evaluator evaluator;
    std::string line;
    int lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        // Blank lines and lines starting with '#' are skipped but still counted, so reported line
        // numbers match the input.
        if (line.empty() || line[0] == '#')
            continue;
        try {
            std::cout << evaluator.evaluate(line) << std::endl;
        }
        catch (const calc::SyntaxError& error) {
            // Errors print as "line:column: message", e.g. "3:5: expected end of input", and the
            // loop goes on with the next line.
            std::cerr << lineNumber << ":" << error.column() << ": " << error.what() << std::endl;
        }
    }
    return 0;
}
#endif
