#pragma once

#include "IndentSettings.h"
#include "IndentStack.h"
#include "Pellam_OIndentStream.h"
#include "Vantle_CppExprFormatterBase.h"
#include "Vantle_TokenizedText.h"
#include "WhiteSpaceValue.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Vantle {

class FirstWrapToken;
class TextPiece;

// Wraps the text of one expression, argument or parameter list, initialiser
// list or for-statement head so that its lines end at or before the scheme's
// RIGHT_MARGIN. The line wrapper owns one, built from its scheme, and hands
// it the text of each construct that lies on a long line together with the
// state of its output where the text goes (an IndentSettings snapshot); the
// result is the text laid out anew, to be written on verbatim.
//
// Every operation that produces text writes into an output stream of its
// own built from the settings it is given and returns what that stream
// collected. Only white space at the places where a line is broken (and
// around stacked string literals and preprocessor lines) changes; every
// token reaches the result in its order.
//
// A line fits when the display column after its last character, TABs
// counted to the next multiple of TAB_SIZE, is at most RIGHT_MARGIN.
//
// Wrap styles (WRAP_STYLE): 0 continuation lines start at column 0; 1 they
// line up with the first character of the wrapped text (an operator that
// begins a continuation line stands to the left of that column, so that its
// operand lines up; a shift chain lines up on its first shift operator);
// 2 they start at the enclosing indentation plus WRAP_INDENT.
class CppExprLineWrapper : public CppExprFormatterBase
{
public:
    // Reads RIGHT_MARGIN, LINE_WRAP, WRAP_STYLE, SHIFT_WRAP_STYLE,
    // EXPR_WRAP_STYLE, COMMA_WRAP_STYLE, LIST_WRAP_STRATEGY and WRAP_INDENT
    // from style, which has given each its default and correction.
    explicit CppExprLineWrapper(const Style& style);
    // The same with a style made on the spot, which the wrapper keeps.
    explicit CppExprLineWrapper(Style&& style);
    ~CppExprLineWrapper();

    CppExprLineWrapper(const CppExprLineWrapper&) = delete;
    CppExprLineWrapper& operator=(const CppExprLineWrapper&) = delete;

    // Entries ---------------------------------------------------------------

    // An expression, declarator or condition. Keeps a leading "return" and
    // a left-hand side up to the first top-level assignment on the first
    // line, runs the strategy cascade (wrapExpression) or, when that finds
    // nothing to break, wraps the arguments of outermost calls from the
    // column of the called name, then descends into braces and parentheses
    // level by level while the text is too long.
    // A text whose pairs nest deeper than 64 levels is left as it stands.
    // Adjacent string literals are stacked and preprocessor lines put on
    // lines of their own. With LINE_WRAP off only the preprocessor lines
    // are placed. noWrapIndent leaves WRAP_INDENT out of wrap-style-2
    // continuation lines for the duration of the call. tail is what follows
    // the text on the line where it ends and stays there (a function head's
    // ") const"): the text fits when its last line does with the tail.
    std::string wrap(const std::string& text, const IndentSettings& settings, bool noWrapIndent,
                     const std::string& tail = std::string());

    // A comma-separated list (initialiser, enumerator, parameter list), by
    // LIST_WRAP_STRATEGY: 0 only laid out (stacked literals, placed
    // preprocessor lines), 1 each line filled with as many elements as fit,
    // 2 wrapped as an expression (one element per line). With LINE_WRAP off
    // the text comes back unchanged. tail as for wrap.
    std::string wrapList(const std::string& text, const IndentSettings& settings, bool noWrapIndent,
                         const std::string& tail = std::string());

    // The elements of a brace initializer that the scheme does not fill
    // (the text between its braces): wrapList, but the later literals of a
    // run of adjacent string literals stack in lineColumn, where the
    // formatter puts every later line of a list whose elements share lines,
    // rather than under the run's first literal.
    std::string wrapBraceElements(const std::string& text, const IndentSettings& settings, bool noWrapIndent,
                                  int lineColumn);

    // A control statement's condition (the text between its parentheses):
    // wrap, except that a line that breaks the text as a whole and would
    // start at or left of bodyColumn (the column of the body below), an
    // operator that begins it included, starts at deeperColumn instead, so
    // that the condition stands apart from the body; and that the text is
    // broken at its "&&" and "||" and inside its brackets before any other
    // operator. The settings' indent string is where continuation lines of
    // their own (after an "=", a call's arguments, the links of a chain)
    // are indented from. tail as for wrap: the closing parenthesis and what
    // follows it.
    std::string wrapCondition(const std::string& text, const IndentSettings& settings, int bodyColumn,
                              int deeperColumn, const std::string& tail = std::string());

    // A declared type whose first top-level template argument list makes
    // its line too long (a typedef's "std::map<std::string, Descriptor>"):
    // the list breaks after its top-level commas, the arguments lined up
    // under the first; when that leaves more lines too long than starting
    // them on a continuation line after the "<", they start there. An
    // argument still too long has its own list broken the same way. The
    // text stays as it is when its lists nest deeper than 64 levels or one
    // is closed by a ">>". tail as for wrap.
    std::string wrapTemplateArguments(const std::string& text, const IndentSettings& settings,
                                      const std::string& tail = std::string());

    // A base clause ("public Storage<Key, Value>") too long for its line:
    // broken inside its template argument lists as wrapTemplateArguments
    // does; when that is not enough, the name after its access keyword (and
    // "virtual") starts a continuation line, where its lists break the same
    // way. tail as for wrap.
    std::string wrapBaseClause(const std::string& text, const IndentSettings& settings,
                               const std::string& tail = std::string());

    // A parameter too long for its line ("void (*flush)(const Batch&
    // batch, void* context)"): broken inside its parentheses as wrap
    // breaks them, but never at an operator of its own, as the "(*flush)"
    // that would pass for a cast or the "&&" of "Args&&... args"; only a
    // default value breaks at its "&&" and "||". tail as for wrap.
    std::string wrapParameter(const std::string& text, const IndentSettings& settings,
                              const std::string& tail = std::string());
    // Whether a line of the laid-out text ends with the "(" of a call whose
    // only argument starts the next line ("WXUNUSED(" over "event)"): a
    // parameter list that can start on a line of its own instead reads
    // better so.
    bool breaksCallBeforeLoneArgument(const std::string& laidOut) const;

    // How wrapLongLines lays out one line: its text without the
    // indentation, the settings where it starts, and what follows it.
    using LineLayout = std::function<std::string(const std::string&, const IndentSettings&, const std::string&)>;
    // A list laid out one element or more a line (the first line written
    // where settings say, the others with their own indentation): each line
    // that does not fit, followed by tail when it is the last, is laid out
    // anew by layOutLine from the column where its text starts.
    std::string wrapLongLines(const std::string& laidOut, const IndentSettings& settings, const std::string& tail,
                              const LineLayout& layOutLine);

    // The three clauses of a for statement (the text between its
    // parentheses): every top-level ";" ends its line, and a clause that is
    // still too long, the last one included, is wrapped as a condition from
    // where it starts (wrapCondition), continuation lines of their own one
    // WRAP_INDENT deeper than the clause. The last clause must fit followed
    // by tail.
    std::string wrapForClauses(const std::string& text, const IndentSettings& settings, int bodyColumn = -1,
                               int deeperColumn = -1, const std::string& tail = std::string());

    // An initializer whose elements are the rows of a table, one a line,
    // text (from its "=" through its closing brace) written from the place
    // settings describe: each row that passes the margin is broken inside
    // its braces after a comma, its lines filled, the later ones under its
    // first element.
    std::string wrapRows(const std::string& text, const IndentSettings& settings);

    // The elements of a brace initializer (the text between its braces),
    // filled up to the margin: each element goes on the line while it fits
    // there, else it starts a continuation line at the settings' indent (the
    // list's content indent); an element that holds a brace list and fits
    // on no line of its own is broken inside its braces the same way, its
    // continuation lines at the same indent. The first element of a list
    // stays on the line of its "{". A list written over lines, or holding
    // a comment or preprocessor line, comes back unchanged. The text after
    // the list's closing brace (tail) stays on its last line.
    std::string fillBraceList(const std::string& text, const IndentSettings& settings,
                              const std::string& tail = std::string());

    // Fit tests -------------------------------------------------------------

    // Whether a line of text, written where settings say (its first line
    // from their column, the others from column 0), ends beyond the margin.
    bool exceedsMargin(const std::string& text, const IndentSettings& settings) const;
    // The same for the text as the output stream will write it, its white
    // space converted by the settings' white-space mode.
    bool exceedsMarginIndented(const std::string& text, const IndentSettings& settings) const;

    // Strategies -------------------------------------------------------------

    // The cascade: unchanged when the text fits; otherwise split at every
    // top-level comma, then (while it does not fit) break shift chains,
    // split at every top-level "&&" and "||", and at every other top-level
    // binary operator. A C-style cast is never cut from its operand: a line
    // too long with the two together breaks inside the brackets that hold
    // them (an argument list), at the deeper levels of wrap.
    std::string wrapExpression(const std::string& text, const IndentSettings& settings);

    // Stacked string literals end their element: the expression formatter
    // keeps a line break after the comma that follows such a run, the next
    // element under the literals, and joins the elements after it. Breaking
    // there alone first, the wrapper leaves a text that fits so as the
    // formatter writes it again, rather than one element a line, which the
    // formatter would join.
    std::string breakAfterLiteralRuns(const std::string& text, const IndentSettings& settings);

    // Breaks the line at every wrap token of finder, after it or before it.
    // Unchanged with LINE_WRAP off or a margin below 1.
    std::string splitAtWrapToken(const std::string& text, const IndentSettings& settings, FirstWrapToken& finder,
                                 bool after);
    // The same for a text lexed already, whatever LINE_WRAP and the margin.
    std::string splitAtWrapToken(const TokenizedText& text, const IndentSettings& settings, FirstWrapToken& finder,
                                 bool after);
    bool splitsAtWrapTokens() const { return lineWrap() && rightMargin() >= 1; }

    // fillLines at top-level commas when the text, followed by tail on its
    // last line, does not fit.
    std::string fitElements(const std::string& text, const IndentSettings& settings,
                            const std::string& tail = std::string());

    // Fills each line with as many elements (pieces cut at the finder's wrap
    // tokens) as fit, breaking after the wrap token (COMMA_WRAP_STYLE 2) or
    // before it (1). Unchanged with COMMA_WRAP_STYLE 0, LINE_WRAP off or a
    // margin below 1. The last line must fit followed by tail.
    std::string fillLines(const std::string& text, const IndentSettings& settings, FirstWrapToken& finder,
                          const std::string& tail = std::string());

    // Breaks a chain of top-level "<<" or ">>" before (SHIFT_WRAP_STYLE 1)
    // or after (2) the operators where a segment does not fit on its line;
    // unchanged with style 0. The last segment must fit followed by tail.
    std::string wrapShiftOperators(const std::string& text, const IndentSettings& settings,
                                   const std::string& tail = std::string());
    std::string wrapShiftOperators(const TokenizedText& text, const IndentSettings& settings,
                                   const std::string& tail = std::string());
    bool wrapsShiftChains() const { return shiftWrapStyle() == 1 || shiftWrapStyle() == 2; }

    // Pieces and continuation lines ----------------------------------------

    // Writes one continuation line in the wrap style. The caller has started
    // the line (out stands at column 0). The first line of text gets the
    // continuation indent; further lines of it keep their own white space,
    // except that, when textColumn (the column at which text began where it
    // stood before, -1 when not known) is given, those that begin with a
    // token deeper than out's indent and not left of textColumn move with
    // the first line (see movedWithPiece). Returns the columns they moved
    // by. The base column is the top of stack (the width of out's indent
    // string when it is empty); with wrap style 1 and startAtColumn false
    // the first line ends at the base column instead of starting there.
    int writeContinuation(Pellam::OIndentStream& out, const std::string& text, IndentStack& stack,
                          bool startAtColumn, int textColumn = -1) const;
    // text, the lines of a piece that writeContinuation puts on a line of
    // its own, with its later lines placed as the next run's formatter places
    // them when the piece is an element of a condition (see
    // withLaterLinesUnder): under the column where it stood, textColumn.
    std::string withLinesOfElementPlaced(const Pellam::OIndentStream& out, const std::string& text,
                                         bool startsElement, int textColumn) const;
    // Where a continuation line led by an operator starts, in wrap style 1,
    // when its operand lines up with column.
    int leadingOperatorColumn(const std::string& line, int column, int tabSize) const;
    // Writes the piece (of a text whose first line started at firstColumn)
    // after trail on out's line when it fits there, else on a continuation
    // line of its own, trail dropped; its later lines that line up with
    // something on its own lines move with it. With holdTrail the piece's
    // trailing blanks are not written but returned, to go before the next
    // piece only when no line break follows. The piece fits on out's line
    // only followed by tail (what stays after it there).
    std::string writeOnLineOrContinuation(Pellam::OIndentStream& out, TextPiece& piece, const std::string& trail,
                                          IndentStack& stack, int firstColumn, bool holdTrail,
                                          const std::string& tail) const;
    // Writes the text before the first wrap point; with wrap style 1 its
    // first character's column becomes the base of the continuation lines.
    // firstColumn: where the text's first line started in the text it came
    // from (see sourceColumn); the piece's later lines that line up with it
    // move as far as it has moved from there.
    void writeFirstPiece(Pellam::OIndentStream& out, TextPiece& first, IndentStack& stack, int firstColumn) const;

    // The text before, and the text through, the first wrap token of the
    // finder; the whole text when there is none.
    std::string textBeforeWrapToken(const std::string& text, FirstWrapToken& finder) const;
    std::string textThroughWrapToken(const std::string& text, FirstWrapToken& finder) const;

    // The settings, read from the style.
    int rightMargin() const { return style().number(OptionKey::RIGHT_MARGIN); }
    bool lineWrap() const { return style().flag(OptionKey::LINE_WRAP); }
    int wrapStyle() const { return style().number(OptionKey::WRAP_STYLE); }
    int shiftWrapStyle() const { return style().number(OptionKey::SHIFT_WRAP_STYLE); }
    int exprWrapStyle() const { return style().number(OptionKey::EXPR_WRAP_STYLE); }
    int commaWrapStyle() const { return style().number(OptionKey::COMMA_WRAP_STYLE); }
    int listWrapStrategy() const { return style().number(OptionKey::LIST_WRAP_STRATEGY); }
    const WhiteSpaceValue& wrapIndent() const { return indentation(OptionKey::WRAP_INDENT); }

private:
    bool fits(const std::string& text, const IndentSettings& settings) const
    {
        return !exceedsMarginIndented(text, settings);
    }
    bool fits(const TextPiece& piece, const IndentSettings& settings) const;
    // fits, measuring the code only (see withoutLineComments).
    bool codeFits(const std::string& text, const IndentSettings& settings) const;

    // How far the cascade goes: through the split at top-level commas
    // only (a declarator, which holds no operator of its own), through the
    // "&&" and "||" step, or through every step.
    enum class CascadeSteps
    {
        commas,
        logical,
        all
    };
    // The cascade for the contents of a bracket pair, each result measured
    // together with tail: what follows the contents on the line where they
    // end (see pairTail). The steps say how far the cascade goes. With
    // bracketContents the text is the inside of a bracket pair, a list of
    // elements: an element that a macro's name parts from the operand before
    // it starts a line of its own, as the formatter keeps it (see
    // startsJuxtaposedElementLine); in a statement's own text two such
    // operands are a declaration's type and name.
    std::string wrapExpression(const std::string& text, const IndentSettings& settings, const std::string& tail,
                               CascadeSteps steps = CascadeSteps::all, bool bracketContents = false);

    // How splitAtWrapToken and fillLines break a text at the wrap tokens:
    // after each (the token ends its line) or before it (it begins the
    // next), and at every one (split) or only where the next piece does not
    // fit on the line (fill).
    struct WrapTokenPolicy
    {
        bool breakAfter;
        bool fill;
    };
    // The one loop behind both: cuts the text into pieces at the finder's
    // wrap tokens and writes each on the line or on a continuation line as
    // the policy says. The last line must fit followed by tail (fill only).
    std::string breakAtWrapTokens(const TokenizedText& text, const IndentSettings& settings, FirstWrapToken& finder,
                                  WrapTokenPolicy policy, const std::string& tail);

    // Comments and preprocessor lines in pieces.
    // firstColumn: the column at which the piece's text starts. A block
    // comment before code on its line leads the piece only in the first
    // piece; in a later one it goes with its code.
    void writeLeadingCommentOrDirective(Pellam::OIndentStream& out, TextPiece& piece, int firstColumn,
                                        bool firstPiece);
    // The line comments and preprocessor lines that lead a piece, each on
    // its own line: written as they stand and cut off the piece, so that
    // the piece's first character, the column the continuation lines line
    // up with, is that of its first token after them.
    void writeLeadingLines(Pellam::OIndentStream& out, TextPiece& piece);
    // The line comments and preprocessor lines inside a piece (its last
    // token excepted) end their lines: what stands before each is written
    // out, trail (the blanks held back before the piece) first, and cut off
    // the piece. Returns whether what is left is one token alone on the
    // line of the preprocessor line written last (a comment after an
    // "#endif").
    bool writeInnerCommentsAndDirectives(Pellam::OIndentStream& out, TextPiece& piece, std::string& trail);
    // A piece of a filled list that a preprocessor line breaks after its
    // code on its first line (a default argument chosen by "#ifdef"), and
    // whose code does not fit on out's line after trail: that code starts
    // a continuation line, trail dropped, and the piece becomes what
    // follows it, its lines moved with it into movedLines, as the
    // expression formatter moves them with their element on the next run.
    // A piece that stays is left as it is. startAtColumn as for
    // writeContinuation: false where the piece leads with its separator.
    void startContinuationBeforeDirective(Pellam::OIndentStream& out, TextPiece& piece,
                                          std::optional<TokenizedText>& movedLines, std::string& trail,
                                          IndentStack& stack, int firstColumn, bool startAtColumn) const;
    // Puts the preprocessor line at token index on a line of its own: writes
    // the text from offset from up to its line, right-trimmed, then a line
    // end unless out stands at a line start, then the line itself with
    // copyDirective. Returns the offset just after it.
    std::size_t writeDirective(Pellam::OIndentStream& out, const TokenizedText& text, std::size_t index,
                               std::size_t from);
    // Copies text from offset from through the token at index with copyText;
    // the text's first line starts at column firstColumn.
    void copyTextThrough(Pellam::OIndentStream& out, const TokenizedText& text, std::size_t from, std::size_t index,
                         int firstColumn);

    // Fills the elements of a brace list, text[begin, end) of tokens, into
    // out, whose indent string is the list's content indent (see
    // fillBraceList); tail stays on the line of the last element.
    void fillBraceElements(Pellam::OIndentStream& out, const TokenizedText& tokens, std::size_t begin,
                           std::size_t end, const std::string& tail);
    // Whether text fits on a line of its own after out's indent string.
    bool fitsOnLineOfItsOwn(const Pellam::OIndentStream& out, const std::string& text) const;

    // The layout steps of wrap and wrapList: each run of adjacent string
    // literals stacked in the column of its first literal; preprocessor
    // lines on lines of their own; both together.
    std::string alignStringLiterals(const std::string& text, const IndentSettings& settings) const;
    // The expression formatter starts a line under the text's first "<<"
    // with a later "<<" whose operand is a run of literals stacked over
    // lines; the literals that this wrapper stacks from one line take such
    // a line too, as the next run gives it to them. The runs come back
    // stacked under their first literals where that breaks the text.
    std::string breakBeforeLiteralRunOperands(const std::string& text, const IndentSettings& settings) const;

    std::string placeDirectives(const std::string& text, const IndentSettings& settings);
    std::string layOut(const std::string& text, const IndentSettings& settings);
    // What the contents of a bracket pair are measured with: see pairTail.
    enum class PairTail
    {
        closers,
        restOfLine
    };
    std::string pairTail(const TokenizedText& tokens, std::size_t closeAt, PairTail tail) const;
    // The contents of a bracket pair (between offsets inside and closeAt)
    // wrapped by the cascade where they start (at), or as they stand when
    // that lies beyond the margin.
    std::string wrapContents(const TokenizedText& tokens, std::size_t inside, std::size_t closeAt,
                             const IndentSettings& at, PairTail tail);
    // The indent string for the continuation lines of a call's arguments,
    // which line up under its name at column. Beyond the margin, where
    // wrapContents lays nothing out, out's own: a string as wide as that
    // column would cost each call on a long line the line's length.
    std::string argumentIndent(const Pellam::OIndentStream& out, int column) const;
    // Wraps the contents of the parenthesis pairs of one nesting level (of
    // the calls only, or of all), the arguments of a call from the column of
    // its name; and the contents of the brace pairs of one level.
    std::string wrapParenthesisPairs(const TokenizedText& tokens, const IndentSettings& settings, int level,
                                     bool callsOnly, PairTail tail);
    std::string wrapBracePairs(const TokenizedText& tokens, const IndentSettings& settings, int level);
    // The contents of a brace pair (between offsets inside and closeAt of
    // the text), laid out at out's place.
    using BraceContentsLayout =
        std::function<std::string(Pellam::OIndentStream& out, std::size_t inside, std::size_t closeAt)>;
    // The text of tokens with the contents of the brace pairs of one level
    // laid out by layOutContents, the rest as it stands.
    std::string layOutBracePairs(const TokenizedText& tokens, const IndentSettings& settings, int level,
                                 const BraceContentsLayout& layOutContents);
    // What a row's filled lines must hold after its closing brace: the rest
    // of its line up to a comment there, which trails the row past the
    // margin if it must.
    std::string rowTail(const TokenizedText& tokens, std::size_t closeAt) const;
    // The contents of a row, laid out at `at` (its indent the column of
    // its first element), filled when they pass the margin; tail follows
    // them on their last line.
    std::string filledRow(const std::string& contents, const IndentSettings& at, const std::string& tail);
    // A method chain on one line that is too long breaks before the "." or
    // "->" of a later call, where the next link does not fit; tail as for
    // fillLines.
    std::string breakMethodChain(const TokenizedText& tokens, const IndentSettings& settings,
                                 const std::string& tail);
    // How many lines of text, written where settings say, end beyond the
    // margin.
    std::size_t longLineCount(const std::string& text, const IndentSettings& settings) const;
    // The same for laidOut, a layout of text that broke it before its first
    // line's end, followed by tail, its held lines measured where text has
    // them (see withHeldLinesInPlace): a layout that moves them along is
    // worth only what it makes of the other lines, the next run's measure.
    std::size_t heldLongLineCount(const std::string& laidOut, const std::string& text, const std::string& tail,
                                  const IndentSettings& settings, bool insideBracket) const;
    // broken when it leaves fewer lines whose code ends beyond the margin
    // than first or, as many, fewer lines beyond it at all, both layouts of
    // text followed by tail, broken's held lines measured where text has
    // them (see heldLongLineCount); first otherwise. With brokenOnTie,
    // broken also when both leave as many.
    std::string lessLong(const std::string& broken, const std::string& first, const std::string& text,
                         const std::string& tail, const IndentSettings& settings, bool insideBracket,
                         bool brokenOnTie = false) const;
    // Whether a continuation line of its own (see onContinuationLine) stands
    // deeper than the line it continues: without WRAP_INDENT it would read
    // as a statement of its own.
    bool indentsContinuationLines() const { return !wrapIndent().text().empty(); }
    // How onContinuationLine lays out the rest where it lands.
    using RestLayout = std::function<std::string(const std::string&, const IndentSettings&)>;
    // head (right-trimmed), a line end, and rest (left-trimmed) as layOutRest
    // lays it out on a continuation line: lineIndent, the indentation of the
    // line it continues, and WRAP_INDENT. A rest that the move joins from
    // its lines (a braced list that the next run would carry along) is laid
    // out by layOutJoined instead, when given; when its code still passes
    // the margin there, head and rest come back as they stand.
    std::string onContinuationLine(const std::string& head, const std::string& rest, const IndentSettings& settings,
                                   const std::string& lineIndent, const RestLayout& layOutRest,
                                   const RestLayout& layOutJoined = RestLayout());
    // The rest (after, left-trimmed) of onContinuationLine where it lands:
    // before (right-trimmed), a line end, indent, and after laid out there
    // by layOutRest, its later lines moved as the rest moves from
    // restColumn, where beforeRest left it. When codeFitsThere is given, it
    // tells whether the laid-out rest's code fits the margin.
    std::string landOnContinuationLine(std::string before, std::string after, const IndentSettings& settings,
                                       const std::string& indent, int restColumn, const std::string& beforeRest,
                                       const RestLayout& layOutRest, bool* codeFitsThere);
    // The arguments of a template argument list (the text between its
    // brackets), one a line from where settings stand; tail follows the
    // last one on its line.
    std::string splitTemplateArguments(const std::string& arguments, const IndentSettings& settings,
                                       const std::string& tail);
    // An operator that the cascade put at the start of laidOut's last line,
    // right after the ")" of a call that was then broken over lines: its
    // operand goes back after the ")" when it fits there, followed by tail,
    // with the gap text had before it. The break before it served a line
    // that the call's own breaks have shortened since; the next run, which
    // finds text joined again, makes the same choice.
    std::string withLastOperandAfterCall(const std::string& text, const std::string& laidOut,
                                         const IndentSettings& settings, const std::string& tail);
    // wrap without the check of withKeptBreaksOnly.
    std::string wrapAnew(const std::string& text, const IndentSettings& settings, bool noWrapIndent,
                         const std::string& tail);
    // wrapForClauses for a condition_ in force, without the check of
    // withKeptBreaksOnly.
    std::string splitClauses(const std::string& text, const IndentSettings& settings, const std::string& tail);
    // The next run reads its input back: the formatter keeps a line break
    // before a "." or "->", in a condition one after a top-level comma, and
    // in a for head one after a top-level ";" that neither ends the first
    // clause nor starts the last (a head of more than three clauses), and
    // joins every other break this run made. When layOut(text) makes
    // such a break that text did not have, the next run finds text broken
    // there alone. So it does text with the lines moved that the formatter
    // keeps where they stand, when layOut(text) breaks before a value and
    // takes such lines along (see readBackWithMovedLines): a break that only
    // served those lines is gone on the next run. If what the next run
    // finds fits (followed by tail), it is the layout; otherwise the next
    // run lays that text out again, and so does this one, until no new such
    // break is made and no such line moved. Each round keeps more breaks or
    // moves kept lines further left, so the rounds end.
    std::string withKeptBreaksOnly(const std::string& text, const IndentSettings& settings, const std::string& tail,
                                   const std::function<std::string(const std::string&)>& layOut);
    // text broken where laidOut makes a break that the next run keeps and
    // text does not have; empty when there is no such break.
    std::string keptBreaks(const std::string& text, const std::string& laidOut, const IndentSettings& settings);
    // A condition's text whose top-level commas separate declarators or
    // assignments ("T* a = f(), *b = g()", "a = f(), b = g()"), from the
    // first such comma on: the formatter keeps a line break after such a
    // comma and starts the next line at the condition's column, so the
    // parts fill lines from there; a part too long for its line is wrapped
    // where it starts.
    std::string wrapCommaPartsInCondition(const TokenizedText& tokens, std::size_t comma,
                                          const IndentSettings& settings, const std::string& tail);
    // Where a line that the next run keeps broken starts: one WRAP_INDENT
    // deeper than out's indent; in a condition where the formatter puts
    // every line the author broke in a condition: at the condition's
    // column, or deeper than the body when that is no deeper.
    std::string chainLinkIndent(const Pellam::OIndentStream& out) const;
    // wrap after its "return" and left-hand side: the cascade (or the
    // outermost calls), then braces and parentheses level by level while
    // too long.
    std::string wrapAfterPrefixes(const std::string& text, const IndentSettings& settings, const std::string& tail);
    // The steps of wrapAfterPrefixes, the cascade going as far as steps.
    std::string wrapLevels(const std::string& text, const IndentSettings& settings, const std::string& tail,
                           CascadeSteps steps);
    // The brace pairs of text laid out level by level while text, followed
    // by tail, does not fit.
    std::string wrapBraceLevels(const std::string& text, const IndentSettings& settings, const std::string& tail);
    // What wrapLevels does after the cascade: braces level by level, a
    // method chain, then parentheses level by level, while the text with
    // tail does not fit.
    std::string wrapInsideBrackets(const std::string& text, const IndentSettings& settings,
                                   const std::string& tail);

    // While onContinuationLine lays out the rest of a line where it lands
    // (line and column of the landing): the column its first line started
    // at in the text it came from, where its later lines still line up.
    // A piece on that first line is measured from there, as the next run
    // measures it after reading it back where this one writes it.
    struct MovedFirstLine
    {
        int line = -1;
        int column = -1;
        int source = -1;
    };
    MovedFirstLine movedFirstLine_;
    // The column at which a text laid out where settings stand started in
    // the text it came from. A text that starts later on the landing line
    // (the arguments of a call there) came along with the first line, as
    // far as it moved.
    int sourceColumn(const IndentSettings& settings) const
    {
        return settings.line() == movedFirstLine_.line && settings.column() >= movedFirstLine_.column
                   ? settings.column() + movedFirstLine_.source - movedFirstLine_.column
                   : settings.column();
    }

    bool noWrapIndent_ = false;
    // The columns of a condition (see wrapCondition): while the text as a
    // whole is broken, not the contents of its brackets, which stand deeper
    // anyway, a continuation line that would start at or left of the body
    // column starts at the deeper one. -1: not a condition.
    struct ConditionColumns
    {
        int body = -1;
        int deeper = -1;
        // Where the condition's text starts.
        int start = -1;
        // The text is a for head: its clauses, not one condition.
        bool forClauses = false;
    };
    ConditionColumns condition_;
    ConditionColumns inForce_;
    // What follows the text that wrap lays out, on its last line: the
    // contents of a bracket pair that closes on that line must fit with it.
    std::string textTail_;
    // While wrap lays out a text: the statement's own indentation, or the
    // text's first column when that lies further left. An operator leading
    // a continuation line stands no further left.
    int leftmostContinuation_ = 0;
    // While set, the arguments of a call that do not fit under its "(" are
    // not moved to a line of their own.
    bool argumentsUnderOpenParenthesis_ = false;
    // While wrapBraceElements lays out a list: the column of its later
    // lines, where its literal runs stack. -1 otherwise.
    int braceListLineColumn_ = -1;
};

} // namespace Vantle
