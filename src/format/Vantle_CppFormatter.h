#pragma once

#include "AlignedCommentGroup.h"
#include "Cpp_Emitter.h"
#include "HoldingStreamBuf.h"
#include "IndentStack.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_OIndentStream.h"
#include "Pellam_StreamPool.h"
#include "Vantle_CppExprFormatter.h"
#include "Vantle_DeclaredTypeNames.h"
#include "Vantle_Style.h"
#include "WhiteSpaceValue.h"

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

namespace Base {
class Position;
}

namespace Cpp {
class InteriorNode;
class RootNode;
}

namespace Vantle {

// The formatting pass: walks the syntax tree of one input and writes the
// same program text again with the white space, indentation and brace
// placement of the scheme. It does not print the tree: every emit reads the
// input forward to a position of its node, changes only the white space in
// what it has read, and writes the result through the indenting output
// stream, which puts the current indentation in front of every line. What
// lies between the places that some emit controls (comments, preprocessor
// lines, expressions) reaches the output unchanged but for its indentation.
//
// The input must hold exactly the text the tree was parsed from, positioned
// at its start; a formatter serves one walk over one tree.
//
// The implementation is spread over several files by area: the core and the
// leaves here (Vantle_CppFormatter.cpp), the white-space machinery
// (...Bodies.cpp), statements, lists and templates, functions, data
// declarations, namespaces and classes, and enumerations with the remaining
// declarations.
class CppFormatter : public Cpp::Emitter
{
public:
    // Formats with style, which must outlive the formatter (the offset
    // calculators read it when the root is emitted). The streams' buffers
    // are shared, not copied.
    CppFormatter(std::istream& in, std::ostream& out, const Style& style);
    // A style made on the spot would be gone before the root is emitted.
    CppFormatter(std::istream& in, std::ostream& out, Style&& style) = delete;
    // Formats with no scheme at all: every value comes from the defaults.
    CppFormatter(std::istream& in, std::ostream& out);
    ~CppFormatter() override;

    CppFormatter(const CppFormatter&) = delete;
    CppFormatter& operator=(const CppFormatter&) = delete;

    // False when the walk ran out of input before a position of the tree:
    // the input was not the text the tree was parsed from, and the output
    // is incomplete. Meaningful after the root has accepted the formatter.
    bool inputComplete() const { return inputComplete_; }

    void emit(Cpp::AsmNode& node) override;
    void emit(Cpp::LabelNode& node) override;
    void emit(Cpp::TextNode& node) override;
    void emit(Cpp::FunctionPtrDeclNode& node) override;
    void emit(Cpp::LinkageBlockBodyNode& node) override;
    void emit(Cpp::LinkageBlockNode& node) override;
    void emit(Cpp::EnumBodyNode& node) override;
    void emit(Cpp::EnumHeadNode& node) override;
    void emit(Cpp::EnumDeclNode& node) override;
    void emit(Cpp::PreprocDirectiveNode& node) override;
    void emit(Cpp::CommentNode& node) override;
    void emit(Cpp::TemplateNode& node) override;
    void emit(Cpp::CaseNode& node) override;
    void emit(Cpp::KeywordNode& node) override;
    void emit(Cpp::CtrlSubStmtHeadNode& node) override;
    void emit(Cpp::CtrlSubStmtNode& node) override;
    void emit(Cpp::CtrlStmtNode& node) override;
    void emit(Cpp::ExprNode& node) override;
    void emit(Cpp::TypeNode& node) override;
    void emit(Cpp::InitializerNode& node) override;
    void emit(Cpp::InitializerListNode& node) override;
    void emit(Cpp::DataDeclNode& node) override;
    void emit(Cpp::ParameterListNode& node) override;
    void emit(Cpp::ParameterNode& node) override;
    void emit(Cpp::IdNode& node) override;
    void emit(Cpp::FunctionReturnNode& node) override;
    void emit(Cpp::BlockNode& node) override;
    void emit(Cpp::FunctionHeadNode& node) override;
    void emit(Cpp::FunctionDeclNode& node) override;
    void emit(Cpp::CtorDeclNode& node) override;
    void emit(Cpp::NamespaceBodyNode& node) override;
    void emit(Cpp::NamespaceHeadNode& node) override;
    void emit(Cpp::NamespaceDeclNode& node) override;
    void emit(Cpp::AccessSpecNode& node) override;
    void emit(Cpp::ClassNameNode& node) override;
    void emit(Cpp::ClassHeadNode& node) override;
    void emit(Cpp::ClassDeclNode& node) override;
    void emit(Cpp::ClassBodyNode& node) override;
    void emit(Cpp::BaseClauseListNode& node) override;
    void emit(Cpp::BaseClauseNode& node) override;
    void emit(Cpp::RootNode& node) override;
    // The nodes that keep the generic accept are written by their parents.
    void emit(Cpp::SyntaxNode& node) override;

private:
    using OffsetMap = std::map<const Cpp::SyntaxNode*, int>;

    // Core (Vantle_CppFormatter.cpp).
    // The settings, read from the style wherever they are needed.
    const WhiteSpaceValue& ws(OptionKey key) const { return style_.whiteSpace(key); }
    // An indent key's value as the indent strings and widths built from it
    // take it: without line ends, which in front of a block comment's later
    // lines would add lines to the comment (see Style::indentation).
    const WhiteSpaceValue& indentation(OptionKey key) const { return style_.indentation(key); }
    int tabSize() const { return style_.number(OptionKey::TAB_SIZE); }
    void emitExpression(Cpp::ExprNode& node, Pellam::ITextDocStream& in, Pellam::OIndentStream& out);
    // Where a statement that a preprocessor line cuts short goes on after
    // it: the argument columns of the calls it leaves open, or one wrap
    // indent in after a token that awaits its operand ("x =").
    // formatted starts at column and ends in a code token of lastKind.
    std::vector<int> columnsGoingOn(const std::string& formatted, int column, int lastKind) const;
    // Reads the text of node (a statement) from in and returns it laid out
    // where out stands: formatted, or as it stands (asItStands); a text
    // over lines keeps the columns of its later lines relative to its first
    // character. column: the output column of that first character.
    std::string layOutStatementText(const Cpp::SyntaxNode& node, Pellam::ITextDocStream& in,
                                    Pellam::OIndentStream& out, bool asItStands, int& column);
    // Writes a statement or member as it stands, placed as any statement
    // is (see isCopiedAsItStands).
    void emitAsItStands(const Cpp::SyntaxNode& node);
    // Lets a child of a sequence accept the formatter, or writes it as it
    // stands when it holds a line splice or a spelled brace.
    void emitMember(Cpp::SyntaxNode& child);
    void emitComment(Cpp::CommentNode& node, Pellam::ITextDocStream& in, Pellam::OIndentStream& out);
    void emitDirective(Cpp::PreprocDirectiveNode& node, Pellam::ITextDocStream& in, Pellam::OIndentStream& out);

    // Small shared steps of the emits. The reads remember the last
    // character they took from the input.
    // Takes note of text read from the input: its last character (and hands
    // it to the read capture). The input stream itself tells its column.
    void noteRead(std::string_view text);
    // The input was read through a comment, directive or region by another
    // pass's helper.
    void noteCopiedThrough();
    std::string readUpTo(const Base::Position& position);
    std::string readThrough(const Base::Position& position);
    void copyUpTo(const Base::Position& position);
    void copyThrough(const Base::Position& position);
    void writeKeepingBlanks(const std::string& text);
    // text, the white space that replaces a gap read after the input
    // character before; a single blank when text is empty but would join
    // that character to the next one into one word (a scheme value may be
    // empty where the input lacks a ';').
    std::string keptApart(const std::string& text, char before);
    void writeVerbatim(const std::string& text);
    // The expression formatter where the output stands; textColumn as its
    // format takes it.
    std::string format(const std::string& text, int textColumn = 0);
    std::string formatAsType(const std::string& text, const WhiteSpaceValue& typeWhiteSpace, int textColumn = 0);
    // formatAsType of the input read up to position, measured from the
    // column where the read starts, so that a block comment's later lines
    // keep their place relative to its first line.
    std::string formatReadUpToAsType(const Base::Position& position, const WhiteSpaceValue& typeWhiteSpace);
    // How a node's text read from the input is laid out, given the column
    // its first line is measured from and the place it goes.
    using TextLayout = std::function<std::string(const std::string& text, int textColumn, const IndentSettings& at)>;
    // Writes the input through end as layOut lays it out, the later lines
    // of a text over lines kept in place against its first line.
    void writeKeepingLaterLines(const Base::Position& end, const TextLayout& layOut);
    // The layout of a text over lines (its later lines shifted left by its
    // first line's input column) far right on the output line, when it
    // comes out on one line; nothing when it stands near the line's start
    // or keeps a line break.
    std::optional<std::string> laidOutOnOneLineFarRight(const std::string& text, const TextLayout& layOut);
    void push(const WhiteSpaceValue& whiteSpace);
    // The indent string of a body indented by indent (see emitSequence).
    std::string bodyIndent(const WhiteSpaceValue& indent);
    // When a template head stands before the declaration being emitted,
    // takes the column it pushed into column and returns true.
    bool takeTemplateColumn(int& column);
    // Padding written with blanks kept, never below 0 columns.
    void writePadding(int columns);
    // Pads to the aligned name column of node in offsets and writes tail,
    // the '*' or '&' run placed before the name (one column to the left
    // when it hangs). A name that directly follows its type is never
    // joined to it, whatever the column arithmetic gives.
    void writeNameColumn(const OffsetMap& offsets, const Cpp::SyntaxNode& node, const std::string& tail, bool hangs);
    int indentWidth();
    // Records that a label, or a block comment that starts the line, ends
    // on the current output line: the first construct that starts on that
    // line (a member after "public:", a statement after "case 1:", a class
    // after "/* exported */") is laid out from the indentation of the
    // line, where it would stand on a line of its own, not from its own
    // column in the middle of the line.
    void markLeadLine();
    // The column a construct whose first character was just written at
    // column lays itself out from.
    int startColumn(int column);
    // Writes the leading blanks and first character of text, takes them off
    // it and returns startColumn of that character. A text laid out by the
    // expression formatter already stands at the output position, so its
    // first character goes out without indentation added or blanks dropped.
    int writeStartOf(std::string& text, bool laidOut);

    // White-space machinery (Vantle_CppFormatterBodies.cpp).
    void flushPendingWhiteSpace(const Cpp::SyntaxNode& node);
    void emitSequence(const Cpp::InteriorNode& node, const WhiteSpaceValue& indent);
    void emitBracedBody(const Cpp::InteriorNode& body, const WhiteSpaceValue& indent,
                        const WhiteSpaceValue& afterOpenBrace, const WhiteSpaceValue& beforeCloseBrace);
    void emitEmptyBody(const Cpp::InteriorNode& body, const WhiteSpaceValue& indent,
                       const WhiteSpaceValue& afterOpenBrace, const WhiteSpaceValue& beforeCloseBrace);
    // The text between a body's last child and its closing brace with the
    // white space before the brace replaced by whiteSpace. When the last
    // child ends with a line comment or a directive and nothing but white space
    // follows it, it already ends its line: the brace starts the next one.
    static std::string closingWhiteSpace(std::string text, const std::string& whiteSpace,
                                         const Cpp::SyntaxNode* last);
    // Writes the text before a body's closing brace: what it holds besides
    // white space under the body's indentation, the white space after that
    // with blanks kept or plain.
    void writeBeforeClosingBrace(std::string text, const WhiteSpaceValue& indent, bool keepBlanks);
    // Runs write with the output laid out at the column of a switch's case
    // labels (Vantle_CppFormatterStatements.cpp).
    void atCaseLabelColumn(const std::function<void()>& write);
    // next is a comment that starts on the line where the label ends.
    static bool commentsLabel(const Cpp::SyntaxNode& label, const Cpp::SyntaxNode* next);
    // Takes the place of the white space before the "//" comment next that
    // trails the one-line statement child in one column with its
    // neighbours' comments: the line joins the open group of such lines, or
    // starts one, and waits with it.
    void writeAlignedCommentGap(const Cpp::SyntaxNode& child, const Cpp::SyntaxNode& next);
    // Sends the lines of an open comment group on, their comments in one
    // column.
    void releaseCommentGroup();
    // ws, or a single line break when next begins with a preprocessor line
    // and ws holds none: a directive always starts a line of its own.
    static std::string lineSafe(const std::string& whiteSpace, const Cpp::SyntaxNode* next);
    // A gap that holds the later branches of a conditional, which the parser
    // did not read, written as it stands.
    void writeOtherBranches(const std::string& gap);

    // Statements (Vantle_CppFormatterStatements.cpp).
    // The text between a control statement's parentheses laid out by
    // layOut, which gets the display column at which the text's first line
    // started in the input (see CppExprFormatter::format).
    void emitParenthesized(std::string& text, int textColumn,
                           const std::function<std::string(const std::string&, int)>& layOut);
    // A control condition laid out over several lines, as it stands at the
    // output, with its continuation lines deeper than the body.
    std::string deeperThanBody(const std::string& condition);
    // The text between the parentheses of a for, laid out as it stands at
    // like. Its first clause may declare ("const char* p = s"): up to its
    // first '=' (or the ':' of a range-based for) it is laid out as a
    // declaration type, with the data declarations' white space between
    // type and name; the initializer, the condition and the increment are
    // expressions, whose '*' and '&' are operators. textColumn: the display
    // column at which the text's first line started in the input.
    std::string layOutForHead(const std::string& text, const IndentSettings& like, int textColumn);
    void emitForClauses(std::string& text, int afterOpen, int textColumn);
    // Writes laid-out text at the output's indentation, but for its
    // preprocessor lines, which stand as the text has them.
    void writeKeepingDirectiveLines(const std::string& text);

    // Lists and templates (Vantle_CppFormatterLists.cpp).
    // leadWidth: the columns that block comments leading the first element
    // on its line take before it (leadingCommentWidth of the text written
    // before the element); the elements line up with those comments.
    void emitList(const Cpp::InteriorNode& list, const WhiteSpaceValue& beforeComma, const WhiteSpaceValue& between,
                  const WhiteSpaceValue& indent, int leadWidth);
    // The column where the first element of a list will stand, less
    // leadWidth, from the output right before it.
    int firstElementColumn(int leadWidth);
    // The column of a line that goes on with the construct the output's
    // scope holds: its indentation and one wrap indent more.
    int wrapIndentColumn() const;
    void emitParameterList(const Cpp::ParameterListNode& list, const WhiteSpaceValue& afterOpen,
                           const WhiteSpaceValue& beforeComma, const WhiteSpaceValue& between,
                           const WhiteSpaceValue& beforeClose);
    void emitTemplateParameters(const Cpp::ParameterListNode& list);
    // Writes text, the input from after a list's opening bracket up to its
    // first element, which started at input column textColumn: its leading
    // white space becomes whiteSpace, and the comments there keep their
    // blanks and the element after them.
    void writeBeforeFirstElement(std::string text, int textColumn, const std::string& whiteSpace);

    // Functions (Vantle_CppFormatterFunctions.cpp).
    void emitFunctionHead(Cpp::FunctionDeclNode& declaration, int& column);
    int writeHeadText(std::string& text, int textColumn, bool writeFirstChar, bool laidOut, int column);
    // A function's or constructor's body; that of a function-try-block
    // (tryBlock) with the handlers that follow it, at the head's column.
    void emitFunctionBody(Cpp::BlockNode& body, bool tryBlock, int column);

    // Data declarations (Vantle_CppFormatterData.cpp).
    // spaceEnd: WS_AFTER_DD_NAME goes at the end of a text without '['
    // (before an initializer whose white space no call key places).
    std::string respaceDeclaratorSuffix(const std::string& text, bool spaceEnd);
    // The declarators of a data declaration from its name on. The first is
    // laid out as a declaration type; a further one after a ',' ("int *p,
    // *q;") has no type before its marks, so the text from the first ','
    // on is laid out as an expression, which keeps each mark with its name.
    // textColumn: the display column at which the text starts in the
    // columns of its later lines.
    std::string layOutDeclarators(const std::string& text, int textColumn);
    // The gap after a class body and the marks that follow it ("} *p"),
    // spaced as after any type: the body stands where the type's last word
    // would.
    std::string layOutMarksAfterBody(const std::string& text);
    // The ':' of a base-clause or member-initializer list with the white
    // space around it; text runs to the first element from display column
    // textColumn of the input, before and afterColon are the scheme's.
    void writeListColon(const std::string& text, int textColumn, const WhiteSpaceValue& before,
                        const WhiteSpaceValue& afterColon);
    // Writes laidOut, the list's ':' with what stands around it; a line
    // that a comment or preprocessor line after the ':' ends is followed by
    // the indentation of the list's first element.
    void writeColonAndAfter(const std::string& laidOut, const WhiteSpaceValue& afterColon);
    bool dataNamesAligned() const;
    // Both return the declaration's column in the output and give its
    // display column in the input in inputColumn (-1 when not known).
    int emitAlignedDataType(Cpp::DataDeclNode& node, int& inputColumn);
    int emitDataType(Cpp::DataDeclNode& node, bool namesAligned, int& inputColumn);
    void emitDataInitializer(Cpp::DataDeclNode& node, bool namesAligned, int column, int inputColumn);
    void emitRemainingDeclarators(Cpp::DataDeclNode& node, int column, int inputColumn);
    // Whether a declaration's continuation lines keep their indentation
    // relative to its first character.
    bool declarationLinesRelative() const;
    // Shifts the later lines of text, a part of a declaration that stood
    // at inputColumn in the input (-1 when not known), left by that column,
    // and textColumn, where text starts there, with them.
    void shiftLaterLinesToDeclaration(std::string& text, int& textColumn, int inputColumn) const;
    // textColumn: where the text starts in the input, as for
    // layOutDeclarators; inputColumn: the declaration's column there.
    std::string layOutLinesBeforeInitializer(std::string text, int textColumn, int inputColumn);
    // declarationColumn: where the declaration's first character stands.
    int initializerPadding(Cpp::DataDeclNode& node, bool namesAligned, int declarationColumn);

    // Enumerations (Vantle_CppFormatterEnums.cpp).
    void emitEnumerators(Cpp::EnumBodyNode& body);
    bool enumeratorsOnePerLine(const Cpp::EnumBodyNode& body, bool commaBreaks, bool elementBreaks) const;

    // Splits the trailing '*' or '&' run of a type text off into tail when
    // its anchor puts it before the name; tells whether it then hangs.
    bool splitAnchoredMarks(std::string& text, std::string& tail) const;
    // The text ends with a '*' or '&' that its anchor binds to the name.
    bool marksBindToName(const std::string& text) const;

    const Style& style_;
    Pellam::ITextDocStream input_;
    // Between output_ and the caller's stream: holds the lines of a group of
    // aligned trailing comments until their column is known.
    HoldingStreamBuf outputHold_;
    std::ostream heldOutput_;
    Pellam::OIndentStream output_;
    AlignedCommentGroup commentGroup_;
    bool inClassBody_ = false;
    bool templateIndentPushed_ = false;
    bool elseIfPending_ = false;
    IndentStack indentColumns_;
    OffsetMap dataNameOffsets_;
    OffsetMap dataInitializerOffsets_;
    OffsetMap functionNameOffsets_;
    std::stack<std::string> pendingWhiteSpace_;
    bool afterClassBodyDecl_ = false;
    // The column of the function-try-block whose handlers are the next
    // member, -1 when none waits.
    int handlersColumn_ = -1;
    // Where the class declaration that the declarators after its body
    // belong to starts: its output column, and its display column in the
    // input (-1 where unknown). The declarators' continuation lines are
    // indented from there, as those of a declaration with a type are from
    // the type.
    int classDeclColumn_ = 0;
    int classDeclInputColumn_ = -1;
    // The neighbours of the child that the innermost sequence walk is
    // emitting: an access label and a case label look at them to keep
    // line tokens on lines of their own.
    const Cpp::SyntaxNode* previousChild_ = nullptr;
    const Cpp::SyntaxNode* nextChild_ = nullptr;
    // The previous child is a comment that stands behind the child before
    // it on that child's line.
    bool previousChildTrails_ = false;
    // The comment that trails the opening brace of the innermost braced
    // body, or null: a label after it still opens the body.
    const Cpp::SyntaxNode* braceComment_ = nullptr;
    // The output line a label or leading comment ended and the indentation
    // of that line.
    int leadLine_ = 0;
    int leadLineColumn_ = 0;
    bool inputComplete_ = true;
    // The last character the emits took from the input; a line end before
    // anything was read.
    char lastInputChar_ = '\n';
    // Set by the emit of an expression statement that a preprocessor line
    // follows: where its arguments go on when it stops inside a call's
    // parentheses (see openArgumentColumns).
    std::vector<int> openArgumentColumns_;
    // Set with them: the kind of that statement's last code token, which
    // its rest after the line goes on from.
    int kindGoingOn_ = Cpp::EndOfInput;
    // The column at which the statement emitted last goes on after a
    // preprocessor line inside it ("x =" / "#ifdef W" / "a;"): where the
    // lines of the conditional's later branches go, which the parser reads
    // as one preprocessor line after the statement. -1 when none does.
    int branchValueColumn_ = -1;
    // Set for the emit of the rest of such a statement: the parentheses
    // open before its text.
    int openGroupsBefore_ = 0;
    // and the kind of the last code token before the preprocessor line.
    int kindBefore_ = Cpp::EndOfInput;
    // While set, the reads append what they take here.
    std::string* readCapture_ = nullptr;
    // The type names of the input, collected when the root is emitted.
    DeclaredTypeNames declaredTypes_;
    // The root of the tree, from its emit on: what it knows of the text
    // tells the statements to copy as they stand.
    const Cpp::RootNode* root_ = nullptr;
    // The scratch streams that a text laid out piece by piece is collected
    // on (a for head, a declaration's declarators), kept for reuse.
    Pellam::StreamPool<Pellam::OIndentStream> scratchStreams_;
    CppExprFormatter exprFormatter_;
};

} // namespace Vantle
