#pragma once

#include "Cpp_Emitter.h"
#include "IndentSettings.h"
#include "IndentStack.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_OIndentStream.h"
#include "Position.h"
#include "Vantle_CppExprFormatter.h"
#include "Vantle_CppExprLineWrapper.h"
#include "Vantle_HeldStyle.h"
#include "Vantle_LineStarts.h"
#include "Vantle_Style.h"
#include "WhiteSpaceValue.h"

#include <ostream>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Cpp {
class InteriorNode;
class RootNode;
}

namespace Vantle {

// The last pass of a format run with LINE_WRAP on. The formatted text has
// been parsed and pre-formatted again; the root of that tree accepts the
// wrapper, which writes the final text.
//
// The wrapper changes as little as possible. A line is long when its display
// width (TABs counted to the next multiple of TAB_SIZE) is greater than
// RIGHT_MARGIN. A node that lies on no long line is never descended into:
// its text is copied through exactly as it stands. The constructs that lie
// on a long line (function heads and parameter lists, member-initialiser
// lists, template heads, data initialisers, function-pointer declarations,
// base clauses, enumerators, conditions, for heads, expression statements)
// are rewrapped from their own column by the expression line wrapper; the
// scopes around them (namespaces, classes, functions, blocks, control
// statements) only fix the base column from which their content is measured.
// Comments and directives inside a rewritten scope take the scope's
// indentation, and the continuation lines of one that spans lines keep their
// offset from its first character. A new layout that would leave more lines
// wider than the margin than the text it replaces is not used: that text
// stays as it stands, so the pass never adds a long line of its own.
//
// Text copied through unchanged is written byte for byte, without the
// output's white-space conversion: it is formatted text already, and a
// protected region in it must come out exactly as it went in. A text without
// a long line therefore comes out as it went in.
//
// Use: construct it with the style, the formatted text and the output
// stream, and let the root of the tree parsed from that text accept it once.
class CppLineWrapper : public Cpp::Emitter
{
public:
    // Takes its settings from style and finds the long lines of text (none
    // when LINE_WRAP is off or RIGHT_MARGIN is not above 0). The wrapper
    // keeps text, with its line ends made LF, as the one copy it reads: a
    // caller that needs it no more moves it in.
    CppLineWrapper(const Style& style, std::string text, std::ostream& out);
    // The same with a style made on the spot, which the wrapper keeps.
    CppLineWrapper(Style&& style, std::string text, std::ostream& out);
    ~CppLineWrapper() override;

    CppLineWrapper(const CppLineWrapper&) = delete;
    CppLineWrapper& operator=(const CppLineWrapper&) = delete;

    // Whether the walk would write anything but the text it was given: true
    // when the text has a long line or a line end other than LF. When false,
    // the caller may write the text as it stands and need not parse it for
    // the walk.
    bool changesText() const { return !longLines_.empty() || lineEndsChanged_; }
    // The text the wrapper reads, its line ends made LF: what the tree it
    // walks is to be parsed from, and, when changesText() is false, the
    // text as it was given.
    const std::string& text() const { return source_; }
    // The numbers of the text's long lines. The walk looks into a node only
    // when one of them lies between its first and its last line.
    const std::set<int>& longLines() const { return longLines_; }

    // Writes the whole wrapped text and flushes the output.
    void emit(Cpp::RootNode& node) override;

    // Declarations and functions.
    void emit(Cpp::TemplateNode& node) override;
    void emit(Cpp::FunctionDeclNode& node) override;
    void emit(Cpp::CtorDeclNode& node) override;
    void emit(Cpp::InitializerListNode& node) override;
    void emit(Cpp::InitializerNode& node) override;
    void emit(Cpp::DataDeclNode& node) override;
    void emit(Cpp::FunctionPtrDeclNode& node) override;

    // Classes, namespaces, enumerations and linkage blocks.
    void emit(Cpp::NamespaceDeclNode& node) override;
    void emit(Cpp::NamespaceBodyNode& node) override;
    void emit(Cpp::ClassDeclNode& node) override;
    void emit(Cpp::ClassHeadNode& node) override;
    void emit(Cpp::ClassBodyNode& node) override;
    void emit(Cpp::BaseClauseListNode& node) override;
    void emit(Cpp::BaseClauseNode& node) override;
    void emit(Cpp::EnumDeclNode& node) override;
    void emit(Cpp::EnumBodyNode& node) override;
    void emit(Cpp::LinkageBlockNode& node) override;
    void emit(Cpp::LinkageBlockBodyNode& node) override;

    // Statements, comments and directives.
    void emit(Cpp::BlockNode& node) override;
    void emit(Cpp::CtrlStmtNode& node) override;
    void emit(Cpp::CtrlSubStmtNode& node) override;
    void emit(Cpp::CtrlSubStmtHeadNode& node) override;
    void emit(Cpp::ExprNode& node) override;
    void emit(Cpp::CommentNode& node) override;
    void emit(Cpp::PreprocDirectiveNode& node) override;

    // Leaves copied through whole. AsmNode, LabelNode, TextNode and the
    // parts of heads and lists that their owners write keep the emitter's
    // empty operations: the next copy takes their text.
    void emit(Cpp::EnumHeadNode& node) override;
    void emit(Cpp::CaseNode& node) override;
    void emit(Cpp::KeywordNode& node) override;
    void emit(Cpp::TypeNode& node) override;
    void emit(Cpp::ParameterNode& node) override;
    void emit(Cpp::IdNode& node) override;
    void emit(Cpp::NamespaceHeadNode& node) override;
    void emit(Cpp::AccessSpecNode& node) override;
    void emit(Cpp::ClassNameNode& node) override;

private:
    CppLineWrapper(HeldStyle style, std::string text, std::ostream& out);

    // The settings, read from the style wherever they are needed; the
    // indentations without line ends, as indent strings must be.
    const WhiteSpaceValue& ws(OptionKey key) const { return style_->whiteSpace(key); }
    const WhiteSpaceValue& indentation(OptionKey key) const { return style_->indentation(key); }
    int tabSize() const { return style_->number(OptionKey::TAB_SIZE); }
    int rightMargin() const { return style_->number(OptionKey::RIGHT_MARGIN); }

    // The node starts and ends on lines of the text, and a long line lies
    // between them (both included), and it is not copied as it stands (see
    // isCopiedAsItStands).
    bool isOnLongLine(const Cpp::SyntaxNode& node) const;
    // isOnLongLine for a node of an expression (a statement, a condition, a
    // declaration with its initializer), unless its text holds a lambda's
    // body: the formatter copied that text as it stands, and it stays so.
    bool isExpressionOnLongLine(const Cpp::SyntaxNode& node) const;
    // The value is set and its text breaks the line: a list laid out with
    // it is left as it stands.
    static bool holdsLineBreak(const WhiteSpaceValue& value);
    // One of the list's children is a protected region.
    static bool holdsRegion(const Cpp::InteriorNode& list);

    // Copying and reading the input --------------------------------------

    // Text of the input written exactly as it stands: no indent string, no
    // blanks dropped, no white-space conversion; but where the text was read
    // movedBy columns left of the output's column (a line rewrapped before
    // it), a block comment that it starts on that line keeps its later lines
    // in place against its first.
    void writeSource(std::string_view text, int movedBy = 0);
    // The columns by which the output stands right of the input.
    int sourceMovedBy();
    // Whether the first base clause of list, after colon (the text before
    // it, read already), ends at or before the margin where the output
    // stands.
    bool firstBaseClauseFits(const Cpp::BaseClauseListNode& list, const std::string& colon) const;
    // Reads through (up to) p and writes what was read with writeSource.
    void copySourceThrough(const Base::Position& p);
    void copySourceUpTo(const Base::Position& p);
    // The same through the whole token that starts at p (a brace that opens
    // a body or list): its digraph "<%" or trigraph "??<" is longer than the
    // one character a copy through p takes, and a line break written after
    // that character would split the token.
    void copySourceThroughTokenAt(const Base::Position& p);
    // Reads through (up to) p and writes what was read through the
    // indenting layer, with the output's indent string and keep flag.
    void copyPlainlyThrough(const Base::Position& p);
    void copyPlainlyUpTo(const Base::Position& p);
    std::string readThrough(const Base::Position& p);
    std::string readUpTo(const Base::Position& p);
    // Writes laid-out text (the result of a token-level pass) as it stands,
    // through the output's white-space conversion.
    void writeLaidOut(const std::string& text);
    // Writes rewritten, the new layout of the source text original that
    // was just read, unless it would leave more lines wider than the margin
    // than original does; then original is written as it stood. Both are
    // measured where the output stands, followed by followedBy and the rest
    // of the input's current line. So no rewrite ever adds a long line. A
    // line that only a "//" comment after its code makes long weighs on
    // neither side: the comment trails its code past the margin if it must,
    // wherever the layout puts that code. Returns whether rewritten was
    // written.
    bool writeUnlessLonger(const std::string& original, const std::string& rewritten,
                           const std::string& followedBy = std::string());
    // The long lines of original that a rewrite of it is weighed against:
    // those of original with its adjacent literals apart (see
    // withAdjacentLiteralsApart). A rewrite stacks them, and the next run
    // reads the stacked lines as the author's, which may fit where the
    // rewrite's did not; weighed against the joined literals, that run
    // would take back what this one wrote.
    int longLinesBeforeRewrite(const std::string& original, const std::string& followedBy) const;
    // The number of lines wider than the margin that text makes, written
    // where the output stands (at column) and followed as writeUnlessLonger
    // says; measured whole, or up to the "//" comment that ends them.
    enum class Measured
    {
        wholeLines,
        codeOnly
    };
    int longLinesMadeBy(const std::string& text, const std::string& followedBy,
                        Measured measured = Measured::wholeLines) const;
    int longLinesMadeBy(const std::string& text, const std::string& followedBy, int column,
                        Measured measured = Measured::wholeLines) const;
    // The same count, and the column after the widest line.
    struct LongLines
    {
        int count = 0;
        long long reach = 0;
        bool isShorterThan(const LongLines& other) const
        {
            return count < other.count || (count == other.count && reach < other.reach);
        }
    };
    LongLines measureLongLines(const std::string& text, const std::string& followedBy, int column,
                               Measured measured = Measured::wholeLines) const;
    // A new layout of a text read from the input that begins where the
    // output stands, made as if the output stood shift columns further
    // left (0: where it stands; see shiftedLeft).
    using Layout = std::function<std::string(int shift)>;
    // writeUnlessLonger(text, layOut(0), followedBy), where none of the
    // layout's lines starts more than reach columns left of the text's
    // start (but for lines at the indent of the output, which do not depend
    // on the column). A text that stands far beyond the margin is first
    // laid out at a stand-in column: see standInShift. Returns the text
    // written, text or its layout.
    std::string writeRewrapped(const std::string& text, const Layout& layOut, int reach = 0,
                               const std::string& followedBy = std::string());
    // How many columns further left a text on one line that begins at
    // column can be laid out in its stead, by whole tab stops: 0 when it
    // cannot. There every line that a layout starts from the text's own
    // columns, at most reach plus a few times the text's width further
    // left, is still wider than the margin, so every test of whether a
    // line fits comes out as at column and the layout makes as many long
    // lines; its continuation lines are indented by no more than that
    // distance instead of by the whole width of a long line.
    int standInShift(const std::string& text, int column, int reach) const;
    // The rest of the input's current line, from where the input stands up
    // to its line end or to a "//" comment that ends it (see
    // withoutEndingLineComment), unread; no more than the margin plus one character,
    // which can never fit, so that looking at it costs no more than the
    // margin however long the line is.
    std::string restOfInputLine() const;
    // The same from position at of the text; on the line of lineCut_ it
    // stops there.
    std::string restOfLineFrom(const Base::Position& at) const;
    // restOfLineFrom as a view of the text, for a look that keeps nothing.
    std::string_view lineRestAt(const Base::Position& at) const;
    // Statements on one line stand beside a case label where the scheme
    // puts them there. When their line is too long, each after the first
    // starts a line of its own, as the formatter lays out a statement that
    // no longer shares the label's line: whether node, after previous, is
    // one of them, and moving it there (the white space before it
    // replaced by a line end and the output's indent string).
    bool leavesLongLineOf(const Cpp::SyntaxNode* previous, const Cpp::SyntaxNode* node) const;
    void startOwnLine(const Cpp::SyntaxNode& node);
    // The node is a class declaration whose body the declarators of its
    // declaration follow.
    static bool isClassBodyBeforeDeclarators(const Cpp::SyntaxNode* node);
    // Copies the input through the node's start and returns the column the
    // node lays itself out from: that of its first character, or of the
    // line's start where only block comments stand before it.
    int copyThroughStartOf(const Cpp::SyntaxNode& node);
    // A protected region's node, copied byte for byte.
    void copyRegion(const Cpp::SyntaxNode& region);
    IndentSettings snapshot() const { return IndentSettings(output_); }
    // settings with the column shift columns further left.
    static IndentSettings shiftedLeft(const IndentSettings& settings, int shift);

    // Shared visits -------------------------------------------------------

    // Lets every child of node accept the wrapper. With indentation set, the
    // indent string for the duration is the one that reaches the top of the
    // indent stack followed by indentation's text, and leading blanks are
    // dropped; otherwise both stay as they are.
    void emitChildren(Cpp::InteriorNode& node, const WhiteSpaceValue& indentation);
    // A body, braced or not: its braces copied, its children emitted under
    // indentation.
    void emitBody(Cpp::InteriorNode& body, const WhiteSpaceValue& indentation);
    // Rewraps a comma list that lies on a long line, from the top of the
    // indent stack. A list whose white space already breaks lines around its
    // commas keeps them: only an element still too long on its line is
    // broken inside (emitElementsOnTheirLines). One that holds a protected
    // region is copied as it stands. What follows the list on its line (a
    // function head's ") const;") stays there, so the list's last line must
    // fit together with it. The
    // elements of a parameter list that do not fit after its "(" may start
    // a continuation line instead. A parameter or base clause still too
    // long on its line is broken inside (see wrapCommaList).
    enum class CommaList
    {
        elements,
        parameters,
        baseClauses
    };
    void wrapCommaList(Cpp::InteriorNode& list, const WhiteSpaceValue& beforeComma,
                       const WhiteSpaceValue& betweenElements, CommaList kind = CommaList::elements);
    // The elements of a list that the scheme lays out one a line (member
    // initializers, enumerators): each stays on its line, and one that
    // stands alone there and is still too long is wrapped as an expression
    // from where it starts, what follows it on its line (the comma) kept
    // there.
    void emitElementsOnTheirLines(Cpp::InteriorNode& list);
    void wrapElementOnItsLine(const Cpp::SyntaxNode& element);

    // Template heads ------------------------------------------------------

    // Takes the column a template head left on the indent stack for the
    // declaration it introduces: returns whether there was one, and then
    // pops it.
    bool takeTemplateColumn();

    // Declarations and functions -------------------------------------------

    void emitFunction(Cpp::FunctionDeclNode& node, Cpp::InitializerListNode* initializers);
    // Writes a function head and returns its base column.
    int wrapFunctionHead(Cpp::FunctionHeadNode& head);
    void wrapParameterList(Cpp::ParameterListNode& list, const WhiteSpaceValue& beforeComma,
                           const WhiteSpaceValue& betweenElements);
    // The type of a data declaration (or typedef), its first character
    // written, from base: its template argument list broken when the type
    // and the name after it do not fit.
    void wrapDeclaredType(const Cpp::TypeNode& type, bool initialized, int base);
    // The name of a data declaration (or typedef) without an initialiser:
    // it starts a continuation line, one WRAP_INDENT deeper than base, when
    // that leaves fewer lines too long. A type that is one plain name stays
    // with the name: alone on its line it would read as a macro line.
    void writeDeclaredName(const Cpp::TypeNode& type, const Cpp::IdNode& name, int base);
    // A declaration the reader keeps whole as one name ("typedef char
    // fits[N > 0 ? 1 : -1]"): the declared name before its "[" starts a
    // continuation line, one WRAP_INDENT deeper than the declaration, when
    // that leaves fewer lines too long.
    void writeWholeDeclaration(const Cpp::IdNode& declaration);
    // The initialiser text of a data declaration, from base.
    void wrapDataInitializer(const Cpp::ExprNode& initializer, int base);
    // laidOut (a statement or initializer starting at start, its lines
    // measured from column) as the formatter lays it out when its brace
    // list's elements stand one a line.
    std::string withRowsAsTable(const std::string& laidOut, int column, const IndentSettings& start);
    // The parenthesized arguments of a constructor-style initializer that
    // the reader took for a function pointer's declarator, written where
    // the output stands: broken as a constructor-style initializer is.
    void wrapInitializerArguments(const std::string& parenthesized);

    // Scopes ---------------------------------------------------------------

    // A namespace, enumeration or linkage block: the base column from its
    // head, the body accepted under it.
    void emitScope(Cpp::SyntaxNode& node, Cpp::SyntaxNode* head, Cpp::SyntaxNode* body);

    // Statements, comments and directives -----------------------------------

    void emitExpression(Cpp::ExprNode& node);
    // Writes text, a statement read from the input, rewrapped where it
    // stands unless that leaves more long lines; returns what was written.
    std::string rewrapStatement(const std::string& text);
    // The parser ends a statement before a preprocessor line, also inside a
    // call's parentheses, and makes statements of the rest of the call after
    // the line. The formatter stands that rest, and a conditional's later
    // branches that give it, under the first argument of the innermost call
    // still open (see openArgumentColumns); where a layout moved that
    // argument, the next run finds the rest moved along. For each call left
    // open, outermost first: that column where the text has it and where
    // the output has it.
    struct OpenCallColumns
    {
        std::vector<int> read;
        std::vector<int> written;
        bool moved() const { return !written.empty() && written.back() != read.back(); }
    };
    // Notes the calls that text, a statement cut short (read at readColumn),
    // leaves open, and where written (its layout, written at writeColumn)
    // puts their arguments: nothing when it puts them where text has them.
    void noteOpenCalls(const std::string& text, int readColumn, const std::string& written, int writeColumn);
    // Writes a statement of the rest of a call that a preprocessor line cut
    // short, under the arguments where the output has them, wrapped where it
    // stands on a long line; the calls it closes end, and those it opens go
    // on in the column of the call around them, as the formatter has them.
    void emitRestOfOpenCall(Cpp::ExprNode& node);
    // A conditional's later branches that give the rest of such a call
    // (see placeBranchLines), each branch's lines moved to the arguments'
    // column in the output; false, nothing written, for any other directive
    // or when the arguments stand where the text has them.
    bool placeBranchesOfOpenCall(const Cpp::PreprocDirectiveNode& node);
    void wrapCondition(const Cpp::ExprNode& condition, int keywordKind);
    void emitComment(Cpp::CommentNode& node);
    void emitDirective(Cpp::PreprocDirectiveNode& node);
    // Copies a comment or directive plainly; the continuation lines of one
    // that spans lines keep their offset from its first character (the
    // expression wrapper's copyText).
    void shiftMultiLine(const Cpp::SyntaxNode& node);

    const HeldStyle style_;
    // The text given had a CR, which source_ holds as LF.
    bool lineEndsChanged_ = false;
    // The formatted text with its line ends made LF, which the input reads
    // where it lies, and the offsets at which its lines start: the rest of
    // the line the input stands on is looked at without reading it.
    std::string source_;
    LineStarts lineStarts_;
    Pellam::ITextDocStream input_;
    Pellam::OIndentStream output_;
    std::set<int> longLines_;
    // The same in order in one block, where the walk looks them up.
    std::vector<int> longLineList_;
    // A template head has pushed its column for the declaration after it.
    bool templateColumnPending_ = false;
    // Between recognising an "else" whose body is an "if" statement and the
    // first part of that statement.
    bool elseIfChain_ = false;
    // While a statement is written whose line the next statement leaves
    // for a line of its own: the end of that statement, where the rest of
    // its line stops (see restOfLineFrom). Line 0: none.
    Base::Position lineCut_;
    IndentStack indentStack_;
    // The root of the tree, from its emit on: what it knows of the text
    // tells the statements to copy as they stand.
    const Cpp::RootNode* root_ = nullptr;
    // While the rest of a statement cut short inside a call is written.
    OpenCallColumns openCalls_;
    CppExprFormatter exprFormatter_;
    CppExprLineWrapper exprLineWrapper_;
};

} // namespace Vantle
