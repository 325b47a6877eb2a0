#pragma once

#include "Cpp_BodySkimmer.h"
#include "Cpp_TokenKind.h"
#include "Diagnostic.h"
#include "Position.h"
#include "Trn_Parser.h"
#include "Trn_Token.h"
#include "Trn_TokenBuffer.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Cpp {

class AccessSpecNode;
class AsmNode;
class BaseClauseListNode;
class BaseClauseNode;
class BlockNode;
class BranchFoldingLexer;
class CaseNode;
class ClassBodyNode;
class ClassDeclNode;
class ClassHeadNode;
class ClassNameNode;
class CommentNode;
class CtrlStmtNode;
class CtrlSubStmtHeadNode;
class CtrlSubStmtNode;
class DataDeclNode;
class DeclNode;
class DelimitedNode;
class EnumBodyNode;
class EnumDeclNode;
class EnumHeadNode;
class ExprNode;
class FunctionDeclNode;
class FunctionHeadNode;
class FunctionPtrDeclNode;
class InitializerListNode;
class InitializerNode;
class InteriorNode;
class LabelNode;
class Lexer;
class LinkageBlockBodyNode;
class LinkageBlockNode;
class NamespaceBodyNode;
class NamespaceDeclNode;
class NamespaceHeadNode;
class ParameterListNode;
class PreprocDirectiveNode;
class RootNode;
class TemplateNode;
class TextNode;

// The recursive-descent C++ parser. It has no expression grammar: statements
// and declarations are recognised by their first tokens and by scanning
// ahead, and what lies inside expressions survives as positions and joined
// token texts, so that the formatting passes copy the source between them.
//
// Use: build a Cpp::Lexer over the source stream and a Cpp::RootNode, then
// call parse(lexer, root, diagnostics). The root then holds the tree and
// the list has this parse's diagnostics appended. Nothing is thrown for bad
// input; every problem is a Diagnostic of severity 3.
//
// Declarations are parsed in two stages: parseDeclaration reads a
// declaration's head into a token list and decides its kind; the routine of
// that kind reads the list through a Trn::TokenBuffer over it (the
// "declaration buffer"), and reads on in the main stream where the
// declaration continues there (function bodies, initializers).
//
// Each routine takes the buffer to read, returns the new node it builds in a
// unique_ptr (null when it builds none), and appends its diagnostics to the
// parser's list. A node passes to the tree with release() where its parent's
// add, setter or constructor takes it over. The routines are public so that
// each can be driven on its own.
class Parser : public Trn::Parser
{
public:
    Parser();
    ~Parser() override;

    // lexer must be a Cpp::Lexer and root a Cpp::RootNode (std::bad_cast
    // otherwise). root's children are replaced by the parsed tree; the
    // diagnostics of this parse are appended to diagnostics.
    void parse(Trn::Lexer& lexer, Trn::SyntaxNode& root, Base::DiagnosticList& diagnostics) override;

    // The diagnostics of the last parse, after those the caller handed in.
    const Base::DiagnosticList& diagnostics() const { return diagnostics_; }

    // For the parses that follow: a braced body (of a function, a control
    // statement, a block statement, a class, an enum, a namespace or a
    // linkage block) is kept empty, its start at its "{" and its end at its
    // "}", its tokens read over without a node, when no line of keptLines
    // lies between the first line of the statement or member that holds it
    // and the line of its "}", and none of its tokens is a preprocessor
    // line, a bad token or a comment that holds one of markers. A pass that
    // looks into a body only when its statement or member touches one of
    // keptLines (the line wrapper with its long lines) reads such a tree as
    // it reads the whole one, at a fraction of the cost. Null, the default:
    // every body is parsed. keptLines must outlive those parses.
    void keepBlocksEmptyAwayFrom(const std::set<int>* keptLines, std::vector<std::string> markers = {});

    // The texts that open an inline-assembler statement.
    static std::set<std::string, std::less<>> asmWords;
    // Identifiers whose parenthesised argument belongs to a declaration's
    // prefix (__declspec(dllexport) and the like).
    static std::set<std::string, std::less<>> declarationPrefixWords;

    // Comments, preprocessor lines and skipping.
    std::unique_ptr<PreprocDirectiveNode> parseDirective(Trn::TokenBuffer& tokens);
    std::unique_ptr<CommentNode> parseComment(Trn::TokenBuffer& tokens);
    // Reads a comment as parseComment does, reporting alike a token that is
    // not one, and builds nothing.
    void skipComment(Trn::TokenBuffer& tokens);
    // Inline, as the parser calls it before nearly every token and most
    // calls find no comment and no preprocessor line: one look at the next
    // kind then costs less than a call.
    void skipTrivia(Trn::TokenBuffer& tokens)
    {
        if (isCommentOrDirectiveKind(tokens.peek(1).kind()))
            skipTriviaRun(tokens);
    }
    // skipTrivia where the next token is a comment or a preprocessor line.
    void skipTriviaRun(Trn::TokenBuffer& tokens);
    // skipTrivia in a declaration's head before its body. A preprocessor
    // line that starts another branch of a conditional ("#else", "#elif")
    // is read with the rest of the conditional through its "#endif": the
    // head is the one its first branch gives, and the other branches, which
    // give it again ("class A : public B" / "#else" / "class A : public
    // C"), are copied as they stand.
    void skipTriviaTakingFirstBranch(Trn::TokenBuffer& tokens);
    // Reads through the "#endif" that closes the conditional the read
    // position is in, or up to the end of the input.
    void skipThroughEndOfConditional(Trn::TokenBuffer& tokens);
    void collectTrivia(Trn::TokenBuffer& tokens, InteriorNode& parent);
    // The first token ahead that is no comment or preprocessor line, read
    // nothing; valid as a token of tokens is (until the next call on it).
    const Trn::Token& peekPastTrivia(Trn::TokenBuffer& tokens);
    void skipThrough(Trn::TokenBuffer& tokens, int kind);
    Base::Position skipStatement(Trn::TokenBuffer& tokens);
    bool collectThrough(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& out, int kind);
    void collectStatementHead(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& out);

    // Statements and blocks.
    std::unique_ptr<BlockNode> parseBlock(Trn::TokenBuffer& tokens);
    // With lastEnd set, the statement ends with the token that ends there
    // (a macro's call written without its ';').
    std::unique_ptr<ExprNode> parseExprStatement(Trn::TokenBuffer& tokens,
                                                 const Base::Position& lastEnd = Base::Position());
    // A using-declaration, using-directive or alias declaration, from its
    // keyword through its ';', as one statement whose place is kept (see
    // RootNode::usings). It ends early before a preprocessor line, which
    // stands between statements, and before a '}' that closes the scope.
    std::unique_ptr<ExprNode> parseUsing(Trn::TokenBuffer& tokens);
    std::unique_ptr<CtrlStmtNode> parseCtrlStmt(Trn::TokenBuffer& tokens);
    // endsDoLoop: the part is the "while" after a do loop's body.
    std::unique_ptr<CtrlSubStmtNode> parseCtrlSubStmt(Trn::TokenBuffer& tokens, bool endsDoLoop);
    std::unique_ptr<CtrlSubStmtHeadNode> parseCtrlSubStmtHead(Trn::TokenBuffer& tokens);
    std::unique_ptr<CaseNode> parseCase(Trn::TokenBuffer& tokens);
    std::unique_ptr<LabelNode> parseLabel(Trn::TokenBuffer& tokens);
    std::unique_ptr<AsmNode> parseAsm(Trn::TokenBuffer& tokens);

    // The declaration dispatcher. endsWithBrace is set when the result is a
    // class or enum definition (it ended with its closing brace).
    std::unique_ptr<DeclNode> parseDeclaration(Trn::TokenBuffer& tokens, bool& endsWithBrace, bool inClassBody);

    // A member of a file, namespace, class or linkage body: a declaration,
    // or an object-like macro alone on its line (NS_BEGIN,
    // DECLARE_SERIAL_SUPPORT) as a statement of its own. Null after a
    // declaration that cannot be parsed (StatementNotParsed is reported).
    std::unique_ptr<DeclNode> parseMemberDeclaration(Trn::TokenBuffer& tokens, bool inClassBody);

    // Templates and access labels.
    void parseTemplateHead(Trn::TokenBuffer& tokens, std::unique_ptr<TemplateNode>& head,
                           std::unique_ptr<ExprNode>& instantiation);
    std::unique_ptr<AccessSpecNode> parseAccessSpec(Trn::TokenBuffer& tokens);

    // Classes (on a declaration buffer through the closing brace).
    std::unique_ptr<ClassDeclNode> parseClassDecl(Trn::TokenBuffer& decl);
    std::unique_ptr<ClassHeadNode> parseClassHead(Trn::TokenBuffer& decl);
    std::unique_ptr<ClassNameNode> parseClassName(Trn::TokenBuffer& decl);
    std::unique_ptr<BaseClauseListNode> parseBaseClauseList(Trn::TokenBuffer& decl);
    std::unique_ptr<BaseClauseNode> parseBaseClause(Trn::TokenBuffer& decl);
    std::unique_ptr<ClassBodyNode> parseClassBody(Trn::TokenBuffer& decl);
    // The members after open (a '{', or the first token of a body that a
    // macro's call opens) through the body's closing '}'.
    std::unique_ptr<ClassBodyNode> parseClassMembers(Trn::TokenBuffer& decl, const Trn::Token& open);
    // "DECLARE_MASTER(Head)" / "public:" / ... / "};" outside a class body:
    // the call, in tokens and on their stream, opens the class.
    std::unique_ptr<DeclNode> parseClassOpenedByCall(Trn::TokenBuffer& tokens, const std::vector<Trn::Token>& call);
    // The same for a macro's name alone on its line, next in tokens, with
    // the ';' after the class's '}'.
    std::unique_ptr<DeclNode> parseClassOpenedByName(Trn::TokenBuffer& tokens);

    // Enums (on a declaration buffer through the closing brace).
    std::unique_ptr<EnumDeclNode> parseEnumDecl(Trn::TokenBuffer& decl);
    std::unique_ptr<EnumHeadNode> parseEnumHead(Trn::TokenBuffer& decl);
    std::unique_ptr<EnumBodyNode> parseEnumBody(Trn::TokenBuffer& decl);

    // Namespaces (on the main stream).
    std::unique_ptr<NamespaceDeclNode> parseNamespaceDecl(Trn::TokenBuffer& tokens);
    std::unique_ptr<NamespaceHeadNode> parseNamespaceHead(Trn::TokenBuffer& tokens);
    std::unique_ptr<NamespaceBodyNode> parseNamespaceBody(Trn::TokenBuffer& tokens);

    // Declarations led by extern, and linkage blocks (on the main stream).
    std::unique_ptr<DeclNode> parseExternDecl(Trn::TokenBuffer& tokens);
    std::unique_ptr<LinkageBlockNode> parseLinkageBlock(Trn::TokenBuffer& tokens);
    std::unique_ptr<LinkageBlockBodyNode> parseLinkageBlockBody(Trn::TokenBuffer& tokens);

    // Functions: the head on the declaration buffer, the body from tokens.
    std::unique_ptr<FunctionHeadNode> parseFunctionHead(Trn::TokenBuffer& decl);
    // The qualifiers after a parameter list (see isFunctionQualifier), as
    // one text.
    std::unique_ptr<TextNode> parseCvQualifiers(Trn::TokenBuffer& tokens);
    std::unique_ptr<FunctionDeclNode> parseFunctionDecl(Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens);
    std::unique_ptr<InitializerListNode> parseCtorInitializerList(Trn::TokenBuffer& decl);
    std::unique_ptr<InitializerNode> parseMemberInitializer(Trn::TokenBuffer& decl);
    // mayCompare: the list may be a macro's arguments (the head has no
    // return type), where an unbalanced '<' or '>' is a comparison.
    std::unique_ptr<ParameterListNode> parseParameterList(Trn::TokenBuffer& tokens, bool angleBrackets,
                                                          bool mayCompare = false);
    std::unique_ptr<FunctionPtrDeclNode> parseFunctionPtrDecl(Trn::TokenBuffer& decl);

    // Data declarations: the head on the declaration buffer, an initializer
    // left in the main stream from tokens.
    std::unique_ptr<DataDeclNode> parseDataDecl(Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens,
                                                bool bitFieldsAllowed);
    std::unique_ptr<DataDeclNode> parseDataDeclHead(Trn::TokenBuffer& decl, bool bitFieldsAllowed);

private:
    // Bodies and blocks nested deeper than this are read over without being
    // parsed, so that no input can exhaust the stack.
    static constexpr int MaxNesting = 256;
    // Class definitions nested deeper than this inside class bodies are read
    // over without being parsed: each level copies the tokens of the class
    // it holds, so the depth bounds the cost per token.
    static constexpr int MaxClassNesting = 16;
    // Tokens looked at ahead for a body that may be kept empty: they are
    // held until the body is read over or parsed.
    static constexpr int MaxEmptyBodyTokens = 4096;
    // The longest body looked at in its characters, which bounds the work a
    // body that cannot be read over costs, as MaxEmptyBodyTokens does for
    // its tokens.
    static constexpr std::size_t MaxSkimmedBodyChars = 16384;

    // Counts one level of nesting on counter while it lives.
    class NestingGuard
    {
    public:
        NestingGuard(int& counter, int limit) : counter_(counter), limit_(limit) { ++counter_; }
        ~NestingGuard() { --counter_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

        bool tooDeep() const { return counter_ > limit_; }

    private:
        int& counter_;
        int limit_;
    };

    void parseTopLevel(Trn::TokenBuffer& tokens, RootNode& root);
    void parseTopLevelIdentifier(Trn::TokenBuffer& tokens, RootNode& root);
    // Whether token starts the declarator after a function's head that a
    // ',' ended (see furtherDeclaratorStart_).
    bool startsFurtherDeclarator(const Trn::Token& token) const;
    // The top-level and body loops' handling of template heads: the head, or
    // else the explicit instantiation, is added to parent.
    template <class Parent> void addTemplateHead(Trn::TokenBuffer& tokens, Parent& parent);
    // The loops' handling of "namespace": a namespace definition, or an
    // alias definition as a member statement of its own.
    template <class Parent> void addNamespaceOrAlias(Trn::TokenBuffer& tokens, Parent& parent);
    // tokens stands at "namespace" of "namespace fs = std;".
    static bool startsNamespaceAlias(Trn::TokenBuffer& tokens);

    // The calling protocol of the dispatcher: a class or enum definition
    // takes a following ';' as its end. A null result raises
    // StatementNotParsed at the declaration's first token when
    // reportFailure is set.
    std::unique_ptr<DeclNode> parseDeclarationStatement(Trn::TokenBuffer& tokens, bool inClassBody, bool reportFailure);

    // Object-like macros alone on their line: the macro statement, and the
    // declaration that a run of such lines joins (see
    // Cpp_ParserMacroLines.cpp).
    std::unique_ptr<DeclNode> parseMacroStatement(Trn::TokenBuffer& tokens);
    bool parseJoinedDeclaration(Trn::TokenBuffer& tokens, int following, bool inClassBody,
                                std::unique_ptr<DeclNode>& node);
    bool parsedCleanly(const DeclNode* node, std::size_t reportedBefore) const;

    // Blocks: one statement of a braced body, and the declaration forms.
    void parseBlockMember(Trn::TokenBuffer& tokens, BlockNode& block, const Trn::Token& token);
    void parseSingleStatement(Trn::TokenBuffer& tokens, BlockNode& block, const Trn::Token& token);
    // A declaration led by a class key, "enum", "static" or "typedef", with
    // the declarators after its body.
    void addDeclarationStatement(Trn::TokenBuffer& tokens, BlockNode& block);
    // Before what stands where a block may stand: steps over comments,
    // preprocessor lines and attributes ("if (ready) [[likely]] run();"),
    // which the formatter copies with the gap before the statement.
    void skipTriviaAndAttributes(Trn::TokenBuffer& tokens);
    void addDataDeclOrExpression(Trn::TokenBuffer& tokens, BlockNode& block);
    // Adds a structured binding ("auto [key, value] = entry;") as an
    // expression statement; false, reading nothing, for any other statement.
    bool addsStructuredBinding(Trn::TokenBuffer& tokens, BlockNode& block);
    // Adds the macro's call that ends before look-ahead place past, on a
    // line before a declaration, as an expression statement of its own.
    void addCallOfItsOwn(Trn::TokenBuffer& tokens, BlockNode& block, int past);

    // One member of a class body; false when the member failed and the
    // body is to be dropped.
    bool parseClassMember(Trn::TokenBuffer& decl, ClassBodyNode& body);

    // The dispatcher's steps.
    struct DeclarationScan;
    bool scanDeclarationHead(Trn::TokenBuffer& tokens, DeclarationScan& scan);
    bool readParenthesisedPart(Trn::TokenBuffer& tokens, DeclarationScan& scan);
    // Reads tokens into list through the close that brings depth, the
    // number of open brackets of that kind already read, to 0 (the ')' of
    // a parenthesised part, the "]]" of an attribute); false at the end of
    // the input.
    bool readThroughCloser(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& list, int open, int close,
                           int depth);
    bool readAfterParameters(Trn::TokenBuffer& tokens, DeclarationScan& scan);
    // A class's or enumeration's body after its '{' (the list's last
    // token), through the '}' that closes it, into definition. False at
    // the end of the input.
    bool readDefinitionBody(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& definition);
    // "STDMETHODIMP_(ULONG) AddRef()", "decltype(auto) get(int i)": what
    // the head took for its parameter list is a macro call or a decltype
    // before the function's name, which follows on the same line with its
    // parameter list, after the marks of a pointer or reference type the
    // prefix may end with ("STREAM(ostream)& print(").
    bool namesFunctionAfterPrefix(Trn::TokenBuffer& tokens, const DeclarationScan& scan);
    // Reads the type marks next in the stream (see namesFunctionAfterPrefix)
    // into list.
    void readTypeMarks(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& list);
    // "BOOST_ENABLE_IF(F, bool)" / "operator==(F g) const", "decltype(auto)
    // operator()(int a)": the same with an operator's name, on the call's
    // line, or on a later line where a call alone gives the return type of
    // an operator that no conversion is (a conversion has none, so the call
    // before it stands as a declaration of its own).
    bool namesOperatorAfterPrefix(Trn::TokenBuffer& tokens, const DeclarationScan& scan);
    // Reads that operator's name, after any type marks, and its parameter
    // list into the scan's list. False at the end of the input.
    bool readOperatorAfterPrefix(Trn::TokenBuffer& tokens, DeclarationScan& scan);
    // Reads one specifier that trails a function head (see
    // startsTrailingSpecifier) into list: a word with its parenthesised
    // argument, or "->" with the return type after it; so also the name and
    // parameter list after a prefix (namesFunctionAfterPrefix). Comments and
    // preprocessor lines in it are dropped. False at the end of the input.
    bool readTrailingSpecifier(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& list);
    void readFunctionHeadEnd(Trn::TokenBuffer& tokens, DeclarationScan& scan);

    // Whether a head that starts with first, with a token of kind second
    // after it, is a function's own and no macro's call: a type or a
    // keyword stands before the name, or the name is a constructor's or a
    // destructor's ("~Panel", "Panel::Panel", "Panel" in Panel's body),
    // which have no type.
    bool isFunctionsOwnHead(const Trn::Token& first, int second) const;

    // Function heads: finding the name's first token back from its last.
    bool findFunctionNameStart(Trn::TokenBuffer& decl, int last, int& first);
    std::unique_ptr<ExprNode> parseExceptionSpec(Trn::TokenBuffer& decl, bool& failed);
    // The exception specification and the specifiers that trail the head
    // after it, as one node; null when there are none or reading failed.
    // ownHead: the head is a function's own (isFunctionsOwnHead).
    std::unique_ptr<ExprNode> parseTrailingSpecifiers(Trn::TokenBuffer& decl, const Base::Position& endBefore,
                                                      bool ownHead, bool& failed);
    std::unique_ptr<ExprNode> parsePureSpecifier(Trn::TokenBuffer& decl);

    // Data declarations: the three ways an initializer or width is read.
    // From its first token, the '=' or the '{' of a braced initializer,
    // through the ';'.
    std::unique_ptr<DataDeclNode> readAssignedInitializer(std::unique_ptr<DataDeclNode> node, const Trn::Token& first,
                                                          Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens);
    // Appends to text the tokens after an initializer's first token (of
    // kind firstKind): the rest of the head list, then the stream, through
    // the ';' outside braces, whose end goes into end. False at the end of
    // the input.
    bool readInitializerRest(int firstKind, Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens, std::string& text,
                             Base::Position& end);
    // From the '(' through the ';', in the head list; a later declarator's
    // braced initializer ends the list at its '{', and the stream holds
    // the rest ("double x(0), bounds[2] = {0, 0};").
    std::unique_ptr<DataDeclNode> readConstructorInitializer(std::unique_ptr<DataDeclNode> node,
                                                             const Trn::Token& open, Trn::TokenBuffer& decl,
                                                             Trn::TokenBuffer& tokens);
    // The width, and a default member initializer after it ("int x : 4 =
    // 1;"), whose rest the stream holds.
    std::unique_ptr<DataDeclNode> readBitFieldWidth(std::unique_ptr<DataDeclNode> node, const Trn::Token& colon,
                                                    Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens);
    // After the first token of a bit-field's width, of kind firstKind,
    // reads the rest of it into text: up to the ';', the ',' of a further
    // bit-field, a default member initializer, or a token that cannot go on
    // the expression.
    void readRestOfWidth(Trn::TokenBuffer& decl, int firstKind, std::string& text);

    // Reads the rest of a braced body that lies too deep to be parsed, after
    // its '{' through the matching '}', into body's end, and reports it.
    void skipDeepBody(Trn::TokenBuffer& tokens, const Trn::Token& open, DelimitedNode& body);
    // Reads over the rest of a body after its '{' (open) through the
    // matching '}', which it copies to close, when the body is to be kept
    // empty (see keepBlocksEmptyAwayFrom); otherwise reads nothing and
    // returns false. A body of at most MaxSkimmedBodyChars characters is
    // looked at in its characters (skimOverBody); where they leave a doubt,
    // at most MaxEmptyBodyTokens tokens are: a longer body is parsed, and
    // the bodies inside it are tried in turn.
    bool readsOverBody(Trn::TokenBuffer& tokens, const Trn::Token& open, Trn::Token& close);
    // The fast way of readsOverBody, for a body whose "}" stands before line
    // limit: finds the "}" in the characters (see BodySkimmer), moves the
    // lexer to it and reads it into close. Where it finds none (the body is
    // to be parsed) or the characters leave a doubt (the tokens are read
    // then), it reads nothing.
    BodySkimmer::Skim::Outcome skimOverBody(Trn::TokenBuffer& tokens, const Trn::Token& open, int limit,
                                            Trn::Token& close);
    // The line of the first token of the statement or member being parsed
    // (0 when none), restored when a nested body ends.
    class StatementLineScope
    {
    public:
        explicit StatementLineScope(int& line) : line_(line), saved_(line) {}
        ~StatementLineScope() { line_ = saved_; }
        StatementLineScope(const StatementLineScope&) = delete;
        StatementLineScope& operator=(const StatementLineScope&) = delete;

    private:
        int& line_;
        int saved_;
    };

    // Diagnostics, all of severity 3. A diagnostic equal to the one reported
    // last is not repeated.
    void addError(int id, const Base::Position& position);
    void addText(const std::string& text, const Base::Position& position);
    void report(const Base::Diagnostic& diagnostic);
    // "Unexpected EOF found." at the last real token before an end token
    // that has just been read: two steps back, one read. Leaves the buffer in
    // front of the end token (at the end of a used-up token list). Returns
    // the token it read.
    Trn::Token addEofAtLastToken(Trn::TokenBuffer& tokens);
    // Where a diagnostic about token stands: its start, or for the "no
    // token" of a used-up list the start of the input's last real token.
    Base::Position positionOf(const Trn::Token& token) const;

    Base::DiagnosticList diagnostics_;
    // The lexer of the running parse (null outside a parse), which knows
    // where the last real token it delivered starts: at the end of the
    // input, the last token of the input. After a parse, that place.
    Lexer* lexer_ = nullptr;
    Base::Position lastRealStart_;
    // What the running parse reads its tokens from: the lexer's, with the
    // later branches of some conditionals folded (null outside a parse).
    BranchFoldingLexer* source_ = nullptr;
    // How many braced bodies and blocks enclose the read position, and how
    // many of them are class bodies.
    int nesting_ = 0;
    int classNesting_ = 0;
    // The name of the constructors of the class whose body is being read;
    // empty outside class bodies.
    std::string constructorName_;
    // What keeps a block whole (see keepBlocksEmptyAwayFrom), and the line
    // of the first token of the statement or member being parsed.
    const std::set<int>* keptLines_ = nullptr;
    std::vector<std::string> keptMarkers_;
    int statementLine_ = 0;
    // Where parseExprStatement and the initializer readers join token
    // texts, kept so that the statements do not each allocate their own.
    std::string statementText_;
    // Where the keywords of the usings parsed so far end (RootNode::usings).
    std::vector<Base::Position> usings_;
    // The "#if 0" regions read whole so far, each from its opening line's
    // start to its closing line's end: the passes copy them as they stand,
    // so a stray character or a broken literal in one loses nothing.
    std::vector<std::pair<Base::Position, Base::Position>> disabledRegions_;
    // Whether the lexer's refusal is of text that such a region holds.
    bool heldByDisabledRegion(int id, const Base::Position& at) const;
    // Emptied token lists kept for the next class or enum definition to
    // collect its tokens in, so that a definition's list seldom grows by
    // moving every token it holds; dropped when the parse ends.
    std::vector<std::vector<Trn::Token>> spareLists_;
    std::vector<Trn::Token> takeSpareList();
    void keepSpareList(std::vector<Trn::Token> list);

    // Puts a spare list into list for the time of one declaration or
    // statement head and gives list back to the spare ones however the parse
    // of it ends, so that the heads, one per declaration, allocate nothing
    // once the first few are parsed. A buffer that took list over hands it
    // back (takeTokens) before the loan ends.
    class SpareListLoan
    {
    public:
        SpareListLoan(Parser& parser, std::vector<Trn::Token>& list) : parser_(parser), list_(list)
        {
            list_ = parser_.takeSpareList();
        }
        ~SpareListLoan();
        SpareListLoan(const SpareListLoan&) = delete;
        SpareListLoan& operator=(const SpareListLoan&) = delete;

    private:
        Parser& parser_;
        std::vector<Trn::Token>& list_;
    };
    // Where parseDataDeclHead gathers a head's tokens, kept so that the
    // heads do not each allocate their own.
    std::vector<Trn::Token> dataDeclHead_;

    // Whether a run of name lines joins the declaration after it, by that
    // declaration's start: each run is tried once per parse.
    std::map<Base::Position, bool> runJoins_;
    // The run of name lines last taken as macro statements: its first
    // line's start and the start of what follows it.
    Base::Position macroRunStart_;
    Base::Position macroRunEnd_;
    // Where the declarator after the ',' that ended a function's head
    // starts ("int a(1), b{2};", read as "int a(1)" and what follows): a
    // name there is declared, and a '{' after it opens its braced
    // initializer, neither a block nor a class's body.
    Base::Position furtherDeclaratorStart_;
};

} // namespace Cpp
