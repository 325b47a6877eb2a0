// Object-like macros alone on their line at declaration level: NS_BEGIN,
// END_NAMESPACE, DECLARE_SERIAL_SUPPORT and the like.
//
// A "name line" holds one identifier that is neither qualified nor a
// keyword, and at most comments behind it. A run of name lines (comments
// and preprocessor lines between them passed over) belongs to the
// declaration that follows when the next line starts a declarator, so that
// a return type and calling conventions on lines of their own stay in the
// function's head:
//
//     BOOL
//     WINAPI
//     DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
//
// Otherwise, before the end of the input, a '}', an access label, a line
// led by a keyword or a line that declares a name by itself ("Text
// label;"), each name line is a macro statement of its own. Inside
// function bodies none of this applies: "TRACE x = 1;" declares x there,
// and a block tells its name lines by the line after them alone.

#include "Cpp_Parser.h"

#include "Cpp_DeclNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Trn_TokenBuffer.h"

#include <iterator>
#include <memory>
#include <string>

namespace Cpp {

namespace {

// The place of the first token at or after place n that is neither a
// comment nor a preprocessor line; an "#if 0" region counts as one line.
int placePastTrivia(Trn::TokenBuffer& tokens, int n)
{
    int disabledDepth = 0;
    for (;; ++n)
    {
        const Trn::Token& token = tokens.peek(n);
        const int kind = token.kind();
        if (kind == EndOfInput)
            return n;
        if (kind == Directive)
        {
            if (disabledDepth > 0 && opensConditional(token.text()))
                ++disabledDepth;
            else if (disabledDepth > 0 && closesConditional(token.text()))
                --disabledDepth;
            else if (disabledDepth == 1 && startsOtherBranch(token.text()))
                disabledDepth = 0;
            else if (disabledDepth == 0 && opensDisabledRegion(token.text()))
                disabledDepth = 1;
        }
        else if (disabledDepth == 0 && !isCommentKind(kind))
            return n;
    }
}

// Whether a blank line follows the name line that ends before place past.
bool blankLineAfter(Trn::TokenBuffer& tokens, int past)
{
    const Trn::Token& after = tokens.peek(past);
    return after.kind() != EndOfInput && after.start().line() > tokens.peek(past - 1).end().line() + 1;
}

// The place of the first token after the run of name lines that starts at
// place 1. A blank line ends the run: the author set the lines above it
// apart, so they stand alone (standsAlone is set). A later name that a '{'
// follows is no part of it: it is a macro that opens its block
// ("WIDGET_BODY" / "{"), as "WIDGET_BODY {" is, whose '{' a scheme may put
// on the next line.
int placeAfterNameLines(Trn::TokenBuffer& tokens, bool& standsAlone)
{
    int next = 1;
    standsAlone = false;
    for (int past = placePastNameLine(tokens, next); past != 0; past = placePastNameLine(tokens, next))
    {
        const int after = placePastTrivia(tokens, past);
        if (next > 1 && tokens.peek(after).kind() == LBrace)
            break;
        next = after;
        if (blankLineAfter(tokens, past))
        {
            standsAlone = true;
            break;
        }
    }
    return next;
}

// The place of the '>' that closes the '<' at place n, or of the '>>' that
// closes it and a list inside it; 0 when the statement ends first.
int placeOfClosingAngle(Trn::TokenBuffer& tokens, int n)
{
    int depth = 0;
    for (;; ++n)
    {
        const int kind = tokens.peek(n).kind();
        if (kind == Less)
            ++depth;
        else if (const int closed = anglesClosedBy(kind, depth))
        {
            depth -= closed;
            if (depth == 0)
                return n;
        }
        else if (isEndKind(kind) || kind == Semicolon || kind == LBrace || kind == RBrace)
            return 0;
    }
}

// Whether what follows a parameter list that ends before place past can go
// on a function's head: anything on the line of its ')', or on a later line
// its terminator, body, initializers, pure specifier, qualifiers, exception
// specification or try, or a trailing specifier. "Q_PROPERTY(int value
// READ value)" followed by another line of members is a macro call
// instead, and the name lines before it stand alone.
bool headGoesOnAfter(Trn::TokenBuffer& tokens, int past)
{
    const Base::Position closeEnd = tokens.peek(past - 1).end();
    const int n = placeOfCode(tokens, past);
    // A copy: looking further ahead may move the buffer's tokens.
    const Trn::Token after = tokens.peek(n);
    if (after.start().line() == closeEnd.line())
        return true;
    switch (after.kind())
    {
    case Semicolon:
    case LBrace:
    case Colon:
    case Assign:
    case KwConst:
    case KwVolatile:
    case KwThrow:
    case KwTry:
        return true;
    default:
        return startsTrailingSpecifier(tokens, n, closeEnd);
    }
}

bool isDeclaratorMark(int kind)
{
    return kind == Star || kind == Amp || kind == KwConst || kind == KwVolatile;
}

// Whether the line whose first token stands at place n starts a
// declarator, so that the name lines before it belong to its declaration:
// "operator", '~', '*' or '&' (also after const or volatile: "const&
// get()"), or a name followed by '(' ("DllMain(") or qualified or with
// template arguments ("Ledger::open", "Table<T>::find"), unless the line
// declares a name after it by itself ("Text label;", "Node* next;") or the
// name is a label.
bool startsDeclarator(Trn::TokenBuffer& tokens, int n)
{
    while (tokens.peek(n).kind() == KwConst || tokens.peek(n).kind() == KwVolatile)
        ++n;
    const Trn::Token first = tokens.peek(n);
    switch (first.kind())
    {
    case KwOperator:
    case Star:
    case Amp:
        return true;
    case Identifier:
        break;
    default:
        return false;
    }
    // A destructor in its class ("~Basket(") has no return type.
    if (first.text()[0] == '~')
        return false;

    // The rest of the name: template arguments and the qualified pieces
    // the lexer split off after them ("Table < T > ::find").
    bool qualified = first.text().find("::") != std::string::npos;
    std::string qualifiedName(first.text());
    int last = n;
    for (;;)
    {
        const Trn::Token& next = tokens.peek(last + 1);
        if (next.kind() == Less)
        {
            last = placeOfClosingAngle(tokens, last + 1);
            if (last == 0)
                return false;
        }
        else if (isQualifiedNamePiece(next))
        {
            if (next.kind() == KwOperator)
                return true;
            qualifiedName += next.text();
            ++last;
        }
        else
            break;
        qualified = true;
    }

    // A label ("Worker::slots:") is a line of its own.
    if (tokens.peek(last + 1).kind() == Colon || namesConstructorOrDestructor(qualifiedName))
        return false;
    int declared = last + 1;
    while (isDeclaratorMark(tokens.peek(declared).kind()))
        ++declared;
    const Trn::Token& name = tokens.peek(declared);
    if ((name.kind() == Identifier || name.kind() == KwOperator) && name.start().line() == first.start().line())
        return false;
    if (tokens.peek(last + 1).kind() != LParen)
        return qualified;
    const int past = placeAfterParentheses(tokens, last + 1);
    return past == 0 || headGoesOnAfter(tokens, past);
}

} // namespace

std::unique_ptr<DeclNode> Parser::parseMemberDeclaration(Trn::TokenBuffer& tokens, bool inClassBody)
{
    const int pastName = placePastNameLine(tokens, 1);
    if (pastName == 0)
        return parseDeclarationStatement(tokens, inClassBody, true);
    if (!inClassBody && opensClassBodyByMacro(tokens, pastName, {tokens.peek(1)}))
        return parseClassOpenedByName(tokens);

    // The later lines of a run already decided are macro statements at
    // once, so that a long run is looked through once, not once per line.
    const Base::Position start = tokens.peek(1).start();
    if (start < macroRunStart_ || !(start < macroRunEnd_))
    {
        bool standsAlone = false;
        const int following = placeAfterNameLines(tokens, standsAlone);
        const Trn::Token next = tokens.peek(following);
        // A name before a parenthesis or a brace on the next line is a
        // macro call, or a prefix, whose arguments or block that line
        // holds; before a ':' it gives a class's key and name, whose base
        // clauses that line holds: the declaration parser takes it.
        if (next.kind() == LParen || next.kind() == LBrace || next.kind() == Colon)
            return parseDeclarationStatement(tokens, inClassBody, true);
        std::unique_ptr<DeclNode> joined;
        if (!standsAlone && startsDeclarator(tokens, following)
            && parseJoinedDeclaration(tokens, following, inClassBody, joined))
            return joined;
        macroRunStart_ = start;
        macroRunEnd_ = next.start();
    }
    return parseMacroStatement(tokens);
}

std::unique_ptr<DeclNode> Parser::parseMacroStatement(Trn::TokenBuffer& tokens)
{
    // The node of a function-like macro call written without ';', without
    // the argument list: the passes lay both out alike, alone on the line.
    const Trn::Token name = tokens.get();
    auto id = std::make_unique<IdNode>(name.text(), name.start(), name.end());
    auto head = owned(new FunctionHeadNode(nullptr, id.release(), nullptr, nullptr, nullptr, nullptr));
    return owned(new FunctionDeclNode(head.release(), nullptr));
}

// The run of name lines before place `following` joins the declaration
// there unless that declaration cannot be parsed while the text after the
// run can: then each name line is a macro statement, and the result is
// false. Otherwise the result is true and node is the joined declaration
// (null when it fails, after its diagnostics). The trial steps back once;
// its outcome is kept by the following declaration's start, so that a
// declaration parsed again inside an enclosing trial decides at once and
// nesting never multiplies the work.
bool Parser::parseJoinedDeclaration(Trn::TokenBuffer& tokens, int following, bool inClassBody,
                                    std::unique_ptr<DeclNode>& node)
{
    const Base::Position key = tokens.peek(following).start();
    const auto known = runJoins_.find(key);
    if (known != runJoins_.end())
    {
        if (known->second)
            node = parseDeclarationStatement(tokens, inClassBody, true);
        return known->second;
    }

    const std::size_t reported = diagnostics_.size();
    const Trn::TokenBuffer::Mark mark = tokens.mark();
    const auto undo = [&] {
        tokens.rewind(mark);
        diagnostics_.erase(std::next(diagnostics_.begin(), static_cast<std::ptrdiff_t>(reported)),
                           diagnostics_.end());
    };
    node = parseDeclarationStatement(tokens, inClassBody, true);
    bool joins = parsedCleanly(node.get(), reported);
    if (!joins)
    {
        node.reset();
        undo();
        for (int place = 1; place < following; ++place)
            tokens.get();
        const std::unique_ptr<DeclNode> alone = parseDeclarationStatement(tokens, inClassBody, true);
        joins = !parsedCleanly(alone.get(), reported);
        undo();
        if (joins)
            node = parseDeclarationStatement(tokens, inClassBody, true);
    }
    runJoins_[key] = joins;
    tokens.release(mark);
    return joins;
}

bool Parser::parsedCleanly(const DeclNode* node, std::size_t reportedBefore) const
{
    if (node == nullptr)
        return false;
    // A function-like macro call without ';' inside the declaration is
    // reported but not a failure: the format entry drops that report.
    auto added = std::next(diagnostics_.begin(), static_cast<std::ptrdiff_t>(reportedBefore));
    for (; added != diagnostics_.end(); ++added)
        if (added->id() != ExpectedSemicolonOrBrace)
            return false;
    return true;
}

} // namespace Cpp
