#pragma once

#include "Trn_Token.h"

#include <cstddef>
#include <vector>

namespace Vantle {

// Which "<" of a lexed text open a template argument list, and which token
// closes each. The expression formatter and the expression line wrapper both
// ask this, so that a "<" is never a bracket to one and a comparison to the
// other.
//
// A "<" opens a list when a ">" closes it before anything that no template
// argument list holds at its own nesting level. In detail, counting
// parentheses and square brackets from the "<" on:
// - It must follow something that may name a template: not a literal, a
//   closing bracket, "++", "--", this, true, false or operator (which names
//   the operator "<" itself). Comments and preprocessor lines are passed
//   over. But among the arguments of a list, at its level, a macro call
//   may name a template: a "<" right after the ")" of a group led by a
//   name opens a list there, "B<K, NS(vector)<K>, D>".
// - A ">" at the same level closes it; a ">>" there closes it together with
//   the list around it, when that list stands at the same level too, and is
//   otherwise a shift, so the "<" compares.
// - Lists nest: a "<" inside that opens a list of its own is matched first.
// - Nothing opens it that holds, at its own level, an assignment (but "="
//   in a list right after template, where parameters take defaults), or a
//   ")" or "]" that it does not open: "(a < b) > c", or a parenthesised
//   group that closes after the ">", as in "a < (b > c)".
// - A "?", "||" or "&&" (but a declarator's "T&&" before ">", ">>", ","
//   or ".") inside it, at its own level, is an argument only if the ">"
//   closes a whole conditional and the text goes on after it as only after
//   a template: with a name in its scope ("X<N ? 1 : 2>::value"), or, for
//   a list that the text's leading name opens (after nothing but names and
//   the keywords of a declaration or of a base class) or that such a list
//   holds at its own level, with what only a type goes on with: a declared
//   name before ";", "=" or a name, a closing bracket, ";", "," or the end
//   of the text, or, in a declaration's type, anything at all; or as a
//   call statement, "f<N ? 1 : 2>(x);". A condition led by a name,
//   "n < 0 || n > limit" or "n < 0 || n > size(c)", compares.
//   An element after a top-level comma leads as the text's start does.
// - A ";", "{" or "}" anywhere after it, or the end of the text, ends every
//   list still open: none of them is one. But a leading list that holds a
//   list closed at its own level before a declared name (or in a
//   declaration's type), "B<N < 3> b;", closes there instead: the "<" of
//   the list inside compares. So does any list around one opened after a
//   macro call, "B<N(x) < 3>".
// Inside parentheses or brackets of the list anything but those three goes.
class TemplateArgumentLists
{
public:
    // kinds: the kinds of the text's tokens in order (as kindOf gives
    // them), the end of the input excluded. declarationType: the text is
    // known to start with a declaration's type. One pass, linear in the
    // number of tokens.
    explicit TemplateArgumentLists(const std::vector<int>& kinds, bool declarationType = false);

    // The kind of the token as the lists are told apart by: its own, but
    // scopedName for a name in the scope of what stands before it
    // ("::value").
    static int kindOf(const Trn::Token& token);
    static constexpr int scopedName = -2;

    // For the token at index: the index of the ">" or ">>" that closes the
    // template argument list it opens; -1 when it opens none (it is no "<",
    // or the "<" compares).
    int closerOf(std::size_t index) const;

private:
    std::vector<int> closers_;
};

} // namespace Vantle
