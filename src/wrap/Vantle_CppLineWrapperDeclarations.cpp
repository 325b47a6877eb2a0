// The line wrapper's visits of declarations: template heads, functions and
// constructors with their heads, parameter and member-initialiser lists,
// data declarations with their initialisers, and function pointers.
//
// Each declaration on a long line fixes a base column (the column of its
// first character, or of the template head before it) and pushes it while
// its lists, initialisers and body are written; continuation lines and the
// body's indentation are measured from it.

#include "Vantle_CppLineWrapper.h"

#include "BracketDepth.h"
#include "CharClass.h"
#include "CppFormatterHelpers.h"
#include "Cpp_BlockNode.h"
#include "Cpp_BracketTokens.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_FunctionReturnNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_InitializerListNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_TemplateNode.h"
#include "Cpp_TokenKind.h"
#include "Cpp_TypeNode.h"
#include "EngineText.h"
#include "NodePredicates.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "StringEdits.h"
#include "Vantle_ExprWrapText.h"
#include "Vantle_TokenizedText.h"

#include <algorithm>
#include <optional>

namespace Vantle {

namespace {

// Where a data declaration's initialiser text opens its braces: the offset
// just past the first "{" when it comes before every "(", and of the "}"
// that closes it (the text's end when none does). The brace is measured by
// its token: a digraph "<%" or trigraph "??<" is longer than one character,
// and a cut inside it would split the token. When further declarators
// follow with lists of their own ("{ 1 }, b[] = { ... }"), the last list
// is the one found: the lists before it stay on the line that leads to it,
// as the formatter lays a table out after them, so that the layout comes
// back the same when formatted again.
struct BracedInitializer
{
    bool braced = false;
    std::size_t inside = 0;
    std::size_t close = 0;
};

BracedInitializer findBracedInitializer(const std::string& text)
{
    const TokenizedText tokens(text);
    BracedInitializer found;
    std::size_t index = 0;
    while (index < tokens.size() && tokens.kind(index) != Cpp::LBrace && tokens.kind(index) != Cpp::LParen)
        ++index;
    if (index == tokens.size() || tokens.kind(index) != Cpp::LBrace)
        return found;
    found.braced = true;
    Base::BracketDepth depth;
    for (; index < tokens.size(); ++index)
    {
        const bool atTopLevel = depth.atTopLevel();
        Cpp::followBracketToken(depth, tokens.kind(index));
        if (atTopLevel && tokens.kind(index) == Cpp::LBrace)
        {
            found.inside = tokens.end(index);
            found.close = text.size();
        }
        else if (depth.atTopLevel() && tokens.kind(index) == Cpp::RBrace)
        {
            found.close = tokens.begin(index);
        }
    }
    return found;
}

// Whether text (the elements between an initialiser's braces) holds a
// comma outside its own brackets and every such comma ends its line.
bool everyTopLevelCommaEndsItsLine(const std::string& text)
{
    const TokenizedText tokens(text);
    Base::BracketDepth depth;
    bool separated = false;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        const int kind = tokens.kind(i);
        if (Cpp::followBracketToken(depth, kind) || kind != Cpp::Comma || !depth.atTopLevel())
            continue;
        // A "//" comment may stand on the comma's line.
        const int commaLine = tokens.token(i).end().line();
        std::size_t next = i + 1;
        while (next < tokens.size() && Cpp::isCommentKind(tokens.kind(next))
               && tokens.token(next).start().line() == commaLine)
            ++next;
        if (next == tokens.size())
            break; // a comma after the last element
        if (tokens.token(next).start().line() == commaLine)
            return false;
        separated = true;
    }
    return separated;
}

// Whether text (a statement) holds an initializer's brace list, its first
// bracket, whose elements stand one a line.
bool holdsBracedRows(const std::string& text)
{
    const BracedInitializer braces = findBracedInitializer(text);
    return braces.braced && braces.close >= braces.inside
           && everyTopLevelCommaEndsItsLine(text.substr(braces.inside, braces.close - braces.inside));
}

// A type of one identifier, neither qualified nor a keyword: on a line of
// its own outside a function body the reader takes it for a macro line,
// and the name after it for a declaration of its own.
bool isLonePlainName(const Cpp::TypeNode& type)
{
    const TokenizedText tokens(type.getText());
    return tokens.size() == 1 && tokens.kind(0) == Cpp::Identifier
           && tokens.token(0).text().find(':') == std::string::npos;
}

} // namespace

// Template heads ---------------------------------------------------------

void CppLineWrapper::emit(Cpp::TemplateNode& node)
{
    const int column = copyThroughStartOf(node);
    // Several heads in a row ("template <> template <class T>") introduce
    // one declaration, measured from the first of them.
    if (!templateColumnPending_)
    {
        indentStack_.push(column);
        templateColumnPending_ = true;
    }
    if (isOnLongLine(node))
    {
        if (Cpp::ParameterListNode* parameters = node.parameters())
        {
            copySourceThrough(parameters->getStart());
            // Parameters the style aligns one per line are never rewrapped.
            wrapCommaList(*parameters, ws(OptionKey::WS_BEFORE_TP_COMMA), style_->betweenTemplateParameters());
        }
    }
    copySourceThrough(node.getEnd());
}

// Functions and constructors ---------------------------------------------

void CppLineWrapper::emit(Cpp::FunctionDeclNode& node)
{
    emitFunction(node, nullptr);
}

void CppLineWrapper::emit(Cpp::CtorDeclNode& node)
{
    emitFunction(node, node.initializers());
}

void CppLineWrapper::emitFunction(Cpp::FunctionDeclNode& node, Cpp::InitializerListNode* initializers)
{
    // Parameters over lines may hold breaks an earlier wrap made, which the
    // parameter list weighs (wrapParameterList).
    const Cpp::FunctionHeadNode* head = node.head();
    const bool parametersOverLines = head != nullptr && head->parameters() != nullptr && spansLines(*head->parameters());
    if (!isOnLongLine(node) && !parametersOverLines)
    {
        takeTemplateColumn();
        copySourceThrough(node.getEnd());
        return;
    }
    int base = indentStack_.top();
    if (node.head() != nullptr)
        base = wrapFunctionHead(*node.head());
    else
        takeTemplateColumn();
    ScopedIndent scope(indentStack_, base);
    if (initializers != nullptr)
        initializers->accept(*this);
    if (Cpp::BlockNode* body = node.body())
        emitBody(*body, indentation(OptionKey::INDENT_FN_CONTENT));
}

int CppLineWrapper::wrapFunctionHead(Cpp::FunctionHeadNode& head)
{
    int base = indentStack_.top();
    if (!takeTemplateColumn())
    {
        if (head.returnType() != nullptr)
            base = copyThroughStartOf(*head.returnType());
        else if (head.id() != nullptr)
            base = copyThroughStartOf(*head.id());
    }
    if (head.id() != nullptr)
        copySourceThrough(head.id()->getEnd());
    if (Cpp::ParameterListNode* parameters = head.parameters())
    {
        ScopedIndent scope(indentStack_, base);
        wrapParameterList(*parameters, ws(OptionKey::WS_BEFORE_FN_COMMA), ws(OptionKey::WS_BETWEEN_FN_PARAMS));
    }
    copySourceThrough(head.getEnd());
    return base;
}

void CppLineWrapper::wrapParameterList(Cpp::ParameterListNode& list, const WhiteSpaceValue& beforeComma,
                                       const WhiteSpaceValue& betweenElements)
{
    // A list over lines may hold breaks an earlier wrap made inside a
    // parameter's brackets: the comma list weighs it with them taken back.
    if (isExpressionOnLongLine(list) || spansLines(list))
    {
        copySourceThrough(list.getStart());
        wrapCommaList(list, beforeComma, betweenElements, CommaList::parameters);
    }
    copySourceThrough(list.getEnd());
}

void CppLineWrapper::emit(Cpp::InitializerListNode& node)
{
    if (!isExpressionOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    copySourceUpTo(node.getStart());
    wrapCommaList(node, ws(OptionKey::WS_BEFORE_CLASS_INITS_COMMA), ws(OptionKey::WS_BETWEEN_CLASS_INITS));
}

void CppLineWrapper::emit(Cpp::InitializerNode& node)
{
    if (!isExpressionOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    const std::string text = readThrough(node.getEnd());
    writeUnlessLonger(text, exprLineWrapper_.wrapList(text, snapshot(), false));
}

// Data declarations --------------------------------------------------------

void CppLineWrapper::emit(Cpp::DataDeclNode& node)
{
    // After a template head (a static member of a class template) the
    // declaration measures itself from its type; the head's column goes.
    takeTemplateColumn();
    if (!isExpressionOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    int base = indentStack_.top();
    if (node.type() != nullptr)
    {
        base = copyThroughStartOf(*node.type());
        wrapDeclaredType(*node.type(), node.expr() != nullptr, base);
    }
    if (node.id() != nullptr)
    {
        if (node.type() != nullptr && node.expr() == nullptr)
            writeDeclaredName(*node.type(), *node.id(), base);
        else if (node.type() == nullptr && node.expr() == nullptr)
            writeWholeDeclaration(*node.id());
        else
            copySourceThrough(node.id()->getEnd());
        // Without a type, the declarators after a class body are measured
        // from the line they stand on, that of the class declaration, as
        // the formatter measures them.
        if (node.type() == nullptr)
            base = columnAfter(output_.indent(), 0, tabSize());
    }
    if (node.expr() != nullptr)
        wrapDataInitializer(*node.expr(), base);
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::wrapDeclaredType(const Cpp::TypeNode& type, bool initialized, int base)
{
    const std::string text = readThrough(type.getEnd());
    // The type must fit with the name after it; an initialiser is wrapped
    // on its own, so only what stands before it counts.
    std::string tail = restOfInputLine();
    if (initialized)
        tail = tail.substr(0, tail.find_first_of("=({"));
    const auto layOut = [&](int shift) {
        ScopedIndentString indent(output_, indentString(output_, base - shift));
        return exprLineWrapper_.wrapTemplateArguments(text, shiftedLeft(snapshot(), shift), tail);
    };
    writeRewrapped(text, layOut, std::max(output_.column() - base, 0));
}

void CppLineWrapper::writeDeclaredName(const Cpp::TypeNode& type, const Cpp::IdNode& name, int base)
{
    const std::string text = readThrough(name.getEnd());
    const std::string indent = indentString(output_, base) + exprLineWrapper_.wrapIndent().text();
    std::string trimmed = text;
    const std::string onNextLine = "\n" + indent + Base::trimLeft(trimmed);
    // Only a name set apart by blanks moves, never one glued to a "*".
    const bool movable = !exprLineWrapper_.wrapIndent().text().empty() && !text.empty() && Base::isBlankInLine(text.front())
                         && text.find('\n') == std::string::npos && !isLonePlainName(type);
    if (movable && longLinesMadeBy(onNextLine, std::string()) < longLinesMadeBy(text, std::string()))
        writeLaidOut(onNextLine);
    else
        writeSource(text);
}

void CppLineWrapper::writeWholeDeclaration(const Cpp::IdNode& declaration)
{
    const int base = copyThroughStartOf(declaration);
    const std::string text = readThrough(declaration.getEnd());
    // The declared name is the identifier right before the first "[",
    // after at least one token of its type. The first character is
    // written: the text starts with the rest of the first token. Names the
    // formatter aligns in a column stay where it puts them.
    const TokenizedText tokens(text);
    std::size_t bracket = 0;
    while (bracket < tokens.size() && tokens.kind(bracket) != Cpp::LBracket)
        ++bracket;
    const bool namesAligned = style_->flag(OptionKey::ALIGN_DD_NAMES_LEFT)
                              || style_->flag(OptionKey::ALIGN_CLASS_MEMBER_NAMES_LEFT);
    if (namesAligned || exprLineWrapper_.wrapIndent().text().empty() || bracket < 2 || bracket >= tokens.size()
        || tokens.kind(bracket - 1) != Cpp::Identifier || text.find('\n') != std::string::npos)
    {
        writeSource(text);
        return;
    }
    std::string type = text.substr(0, tokens.begin(bracket - 1));
    const std::string onNextLine = Base::trimRight(type) + "\n" + indentString(output_, base)
                                   + exprLineWrapper_.wrapIndent().text() + text.substr(tokens.begin(bracket - 1));
    writeUnlessLonger(text, onNextLine);
}

std::string CppLineWrapper::withRowsAsTable(const std::string& laidOut, int column, const IndentSettings& start)
{
    // Elements that came out one a line are rows of a table to the
    // formatter, which lays them out as such on its next run: they are
    // given that layout now. Its lines stand at their columns already:
    // measured from the declaration's line, as the formatter measures them,
    // so that a brace on a line of its own keeps its place.
    if (!holdsBracedRows(laidOut))
        return laidOut;
    // The text's first line starts at start's column, in the columns of
    // its later lines so shifted.
    const auto formatted = [&](const std::string& lines) {
        return exprFormatter_.format(shiftLaterLinesLeft(lines, column, tabSize()), start, start.column() - column);
    };
    const std::string table = formatted(laidOut);
    // A row too long for its line is broken inside its braces, as the next
    // run would break it, and laid out again as the next run would lay it
    // out: its lines stand at their columns as the table's do.
    const std::string wrapped = exprLineWrapper_.wrapRows(table, start);
    return wrapped == table ? table : formatted(wrapped);
}

void CppLineWrapper::wrapDataInitializer(const Cpp::ExprNode& initializer, int base)
{
    copySourceUpTo(initializer.getStart());
    const std::string text = readThrough(initializer.getEnd());
    const BracedInitializer braces = findBracedInitializer(text);
    const WhiteSpaceValue& contentIndent = indentation(OptionKey::INDENT_DD_CONTENT);
    const std::string followedBy = restOfInputLine();
    // The formatter indents the continuation lines of an initializer from
    // the indentation of the declaration's line.
    const int lineIndent = columnAfter(output_.indent(), 0, tabSize());
    // Laid out on a stream of its own that continues where the text
    // starts, so that the whole new layout can be weighed against the old.
    // A brace list is laid out by the list strategy, or, with fill, filled
    // up to the margin from its content indent (fillBraceList).
    const auto layOutFrom = [&](int shift, bool fill, const std::string& listElements) {
        Pellam::OIndentStream laidOut(shiftedLeft(snapshot(), shift));
        std::optional<IndentSettings> start;
        {
            ScopedKeepBlanks keep(laidOut, true);
            ScopedIndentString indent(laidOut, indentString(laidOut, std::max((fill ? lineIndent : base) - shift, 0)));
            start.emplace(laidOut);
            std::size_t rest = 0;
            if (braces.braced)
            {
                rest = braces.inside;
                laidOut << Verbatim(text.substr(0, rest));
                ScopedIndentString content(laidOut, laidOut.indent() + contentIndent.text());
                const IndentSettings at(laidOut);
                std::string laidElements =
                    fill ? exprLineWrapper_.fillBraceList(listElements, at, text.substr(braces.close) + followedBy)
                         : exprLineWrapper_.wrapBraceElements(
                               listElements, at, contentIndent.isSet(),
                               columnAfter(contentIndent.text(), std::max(lineIndent - shift, 0), tabSize()));
                // Elements written one a line are rows of a table to the
                // formatter as long as each comma ends its line: a fill that
                // joins two of them (an element after a comma that a
                // directive left alone on its line) would have the next run
                // lay the list out anew.
                if (everyTopLevelCommaEndsItsLine(listElements) && !everyTopLevelCommaEndsItsLine(laidElements))
                    laidElements = listElements;
                laidOut << Verbatim(laidElements);
                rest = braces.close;
            }
            laidOut << Verbatim(exprLineWrapper_.wrap(text.substr(rest), IndentSettings(laidOut), false));
        }
        return withRowsAsTable(laidOut.str(), base - shift, *start);
    };
    // Lists that the scheme fills are filled up to the margin: when the
    // elements, lined up under the first one, still leave a line too long
    // (a nested list of a table of GUIDs, say), they are filled from the
    // list's content indent and broken inside nested braces too. Which of
    // the two is taken is decided on the elements with the line breaks in
    // their brackets joined, as an earlier fill or the author left them, so
    // that formatting the result again takes the same.
    const std::string elements =
        braces.braced ? text.substr(braces.inside, braces.close - braces.inside) : std::string();
    std::string joined;
    const bool fills = braces.braced && style_->number(OptionKey::LIST_WRAP_STRATEGY) == 1
                       && style_->number(OptionKey::WRAP_STYLE) != 0 && !contentIndent.text().empty()
                       && joinNestedLineBreaks(elements, joined);
    const int column = output_.column();
    const auto layOut = [&](int shift) {
        if (fills)
        {
            const int lined = longLinesMadeBy(layOutFrom(shift, false, joined), std::string(), column - shift);
            if (lined > 0)
            {
                std::string filled = layOutFrom(shift, true, joined);
                if (longLinesMadeBy(filled, std::string(), column - shift) < lined)
                    return filled;
            }
        }
        return layOutFrom(shift, false, elements);
    };
    writeRewrapped(text, layOut, std::max(output_.column() - base, 0));
}

// Function pointers ----------------------------------------------------------

void CppLineWrapper::emit(Cpp::FunctionPtrDeclNode& node)
{
    // As for data declarations: a template head's column goes.
    takeTemplateColumn();
    if (!isExpressionOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    int base = indentStack_.top();
    const Cpp::TypeNode* type = node.type();
    if (const Cpp::IdNode* declarator = node.id())
    {
        if (type != nullptr)
            copyPlainlyUpTo(type->getStart());
        // The head runs from the type up to the declarator's "(".
        std::string head = readUpTo(declarator->getStart());
        if (type != nullptr)
            head = exprFormatter_.formatAsType(head, snapshot(), ws(OptionKey::WS_AFTER_DD_TYPE_ID));
        std::string parenthesized = readThrough(declarator->getEnd());
        respaceBracketed(parenthesized, ws(OptionKey::WS_AFTER_FN_OPEN_PAREN), ws(OptionKey::WS_BEFORE_FN_CLOSE_PAREN));
        if (type != nullptr && !head.empty())
        {
            base = writeThroughFirstNonBlank(output_, head);
            output_ << head;
        }
        else
        {
            output_ << head;
            base = writeThroughFirstNonBlank(output_, parenthesized);
        }
        // Without a parameter list after it, what the reader took for a
        // declarator ("escalate(*g_dispatcher, ...)") is the argument list
        // of a constructor-style initializer: laid out as one.
        if (node.parameters() == nullptr && type != nullptr && !head.empty())
            wrapInitializerArguments(parenthesized);
        else
            output_ << parenthesized;
    }
    ScopedIndent scope(indentStack_, base);
    if (Cpp::ParameterListNode* parameters = node.parameters())
    {
        output_ << readUpTo(parameters->getStart());
        wrapParameterList(*parameters, ws(OptionKey::WS_BEFORE_FN_COMMA), ws(OptionKey::WS_BETWEEN_FN_PARAMS));
    }
    copyPlainlyThrough(node.getEnd());
}

void CppLineWrapper::wrapInitializerArguments(const std::string& parenthesized)
{
    const std::string tail = restOfInputLine();
    const auto layOut = [&](int shift) {
        return exprLineWrapper_.wrap(parenthesized, shiftedLeft(snapshot(), shift), false, tail);
    };
    writeRewrapped(parenthesized, layOut);
}

} // namespace Vantle
