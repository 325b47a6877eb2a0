#pragma once

#include "IndentSettings.h"
#include "Trn_Token.h"
#include "Pellam_StreamPool.h"
#include "Vantle_CppExprFormatterBase.h"
#include "Vantle_ExprTokenList.h"
#include "WhiteSpaceValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantle {

class DeclaredTypeNames;
class ExprFormatWalk;

// Re-spaces the text of one expression, initializer, argument list,
// template argument list or declaration type by the expression keys of the
// scheme. The main formatting pass embeds one and hands it such texts with
// the state of its output; the line wrapper builds one too.
//
// The formatter re-lexes the text, walks its tokens and rewrites only the
// white space between them, by each token's kind and its neighbours:
// operators, calls, casts, template argument lists, brace initializers,
// bracketed groups (formatted recursively), and in a declaration type the
// place of "*" and "&". Comments and preprocessor lines inside the text are
// carried through. Two tokens that would run together are always kept apart
// by one blank, so the text comes back with the same tokens.
//
// Every result is the text as it must appear at the place that `like`
// describes; the caller writes it on verbatim. The formatter keeps no state
// between calls.
class CppExprFormatter : public CppExprFormatterBase
{
public:
    explicit CppExprFormatter(const Style& style);
    // The same with a style made on the spot, which the formatter keeps.
    explicit CppExprFormatter(Style&& style);
    ~CppExprFormatter() override;

    // The text re-spaced; continuation lines carry the indentation that the
    // stream of `like` produces. An empty text gives "". Groups formatted
    // inside one another more than 64 deep come back as they stand.
    // textColumn: the display column at which the text's first line starts
    // in the columns of its later lines, against which a block comment's
    // continuation lines are measured.
    std::string format(const std::string& text, const IndentSettings& like, int textColumn = 0);

    // format of the rest of a statement that a preprocessor line cut short
    // inside openGroups parentheses: the text is laid out as the inside of
    // those groups, and each ")" of it that closes one as that group's
    // close, as they would be with the "(" in the same text. kindBefore:
    // the kind of the last code token before the preprocessor line.
    std::string formatInsideGroups(const std::string& text, const IndentSettings& like, int openGroups,
                                   int kindBefore);

    // format of a declaration type or a template argument: "*" and "&" are
    // placed by ASTERISK_ANCHOR and AMPERSAND_ANCHOR, and typeNameWs is the
    // white space the caller puts between the type and the declared name.
    std::string formatAsType(const std::string& text, const IndentSettings& like, const WhiteSpaceValue& typeNameWs,
                             int textColumn = 0);

    // text as it stands, written at the place that like describes, for a
    // text that is never laid out (a statement that holds a line splice):
    // its later lines take the indent of like, but those that a literal or
    // a line splice carries on, which go on as written.
    std::string copiedAsItStands(const std::string& text, const IndentSettings& like);

    // Moves the first "=" or compound assignment of each line of text (laid
    // out one element per line, such as the enumerators of an enum body) to
    // one column: two columns past the longest line start before an
    // assignment, rounded up to a tab stop, counted from the indent of
    // `like`. A line's first token is never taken for its assignment, and an
    // "=" inside a comment or a preprocessor line is never one. Lines are
    // indented by `like`. The text comes back unchanged when no line holds
    // an assignment.
    std::string alignAssignments(const std::string& text, const IndentSettings& like) const;

    // The type names the input declares (null for none known, the start):
    // after "(Tally)" as after "(long)" a "-" or "*" stands before its
    // operand. The names must outlive the formatter's use of them.
    void setDeclaredTypes(const DeclaredTypeNames* names) { declaredTypes_ = names; }

private:
    // One kind of bracketed group: its brackets, the white space after the
    // opening and before the closing bracket, and the separator spacing of
    // the list inside (unset values leave the input's white space).
    struct Group
    {
        int openKind;
        int closeKind;
        const WhiteSpaceValue& afterOpen;
        const WhiteSpaceValue& beforeClose;
        const WhiteSpaceValue& listBefore;
        const WhiteSpaceValue& listBetween;
    };

    // How far a group's opening bracket moves: the columns between where
    // it stood and where it goes (in the columns of the text's later lines),
    // and the display column of the first character of its line, left of
    // which a later line does not move with it.
    struct BracketMove
    {
        int columns = 0;
        int headColumn = -1;
        // The bracket's line in the text.
        int line = 0;
    };
    // A piece of a walk's text: the tokens of the walk's list from first
    // through last, the piece starting at place. Without a list, the piece
    // is lexed anew.
    struct Piece
    {
        const ExprTokenList* tokens = nullptr;
        Base::Position place;
        int first = 0;
        int last = -1;
    };

    // format and formatAsType of a piece whose tokens the walk around it
    // already holds. headColumn: the display column of the first character
    // other than a blank on the line the text starts in.
    std::string format(const std::string& text, const IndentSettings& like, int textColumn, int headColumn,
                       const Piece& piece);
    std::string formatAsType(const std::string& text, const IndentSettings& like, const WhiteSpaceValue& typeNameWs,
                             int textColumn, int headColumn, const Piece& piece);
    // Reads the text from the place read to through the current token, a
    // group's inside whose first token is the one at first, and tells
    // where its tokens lie in piece.
    std::string readPiece(ExprFormatWalk& walk, int first, Piece& piece) const;

    // The text laid out without a walk, where the rules would copy its every
    // token or space only an "=" or a declarator's marks in it; none for any
    // other text.
    std::optional<std::string> laidOutWithoutWalk(const std::string& text, const IndentSettings& like);
    // A text of one line whose every token the rules copy as it stands,
    // written at the place that like describes.
    std::string writtenAsItStands(const std::string& text, const IndentSettings& like);


    void dispatch(ExprFormatWalk& walk);
    // A qualified name broken after a "::" ("NS::" / "name"), which the
    // lexer reads as one token. Its later line would be a line inside a
    // token, which no rule places and the line wrapper and the lists around
    // it move with the line before it, run after run.
    // Asked of every token: the lines first, as nearly every token ends on
    // the line it starts on; a line splice keeps its line end in the text.
    static bool isNameOverLines(const Trn::Token& token)
    {
        return token.end().line() > token.start().line() && token.kind() == Cpp::Identifier
               && token.text().find('\n') == std::string_view::npos;
    }
    // Writes the current token, such a name, as the lexer reads it: on one
    // line, without the white space after its "::". Where it stands too
    // long, the line wrapper breaks the line around it.
    static void writeNameOnOneLine(ExprFormatWalk& walk);
    void plainCopy(ExprFormatWalk& walk);
    void passCommentsAndDirectives(ExprFormatWalk& walk);
    // The same after a group's opening bracket: the lines a comment starts
    // move with the bracket.
    void passCommentsAndDirectives(ExprFormatWalk& walk, const BracketMove& move);
    // A "//" comment after code on its line: its display column in the
    // text and the column it was written at. A comment line the author put
    // under it continues it, and stays under it wherever the code before it
    // moved it: the next run, seeing them in one column, moves them as one.
    struct TrailingComment
    {
        int read = -1;
        int written = -1;
    };
    static bool continuesTrailingComment(const ExprFormatWalk& walk, const Trn::Token& token,
                                         const TrailingComment& trailing, int readColumn);
    // Whether token, the one after the current token, is the first on its line.
    static bool startsLine(const ExprFormatWalk& walk, const Trn::Token& token);
    // Notes the column of the comment line that the comment after the
    // current token stands on, written up to that comment, where comments
    // lead the line: the code after the line goes under it.
    static void noteCommentLine(ExprFormatWalk& walk, bool startsItsLine);
    static void placeUnderTrailingComment(ExprFormatWalk& walk, const Trn::Token& token,
                                          const TrailingComment& trailing);
    // Copies the gap up to token, a comment or a preprocessor line, without
    // the blanks that end its first line.
    static void copyGapEndingNoLineInBlanks(ExprFormatWalk& walk, const Trn::Token& token);
    // Copies a comment through its end (the gap before it stays).
    void copyComment(ExprFormatWalk& walk, const Trn::Token& comment);
    void directiveRule(ExprFormatWalk& walk, const Trn::Token& directive);
    // The current token is a string literal, and the next one other than a
    // comment or a preprocessor line is one too.
    bool continuesLiteralRun(const ExprFormatWalk& walk) const;
    // Lays out a run of adjacent string literals, the current token first,
    // and leaves its last literal current, laid out by the default rule.
    void literalRunRule(ExprFormatWalk& walk);
    // Writes the current literal, the first of a run; its output column, or
    // -1 where an earlier rule wrote it.
    int placeFirstLiteral(ExprFormatWalk& walk);
    // The "//" comments that trail the literals of the run that starts at
    // the current token, written with its first literal in column: the
    // column they go to (-1 where they keep their gaps), and whether the
    // comment that ends the run's last line, after its literal or the comma
    // there, goes there too.
    struct RunComments
    {
        int column = -1;
        bool endingCommentJoins = false;
    };
    RunComments runComments(const ExprFormatWalk& walk, int column) const;
    // Writes the current token, the run's last literal, with the comma after
    // it, if any, and the gap before the comment that ends their line, which
    // starts in commentColumn.
    void placeEndingComment(ExprFormatWalk& walk, int commentColumn);
    // Writes the gap up to the look-ahead, a comment that starts in
    // commentColumn, or one blank after the current token where that lies
    // left of it.
    void placeCommentInColumn(ExprFormatWalk& walk, int commentColumn);
    // Writes the current token of a run and the gap after it: a line that
    // the look-ahead starts begins in column, unless that is -1; a "//"
    // comment after a literal starts in commentColumn, unless that is -1.
    void literalRunGapRule(ExprFormatWalk& walk, int column, int commentColumn);
    void beforeOperatorRule(ExprFormatWalk& walk, const Trn::Token& left, const Trn::Token& op);
    // "a  // why" / "+ b": the line that the comment ends goes on one wrap
    // indent in, as a broken statement's next line does; at the text's
    // indent it would read as a statement of its own. After a comment line
    // of its own the code stands under that comment, but no further in than
    // the wrap indent (a "<<" than its chain's first one) and never left of
    // the text's indent: a comment that leads a link of a broken chain
    // keeps the link where the wrapper puts it, and one that leads a default
    // argument keeps the argument under it. The gap's line ends stay.
    void startLineAfterComment(ExprFormatWalk& walk, const Trn::Token& token) const;
    // Whether the comments up to the current token start after code on its
    // line.
    static bool trailsCode(const ExprFormatWalk& walk);
    void afterOperatorRule(ExprFormatWalk& walk, const Trn::Token& op, const Trn::Token& right);
    std::string spacingBeforeOperator(const Trn::Token& left, const Trn::Token& op) const;
    void unaryRule(ExprFormatWalk& walk);
    // The current token is an operator that stands before its operand.
    static bool keepsLineBreakBefore(const Trn::Token& left, const Trn::Token& op);
    void prefixOperatorRule(ExprFormatWalk& walk);
    // The current token is "new" or "delete": a line break after it goes
    // as one after a prefix operator does.
    void operatorKeywordRule(ExprFormatWalk& walk);
    // Whether the look-ahead joins the current token on its line: the
    // operand of an operator that stands before it, or the argument list
    // of a template's name.
    bool joinsLookAhead(const ExprFormatWalk& walk) const;
    // The look-ahead is the ";" that ends the text, on a line of its own.
    bool nextIsLoneFinalSemicolon(const ExprFormatWalk& walk) const;
    // Writes the gap before that ";": its line ends stay, and the ";"
    // stands where a continuation line starts (one wrap indent in from the
    // statement), wherever it was written. Kept in its written column, the
    // line would move with whatever the line wrapper did to the line above
    // it, run after run.
    void placeLoneFinalSemicolon(ExprFormatWalk& walk) const;
    void defaultRule(ExprFormatWalk& walk);
    // The look-ahead is a "*", "&" or "&&" that marks a declarator: a "*"
    // or "&" anywhere in a declaration type, a "&&" where
    // marksRvalueReference says so.
    bool nextIsDeclaratorMark(const ExprFormatWalk& walk) const;
    // The "&&" at index of tokens marks an rvalue or forwarding reference,
    // "T&& t", not a logical and: before a name given a value, or in a
    // declaration type, outside its initializer, where nothing, a declared
    // name or the end of a template argument follows it (a name after it
    // in a template argument is an operand, "A && B").
    bool marksRvalueReference(const ExprTokenList& tokens, int index) const;
    // The current token is a ")" that closes the arguments of a name, a
    // macro's call that gives a type ("STREAM(o)") in a declaration's
    // text, and a declared name or nothing follows the look-ahead.
    bool closesMacroCallBeforeName(const ExprFormatWalk& walk) const;
    // The look-ahead is a "+", "-", "*", "&" or "~" that stands before its
    // operand: nothing that ends an operand comes before it.
    bool nextIsPrefixOperator(const ExprFormatWalk& walk) const;
    // The token at index is a "++" or "--" that stands before its operand.
    bool isPrefixIncrement(const ExprFormatWalk& walk, int index) const;

    // The look-ahead is a block comment on a later line than the current
    // token, an opening bracket, and the group's first value follows it on
    // the comment's last line; closer: the index of the closing bracket.
    static bool nextLeadsFirstValue(const ExprFormatWalk& walk, int closer);
    // True when the group was closed: its closing bracket is then the
    // look-ahead, left to the caller.
    bool bracketRule(ExprFormatWalk& walk, const Group& group);
    // The move of the current token, an opening bracket; none where the
    // walk has not read up to it.
    static BracketMove bracketMove(ExprFormatWalk& walk);
    // Where a later line that starts in column goes with the bracket.
    static int movedColumn(int column, const BracketMove& move);
    // Copies the input up to token (its gap included), the lines it starts
    // moved with the bracket.
    static void copyMovingLines(ExprFormatWalk& walk, const Trn::Token& token, const BracketMove& move);
    // Reads the inside of the group through the current token, its last one,
    // and lays it out with its later lines moved with the bracket; first:
    // the index of its first token.
    std::string formatGroupInside(ExprFormatWalk& walk, const Group& group, int first, const BracketMove& move);
    // Lays out the inside of the group through the current token, its last
    // one (first: the index of its first token), its later lines moved with
    // the bracket, and spaces the closing bracket, the look-ahead, which is
    // left to the caller.
    void closeGroup(ExprFormatWalk& walk, const Group& group, int first, const BracketMove& move);
    // Before the walk's first token of a text that goes on inside
    // openGroups parentheses: lays out each stretch of the text that ends at
    // a ")" of one of them, and the rest after the last one where more are
    // open.
    void closeGroupsOpenedBefore(ExprFormatWalk& walk, int openGroups);
    // Writes the look-ahead, a ")" that closes a group opened before the
    // text, as it stands: what follows it is more of an outer group.
    void passOpenedBeforeCloser(ExprFormatWalk& walk);
    // open: the index of the "(" whose group the walk has just laid out.
    void afterParenthesisRule(ExprFormatWalk& walk, int open);
    void callRule(ExprFormatWalk& walk);
    // The current token is "operator" and the look-ahead the symbol of an
    // operator function's name ("operator<<", "operator==").
    void operatorNameRule(ExprFormatWalk& walk);
    void castRule(ExprFormatWalk& walk);
    void templateHeadRule(ExprFormatWalk& walk);
    void angleRule(ExprFormatWalk& walk);
    void braceInitializerRule(ExprFormatWalk& walk);
    // A brace initializer written one row (or one element) per line: the
    // walk stands on its "{"; closer is the index of its "}". Every element
    // keeps a line of its own, one level in, and the "}" goes under the
    // declaration.
    void tableRule(ExprFormatWalk& walk, int closer);
    // The walk stands on the "{" of a row of a table (or of a list nested
    // in a row).
    void rowRule(ExprFormatWalk& walk);
    // A braced list over lines that opens and closes like a block.
    bool writtenAsBlock(const ExprFormatWalk& walk) const;
    void blockListRule(ExprFormatWalk& walk);
    void pointerRule(ExprFormatWalk& walk);
    // The token at index is the "(" of a declarator that points at or
    // refers to a function: "(*name)(", "(&name)(", "(Foo::*pm)(". It
    // stands where a declared name does, after the marks of the type the
    // function returns ("char* (*name)(int)").
    static bool opensFunctionDeclarator(const ExprTokenList& tokens, int index);
    // The white space that pointerRule puts before and after a run of
    // marks, by the anchor of the first mark and the white space between
    // the marks and their anchor; narrower and wider are the gaps around
    // the marks in the input.
    void spaceMarks(int anchor, const WhiteSpaceValue& anchorWs, std::string_view narrower, std::string_view wider,
                    std::string& before, std::string& after) const;
    // A declaration type of names, marks and a name with blanks between
    // them ("const char *name"), which the rules lay out with pointerRule
    // alone, laid out without a walk into laidOut; false for any other text
    // (see PlainDeclarator), and for white space other than blanks around
    // the marks.
    bool laidOutAsPlainDeclarator(const std::string& text, std::string& laidOut) const;

    Group parenGroup() const;
    Group subscriptGroup() const;
    Group castGroup() const;
    Group templateHeadGroup() const;
    Group braceGroup() const;
    // The current "{" moves its later lines when it moves: it is the first
    // inside a group, follows a comma (where an argument starts) or goes on
    // a line after what leads it (comments and preprocessor lines aside).
    // One that starts a line elsewhere, as an initializer after a "//"
    // comment does, stands where the stream indents it; its lines keep
    // theirs.
    bool carriesLaterLines(const ExprFormatWalk& walk) const;

    // On only while formatAsType or a cast's template argument runs.
    bool typeContext_ = false;
    // On from formatAsType until the walk of its text starts, and then
    // during that walk alone (not those of the groups inside it).
    bool declarationText_ = false;
    bool declarationWalk_ = false;
    // On only while the arguments of a template argument list are laid out.
    bool inTemplateArguments_ = false;
    // On only while the rows of a table are laid out.
    bool inTable_ = false;
    // On only while the inside of a function's declarator in a type is
    // laid out, "Foo::*pm" of "(Foo::*pm)(int)".
    bool inFunctionDeclarator_ = false;
    // The white space between a type and its declared name, owned by the
    // caller of the scope that sets it.
    const WhiteSpaceValue* typeContextWs_ = &EMPTY_WS;
    // format calls running inside one another.
    int nesting_ = 0;
    // The parentheses open before the text of the outermost format call;
    // set only while formatInsideGroups runs.
    int groupsOpenBefore_ = 0;
    // and the kind of the code token before that text.
    int kindBeforeText_ = Cpp::EndOfInput;
    const DeclaredTypeNames* declaredTypes_ = nullptr;
    // The token lists of the walks, kept for reuse like the streams.
    Pellam::StreamPool<ExprTokenList> tokenLists_;
};

} // namespace Vantle
