#pragma once

#include "Trn_Token.h"

#include <string>
#include <vector>

namespace Vantle {

// The tokens of one text for the expression formatter, lexed once, with the
// bracket that closes each opening bracket found in the same pass. The
// formatter decides how to lay a group out only when it knows where the
// group ends, and a text whose brackets do not close is still walked in one
// pass, without walking its rest once per unclosed bracket.
//
// The formatter lays out thousands of short texts; a list restarted over the
// next text keeps the room its vectors already have, so that a walk does not
// allocate them anew (see StreamPool, which keeps lists for reuse). For the
// same reason the tokens' texts are views of the text, not copies: the text
// must outlive every use of them.
class ExprTokenList
{
public:
    // declarationType: the text starts with a declaration's type, which
    // tells some template argument lists apart (TemplateArgumentLists).
    explicit ExprTokenList(const std::string& text, bool declarationType = false);
    // The list of the piece of a text that starts at place (a position read
    // to, its column counting the characters before it on its line) and
    // ends with the token at last, whose tokens are those of whole from
    // first through last: the list that lexing the piece would build, made
    // from the tokens whole already holds. A group's inside is laid out
    // this way without lexing it once for each group it is nested in.
    ExprTokenList(const ExprTokenList& whole, const Base::Position& place, int first, int last,
                  bool declarationType = false);

    // Becomes the list of text, as ExprTokenList(text) would build it.
    void restart(const std::string& text, bool declarationType = false);
    // Becomes the list of a piece of whole, as the constructor above would
    // build it.
    void restart(const ExprTokenList& whole, const Base::Position& place, int first, int last,
                 bool declarationType = false);

    int size() const { return static_cast<int>(tokens_.size()); }
    // The token at index, or the end-of-input token outside 0 .. size()-1.
    // Inline: the formatter asks for tokens by index all the time.
    const Trn::Token& at(int index) const
    {
        return index >= 0 && index < size() ? tokens_[static_cast<std::size_t>(index)] : end_;
    }
    const Trn::Token& end() const { return end_; }

    // For a "(", "[" or "{" at index: the index of the bracket that closes
    // it, counting only brackets of its own pair; for a "<", the index of the
    // ">" that closes the template argument list it opens. -1 when the text
    // ends first, the token is no such bracket, the "<" compares, or its list
    // ends at a ">>".
    int closerOf(int index) const;

    // The indexes of the ")" whose "(" the text does not hold, in their
    // order: a text that goes on after a preprocessor line cut a call short
    // closes the call's parentheses.
    const std::vector<int>& parenthesesOpenedBefore() const { return openedBefore_; }

    // For a "<" at index: the index of the ">" or ">>" that closes the
    // template argument list it opens; -1 when it compares. The decision is
    // the one the expression line wrapper makes (TemplateArgumentLists).
    int templateCloserOf(int index) const;

    // The token at index is a ">" or ">>" that closes a template argument
    // list.
    bool closesTemplateList(int index) const;

    // The token at index stands in an initializer: after an "=" outside
    // every bracket, up to the next "," outside them. In a declaration's
    // text ("int x = a & b, *p") what stands there is an expression, not
    // more of the type.
    bool inInitializer(int index) const;

    // How deep the groups that close (brackets and template argument lists)
    // nest: 0 for a text without one, 1 for "f(a)", 2 for "f(g(a))".
    int deepestNesting() const;
    // deepestNesting() > levels, answered without a pass over the tokens
    // where the text holds no more groups than levels.
    bool nestsDeeperThan(int levels) const;

    // A "{" of the text opens the body of a lambda (its braces hold a ';'),
    // not a braced initializer: the text holds statements of its own, which
    // only a statement's layout could give, and is copied as it stands.
    bool holdsBodyInsideExpression() const { return holdsBody_; }

private:
    // Empties the list for another text.
    void clear();
    // Matches the brackets of the tokens taken, then the template argument
    // lists.
    void findClosers(bool declarationType);
    void findTemplateClosers(bool declarationType);
    // Fills initializers_ for a text that holds an "=". Asked for only
    // where a "&&" may be a mark, so it is found on the first question.
    void findInitializers() const;

    std::vector<Trn::Token> tokens_;
    Trn::Token end_;
    std::vector<int> closers_;
    std::vector<int> openedBefore_;
    // Filled only for a text that holds a "<"; empty otherwise.
    std::vector<int> templateClosers_;
    std::vector<bool> closesTemplate_;
    // Empty until asked for, and for a text without an "=".
    mutable std::vector<bool> initializers_;
    bool holdsAssign_ = false;
    // The groups that close: matched bracket pairs and template argument
    // lists.
    int groupCount_ = 0;
    bool holdsLess_ = false;
    bool holdsBody_ = false;
    // Room for the passes that find the closers, kept with the list.
    std::vector<int> openBrackets_[3];
    std::vector<int> kinds_;
    mutable std::vector<int> groupsClosed_;
};

} // namespace Vantle
