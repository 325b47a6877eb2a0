#pragma once

#include "Cpp_TokenKind.h"
#include "IndentSettings.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_OIndentStream.h"
#include "Pellam_StreamPool.h"
#include "Position.h"
#include "Trn_Token.h"
#include "Vantle_ListElementWriter.h"
#include "Vantle_HeldStyle.h"
#include "Vantle_Style.h"
#include "WhiteSpaceValue.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Vantle {

// A set of token kinds below 64 as the bits of one word.
constexpr std::uint64_t tokenKindBits(std::initializer_list<int> kinds)
{
    std::uint64_t bits = 0;
    for (const int kind : kinds)
        bits |= std::uint64_t{1} << kind;
    return bits;
}

// The base of the engine's token-level text formatters (the expression
// formatter and the expression line wrapper). It works on a piece of source
// text held in a string, not on syntax nodes: it re-lexes the text, rewrites
// the white space around the separators of a list at bracket depth 0, and
// copies every other character through unchanged. Comments and preprocessor
// lines are tokens and come out in their places.
//
// The list operations write into an indenting stream of their own built from
// `like`, the state of the caller's output where the text goes, and return
// what it collected; the caller writes that on verbatim. They keep no state
// between calls.
class CppExprFormatterBase
{
public:
    // Reads LEFT_MARGIN (as an indent string) and ALIGN_PPD_LEFT_MOST from
    // style.
    explicit CppExprFormatterBase(const Style& style);
    // The same with a style made on the spot, which the formatter keeps.
    explicit CppExprFormatterBase(Style&& style);
    virtual ~CppExprFormatterBase();

    CppExprFormatterBase(const CppExprFormatterBase&) = delete;
    CppExprFormatterBase& operator=(const CppExprFormatterBase&) = delete;

    // kind is one of the 32 token kinds that stand between two operands
    // (":", "?" and "~" among them; "," and "." not). Inline, with the kinds
    // as bits of one word: the test runs for every token of every
    // expression.
    bool isBinaryOperator(int kind) const
    {
        return kind >= 0 && kind < 64 && ((binaryOperatorKinds >> kind) & 1U) != 0;
    }
    // "*" or "&".
    bool isPointerOrReference(int kind) const;
    // One of the keywords char, wchar_t, bool, short, int, long, float,
    // double, void.
    bool isBuiltinType(int kind) const;
    // The end of the text, "=" or a compound assignment ("*=" to "|=").
    bool isAssignmentOrEnd(int kind) const;

    // Re-spaces the separators of kind separatorKind that stand outside all
    // brackets: before and after, when set, replace the white space on their
    // side of each separator; an unset value leaves the input's. Every
    // element starts in the column of the first one, so a line break in
    // before or after puts each element on a line of its own under the
    // first. A comment after a separator keeps its place, a preprocessor
    // line after one always starts a line, and a preprocessor line anywhere
    // keeps its own placement. The text is taken as laid out at `like`: an
    // element's continuation lines that line up with its own lines (the
    // arguments of a call inside it) move with it. Used with "," for the
    // elements of lists.
    virtual std::string formatAlignedList(const std::string& text, int separatorKind, const WhiteSpaceValue& before,
                                          const WhiteSpaceValue& after, const IndentSettings& like) const;
    // The same for a text that goes on from code ending in a token of
    // kindBefore, a preprocessor line between them: a string literal there
    // and one that the text starts with make a run of adjacent literals,
    // which ends its element as a run within the text does. With
    // juxtaposedElements, an operand that starts a line right after another
    // one, a macro's name between them standing for elements and their
    // separators (Cpp::juxtaposesListElements), starts an element of its
    // own: the line break stays, and it stands under the first element.
    std::string formatAlignedList(const std::string& text, int separatorKind, const WhiteSpaceValue& before,
                                  const WhiteSpaceValue& after, const IndentSettings& like, int kindBefore,
                                  bool juxtaposedElements) const;

    // The same without the alignment: continuation lines take the indent of
    // `like`. Used with ":" for base-class and member-initializer lists and
    // with "," for template arguments and brace initializers.
    virtual std::string formatList(const std::string& text, int separatorKind, const WhiteSpaceValue& before,
                                   const WhiteSpaceValue& after, const IndentSettings& like) const;
    // The same for a text whose first line starts at display column
    // textColumn in the columns of its later lines, where it stood before
    // it is placed at `like`.
    std::string formatList(const std::string& text, int separatorKind, const WhiteSpaceValue& before,
                           const WhiteSpaceValue& after, const IndentSettings& like, int textColumn) const;

    // Copies in from where it stands through end (in must stand at or before
    // start, the position of the text's first character). The continuation
    // lines of a text that spans lines keep their indentation relative to
    // its first character: the white space up to the column where the text
    // began in the input becomes white space up to the column where it
    // begins in out. Leaves in after end.
    virtual void copyText(const Base::Position& start, const Base::Position& end, Pellam::ITextDocStream& in,
                          Pellam::OIndentStream& out) const;

    // Copies a preprocessor line as copyText does, placed by the scheme:
    // with ALIGN_PPD_LEFT_MOST true it starts at LEFT_MARGIN (or at out's
    // indent when that key is absent); with it false, at out's indent; with
    // the key absent the line is copied exactly as it stands, without indent.
    virtual void copyDirective(const Base::Position& start, const Base::Position& end, Pellam::ITextDocStream& in,
                               Pellam::OIndentStream& out) const;

    // Writes a gap between the nodes of a tree (white space, comments and
    // the preprocessor lines the parser leaves out of a declaration's head
    // or before a statement) with the blanks of its lines kept, as the
    // KeepBlanks manipulator writes, but for its preprocessor lines: each is
    // placed by copyDirective, as one in the tree is, so that it starts its
    // line where a second run leaves it.
    void writeGapKeepingBlanks(const std::string& text, Pellam::OIndentStream& out) const;
    // The same with the stream's own keep flag: its lines take the indent
    // string, and keep their blanks only where the stream keeps them. The
    // later lines of a block comment that runs over lines keep their place
    // relative to its first line, as copyText keeps them: textColumn is the
    // display column at which the gap starts in the input.
    void writeGap(const std::string& text, int textColumn, Pellam::OIndentStream& out) const;

protected:
    // Before a preprocessor line is placed: writes what in still holds ahead
    // of the line at start (the end of the text before it, which a walk that
    // lags behind its tokens has not copied yet) with out's own indent and
    // keep-leading-blanks flag, and returns the blanks that start the
    // directive's own line, which belong to its placement. Only the
    // directive's line takes the directive's indent: the text before it
    // keeps the place the caller's stream gives it. Writes nothing and
    // returns "" when in does not reach start.
    std::string copyUpToDirectiveLine(const Base::Position& start, Pellam::ITextDocStream& in,
                                      Pellam::OIndentStream& out) const;

    // The settings, read from the style wherever they are needed.
    const Style& style() const { return *style_; }
    const WhiteSpaceValue& ws(OptionKey key) const { return style_->whiteSpace(key); }
    // An indent key's value without its line ends, as indent strings and
    // widths take it (see Style::indentation).
    const WhiteSpaceValue& indentation(OptionKey key) const { return style_->indentation(key); }
    const WhiteSpaceValue& leftMargin() const { return indentation(OptionKey::LEFT_MARGIN); }
    bool alignPpdLeftMostPresent() const { return style_->holdsFlag(OptionKey::ALIGN_PPD_LEFT_MOST); }
    bool alignPpdLeftMost() const { return style_->flag(OptionKey::ALIGN_PPD_LEFT_MOST); }

    // The streams over the many short texts the formatter lays out, kept
    // for reuse: a pool is a cache, so a const operation may take from it.
    Pellam::StreamPool<Pellam::ITextDocStream>& inputs() const { return inputs_; }
    Pellam::StreamPool<Pellam::OIndentStream>& outputs() const { return outputs_; }

private:
    // The kinds of isBinaryOperator, one bit each.
    static constexpr std::uint64_t binaryOperatorKinds = tokenKindBits({
        Cpp::Colon, Cpp::Assign, Cpp::Star, Cpp::Amp, Cpp::Slash, Cpp::Plus, Cpp::Minus, Cpp::Tilde, Cpp::Percent,
        Cpp::ShiftLeft, Cpp::ShiftRight, Cpp::Less, Cpp::Greater, Cpp::LessEqual, Cpp::GreaterEqual, Cpp::Equal,
        Cpp::NotEqual, Cpp::Caret, Cpp::Pipe, Cpp::StarAssign, Cpp::SlashAssign, Cpp::PercentAssign,
        Cpp::PlusAssign, Cpp::MinusAssign, Cpp::ShiftLeftAssign, Cpp::ShiftRightAssign, Cpp::AmpAssign,
        Cpp::CaretAssign, Cpp::PipeAssign, Cpp::AndAnd, Cpp::OrOr, Cpp::Question});

    // Copies token, which in reaches next: a preprocessor line by
    // copyDirective, a block comment by copyText, anything else plainly.
    void copyToken(const Trn::Token& token, Pellam::ITextDocStream& in, Pellam::OIndentStream& out) const;
    // Writes what in still holds, its preprocessor lines by copyDirective.
    void copyRest(Pellam::ITextDocStream& in, Pellam::OIndentStream& out) const;
    // Writes a gap that starts at display column textColumn of the input:
    // its preprocessor lines, and with blockComments its block comments, by
    // copyToken, everything else through out as it stands.
    void writeGapPlacing(const std::string& text, int textColumn, bool blockComments,
                         Pellam::OIndentStream& out) const;

    // Writes a piece of the text of an aligned list (the rest of an element
    // and the white space after it, see ListElementWriter), its preprocessor
    // lines placed by copyDirective wherever they stand. textColumn is the
    // column at which the piece stood in the text; element, when there is
    // one, is where its element stands. Returns the output column of the
    // first token that is neither a comment nor a directive; -1 when there
    // is none.
    int writePiece(const std::string& text, int textColumn, ElementShift* element, Pellam::OIndentStream& out) const;

    // Where the layout of an aligned list stands: its streams, the column
    // in the text that its input stands at, the column its elements line up
    // in and where the element being written stands.
    struct AlignedListLayout;
    // Starts an element at token, which the walk of an aligned list finds on
    // the line after the element before it with no separator between them
    // (see ListWalk::startsJuxtaposedElement): the line break stays, as no
    // separator's white space takes its place, and the element starts in
    // the column of the first one, as after a separator that ends its line.
    void startElementOnItsLine(const Trn::Token& token, AlignedListLayout& list) const;
    // Writes the rest of an element, which stood at restColumn in the text;
    // the first element that holds code fixes the column of all.
    void writeElementRest(const std::string& rest, int restColumn, AlignedListLayout& list) const;
    // Copies token, in the text where the list's input stands.
    void copyListToken(const Trn::Token& token, AlignedListLayout& list) const;

    HeldStyle style_;
    mutable Pellam::StreamPool<Pellam::ITextDocStream> inputs_;
    mutable Pellam::StreamPool<Pellam::OIndentStream> outputs_;
};

} // namespace Vantle
