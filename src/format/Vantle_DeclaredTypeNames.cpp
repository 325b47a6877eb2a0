/*
 * Walks the whole tree, bodies of functions and blocks included, and collects in names_ the names
 * declared as types. Class and enum heads, template type parameters, typedef'd data and
 * function-pointer declarations, and forward declarations by class key alone each pass a text to
 * addNameIn, which keeps its last name word before the point where a name can no longer stand. A
 * typedef of a class or enum body is seen in two steps: the declaration sets typedefBodyEnded_,
 * and visitChildren turns it into typedefDeclarators_ for the next sibling, whose typeless data
 * declaration then names a type.
 */
#include "Vantle_DeclaredTypeNames.h"

#include "CharClass.h"
#include "StringEdits.h"

#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_EnumHeadNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"

#include <string_view>

namespace Vantle {

namespace {

bool isNameChar(char c)
{
    // The cast keeps characters above 127 from reaching the class test as negative values.
    return Base::isNameChar(static_cast<unsigned char>(c));
}

// The words that introduce a declared name without being one.
bool isIntroducingWord(std::string_view word)
{
    return word == "class" || word == "struct" || word == "union" || word == "enum" || word == "typename"
           || word == "typedef";
}

// The text up to where a declared name can no longer stand: a template
// argument list, a base or an underlying type after a single ':', a default
// after '=', a body, an array bound.
std::string_view nameZone(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        // "::" is stepped over so that a qualified name stays in the zone: "struct ns::Point :
        // Base" gives "struct ns::Point ".
        if (c == ':' && i + 1 < text.size() && text[i + 1] == ':')
            ++i;
        else if (c == ':' || c == '<' || c == '=' || c == '{' || c == '[')
            return text.substr(0, i);
    }
    return text;
}

// The first word of text, or "" when it starts with something else.
std::string_view firstWord(std::string_view text)
{
    std::size_t start = 0;
    // Only space, tab and line feed are skipped before the word.
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n'))
        ++start;
    std::size_t end = start;
    while (end < text.size() && isNameChar(text[end]))
        ++end;
    // When the first character after the blanks is not a name character, end equals start and the
    // result is empty.
    return text.substr(start, end - start);
}

bool isClassKey(std::string_view word)
{
    return word == "class" || word == "struct" || word == "union";
}

bool startsWithWord(const std::string& text, std::string_view word)
{
    // The whole word must match: "typedefs x" has first word "typedefs", which is not "typedef".
    return firstWord(text) == word;
}

} // namespace

void DeclaredTypeNames::addNameIn(const std::string& text)
{
    const std::string_view zone = nameZone(text);
    std::string_view last;
    // Example: "enum class Color : int" has the zone "enum class Color ", and of the words enum,
    // class and Color only Color is kept. "struct ns::Point" keeps Point, so a qualified name
    // counts by its last part.
    for (std::size_t i = 0; i < zone.size();)
    {
        if (!isNameChar(zone[i]))
        {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < zone.size() && isNameChar(zone[i]))
            ++i;
        const std::string_view word = zone.substr(start, i - start);
        // A word starting with a digit is a number, never a name.
        if (!isIntroducingWord(word) && !(word[0] >= '0' && word[0] <= '9'))
            last = word;
    }
    if (!last.empty())
        names_.insert(std::string(last));
}

void DeclaredTypeNames::visitChildren(Cpp::InteriorNode& list)
{
    for (Cpp::SyntaxNode* child : list)
    {
        // "typedef struct { ... } Point;": the declarators after the body
        // are the next child.
        typedefDeclarators_ = typedefBodyEnded_;
        typedefBodyEnded_ = false;
        visit(child);
    }
    // Cleared at the end of the list, so that a typedef body that is the last child here cannot
    // mark the next sibling of the list's owner, such as the declaration after a namespace.
    typedefBodyEnded_ = false;
}

void DeclaredTypeNames::visit(Cpp::SyntaxNode* node)
{
    if (node != nullptr)
        node->accept(*this);
}

void DeclaredTypeNames::emit(Cpp::RootNode& node)
{
    // Cleared, so the set holds the names of one input only.
    names_.clear();
    visitChildren(node);
}

void DeclaredTypeNames::emit(Cpp::NamespaceBodyNode& node)
{
    visitChildren(node);
}

void DeclaredTypeNames::emit(Cpp::ClassBodyNode& node)
{
    visitChildren(node);
}

void DeclaredTypeNames::emit(Cpp::BlockNode& node)
{
    visitChildren(node);
}

void DeclaredTypeNames::emit(Cpp::LinkageBlockBodyNode& node)
{
    visitChildren(node);
}

void DeclaredTypeNames::emit(Cpp::CtrlStmtNode& node)
{
    visitChildren(node);
}

void DeclaredTypeNames::emit(Cpp::ParameterListNode& node)
{
    // Function parameter lists are skipped: a parameter such as "class Node* n" declares a value
    // and would otherwise add Node.
    if (inTemplateHead_)
        visitChildren(node);
}

void DeclaredTypeNames::emit(Cpp::NamespaceDeclNode& node)
{
    visit(node.body());
}

void DeclaredTypeNames::emit(Cpp::ClassDeclNode& node)
{
    visit(node.head());
    visit(node.body());
    // Set after the body is visited, because walking the body's children clears the flag at their
    // end. The name text starts with the leading words, so "typedef struct" shows in it.
    typedefBodyEnded_ = node.head() != nullptr && node.head()->name() != nullptr
                        && startsWithWord(node.head()->name()->name(), "typedef");
}

void DeclaredTypeNames::emit(Cpp::ClassHeadNode& node)
{
    visit(node.name());
}

void DeclaredTypeNames::emit(Cpp::ClassNameNode& node)
{
    addNameIn(node.name());
}

void DeclaredTypeNames::emit(Cpp::FunctionDeclNode& node)
{
    visit(node.body());
}

void DeclaredTypeNames::emit(Cpp::CtorDeclNode& node)
{
    visit(node.body());
}

void DeclaredTypeNames::emit(Cpp::CtrlSubStmtNode& node)
{
    visit(node.body());
}

void DeclaredTypeNames::emit(Cpp::EnumDeclNode& node)
{
    visit(node.head());
    // Enumerations have no visited body, so the flag is set right after the head; the head's text
    // carries a leading "typedef".
    typedefBodyEnded_ = node.head() != nullptr && startsWithWord(node.head()->text(), "typedef");
}

void DeclaredTypeNames::emit(Cpp::EnumHeadNode& node)
{
    addNameIn(node.text());
}

void DeclaredTypeNames::emit(Cpp::LinkageBlockNode& node)
{
    visit(node.body());
}

void DeclaredTypeNames::emit(Cpp::TemplateNode& node)
{
    // Set only for the duration of the template's own parameter list, so that the
    // emit(ParameterListNode) check admits that list and no other.
    inTemplateHead_ = true;
    visit(node.parameters());
    inTemplateHead_ = false;
}

// "typename T = int" gives the zone "typename T ", so T is added; "int N" adds nothing.
void DeclaredTypeNames::emit(Cpp::ParameterNode& node)
{
    // "class T" and "typename T" declare a type; "int N" a value.
    if (startsWithWord(node.text(), "class") || startsWithWord(node.text(), "typename"))
        addNameIn(node.text());
}

void DeclaredTypeNames::emit(Cpp::DataDeclNode& node)
{
    // A declaration with no declarator name has nothing to add.
    if (node.id() == nullptr)
        return;
    const Cpp::TypeNode* type = node.type();
    // A typedef, the declarators of a typedef'd body, or a forward
    // declaration "class Ledger;", whose type is the class key alone.
    std::string typeText = type != nullptr ? type->getText() : std::string();
    // Without a type, the name counts only right after a typedef'd body. With a type, "typedef
    // unsigned Tally;" adds Tally and "class Ledger;" (type text "class") adds Ledger, while "int
    // count;" adds nothing.
    if (type == nullptr ? typedefDeclarators_
                        : startsWithWord(typeText, "typedef") || isClassKey(Base::trim(typeText)))
        addNameIn(node.id()->text());
}

void DeclaredTypeNames::emit(Cpp::FunctionPtrDeclNode& node)
{
    // "typedef void (*Handler)(int);" adds the declarator's name, Handler.
    if (node.type() != nullptr && node.id() != nullptr && startsWithWord(node.type()->getText(), "typedef"))
        addNameIn(node.id()->text());
}

} // namespace Vantle
