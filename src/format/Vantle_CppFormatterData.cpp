// Data declarations: the white space between type, name and initializer,
// the aligned name and initializer columns, and initializer continuation
// lines.

#include "Vantle_CppFormatter.h"

#include "CharClass.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_TokenKind.h"
#include "Cpp_TypeNode.h"
#include "CppFormatterHelpers.h"
#include "NodePredicates.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "Pellam_OIndentStream.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedLinesFromColumn.h"
#include "TextPredicates.h"
#include "Verbatim.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace Vantle {

namespace {

// The first '[' of a declarator's array brackets; npos when it has none, or
// when its first '[' opens an attribute ("int x [[maybe_unused]] = 0"),
// which stands where the author put it, as it does without an initializer.
std::string::size_type arrayBracket(const std::string& declarator)
{
    const std::string::size_type bracket = bracketToken(declarator, '[', false);
    return bracket != std::string::npos && declarator.compare(bracket, 2, "[[") == 0 ? std::string::npos : bracket;
}

} // namespace

bool CppFormatter::dataNamesAligned() const
{
    return style_.flag(OptionKey::ALIGN_DD_NAMES_LEFT)
        || (style_.flag(OptionKey::ALIGN_CLASS_MEMBER_NAMES_LEFT) && inClassBody_);
}

void CppFormatter::emit(Cpp::DataDeclNode& node)
{
    flushPendingWhiteSpace(node);
    // A template head before a data declaration is consumed here.
    int templateColumn = 0;
    takeTemplateColumn(templateColumn);

    const bool namesAligned = dataNamesAligned();
    int column = 0;
    int inputColumn = -1;
    if (node.id() != nullptr && !afterClassBodyDecl_ && namesAligned)
        column = emitAlignedDataType(node, inputColumn);
    else if (node.id() != nullptr || node.expr() != nullptr)
        column = emitDataType(node, namesAligned, inputColumn);

    if (node.expr() != nullptr)
        emitDataInitializer(node, namesAligned, column, inputColumn);

    // A declaration the reader keeps whole as one name ("typedef char
    // fits[N > 0 ? 1 : -1];") written over lines: its later lines keep
    // their columns relative to its first character, so that they move
    // with it and stay in place when formatted again.
    if (node.type() == nullptr && node.expr() == nullptr && node.id() != nullptr && !namesAligned
        && node.id()->getStart().line() != node.id()->getEnd().line())
    {
        const int firstColumn = input_.displayColumn();
        const std::string text = readThrough(node.getEnd());
        // The white space before it goes through the indenting layer; the
        // text is laid out whole from its first character, so that no token
        // (a raw string's prefix and quote) is cut apart.
        const std::string::size_type first = firstNonWhiteSpace(text);
        output_ << text.substr(0, first);
        const int declarationColumn = startColumn(output_.column() > 0 ? output_.column() : indentWidth());
        ScopedLinesFromColumn lines(output_, declarationColumn);
        std::string laidOut = formatAsType(shiftLaterLinesLeft(text.substr(first), firstColumn, tabSize()),
                                           ws(OptionKey::WS_AFTER_DD_TYPE_ID));
        writeVerbatim(trimBlanksBeforeFinalSemicolon(laidOut));
        return;
    }

    emitRemainingDeclarators(node, column, inputColumn);
}

bool CppFormatter::declarationLinesRelative() const
{
    return !style_.flag(OptionKey::DATA_DO_NOT_FORMAT) && indentation(OptionKey::INDENT_DD_CONTENT).isSet();
}

void CppFormatter::shiftLaterLinesToDeclaration(std::string& text, int& textColumn, int inputColumn) const
{
    const int columns = std::max(inputColumn, 0);
    text = shiftLaterLinesLeft(text, columns, tabSize());
    textColumn = std::max(textColumn - columns, 0);
}

// Whatever is left: the name when it was not written yet, further
// declarators, and the ';', which follows the declaration without a blank.
void CppFormatter::emitRemainingDeclarators(Cpp::DataDeclNode& node, int column, int inputColumn)
{
    int textColumn = input_.displayColumn();
    std::string text = readThrough(node.getEnd());
    // A declarator on a later line ("static wxArrayString s_labels," /
    // "s_labelsOrig;") is a continuation line of the declaration, placed as
    // an initializer's are: at its indentation relative to the declaration
    // as the input has it, so that it neither falls back to the
    // statement's column nor moves when formatted again.
    std::optional<ScopedLinesFromColumn> lines;
    if (declarationLinesRelative() && text.find('\n') != std::string::npos
        && !tokensAtDepthZero(text, Cpp::Comma, true).empty())
    {
        lines.emplace(output_, column);
        shiftLaterLinesToDeclaration(text, textColumn, inputColumn);
    }
    std::string laidOut = layOutDeclarators(text, textColumn);
    writeVerbatim(trimBlanksBeforeFinalSemicolon(laidOut));
}

std::string CppFormatter::layOutDeclarators(const std::string& text, int textColumn)
{
    const std::vector<std::string::size_type> commas = tokensAtDepthZero(text, Cpp::Comma, true);
    if (commas.empty())
        return formatAsType(text, ws(OptionKey::WS_AFTER_DD_TYPE_ID), textColumn);
    // Laid out piece by piece on a scratch stream that stands where the
    // output does, so that each piece knows its column.
    const auto pieces = scratchStreams_.take(IndentSettings(output_));
    const std::string first = text.substr(0, commas.front());
    *pieces << Verbatim(formatAsType(first, ws(OptionKey::WS_AFTER_DD_TYPE_ID), textColumn));
    *pieces << Verbatim(exprFormatter_.format(text.substr(commas.front()), IndentSettings(*pieces),
                                              columnAfterLines(first, textColumn, tabSize())));
    return pieces->str();
}

// The type of a declaration whose name goes to the aligned name column.
// Returns the declaration's column.
int CppFormatter::emitAlignedDataType(Cpp::DataDeclNode& node, int& inputColumn)
{
    std::string text;
    if (const Cpp::TypeNode* type = node.type())
    {
        copyUpTo(type->getStart());
        inputColumn = input_.displayColumn();
        text = readUpTo(node.id()->getStart());
    }
    else
    {
        // Without a type ("} Priority;" after an enumeration's brace) the
        // padding takes the place of the blanks before the name.
        std::string gap = readUpTo(node.id()->getStart());
        trimTrailingBlanks(gap);
        output_ << gap;
    }
    // A type holding a comment or a directive keeps its lines and is not
    // aligned.
    const bool aligned = !containsCommentOrDirective(text);
    if (aligned)
    {
        replaceCharUnlessLineToken(text, '\n', ' ');
        trimTrailingWhiteSpace(text);
    }
    text = formatAsType(text, EMPTY_WS);
    std::string tail;
    const bool hangs = splitAnchoredMarks(text, tail);

    const int column = text.empty() ? 0 : writeStartOf(text, true);
    writeVerbatim(text);
    if (aligned)
        writeNameColumn(dataNameOffsets_, node, tail, hangs);
    else
        output_ << tail;
    return column;
}

// The type of a declaration whose name is not aligned (or that has no
// name). Returns the declaration's column, 0 when nothing was written.
int CppFormatter::emitDataType(Cpp::DataDeclNode& node, bool namesAligned, int& inputColumn)
{
    const Cpp::IdNode* id = node.id();
    const Base::Position target = id != nullptr ? id->getStart() : node.expr()->getStart();
    const Cpp::TypeNode* type = node.type();
    const bool laidOut = type != nullptr && !style_.flag(OptionKey::DATA_DO_NOT_FORMAT);

    std::string text;
    if (laidOut)
    {
        const bool marksAfterBody = endsWithItsBody(previousChild_) && startsWithDeclaratorMark(type->getText());
        std::string read = marksAfterBody ? readUpTo(type->getStart()) : std::string();
        if (!marksAfterBody)
            copyUpTo(type->getStart());
        inputColumn = input_.displayColumn();
        // Without a name (an unnamed bit-field "DWORD : 3;") the white
        // space after the type is the one before the width's ':', which
        // the initializer step places: the type is read through its end.
        read += id != nullptr ? readUpTo(target) : readThrough(type->getEnd());
        // A block comment over lines between the type and the name keeps
        // its later lines against its first, measured from the type's
        // column in the input.
        text = marksAfterBody ? layOutMarksAfterBody(read)
                              : formatAsType(read, ws(OptionKey::WS_AFTER_DD_TYPE_ID), inputColumn);
        if (id != nullptr && !endsWithAsterisk(read) && !endsWithAmpersand(read)
            && ws(OptionKey::WS_AFTER_DD_TYPE_ID).isSet())
        {
            std::string whiteSpace = ws(OptionKey::WS_AFTER_DD_TYPE_ID).text();
            // Aligned initializers need the declaration on one line.
            if (style_.flag(OptionKey::ALIGN_DD_INITIALIZERS))
                std::replace(whiteSpace.begin(), whiteSpace.end(), '\n', ' ');
            replaceTrailingWhiteSpace(text, whiteSpace);
        }
    }
    else
    {
        const int before = input_.displayColumn();
        // As above, an unnamed bit-field's type is read through its end.
        text = id != nullptr || type == nullptr ? readUpTo(target) : readThrough(type->getEnd());
        inputColumn = columnOfFirstChar(text, before, tabSize());
    }
    // A declaration without a type before its padding: the padding takes
    // the place of the blanks before its name or expression.
    if (type == nullptr && node.expr() != nullptr && namesAligned)
        trimTrailingBlanks(text);

    int column = 0;
    if (!text.empty())
    {
        column = writeStartOf(text, laidOut);
        if (node.expr() != nullptr && namesAligned)
            trimTrailingWhiteSpace(text);
        // A laid-out type already stands as it must at this place, its
        // continuation lines and preprocessor lines included.
        if (laidOut)
            writeVerbatim(text);
        else
            output_ << text;
    }
    // A declaration without a name, or one after a class's closing brace,
    // still puts its expression at the name column.
    if (node.expr() != nullptr && namesAligned)
        writeNameColumn(dataNameOffsets_, node, "", false);
    // The declarators after a class body are measured from the class
    // declaration they belong to.
    if (type == nullptr && afterClassBodyDecl_)
    {
        inputColumn = classDeclInputColumn_;
        return classDeclColumn_;
    }
    return column;
}

void CppFormatter::emitDataInitializer(Cpp::DataDeclNode& node, bool namesAligned, int column, int inputColumn)
{
    const Cpp::ExprNode* expr = node.expr();
    afterClassBodyDecl_ = false;
    const bool parenthesized = startsWithParen(expr->getText());
    const bool linesRelative = declarationLinesRelative();

    const int declaratorColumn = input_.displayColumn();
    std::string text = readUpTo(expr->getStart());
    // "int limit" / "// why" / "= 16;": the initializer starts the line
    // after the comment, one more continuation line of the declaration.
    const bool startsLine =
        linesRelative && !style_.flag(OptionKey::ALIGN_DD_INITIALIZERS) && endsWithLineToken(text);
    std::string linesBefore;
    if (style_.flag(OptionKey::ALIGN_DD_INITIALIZERS))
    {
        trimTrailingWhiteSpace(text);
        output_ << layOutDeclarators(text, declaratorColumn);
        writePadding(initializerPadding(node, namesAligned, column));
    }
    else if (startsLine)
    {
        linesBefore = layOutLinesBeforeInitializer(text, declaratorColumn, inputColumn);
    }
    else
    {
        // The name and the '(' of a constructor-style initializer are
        // spaced as a call's name and '(' when a call key says how.
        const bool spacedAsCall = parenthesized
            && (ws(OptionKey::WS_AFTER_FN_CALL_NAME).isSet() || style_.flag(OptionKey::ALIGN_FN_CALL_ARGS_LEFT));
        if (spacedAsCall)
        {
            trimTrailingWhiteSpace(text);
        }
        // A braced initializer, "count{0}", follows its name as the author
        // wrote it; only an '=' is an operator to space.
        else if (!parenthesized && expr->getText().front() != '{' && ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).isSet())
        {
            trimTrailingWhiteSpace(text);
            text += ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).text();
        }
        std::string laidOut = respaceDeclaratorSuffix(layOutDeclarators(text, declaratorColumn), !spacedAsCall);
        if (spacedAsCall && ws(OptionKey::WS_AFTER_FN_CALL_NAME).isSet())
            replaceTrailingWhiteSpace(laidOut, ws(OptionKey::WS_AFTER_FN_CALL_NAME).text());
        writeVerbatim(laidOut);
    }

    const int readColumn = input_.displayColumn();
    text = readThrough(expr->getEnd());
    // The column of the initializer's first character in the columns of
    // its later lines, which a block comment's lines are measured from.
    int textColumn = std::max(columnOfFirstChar(text, readColumn, tabSize()), 0);
    trimLeadingWhiteSpace(text);

    // Continuation lines of the declaration are indented from its own
    // column. They keep their indentation relative to the declaration as
    // the input has it, so that they move with it and stay in place when
    // formatted again.
    std::optional<ScopedLinesFromColumn> lines;
    if (linesRelative)
    {
        lines.emplace(output_, column);
        shiftLaterLinesToDeclaration(text, textColumn, inputColumn);
    }
    if (startsLine)
    {
        // A preprocessor line among them ("int limit" / "#if W" / "= 64;")
        // stands where every one does, not at the declaration's indent.
        exprFormatter_.writeGapKeepingBlanks(linesBefore, output_);
        writePadding(readColumn - std::max(inputColumn, 0));
    }

    // The initializer is an expression, not a declaration type: a '*' or
    // '&' in it is an operator ("= &x", "= a * b"), never a declarator
    // mark for the anchors to place.
    std::string result;
    if (startsWithParen(text))
    {
        // Laid out as the arguments of a call: a name is put in front for
        // the layout and taken off again.
        const IndentSettings call(output_.indent(), output_.keepLeadingBlanks(), output_.mode(), output_.tabSize(),
                                  output_.line(), std::max(output_.column() - 1, 0));
        result = exprFormatter_.format("f" + text, call, std::max(textColumn - 1, 0));
        // The scheme may put white space before the text's first token.
        result.erase(result.find('f'), 1);
    }
    else
    {
        result = format(text, textColumn);
    }
    if (style_.flag(OptionKey::ALIGN_DD_INITIALIZERS))
        result.erase(0, std::find_if_not(result.begin(), result.end(), Base::isWhiteSpaceChar) - result.begin());
    // The parser may take the ';' into the initializer.
    writeVerbatim(trimBlanksBeforeFinalSemicolon(result));
    // "int limit =" / "#ifdef W" / "64;": the later branches' values stand
    // where the first one does.
    branchValueColumn_ = indentAfterLastDirective(result, tabSize());
}

// The name and the comment lines after it up to the line an initializer
// starts, with the blanks of their later lines relative to the
// declaration's column, for the output to indent once.
std::string CppFormatter::layOutLinesBeforeInitializer(std::string text, int textColumn, int inputColumn)
{
    trimTrailingWhiteSpace(text);
    ScopedKeepBlanks keep(output_, true);
    ScopedIndentString noIndent(output_, "");
    return respaceDeclaratorSuffix(layOutDeclarators(shiftLaterLinesLeft(text, inputColumn, tabSize()),
                                                     std::max(textColumn - std::max(inputColumn, 0), 0)),
                                   false);
}

// The columns between the end of the text before the initializer and the
// aligned initializer column.
int CppFormatter::initializerPadding(Cpp::DataDeclNode& node, bool namesAligned, int declarationColumn)
{
    const int offset = lookupOffset(dataInitializerOffsets_, &node);
    const int outputColumn = output_.column();
    if (namesAligned)
    {
        // Measured from the aligned name: the initializer column is the
        // same for every declaration of the group, so the padding runs from
        // where the output stands, whatever the length of each name.
        int column = outputColumn;
        if (const Cpp::IdNode* id = node.id())
            column -= columnDistance(id->getStart(), id->getEnd());
        else
            column += indentWidth();
        return roundUp(offset + column, tabSize()) - outputColumn;
    }
    // The group's widths run from each declaration's first column, which
    // is not the indent where the output keeps the author's leading blanks.
    const int declaratorWidth = std::max(outputColumn - declarationColumn, 0);
    // They run through the widest declarator's last character: the '='
    // goes to the tab stop after one blank past it, or a declarator ending
    // on a tab stop would touch its '=' ("int abcd= 1", or "+" "=" read
    // back as "+=").
    return roundUp(std::max(offset, declaratorWidth) + 1, tabSize()) - declaratorWidth;
}

std::string CppFormatter::respaceDeclaratorSuffix(const std::string& text, bool spaceEnd)
{
    std::string result = text;
    if (dataNamesAligned())
        return result;
    if (ws(OptionKey::WS_AFTER_DD_NAME).isSet())
    {
        const std::string::size_type bracket = arrayBracket(result);
        if (bracket != std::string::npos)
        {
            // An array's brackets stay with its name, "int primes[] = ...",
            // as they do without an initializer; the key spaces what
            // follows the whole declarator. A line end before them stays:
            // it may end a preprocessor line or a "//" comment.
            std::string::size_type start = bracket;
            while (start > 0 && Base::isBlankInLine(result[start - 1]))
                --start;
            result.erase(start, bracket - start);
        }
        else if (spaceEnd)
        {
            trimTrailingWhiteSpace(result);
            result += ws(OptionKey::WS_AFTER_DD_NAME).text();
        }
    }
    if (ws(OptionKey::WS_AFTER_DD_RBRACKET).isSet())
    {
        // After the last bracket of "grid[4][8]": the ones before it are
        // followed by the next '['. One that a ')' follows is inside the
        // declarator, "(*handlers[4])(int)", and ends no array's bounds.
        const std::string::size_type bracket = bracketToken(result, ']', true);
        if (bracket != std::string::npos)
        {
            std::string::size_type end = bracket + 1;
            while (end < result.size() && Base::isWhiteSpaceChar(result[end]))
                ++end;
            // A line end there stays: a comment or preprocessor line follows
            // the declarator ("names[]" / "#ifdef SHORT" / "= {...};").
            if (result.find('\n', bracket) >= end && (end == result.size() || result[end] != ')'))
                result.replace(bracket + 1, end - bracket - 1, ws(OptionKey::WS_AFTER_DD_RBRACKET).text());
        }
    }
    return result;
}

void CppFormatter::emit(Cpp::TypeNode& node)
{
    copyThrough(node.getEnd());
}

} // namespace Vantle
