#pragma once

#include "Vantle_FirstWrapToken.h"

#include <cstddef>
#include <set>
#include <vector>

namespace Vantle {

// The wrap-point finders of the expression line wrapper. Each is created for
// one strategy step and serves all the searches of that step.

// Whether the token at index starts a line right after an operand that ends
// the line before, nothing between them, and starts an element of its own
// there, as the expression formatter takes the two
// (Cpp::juxtaposesListElements): a macro's name stands for elements and
// their separators. The formatter keeps the line break before it.
bool startsJuxtaposedElementLine(const TokenizedText& tokens, std::size_t index);

// Walks the tokens keeping count of parentheses, braces, brackets and
// template angle brackets, and returns the first token at nesting depth 0
// that the subclass accepts or cuts before. A cast keyword opens an angle bracket at its
// "<"; a "<" after an identifier or after template (a template template
// parameter's own list) opens one when it opens a template argument list (TokenizedText::opensTemplateList, the decision the
// expression formatter makes too); a ">" or ">>" inside
// angle brackets closes them and is no candidate. Counters are never
// clamped: after a ")" without its "(" nothing later is at depth 0.
class TopLevelWrapToken : public FirstWrapToken
{
protected:
    // Whether a candidate of kind current at depth 0 is a wrap point, given
    // the kinds of the tokens before and after it (comments passed over,
    // -1 for none).
    virtual bool accepts(int current, int previous, int next) const = 0;
    // Whether accepts may hold for a candidate of this kind at all: the
    // walk looks for the token after a candidate only when it may.
    virtual bool mayAccept(int kind) const = 0;
    // Whether the candidate at index of text is no wrap point for what
    // stands right after it, whatever accepts says.
    virtual bool refuses(const TokenizedText&, std::size_t) const { return false; }

    std::size_t walk(const TokenizedText& text, std::size_t from, int previousKind) override;
};

// The first top-level token whose kind is in a given set, unless a token of
// the set stands right before or right after it: of two or more adjacent
// wrap tokens none is accepted. With juxtaposedElements, also the first
// token of an element that a macro's name before it or at its start parts
// from the operand before it, on a line of its own.
class FindFirstElem : public TopLevelWrapToken
{
public:
    explicit FindFirstElem(const std::set<int>& wrapKinds, bool juxtaposedElements = false);

    bool isWrapKind(int kind) const override
    {
        return kind >= 0 && static_cast<std::size_t>(kind) < wrapKinds_.size() && wrapKinds_[kind];
    }

    // With juxtaposedElements, whether the token at index starts such an
    // element (see startsJuxtaposedElementLine): a top-level one is a wrap
    // point too.
    bool cutsBefore(const TokenizedText& text, std::size_t index) const override;

protected:
    bool accepts(int current, int previous, int next) const override;
    bool mayAccept(int kind) const override { return isWrapKind(kind); }

private:
    bool juxtaposedElements_;
    // One flag per kind up to the highest of the set: each token the walk
    // passes is tested, the tokens around each candidate too.
    std::vector<bool> wrapKinds_;
};

// The first top-level "&&" or "||" (as FindFirstElem finds them), but for
// a "&&" that no operand follows: it marks an rvalue reference ("Args&&...
// args", "T&&>", "f(T&&, U&&)"), and a break there would cut a type.
class FindLogicalOperator : public FindFirstElem
{
public:
    FindLogicalOperator();

protected:
    bool accepts(int current, int previous, int next) const override;
    // An operator that a "//" comment follows, as FindFirstBinaryOp::refuses.
    bool refuses(const TokenizedText& text, std::size_t index) const override;
};

// The first top-level binary operator other than "&&", "||", "*" and "&":
// ":", "/", "%", "<<", ">>", "<", ">", "<=", ">=", "==", "!=", "|", "?", and
// "+" or "-" when they are binary. One of the others right after another
// of them is none: it has no operand before it. A "+" or "-" is binary only
// right after the end of an operand (a name, a literal, a closing bracket,
// a postfix "++" or "--", this, true or false); after an operator, an
// assignment, a separator, a keyword or at the start it is a sign and
// stays with its operand.
//
// find carries the kind of the last token looked at over to the next
// search, as the token before the next text: searching again the text
// after a returned wrap token judges a sign at its start correctly.
// isWrapKind holds for the operators other than "+" and "-": a sign that
// begins a piece of text is unary.
class FindFirstBinaryOp : public TopLevelWrapToken
{
public:
    bool isWrapKind(int kind) const override;

    static const std::set<int>& binaryWrapKinds();
    static const std::set<int>& signKinds();
    // Whether a token of kind current is one of these operators after a
    // token of kind previousCodeKind (comments and preprocessor lines
    // passed over; -1 for none).
    static bool isBinary(int current, int previousCodeKind);

protected:
    bool accepts(int current, int previous, int next) const override;
    bool mayAccept(int kind) const override;
    // An operator that a "//" comment follows, on its line or on the next:
    // broken before, it would stand on a line with nothing but that
    // comment, or alone; a comment on its own line the next run joins back
    // to the operand before it, leaving the lines after the comment where
    // this one moved them.
    bool refuses(const TokenizedText& text, std::size_t index) const override;
    int kindBeforeText() const override { return lastKind; }
};

} // namespace Vantle
