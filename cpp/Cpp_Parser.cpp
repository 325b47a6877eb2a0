#include "Cpp_Parser.h"

#include "Cpp_AsmNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_BranchFoldingLexer.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_DelimitedNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_Lexer.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "Trn_TokenBuffer.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

namespace Cpp {

std::set<std::string, std::less<>> Parser::asmWords;
std::set<std::string, std::less<>> Parser::declarationPrefixWords;

namespace {

// Points the parser at the lexer of the running parse and the source that
// hands its tokens on while it lives, and keeps where that lexer's last
// real token started once the parse is over.
class LexerInUse
{
public:
    LexerInUse(Lexer*& inUse, BranchFoldingLexer*& sourceInUse, BranchFoldingLexer& source, Lexer& lexer,
               Base::Position& lastRealStart)
        : inUse_(inUse), sourceInUse_(sourceInUse), lastRealStart_(lastRealStart)
    {
        inUse_ = &lexer;
        sourceInUse_ = &source;
    }
    ~LexerInUse()
    {
        lastRealStart_ = inUse_->lastTokenStart();
        inUse_ = nullptr;
        sourceInUse_ = nullptr;
    }
    LexerInUse(const LexerInUse&) = delete;
    LexerInUse& operator=(const LexerInUse&) = delete;

private:
    Lexer*& inUse_;
    BranchFoldingLexer*& sourceInUse_;
    Base::Position& lastRealStart_;
};

} // namespace

Parser::Parser()
{
    if (asmWords.empty())
        asmWords = {"asm", "_asm", "__asm", "asm_", "asm__", "_asm_", "__asm__", "___asm"};
    if (declarationPrefixWords.empty())
        declarationPrefixWords = {"__based", "_based", "__assume", "__declspec"};
}

Parser::~Parser() = default;

void Parser::parse(Trn::Lexer& lexer, Trn::SyntaxNode& root, Base::DiagnosticList& diagnostics)
{
    Cpp::Lexer& cppLexer = dynamic_cast<Cpp::Lexer&>(lexer);
    RootNode& cppRoot = dynamic_cast<RootNode&>(root);

    lastRealStart_ = Base::Position();
    nesting_ = 0;
    classNesting_ = 0;
    statementLine_ = 0;
    runJoins_.clear();
    macroRunStart_ = Base::Position();
    macroRunEnd_ = Base::Position();
    furtherDeclaratorStart_ = Base::Position();
    usings_.clear();
    disabledRegions_.clear();
    diagnostics_ = diagnostics;
    BranchFoldingLexer source(cppLexer);
    const LexerInUse inUse(lexer_, source_, source, cppLexer, lastRealStart_);
    Trn::TokenBuffer tokens(&source);
    RootNode parsed;
    {
        NodeArena::Scope nodesInArena(parsed.arena());
        parseTopLevel(tokens, parsed);
    }
    // Text the lexer could not read into tokens that come out as they went
    // in is never formatted, unless a region copied as it stands holds it.
    std::sort(disabledRegions_.begin(), disabledRegions_.end());
    for (const Lexer::Refusal& refusal : cppLexer.refusals())
        if (!heldByDisabledRegion(refusal.id, refusal.position))
            addError(refusal.id, refusal.position);
    parsed.setLineSplices(cppLexer.lineSplices());
    parsed.setSpelledBraces(cppLexer.spelledBraces());
    // A declaration parsed again after a failed try records its usings
    // twice.
    std::sort(usings_.begin(), usings_.end());
    usings_.erase(std::unique(usings_.begin(), usings_.end()), usings_.end());
    parsed.setUsings(std::move(usings_));
    usings_.clear();
    // The room kept for lists of tokens serves this parse only.
    std::vector<std::vector<Trn::Token>>().swap(spareLists_);
    dataDeclHead_.clear();

    // The routines report as they meet problems, an enclosing one after
    // those it holds; the reader wants them in the order of the source. The
    // caller's entries stay in front, as they were.
    Base::DiagnosticList found;
    found.splice(found.end(), diagnostics_,
                 std::next(diagnostics_.begin(), static_cast<std::ptrdiff_t>(diagnostics.size())), diagnostics_.end());
    found.sort([](const Base::Diagnostic& a, const Base::Diagnostic& b) { return a.position() < b.position(); });
    diagnostics_.splice(diagnostics_.end(), found);

    // The parsed children replace the caller's; the old ones go with parsed.
    cppRoot.swapTree(parsed);
    diagnostics = diagnostics_;
}

bool Parser::heldByDisabledRegion(int id, const Base::Position& at) const
{
    // A raw string or a trigraph there may still end the region elsewhere
    // than the parser saw; a lost character or quote, or an operator where
    // a name belongs, cannot.
    if (id != UnreadableCharacter && id != UnreadableLiteral && id != StarAfterMemberAccess)
        return false;
    // The regions are sorted; one read twice (a declaration parsed again)
    // stands twice, and none holds another, as each is read whole.
    const auto after = std::upper_bound(disabledRegions_.begin(), disabledRegions_.end(), at,
                                        [](const Base::Position& place, const auto& region) { return place < region.first; });
    return after != disabledRegions_.begin() && at < std::prev(after)->second;
}

void Parser::parseTopLevel(Trn::TokenBuffer& tokens, RootNode& root)
{
    for (;;)
    {
        const Trn::Token next = tokens.peek(1);
        const int kind = next.kind();
        if (kind == EndOfInput)
            return;
        statementLine_ = next.start().line();

        if (kind == BadToken || kind == Semicolon || kind == RBrace)
            tokens.get();
        else if (kind == Directive)
            root.add(parseDirective(tokens).release());
        else if (isCommentKind(kind))
            root.add(parseComment(tokens).release());
        else if (kind == LBrace)
            root.add(parseBlock(tokens).release());
        else if (isControlKeyword(kind))
            root.add(parseCtrlStmt(tokens).release());
        else if (isJumpStatementKeyword(kind))
        {
            std::vector<Trn::Token> statement;
            if (collectThrough(tokens, statement, Semicolon))
            {
                Trn::TokenBuffer buffer(std::move(statement));
                root.add(parseExprStatement(buffer).release());
            }
        }
        else if (kind == KwAsm || (kind == Identifier && asmWords.count(next.text())))
        {
            std::unique_ptr<AsmNode> node = parseAsm(tokens);
            if (node)
                root.add(node.release());
            else
                tokens.get();
        }
        else if (kind == KwNamespace)
            addNamespaceOrAlias(tokens, root);
        else if (kind == KwUsing)
            root.add(parseUsing(tokens).release());
        else if (kind == KwTemplate)
            addTemplateHead(tokens, root);
        else if (kind == KwExtern)
            root.add(parseExternDecl(tokens).release());
        else if (kind == Identifier)
            parseTopLevelIdentifier(tokens, root);
        else
            root.add(parseDeclarationStatement(tokens, false, true).release());

        // A declaration that could not be parsed may leave its first token
        // unread (a stray access label outside a class): drop that token so
        // that the loop goes on.
        if (isSameToken(tokens.peek(1), next))
            tokens.get();
    }
}

void Parser::parseTopLevelIdentifier(Trn::TokenBuffer& tokens, RootNode& root)
{
    const Trn::Token name = tokens.get();
    const int after = peekPastTrivia(tokens).kind();
    if (after == LBrace && !startsFurtherDeclarator(name))
    {
        // A macro that opens a block of its own: WIDGET_BODY { ... }
        root.add(new ExprNode(name.text(), name.start(), name.end()));
        root.add(parseBlock(tokens).release());
        return;
    }
    tokens.unget();
    if (after == Arrow || after == Dot)
    {
        // "app->run();": a member access starts no declaration.
        root.add(parseExprStatement(tokens).release());
        return;
    }
    root.add(parseMemberDeclaration(tokens, false).release());
}

bool Parser::startsFurtherDeclarator(const Trn::Token& token) const
{
    return token.start().line() > 0 && token.start() == furtherDeclaratorStart_;
}

template <class Parent> void Parser::addTemplateHead(Trn::TokenBuffer& tokens, Parent& parent)
{
    std::unique_ptr<TemplateNode> head;
    std::unique_ptr<ExprNode> instantiation;
    parseTemplateHead(tokens, head, instantiation);
    if (head)
        parent.add(head.release());
    else if (instantiation)
        parent.add(instantiation.release());
}

std::unique_ptr<DeclNode> Parser::parseDeclarationStatement(Trn::TokenBuffer& tokens, bool inClassBody,
                                                            bool reportFailure)
{
    const Base::Position start = tokens.peek(1).start();
    bool endsWithBrace = false;
    std::unique_ptr<DeclNode> node = parseDeclaration(tokens, endsWithBrace, inClassBody);
    if (!node)
    {
        if (reportFailure)
            addError(StatementNotParsed, start);
        return nullptr;
    }
    if (endsWithBrace && peekPastTrivia(tokens).kind() == Semicolon)
        node->setEnd(skipStatement(tokens));
    return node;
}

void Parser::skipDeepBody(Trn::TokenBuffer& tokens, const Trn::Token& open, DelimitedNode& body)
{
    addError(StatementNotParsed, open.start());
    body.setStart(open.start());
    int depth = 1;
    for (;;)
    {
        const Trn::Token token = tokens.get();
        if (isEndKind(token.kind()))
        {
            addEofAtLastToken(tokens);
            return;
        }
        if (token.kind() == LBrace)
            ++depth;
        else if (token.kind() == RBrace && --depth == 0)
        {
            body.setEnd(token.end());
            return;
        }
    }
}

void Parser::keepBlocksEmptyAwayFrom(const std::set<int>* keptLines, std::vector<std::string> markers)
{
    keptLines_ = keptLines;
    keptMarkers_ = std::move(markers);
}

bool Parser::readsOverBody(Trn::TokenBuffer& tokens, const Trn::Token& open, Trn::Token& close)
{
    if (keptLines_ == nullptr)
        return false;
    // The body may be read over when its "}" comes before the first kept
    // line from the start of its statement on.
    const auto kept = keptLines_->lower_bound(statementLine_);
    const int limit = kept == keptLines_->end() ? std::numeric_limits<int>::max() : *kept;
    if (open.end().line() >= limit)
        return false;
    switch (skimOverBody(tokens, open, limit, close))
    {
    case BodySkimmer::Skim::Closed: return true;
    case BodySkimmer::Skim::Refused: return false;
    case BodySkimmer::Skim::Unsure: break;
    }
    const Trn::TokenBuffer::Mark mark = tokens.mark();
    int depth = 1;
    for (int count = 0; count < MaxEmptyBodyTokens; ++count)
    {
        const Trn::Token& token = tokens.get();
        const int kind = token.kind();
        if (isEndKind(kind) || kind == Directive || kind == BadToken || token.end().line() >= limit)
            break;
        if (isCommentKind(kind) && holdsAnyMarker(token.text(), keptMarkers_))
            break;
        if (kind == LBrace)
            ++depth;
        else if (kind == RBrace && --depth == 0)
        {
            close = token;
            tokens.release(mark);
            return true;
        }
    }
    tokens.rewind(mark);
    tokens.release(mark);
    return false;
}

BodySkimmer::Skim::Outcome Parser::skimOverBody(Trn::TokenBuffer& tokens, const Trn::Token& open, int limit,
                                                Trn::Token& close)
{
    if (!tokens.drawsUnmarkedFrom(source_) || !source_->holdsNothingAhead())
        return BodySkimmer::Skim::Unsure;
    const BodySkimmer skimmer(keptMarkers_, MaxSkimmedBodyChars);
    const std::string_view text = lexer_->textFrom(open.end());
    const BodySkimmer::Skim found = skimmer.findClose(text, open.end().line(), limit);
    if (found.outcome != BodySkimmer::Skim::Closed)
        return found.outcome;
    const char* const lineStart = found.lineStart == std::string_view::npos ? text.data() - open.end().column()
                                                                             : text.data() + found.lineStart;
    source_->resumeAtClose(open, text.data() + found.at, found.line, lineStart);
    tokens.dropReadAhead();
    close = tokens.get();
    return BodySkimmer::Skim::Closed;
}

void Parser::addError(int id, const Base::Position& position)
{
    report(makeParseError(3, position, id));
}

void Parser::addText(const std::string& text, const Base::Position& position)
{
    report(Base::Diagnostic(3, position, 0, text));
}

void Parser::report(const Base::Diagnostic& diagnostic)
{
    // Nested routines meet the same problem (the end of the input, a
    // declaration that fails in a body and again at the level above): one
    // report of it is enough.
    if (diagnostics_.empty() || diagnostics_.back() != diagnostic)
        diagnostics_.push_back(diagnostic);
}

Trn::Token Parser::addEofAtLastToken(Trn::TokenBuffer& tokens)
{
    tokens.unget();
    tokens.unget();
    const Trn::Token last = tokens.get();
    addError(UnexpectedEof, positionOf(last));
    // Stepped back from the end of a used-up token list, the buffer would
    // hand out the list's last token again, and a routine that re-reads it
    // (an "#if 0" line that opens a region) would never end: read on to the
    // end again. Over a lexer the buffer already stands at the end token.
    if (!isEndKind(tokens.peek(1).kind()) && tokens.peek(2).kind() == EndOfInput)
        tokens.get();
    return last;
}

Base::Position Parser::positionOf(const Trn::Token& token) const
{
    const Base::Position lastRealStart = lexer_ ? lexer_->lastTokenStart() : lastRealStart_;
    if (token.kind() == EndOfInput && lastRealStart != Base::Position())
        return lastRealStart;
    return token.start();
}

// The parents that take template heads: the top level, class and namespace
// bodies.
template void Parser::addTemplateHead(Trn::TokenBuffer&, RootNode&);
template void Parser::addTemplateHead(Trn::TokenBuffer&, ClassBodyNode&);
template void Parser::addTemplateHead(Trn::TokenBuffer&, NamespaceBodyNode&);

} // namespace Cpp
