// Blocks and the statements that stand in them.

#include "Cpp_Parser.h"

#include "Cpp_AsmNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CaseNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtHeadNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_LabelNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_TextNode.h"
#include "NodePredicates.h"
#include "Trn_TokenBuffer.h"

#include <memory>
#include <set>
#include <utility>

namespace Cpp {

namespace {

// The keywords whose sub-statement head has a parenthesised part.
bool takesParenthesisedPart(int kind)
{
    return kind == KwIf || kind == KwFor || kind == KwWhile || kind == KwSwitch || kind == KwCatch;
}

// "if constexpr (...)", and a macro's name before a condition ("if
// unlikely (!x)", the macro wrapping it): the word goes with the keyword, as
// written.
bool wordFollowsKeyword(Trn::TokenBuffer& tokens, int keyword)
{
    const int word = placeOfCode(tokens, 1);
    if (tokens.peek(word).kind() != Identifier)
        return false;
    if (keyword == KwIf && tokens.peek(word).text() == "constexpr")
        return true;
    return takesParenthesisedPart(keyword) && tokens.peek(placeOfCode(tokens, word + 1)).kind() == LParen;
}

// What a control-statement chain waits for after a part led by kind:
// "else" after "if", "while" after "do", "catch" after "try" or "catch";
// EndOfInput when the chain is complete.
int awaitedKeyword(int kind)
{
    switch (kind)
    {
    case KwIf:
        return KwElse;
    case KwDo:
        return KwWhile;
    case KwTry:
    case KwCatch:
        return KwCatch;
    default:
        return EndOfInput;
    }
}

// Inside the parentheses of a control statement, a token that can only
// start a statement: the parentheses were never closed.
bool endsParenthesisedPart(int kind)
{
    switch (kind)
    {
    case LBrace:
    case RBrace:
    case KwNamespace:
    case KwCase:
    case KwDefault:
    case KwContinue:
    case KwBreak:
    case KwGoto:
    case KwReturn:
        return true;
    default:
        return isEndKind(kind) || isControlKeyword(kind);
    }
}

// After an identifier in a block, a next token that makes the statement a
// declaration ("T* p", "T& r", "T<U> x", "T x", "T const* p").
bool startsDeclarationAfterName(int kind)
{
    return kind == Star || kind == Amp || kind == Less || kind == Identifier || kind == KwConst
        || kind == KwVolatile;
}

// The kind of the token after the name that starts at place n (1, the
// statement's first, unless told), which tells a declaration from an
// expression. A macro's call may give the name's scope
// ("NS(util)::Array<int>* values"): the token after the piece that follows
// the call's ')' counts then, as after a plain name.
int kindAfterLeadingName(Trn::TokenBuffer& tokens, int n = 1)
{
    const int open = placeOfCode(tokens, n + 1);
    if (tokens.peek(open).kind() != LParen)
        return tokens.peek(open).kind();
    const int after = placeAfterParentheses(tokens, open);
    const int piece = after == 0 ? 0 : placeOfCode(tokens, after);
    if (piece == 0 || !continuesQualifiedName(tokens.peek(piece)))
        return LParen;
    return tokens.peek(placeOfCode(tokens, piece + 1)).kind();
}

// Whether the name at place n is alone on its line and the next line does
// not carry it on: that line starts a line of its own, or the input ends.
// A '(' or an operator there would continue it ("fwprintf" / "(out,
// text);").
bool nameLineEndsItself(Trn::TokenBuffer& tokens, int n)
{
    const int past = placePastNameLine(tokens, n);
    if (past == 0)
        return false;
    const int kind = tokens.peek(placeOfCode(tokens, past)).kind();
    return startsLineOfItsOwn(kind) || isEndKind(kind);
}

// The place after the ')' of the call whose name stands at place n, when
// the call ends its line; 0 otherwise.
int placeAfterNamedCallEndingItsLine(Trn::TokenBuffer& tokens, int n)
{
    const int open = placeOfCode(tokens, n + 1);
    return tokens.peek(open).kind() == LParen ? placeAfterCallEndingItsLine(tokens, open) : 0;
}

// The name at place n is called, and the call ends its line with nothing
// after it that goes on from it: a macro's call written without its ';'
// ("COM_TRY_BEGIN" / "RINOK(Open(stream))" / "_isArc = false;").
bool isCallWithoutSemicolon(Trn::TokenBuffer& tokens, int n)
{
    const int after = placeAfterNamedCallEndingItsLine(tokens, n);
    return after != 0 && startsLineOfItsOwn(tokens.peek(placeOfCode(tokens, after)).kind());
}

// Whether the name at place 1 is an object-like macro on a line of its own
// ("EIGEN_PREFETCH" / "MICRO_STEP" / "}"): a name alone on its line before
// another such line, before a line that declares by itself ("Index k =
// 0;", "Map<T>(p) = v;") or before a macro's call without its ';'.
// Before any other line it may be the type that line declares ("Handle" /
// "h = open();") and goes with it.
bool standsAsMacroLine(Trn::TokenBuffer& tokens)
{
    const int past = placePastNameLine(tokens, 1);
    if (past == 0)
        return false;
    const int next = placeOfCode(tokens, past);
    return tokens.peek(next).kind() == Identifier
        && (nameLineEndsItself(tokens, next) || startsDeclarationAfterName(kindAfterLeadingName(tokens, next))
            || isCallWithoutSemicolon(tokens, next));
}

// The place after the ')' of the call whose name stands at place 1, when
// the call ends its line and the next line starts a declaration
// ("CRYPTOPP_ALIGN_DATA(16)" / "byte buffer[16] = { ... };"). Such a call
// is a macro's, written without its ';'; read on into the declaration it
// would make one expression of both. Before any other statement it is read
// on: it may be a loop's head whose body follows ("FOR_VECTOR(i, items)" /
// "Write(items[i]);"). 0 for any other statement.
int placeAfterCallBeforeDeclaration(Trn::TokenBuffer& tokens)
{
    const int after = placeAfterNamedCallEndingItsLine(tokens, 1);
    return after != 0 && startsSpecifiedType(tokens, placeOfCode(tokens, after)) ? after : 0;
}

// What the preprocessor lines between a control head and its body do to
// the conditionals around them.
struct BranchLinesBeforeBody
{
    // They open more conditionals than they close, and the body has no
    // braces: the body is that of one branch, and the later branches hold
    // other bodies. A disabled region ("#if 0") is read whole, so it counts
    // for none.
    bool opensBranches = false;
    // One of them switches the branch of a conditional that opened before
    // the head: the body belongs to the later branch, not to the head.
    bool switchesOuterBranch = false;
};

BranchLinesBeforeBody readBranchLinesBeforeBody(Trn::TokenBuffer& tokens)
{
    BranchLinesBeforeBody lines;
    int open = 0;
    int ahead = 1;
    for (;; ++ahead)
    {
        const Trn::Token& token = tokens.peek(ahead);
        if (token.kind() == Directive)
        {
            if (opensDisabledRegion(token.text()))
                return lines;
            if (opensConditional(token.text()))
                ++open;
            else if (closesConditional(token.text()))
                --open;
            else if (open == 0 && startsOtherBranch(token.text()))
                lines.switchesOuterBranch = true;
        }
        else if (!isCommentKind(token.kind()))
            break;
    }
    lines.opensBranches = open > 0 && tokens.peek(ahead).kind() != LBrace;
    return lines;
}

// A class key, "enum", "static" or "typedef" starts a declaration, also
// as the body of a control head without braces ("if (x) struct stat s;").
bool startsDeclarationStatement(int kind)
{
    return kind == KwClass || kind == KwStruct || kind == KwUnion || kind == KwEnum || kind == KwStatic
           || kind == KwTypedef;
}

// Whether the block's last member is a case label or a statement label.
bool endsWithLabel(const BlockNode& block)
{
    const int count = block.childCount();
    return count > 0 && isCaseOrStatementLabel(block.child(count - 1));
}

// The block ends with an expression statement that preprocessor lines cut
// short before its ';' (comments may stand among the lines): a lone ';'
// after them ends that statement.
bool endsWithStatementCutShort(const BlockNode& block)
{
    int index = block.childCount() - 1;
    bool directives = false;
    for (; index >= 0 && (isPreprocDirective(block.child(index)) || isCommentNode(block.child(index))); --index)
        directives = directives || isPreprocDirective(block.child(index));
    if (!directives || index < 0 || block.child(index)->nodeKind() != NodeKind::Expr)
        return false;
    const std::string text = static_cast<const ExprNode*>(block.child(index))->getText();
    return !text.empty() && text.back() != ';';
}

} // namespace

std::unique_ptr<BlockNode> Parser::parseBlock(Trn::TokenBuffer& tokens)
{
    NestingGuard guard(nesting_, MaxNesting);
    auto block = std::make_unique<BlockNode>();
    skipTriviaAndAttributes(tokens);
    const Trn::Token first = tokens.get();
    if (guard.tooDeep())
    {
        if (first.kind() == LBrace)
            skipDeepBody(tokens, first, *block);
        else
        {
            addError(StatementNotParsed, positionOf(first));
            tokens.unget();
        }
        return block;
    }

    if (first.kind() == Semicolon)
    {
        block->setStart(first.start());
        block->setEnd(first.end());
        return block;
    }
    if (first.kind() != LBrace)
    {
        parseSingleStatement(tokens, *block, first);
        return block;
    }

    block->setStart(first.start());
    Trn::Token close = first;
    if (readsOverBody(tokens, first, close))
    {
        block->setEnd(close.end());
        return block;
    }
    const StatementLineScope statementLine(statementLine_);
    for (;;)
    {
        const Trn::Token before = tokens.peek(1);
        const Trn::Token token = tokens.get();
        if (isEndKind(token.kind()))
        {
            addEofAtLastToken(tokens);
            return block;
        }
        if (token.kind() == RBrace)
        {
            block->setEnd(token.end());
            return block;
        }
        statementLine_ = token.start().line();
        parseBlockMember(tokens, *block, token);
        // Every round takes at least one token, whatever the statement
        // routines left.
        if (isSameToken(before, tokens.peek(1)))
            tokens.get();
    }
}

void Parser::skipTriviaAndAttributes(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    while (tokens.peek(1).kind() == LBracket && tokens.peek(2).kind() == LBracket)
    {
        // Through the "]" that closes the first "[".
        for (int depth = 0;;)
        {
            const Trn::Token& token = tokens.get();
            if (isEndKind(token.kind()))
            {
                tokens.unget();
                return;
            }
            depth += token.kind() == LBracket ? 1 : token.kind() == RBracket ? -1 : 0;
            if (depth == 0)
                break;
        }
        skipTrivia(tokens);
    }
}

void Parser::addDeclarationStatement(Trn::TokenBuffer& tokens, BlockNode& block)
{
    std::unique_ptr<DeclNode> declaration = parseDeclarationStatement(tokens, false, false);
    const bool declaratorsFollow = endsWithItsBody(declaration.get());
    block.add(declaration.release());
    // The declarators are a declaration, as after a body at namespace
    // scope, not an expression statement: "colors[] = { ... }" is laid
    // out as any initialized array is.
    if (declaratorsFollow && startsDeclarator(tokens.peek(1).kind()))
        addDataDeclOrExpression(tokens, block);
}

void Parser::parseSingleStatement(Trn::TokenBuffer& tokens, BlockNode& block, const Trn::Token& token)
{
    const int kind = token.kind();
    tokens.unget();
    if (isControlKeyword(kind))
        block.add(parseCtrlStmt(tokens).release());
    else if (isJumpStatementKeyword(kind))
        block.add(parseExprStatement(tokens).release());
    else if (startsDeclarationStatement(kind))
        addDeclarationStatement(tokens, block);
    else if (isTypeKeyword(kind) || (kind == Identifier && startsDeclarationAfterName(kindAfterLeadingName(tokens))))
        addDataDeclOrExpression(tokens, block);
    else
        block.add(parseExprStatement(tokens).release());
}

void Parser::parseBlockMember(Trn::TokenBuffer& tokens, BlockNode& block, const Trn::Token& token)
{
    const int kind = token.kind();
    if (startsDeclarationStatement(kind))
    {
        tokens.unget();
        addDeclarationStatement(tokens, block);
        return;
    }
    switch (kind)
    {
    case Semicolon:
        // The empty statement of a label ("default: ;") is laid out as any
        // statement after a label is, and so is the ';' that ends a
        // statement preprocessor lines cut short, which goes on with it;
        // elsewhere a lone ';' stays in the white space around it, where a
        // statement that ends before its ';' leaves it.
        if (endsWithLabel(block) || endsWithStatementCutShort(block))
            block.add(new ExprNode(";", token.start(), token.end()));
        return;
    case LBrace:
        tokens.unget();
        block.add(parseBlock(tokens).release());
        return;
    case Directive:
        tokens.unget();
        block.add(parseDirective(tokens).release());
        return;
    case LineComment:
    case BlockComment:
        tokens.unget();
        block.add(parseComment(tokens).release());
        return;
    case KwCase:
    case KwDefault:
        tokens.unget();
        block.add(parseCase(tokens).release());
        return;
    case KwAsm:
        tokens.unget();
        block.add(parseAsm(tokens).release());
        return;
    case KwPublic:
    case KwProtected:
    case KwPrivate:
        addError(AccessLabelInBlock, token.start());
        return;
    case KwTemplate:
        addError(TemplateInBlock, token.start());
        return;
    case KwNamespace:
        tokens.unget();
        if (startsNamespaceAlias(tokens))
        {
            block.add(parseExprStatement(tokens).release());
            return;
        }
        tokens.get();
        addError(NamespaceInBlock, token.start());
        return;
    case KwUsing:
        tokens.unget();
        block.add(parseUsing(tokens).release());
        return;
    case KwExtern:
        // The linkage string is dropped with the keyword; the declaration
        // after it is parsed by the following rounds.
        collectTrivia(tokens, block);
        if (tokens.peek(1).kind() == StringLiteral)
            tokens.get();
        return;
    default:
        break;
    }

    if (isControlKeyword(kind))
    {
        tokens.unget();
        block.add(parseCtrlStmt(tokens).release());
    }
    else if (isTypeKeyword(kind))
    {
        tokens.unget();
        addDataDeclOrExpression(tokens, block);
    }
    else if (kind == Identifier && asmWords.count(token.text()))
    {
        tokens.unget();
        block.add(parseAsm(tokens).release());
    }
    else if (kind == Identifier)
    {
        const int after = peekPastTrivia(tokens).kind();
        tokens.unget();
        if (standsAsMacroLine(tokens))
        {
            block.add(new ExprNode(token.text(), token.start(), token.end()));
            tokens.get();
            return;
        }
        const int pastCall = after == LParen ? placeAfterCallBeforeDeclaration(tokens) : 0;
        const int afterName = after == LParen ? kindAfterLeadingName(tokens) : after;
        if (pastCall != 0)
            addCallOfItsOwn(tokens, block, pastCall);
        else if (afterName == Semicolon || startsDeclarationAfterName(afterName))
            addDataDeclOrExpression(tokens, block);
        else if (after == Colon)
        {
            std::unique_ptr<LabelNode> label = parseLabel(tokens);
            if (label)
                block.add(label.release());
            else
                block.add(parseExprStatement(tokens).release());
        }
        else
            block.add(parseExprStatement(tokens).release());
    }
    else
    {
        tokens.unget();
        block.add(parseExprStatement(tokens).release());
    }
}

bool Parser::addsStructuredBinding(Trn::TokenBuffer& tokens, BlockNode& block)
{
    if (!startsStructuredBinding([&tokens](int n) { return tokens.peek(n + 1).kind(); }))
        return false;
    block.add(parseExprStatement(tokens).release());
    return true;
}

void Parser::addDataDeclOrExpression(Trn::TokenBuffer& tokens, BlockNode& block)
{
    if (addsStructuredBinding(tokens, block))
        return;
    std::vector<Trn::Token> head;
    const SpareListLoan loan(*this, head);
    collectStatementHead(tokens, head);
    {
        // The buffer reads the head in place and hands it back whole: a
        // declaration's parse replaces none of its tokens.
        Trn::TokenBuffer decl(std::move(head));
        std::unique_ptr<DataDeclNode> node = parseDataDecl(decl, tokens, false);
        head = decl.takeTokens();
        if (node)
        {
            block.add(node.release());
            return;
        }
    }
    // Not a declaration: the same tokens as an expression statement. A head
    // that ended at its '=' goes on in the stream ("void (*handler)(int) =
    // &ignore;"). A brace that ended the collected head is not part of the
    // statement; it goes back to the stream, where it opens or closes a
    // block.
    while (!head.empty() && head.back().kind() == Assign)
        collectStatementHead(tokens, head);
    const int lastKind = head.empty() ? EndOfInput : head.back().kind();
    if (lastKind == LBrace || lastKind == RBrace)
    {
        head.pop_back();
        tokens.unget();
    }
    Trn::TokenBuffer statement(std::move(head));
    block.add(parseExprStatement(statement).release());
    head = statement.takeTokens();
}

void Parser::addCallOfItsOwn(Trn::TokenBuffer& tokens, BlockNode& block, int past)
{
    const Base::Position callEnd = tokens.peek(past - 1).end();
    block.add(parseExprStatement(tokens, callEnd).release());
}

std::unique_ptr<ExprNode> Parser::parseExprStatement(Trn::TokenBuffer& tokens, const Base::Position& lastEnd)
{
    skipTrivia(tokens);
    const Base::Position start = tokens.peek(1).start();
    int parentheses = 0;
    int angles = 0;
    bool sawTemplate = false;
    bool sawToken = false;
    // The braces of a lambda's body or of a braced initializer inside the
    // expression: no token inside them ends the statement.
    int braces = 0;
    ExpressionBraceStart braceStart;
    // Where the last token of the statement so far ends.
    Base::Position previousEnd;
    // The joined texts, in room kept from the statements before (the node
    // copies them).
    std::string& text = statementText_;
    text.clear();
    for (;;)
    {
        // Valid until the next call on tokens; nothing after that reads it.
        const Trn::Token& token = tokens.get();
        const int kind = token.kind();
        if (isEndKind(kind))
        {
            const Trn::Token last = addEofAtLastToken(tokens);
            if (!sawToken)
                return nullptr;
            return std::make_unique<ExprNode>(text, start, last.end());
        }
        const bool opensBraces = kind == LBrace && braces == 0 && (parentheses > 0 || braceStart.opensHere());
        if (braces == 0)
            braceStart.take(kind);
        if (braces > 0 || opensBraces)
        {
            braces += kind == LBrace ? 1 : kind == RBrace ? -1 : 0;
            sawToken = true;
            previousEnd = token.end();
            appendWord(text, token.text());
            continue;
        }
        if (kind == Semicolon && parentheses == 0)
        {
            text += ';';
            return std::make_unique<ExprNode>(text, start, token.end());
        }

        const bool stops = (parentheses == 0 && (kind == LBrace || kind == RBrace || kind == KwCase
                                                 || kind == KwDefault || isControlKeyword(kind)))
            || ((kind == KwClass || kind == KwStruct) && parentheses == 0 && angles == 0 && !sawTemplate)
            || ((kind == KwThrow || kind == KwReturn) && !text.empty()) || kind == Directive;
        if (stops)
        {
            // The statement ends before this token, which stays unread. A
            // statement without any token makes no node.
            tokens.unget();
            if (!sawToken)
                return nullptr;
            return std::make_unique<ExprNode>(text, start, previousEnd);
        }

        sawToken = true;
        previousEnd = token.end();
        switch (kind)
        {
        case LParen:
            ++parentheses;
            break;
        case RParen:
            if (parentheses > 0)
                --parentheses;
            break;
        case Less:
            ++angles;
            break;
        case Greater:
            if (angles > 0)
                --angles;
            break;
        case ShiftRight:
            // Unlike a '>', it stays in the text whether it closes two
            // lists or shifts.
            angles -= anglesClosedBy(kind, angles);
            appendWord(text, token.text());
            break;
        case KwTemplate:
            sawTemplate = true;
            break;
        default:
            if (!text.empty())
                text += ' ';
            text += token.text();
        }
        if (lastEnd.line() > 0 && previousEnd == lastEnd)
            return std::make_unique<ExprNode>(text, start, previousEnd);
    }
}

std::unique_ptr<ExprNode> Parser::parseUsing(Trn::TokenBuffer& tokens)
{
    const Trn::Token keyword = tokens.get();
    usings_.push_back(keyword.end());
    std::string& text = statementText_;
    text.assign(keyword.text());
    Base::Position end = keyword.end();
    // The braces of an alias's unnamed struct and the parentheses of a
    // decltype hold ';' of their own.
    int depth = 0;
    for (;;)
    {
        // Valid until the next call on tokens.
        const Trn::Token& token = tokens.get();
        const int kind = token.kind();
        if (kind == EndOfInput)
        {
            addEofAtLastToken(tokens);
            break;
        }
        if (kind == Directive || (kind == RBrace && depth == 0))
        {
            tokens.unget();
            break;
        }
        end = token.end();
        if (isCommentKind(kind))
            continue;
        appendWord(text, token.text());
        if (kind == LBrace || kind == LParen)
            ++depth;
        else if ((kind == RBrace || kind == RParen) && depth > 0)
            --depth;
        else if (kind == Semicolon && depth == 0)
            break;
    }
    return std::make_unique<ExprNode>(text, keyword.start(), end);
}

std::unique_ptr<CtrlStmtNode> Parser::parseCtrlStmt(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    if (!isControlKeyword(tokens.peek(1).kind()))
    {
        const Trn::Token token = tokens.get();
        addError(ExpectedControlKeyword, positionOf(token));
        return nullptr;
    }

    auto chain = std::make_unique<CtrlStmtNode>();
    std::unique_ptr<CtrlSubStmtNode> first = parseCtrlSubStmt(tokens, false);
    if (!first)
        return nullptr;
    const int firstKind = first->head()->keyword()->kind();
    chain->add(first.release());

    // Whether the chain goes on after a part led by kind: a "do" always
    // waits for its "while"; "if", "try" and "catch" only when the awaited
    // keyword is the next token past comments.
    auto continuesAfter = [&](int kind) -> int {
        const int next = awaitedKeyword(kind);
        if (next == EndOfInput || kind == KwDo || peekPastTrivia(tokens).kind() == next)
            return next;
        return EndOfInput;
    };

    int awaited = continuesAfter(firstKind);
    bool takesTrivia = awaited != EndOfInput;
    while (takesTrivia)
    {
        const int kind = tokens.peek(1).kind();
        // A preprocessor line belongs to the chain only while it waits for
        // a part: after the last part it may close or switch a conditional
        // that holds the whole statement ("#ifdef A" / "if (y) a(); else
        // b();" / "#else").
        if (kind == Directive && awaited != EndOfInput)
        {
            std::unique_ptr<PreprocDirectiveNode> directive = parseDirective(tokens);
            if (!directive)
                break;
            chain->add(directive.release());
        }
        else if (isCommentKind(kind))
            chain->add(parseComment(tokens).release());
        else if (awaited != EndOfInput && kind == awaited)
        {
            std::unique_ptr<CtrlSubStmtNode> part = parseCtrlSubStmt(tokens, firstKind == KwDo);
            if (!part)
                break;
            chain->add(part.release());
            // After a handler further handlers may follow; after the "else"
            // or the "while" only the comments that follow directly belong to
            // the chain.
            if (kind == KwCatch)
            {
                awaited = continuesAfter(KwCatch);
                takesTrivia = awaited != EndOfInput;
            }
            else
                awaited = EndOfInput;
        }
        else
            break;
    }
    return chain;
}

std::unique_ptr<CtrlSubStmtNode> Parser::parseCtrlSubStmt(Trn::TokenBuffer& tokens, bool endsDoLoop)
{
    std::unique_ptr<CtrlSubStmtHeadNode> head = parseCtrlSubStmtHead(tokens);
    if (!head)
        return nullptr;
    std::unique_ptr<BlockNode> body;
    BranchLinesBeforeBody branchLines;
    // The ';' ends the "while" of a do loop; after any other "while" it is
    // the loop's empty body, placed as that of "for (;;);" is.
    if (endsDoLoop && head->keyword()->kind() == KwWhile && peekPastTrivia(tokens).kind() == Semicolon)
        head->setEnd(skipStatement(tokens));
    else
    {
        branchLines = readBranchLinesBeforeBody(tokens);
        body = parseBlock(tokens);
    }
    auto part = owned(new CtrlSubStmtNode(head.release(), body.release()));
    part->setOpensBranchesBeforeBody(branchLines.opensBranches);
    part->setBodyInLaterBranch(branchLines.switchesOuterBranch);
    return part;
}

std::unique_ptr<CtrlSubStmtHeadNode> Parser::parseCtrlSubStmtHead(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.get();
    if (!isControlKeyword(keyword.kind()))
    {
        tokens.unget();
        addError(ExpectedControlKeyword, positionOf(keyword));
        return nullptr;
    }
    auto keywordNode = std::make_unique<KeywordNode>(keyword.kind(), keyword.start(), keyword.end());
    if (wordFollowsKeyword(tokens, keyword.kind()))
    {
        skipTrivia(tokens);
        keywordNode->setEnd(tokens.get().end());
    }
    if (!takesParenthesisedPart(keyword.kind()))
        return owned(new CtrlSubStmtHeadNode(keywordNode.release(), nullptr));

    skipTrivia(tokens);
    const Trn::Token open = tokens.get();
    if (open.kind() != LParen)
    {
        addError(ExpectedOpenParen, positionOf(open));
        tokens.unget();
        return owned(new CtrlSubStmtHeadNode(keywordNode.release(), nullptr));
    }
    int depth = 1;
    // A lambda's body or a braced initializer inside the parentheses.
    int braces = 0;
    ExpressionBraceStart braceStart(true);
    for (;;)
    {
        skipTrivia(tokens);
        const Trn::Token token = tokens.get();
        const int kind = token.kind();
        const bool opensBraces = kind == LBrace && braceStart.opensHere()
                                 && (braceStart.opensLambdaBody() || closesAsBracedList(tokens));
        if (!isEndKind(kind) && (braces > 0 || opensBraces))
        {
            braces += kind == LBrace ? 1 : kind == RBrace ? -1 : 0;
            continue;
        }
        braceStart.take(kind);
        if (endsParenthesisedPart(kind))
        {
            tokens.unget();
            addError(ExpectedCloseParen, positionOf(token));
            return nullptr;
        }
        if (token.kind() == LParen)
            ++depth;
        else if (token.kind() == RParen && --depth == 0)
        {
            auto expr = std::make_unique<ExprNode>("", open.start(), token.end());
            return owned(new CtrlSubStmtHeadNode(keywordNode.release(), expr.release()));
        }
    }
}

std::unique_ptr<CaseNode> Parser::parseCase(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.get();
    if (keyword.kind() != KwCase && keyword.kind() != KwDefault)
    {
        addText("Expected either 'case' or 'default'. Got: " + std::string(keyword.text()), positionOf(keyword));
        tokens.unget();
        return nullptr;
    }
    auto keywordNode = std::make_unique<KeywordNode>(keyword.kind(), keyword.start(), keyword.end());
    Base::Position end = keyword.end();

    if (keyword.kind() == KwDefault)
    {
        skipTrivia(tokens);
        const Trn::Token colon = tokens.get();
        if (colon.kind() == Colon)
            end = colon.end();
        else
        {
            addText("Expected a : immediately following 'default'. Got: " + std::string(colon.text()), positionOf(colon));
            tokens.unget();
        }
        return owned(new CaseNode(keywordNode.release(), nullptr, end));
    }

    skipTrivia(tokens);
    const Trn::Token first = tokens.peek(1);
    Base::Position exprEnd = first.end();
    std::string text;
    for (;;)
    {
        skipTrivia(tokens);
        const Trn::Token token = tokens.get();
        if (token.kind() == Colon || isEndKind(token.kind()))
        {
            end = token.end();
            break;
        }
        exprEnd = token.end();
        text += token.text();
        text += ' ';
    }
    auto expr = std::make_unique<ExprNode>(trimWhiteSpace(text), first.start(), exprEnd);
    return owned(new CaseNode(keywordNode.release(), expr.release(), end));
}

std::unique_ptr<LabelNode> Parser::parseLabel(Trn::TokenBuffer& tokens)
{
    const Trn::Token name = tokens.get();
    if (name.kind() != Identifier || peekPastTrivia(tokens).kind() != Colon)
    {
        tokens.unget();
        return nullptr;
    }
    auto id = std::make_unique<IdNode>(name.text(), name.start(), name.end());
    skipTrivia(tokens);
    const Trn::Token colon = tokens.get();
    return owned(new LabelNode(id.release(), colon.end()));
}

namespace {

// What may stand between an asm keyword and its '(': "__asm__ __volatile__ (".
bool isAsmQualifier(const Trn::Token& token)
{
    static const std::set<std::string, std::less<>> words = {"__volatile__", "__volatile", "goto"};
    return token.kind() == KwVolatile || token.kind() == KwInline || words.count(token.text()) != 0;
}

} // namespace

std::unique_ptr<AsmNode> Parser::parseAsm(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.get();
    if (!asmWords.count(keyword.text()))
    {
        addText("Expected 'asm'. Got: " + std::string(keyword.text()) + ".", positionOf(keyword));
        tokens.unget();
        return nullptr;
    }
    auto text = std::make_unique<TextNode>(keyword.text(), keyword.start(), keyword.end());
    auto body = std::make_unique<BlockNode>();
    skipTrivia(tokens);
    const Trn::Token first = tokens.get();
    body->setStart(first.start());

    if (first.kind() == LBrace)
    {
        // The braced form: the text between the braces is one text node.
        int depth = 1;
        std::string collected;
        Base::Position collectedStart;
        Base::Position collectedEnd;
        for (;;)
        {
            const Trn::Token token = tokens.get();
            if (isEndKind(token.kind()))
            {
                addError(UnexpectedEof, positionOf(token));
                return nullptr;
            }
            if (token.kind() == LBrace)
                ++depth;
            else if (token.kind() == RBrace && --depth == 0)
            {
                body->setEnd(token.end());
                // Empty braces hold no text node.
                if (!collected.empty())
                    body->add(new TextNode(trimWhiteSpace(collected), collectedStart, collectedEnd));
                return owned(new AsmNode(text.release(), body.release(), 2));
            }
            if (collected.empty())
                collectedStart = token.start();
            collected += ' ';
            collected += token.text();
            collectedEnd = token.end();
        }
    }

    // The one-line form runs to a ';' or to the end of the line of its first
    // token; parentheses carry it over lines ("__asm__ __volatile__ ("
    // / instructions / ": operands" / ");"), to the line of their ')'.
    // Its '(' may stand on a line of its own after the qualifiers
    // ("__asm__ __volatile__" / "(").
    int form = 0;
    int depth = 0;
    int line = first.start().line();
    bool qualifiersOnly = true;
    Base::Position end = first.end();
    tokens.unget();
    for (;;)
    {
        const Trn::Token token = tokens.get();
        const bool opensOperands = qualifiersOnly && token.kind() == LParen;
        if (token.kind() == EndOfInput || (depth == 0 && token.end().line() > line && !opensOperands))
        {
            tokens.unget();
            break;
        }
        qualifiersOnly = qualifiersOnly && isAsmQualifier(token);
        end = token.end();
        if (token.kind() == Semicolon && depth == 0)
            break;
        if (token.kind() == LParen)
        {
            form = 1;
            ++depth;
        }
        else if (token.kind() == RParen && depth > 0 && --depth == 0)
            line = token.end().line();
    }
    body->setEnd(end);
    return owned(new AsmNode(text.release(), body.release(), form));
}

} // namespace Cpp
