#include "Vantle_NameOffsetCalculator.h"

#include "CharClass.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_DataDeclNode.h"
#include "EngineText.h"
#include "ScopedSwap.h"
#include "TextPredicates.h"
#include "VantleConstants.h"

#include <algorithm>
#include <cctype>

namespace Vantle {

namespace {

// The index in text of the last character that belongs to the type before
// its last declarator mark: the last non-blank character before the last '*'
// or '&'. The text's last index when there is no mark, the mark stands first
// or only white space precedes it.
std::size_t declaratorCut(const std::string& text)
{
    const std::size_t last = text.size() - 1;
    const std::size_t mark = text.find_last_of("*&");
    if (mark == std::string::npos || mark == 0)
        return last;
    for (std::size_t i = mark; i > 0; --i)
        if (!Base::isWhiteSpaceChar(text[i - 1]))
            return i - 1;
    return last;
}

} // namespace

NameOffsetCalculator::NameOffsetCalculator(const Style& style) : OffsetCalculator(style) {}

NameOffsetCalculator::NameOffsetCalculator(Style&& style) : OffsetCalculator(std::move(style)) {}

NameOffsetCalculator::Declarator NameOffsetCalculator::declarator(OptionKey anchorKey, OptionKey gapKey,
                                                                  OptionKey hangingKey) const
{
    Declarator declarator{style().number(anchorKey), -1, style().flag(hangingKey)};
    const WhiteSpaceValue& gap = style().whiteSpace(gapKey);
    if (declarator.anchor != -1 && gap)
        declarator.gap = columnAfter(gap.text(), 0, tabSize());
    return declarator;
}

bool NameOffsetCalculator::alignsFunctions() const
{
    return inClassBody ? alignsClassMembers() : style().flag(OptionKey::ALIGN_FN_DECL_NAMES_LEFT);
}

void NameOffsetCalculator::emit(Cpp::ClassBodyNode& node)
{
    {
        bool inside = true;
        ScopedSwap scope(inClassBody, inside);
        visitChildren(node);
    }
    classBodyEnded = true;
}

void NameOffsetCalculator::emit(Cpp::DataDeclNode& node)
{
    if ((inClassBody && alignsClassMembers()) || style().flag(OptionKey::ALIGN_DD_NAMES_LEFT))
    {
        pendingData.push_back(&node);
        if (node.type() && !measure(*node.type(), node.getStart(), pendingData, maxDataWidth))
            return;
    }
    templateSeen = false;
}

void NameOffsetCalculator::emit(Cpp::FunctionDeclNode& node)
{
    const Cpp::FunctionHeadNode* head = node.head();
    if (!alignsFunctions() || (head && node.body()))
    {
        // A function that is not aligned, or a definition, ends the group.
        templateSeen = false;
        commit();
        visit(node.body());
        return;
    }
    if (head)
    {
        pendingFunctions.push_back(&node);
        const Cpp::FunctionReturnNode* returnType = head->returnType();
        if (returnType && !measure(*returnType, head->getStart(), pendingFunctions, maxWidth))
            return;
    }
    templateSeen = false;
}

void NameOffsetCalculator::emit(Cpp::CtorDeclNode& node)
{
    if (!alignsFunctions())
    {
        // Unlike a function, a constructor prototype leaves the group open.
        if (node.body())
        {
            commit();
            visit(node.body());
        }
    }
    else if (node.head() && !node.body())
    {
        // Takes the group's offset but never widens it.
        pendingFunctions.push_back(&node);
    }
    else if (node.head())
    {
        commit();
        visit(node.body());
    }
    templateSeen = false;
}

bool NameOffsetCalculator::measure(const Cpp::TypeNode& node, const Base::Position& declarationStart,
                                   std::vector<const Cpp::SyntaxNode*>& group, int& maximum) const
{
    const std::string text = node.getText();
    if (containsCommentOrDirective(text))
    {
        group.pop_back();
        return false;
    }
    const Base::Position origin = templateSeen ? templateStart : declarationStart;
    int width;
    if (endsWithAsterisk(text))
        width = declaratorWidth(
            declarator(OptionKey::ASTERISK_ANCHOR, OptionKey::WS_BETWEEN_ASTERISK_ANCHOR, OptionKey::HANGING_ASTERISK),
            text, node, origin);
    else if (endsWithAmpersand(text))
        width = declaratorWidth(declarator(OptionKey::AMPERSAND_ANCHOR, OptionKey::WS_BETWEEN_AMPERSAND_ANCHOR,
                                           OptionKey::HANGING_AMPERSAND),
                                text, node, origin);
    else
        width = plainWidth(node, origin);
    maximum = std::max(maximum, width);
    return true;
}

int NameOffsetCalculator::plainWidth(const Cpp::TypeNode& node, const Base::Position& origin) const
{
    // A type whose lines the formatter joins behind its origin ("BOOL" over
    // "WINAPI") is written with one blank for each line break, as its text
    // (its tokens one blank apart) has it. Measured through its last line
    // it would measure short, and the group would widen on the next run.
    if (node.getStart().line() != node.getEnd().line() && origin.line() == node.getStart().line())
        return columnDistance(origin, node.getStart()) + columnAfter(node.getText(), 0, tabSize());
    return columnDistance(origin, node.getEnd()) + 1;
}

int NameOffsetCalculator::declaratorWidth(const Declarator& declarator, const std::string& text,
                                          const Cpp::TypeNode& node, const Base::Position& origin) const
{
    if (declarator.anchor == 1)
    {
        // The mark stands after the padding, directly before the name.
        int width = columnDistance(origin, node.getStart()) +
                    columnAfter(text.substr(0, declaratorCut(text) + 1), 0, tabSize());
        const int stop = roundUp(width + 1, tabSize());
        if (declarator.hanging && stop - width - 1 <= 0)
            width += tabSize(); // room left of the name column for the hanging mark
        return width;
    }
    if (declarator.gap >= 0 && declarator.anchor == 0)
        return columnDistance(origin, node.getStart()) + columnAfter(text, 0, tabSize()) + declarator.gap;
    // The mark stays with the type: measured like any type, through its last
    // character, so the name keeps a gap after the mark.
    return columnDistance(origin, node.getEnd()) + 1;
}

void NameOffsetCalculator::commit()
{
    const int functionOffset = roundedOffset(maxWidth);
    const int dataOffset = roundedOffset(maxDataWidth);
    const bool shared = alignsClassMembers() && (inClassBody || classBodyEnded);
    if (shared)
        classBodyEnded = false;
    const int common = std::max(functionOffset, dataOffset);
    for (const Cpp::SyntaxNode* declaration : pendingData)
        dataNameMap[declaration] = shared ? common : dataOffset;
    for (const Cpp::SyntaxNode* declaration : pendingFunctions)
        functionNameMap[declaration] = shared ? common : functionOffset;
    pendingData.clear();
    pendingFunctions.clear();
    maxWidth = 0;
    maxDataWidth = 0;
}

} // namespace Vantle
