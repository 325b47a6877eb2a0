#pragma once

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
//   over.
// - A ">" at the same level closes it; a ">>" there closes it together with
//   the list around it, when that list stands at the same level too, and is
//   otherwise a shift, so the "<" compares.
// - Lists nest: a "<" inside that opens a list of its own is matched first.
// - Nothing opens it that holds, at its own level, a "?", "||", an
//   assignment (but "=" in a list right after template, where parameters
//   take defaults), a "&&" that is not a declarator ("T&&" before ">", ">>",
//   "," or "."), or a ")" or "]" that it does not open: "(a < b) > c", or a
//   parenthesised group that closes after the ">", as in "a < (b > c)".
// - A ";", "{" or "}" anywhere after it, or the end of the text, ends every
//   list still open: none of them is one.
// Inside parentheses or brackets of the list anything but those three goes.
class TemplateArgumentLists
{
public:
    // kinds: the kinds of the text's tokens in order, the end of the input
    // excluded. One pass, linear in the number of tokens.
    explicit TemplateArgumentLists(const std::vector<int>& kinds);

    // For the token at index: the index of the ">" or ">>" that closes the
    // template argument list it opens; -1 when it opens none (it is no "<",
    // or the "<" compares).
    int closerOf(std::size_t index) const;

private:
    std::vector<int> closers_;
};

} // namespace Vantle
