/*
 * Turns a parsed syntax tree into indented text for parser tests. Dumper is an emitter that the
 * tree's nodes call back through accept; each callback writes one line for its node, then visits
 * its parts one level deeper. parse lexes and parses a source string and returns a tree dump and a
 * diagnostics dump, and expectParses compares both with expected raw strings for each case. Depth
 * and a one-shot label prefix are the only state Dumper carries between callbacks.
 */
#include "support/TreeDump.h"

#include "Cpp_AccessSpecNode.h"
#include "Cpp_ArgListNode.h"
#include "Cpp_ArgNode.h"
#include "Cpp_AsmNode.h"
#include "Cpp_BaseClauseListNode.h"
#include "Cpp_BaseClauseNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CaseNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtHeadNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_EnumHeadNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_FunctionReturnNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_InitializerListNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_LabelNode.h"
#include "Cpp_Lexer.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_Parser.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "Cpp_TextNode.h"
#include "Cpp_TypeNode.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <sstream>

namespace TreeDump {

namespace {

std::string position(const Base::Position& p)
{
    // Written as "line:column", for example "3:7".
    return std::to_string(p.line()) + ":" + std::to_string(p.column());
}

// Only LF and TAB are escaped, so quotes and backslashes pass unchanged; a TAB between a and b
// dumps as "a\tb" in quotes.
std::string quoted(const std::string& text)
{
    std::string result = "\"";
    for (char c : text)
    {
        if (c == '\n')
            result += "\\n";
        else if (c == '\t')
            result += "\\t";
        else
            result += c;
    }
    return result + "\"";
}

std::string keywordName(int kind)
{
    // Built once; a keyword kind outside the map prints as its number.
    static const std::map<int, std::string> names = {
        {Cpp::KwIf, "if"},       {Cpp::KwElse, "else"},   {Cpp::KwFor, "for"},       {Cpp::KwDo, "do"},
        {Cpp::KwWhile, "while"}, {Cpp::KwTry, "try"},     {Cpp::KwCatch, "catch"},   {Cpp::KwSwitch, "switch"},
        {Cpp::KwCase, "case"},   {Cpp::KwDefault, "default"}, {Cpp::KwTemplate, "template"}};
    const auto found = names.find(kind);
    return found != names.end() ? found->second : std::to_string(kind);
}

// Expected dumps are written as raw strings that start on their own line.
std::string withoutLeadingNewline(const std::string& text)
{
    // Only one leading LF is removed, so an expected string written as a raw string that begins
    // with a line end compares with a dump that starts "Block".
    return !text.empty() && text[0] == '\n' ? text.substr(1) : text;
}

class Dumper : public Cpp::Emitter
{
public:
    std::string text() const { return out_.str(); }

    // The root prints no line of its own; its children start at the current depth, which is 0 for
    // a fresh Dumper.
    void emit(Cpp::RootNode& node) override { children(node, depth_); }
    void emit(Cpp::BlockNode& node) override { interior("Block", node); }
    void emit(Cpp::ClassBodyNode& node) override { interior("ClassBody", node); }
    void emit(Cpp::EnumBodyNode& node) override { interior("EnumBody", node); }
    void emit(Cpp::NamespaceBodyNode& node) override { interior("NamespaceBody", node); }
    void emit(Cpp::LinkageBlockBodyNode& node) override { interior("LinkageBody", node); }
    void emit(Cpp::BaseClauseListNode& node) override { interior("Bases", node); }
    void emit(Cpp::InitializerListNode& node) override { interior("Inits", node); }
    void emit(Cpp::ParameterListNode& node) override { interior("Params", node); }
    void emit(Cpp::CtrlStmtNode& node) override { interior("Ctrl", node); }

    // Leaves print one line with their text quoted and visit nothing below them.
    void emit(Cpp::ExprNode& node) override { leaf("Expr", quoted(node.getText()), node); }
    void emit(Cpp::TypeNode& node) override { leaf("Type", quoted(node.getText()), node); }
    void emit(Cpp::FunctionReturnNode& node) override { leaf("Return", quoted(node.getText()), node); }
    void emit(Cpp::TextNode& node) override { leaf("Text", quoted(node.text()), node); }
    void emit(Cpp::IdNode& node) override { leaf("Id", quoted(node.text()), node); }
    void emit(Cpp::CommentNode& node) override { leaf("Comment", quoted(node.text()), node); }
    void emit(Cpp::PreprocDirectiveNode& node) override { leaf("Directive", quoted(node.text()), node); }
    void emit(Cpp::KeywordNode& node) override { leaf("Keyword", keywordName(node.kind()), node); }
    void emit(Cpp::AccessSpecNode& node) override { leaf("Access", std::to_string(node.access()), node); }
    void emit(Cpp::EnumHeadNode& node) override { leaf("EnumHead", quoted(node.text()), node); }
    void emit(Cpp::NamespaceHeadNode& node) override { leaf("NamespaceHead", quoted(node.text()), node); }
    void emit(Cpp::ParameterNode& node) override { leaf("Param", quoted(node.text()), node); }
    void emit(Cpp::ClassNameNode& node) override
    {
        leaf("ClassName", "key=" + std::to_string(node.key()) + " " + quoted(node.name()), node);
    }
    void emit(Cpp::BaseClauseNode& node) override
    {
        leaf("Base", std::to_string(node.access()) + (node.isVirtual() ? " virtual " : " ") + quoted(node.name()),
             node);
    }

    void emit(Cpp::CtrlSubStmtNode& node) override
    {
        // The value is "branches" when branches open before the body, otherwise "later branch"
        // when the body lies in a later branch, otherwise nothing.
        line("Sub", node.opensBranchesBeforeBody() ? "branches" : node.bodyInLaterBranch() ? "later branch" : "", node);
        ++depth_;
        // Head, then body, one level deeper; either may be absent.
        visit({node.head(), node.body()});
        --depth_;
    }
    void emit(Cpp::CtrlSubStmtHeadNode& node) override
    {
        composite("Head", node, {node.keyword(), node.expr()});
    }
    void emit(Cpp::CaseNode& node) override { composite("Case", node, {node.keyword(), node.expr()}); }
    void emit(Cpp::LabelNode& node) override { composite("Label", node, {node.id()}); }
    void emit(Cpp::AsmNode& node) override
    {
        composite("Asm form=" + std::to_string(node.form()), node, {node.text(), node.body()});
    }
    void emit(Cpp::TemplateNode& node) override
    {
        composite("Template", node, {node.keyword(), node.parameters()});
    }
    void emit(Cpp::ClassDeclNode& node) override { composite("Class", node, {node.head(), node.body()}); }
    void emit(Cpp::ClassHeadNode& node) override
    {
        composite("ClassHead", node, {node.name(), node.baseClauses()});
    }
    void emit(Cpp::EnumDeclNode& node) override { composite("Enum", node, {node.head(), node.body()}); }
    void emit(Cpp::NamespaceDeclNode& node) override
    {
        composite("Namespace", node, {node.head(), node.body()});
    }
    void emit(Cpp::LinkageBlockNode& node) override { composite("Linkage", node, {node.expr(), node.body()}); }
    void emit(Cpp::FunctionDeclNode& node) override { composite("Function", node, {node.head(), node.body()}); }
    void emit(Cpp::CtorDeclNode& node) override
    {
        composite("Ctor", node, {node.head(), node.initializers(), node.body()});
    }
    void emit(Cpp::FunctionHeadNode& node) override
    {
        line("FunctionHead", "", node);
        ++depth_;
        // Null parts are skipped. The exception specification and the pure specifier come last,
        // each with a label in front of its first line.
        visit({node.returnType(), node.id(), node.parameters(), node.qualifiers()});
        labelled("throw: ", node.exceptionSpec());
        labelled("pure: ", node.pureSpecifier());
        --depth_;
    }
    void emit(Cpp::InitializerNode& node) override { composite("Init", node, {node.id(), node.args()}); }
    void emit(Cpp::FunctionPtrDeclNode& node) override
    {
        composite("FunctionPtr", node, {node.type(), node.id(), node.parameters(), node.qualifiers()});
    }
    void emit(Cpp::DataDeclNode& node) override
    {
        composite("Data", node, {node.type(), node.id(), node.expr()});
    }

    // The argument list and its arguments have no emit operation of their
    // own.
    void emit(Cpp::SyntaxNode& node) override
    {
        // Any other node kind that reaches this fallback prints as "?" with its positions and no
        // children.
        if (auto* args = dynamic_cast<Cpp::ArgListNode*>(&node))
            interior("Args", *args);
        else if (auto* arg = dynamic_cast<Cpp::ArgNode*>(&node))
            leaf("Arg", quoted(arg->text()), *arg);
        else
            line("?", "", node);
    }

private:
    // Each line holds two blanks per depth, the pending label, the name, a blank and the values
    // when there are any, then the start-end positions. At depth 1, an expression x from 2:5 to
    // 2:6 gives   Expr "x" 2:5-2:6. The label is cleared afterwards so that only this line carries
    // it.
    void line(const std::string& name, const std::string& values, const Cpp::SyntaxNode& node)
    {
        out_ << std::string(2 * depth_, ' ') << prefix_ << name << (values.empty() ? "" : " ") << values << ' '
             << position(node.getStart()) << '-' << position(node.getEnd()) << '\n';
        prefix_.clear();
    }

    void leaf(const std::string& name, const std::string& values, const Cpp::SyntaxNode& node)
    {
        line(name, values, node);
    }

    void interior(const std::string& name, Cpp::InteriorNode& node)
    {
        line(name, "", node);
        // The children go one level below the header line.
        children(node, depth_ + 1);
    }

    // Sets the depth for the children and restores the caller's depth afterwards, so each call
    // leaves depth_ as it found it.
    void children(Cpp::InteriorNode& node, int depth)
    {
        const int saved = depth_;
        depth_ = depth;
        for (Cpp::SyntaxNode* child : node)
            child->accept(*this);
        depth_ = saved;
    }

    // A header line, then the non-null parts in the listed order, one level deeper.
    void composite(const std::string& name, Cpp::SyntaxNode& node, std::initializer_list<Cpp::SyntaxNode*> parts)
    {
        line(name, "", node);
        ++depth_;
        visit(parts);
        --depth_;
    }

    void visit(std::initializer_list<Cpp::SyntaxNode*> parts)
    {
        for (Cpp::SyntaxNode* part : parts)
            if (part)
                part->accept(*this);
    }

    void labelled(const std::string& label, Cpp::SyntaxNode* part)
    {
        // A missing part prints nothing and leaves the prefix unset.
        if (!part)
            return;
        prefix_ = label;
        part->accept(*this);
    }

    // Holds every line written so far; text() returns a copy of it.
    std::ostringstream out_;
    int depth_ = 0;
    // A label for the next line only; labelled sets it and line clears it.
    std::string prefix_;
};

} // namespace

std::string dump(const Cpp::SyntaxNode& node)
{
    Dumper dumper;
    // accept takes a non-const node, so the const is cast away here.
    const_cast<Cpp::SyntaxNode&>(node).accept(dumper);
    return dumper.text();
}

std::string dump(const Base::DiagnosticList& diagnostics)
{
    std::string text;
    // One line per diagnostic, as "id@line:column text"; an empty list gives an empty string.
    for (const Base::Diagnostic& d : diagnostics)
        text += std::to_string(d.id()) + "@" + position(d.position()) + " " + d.text() + "\n";
    return text;
}

Parsed parse(const std::string& source)
{
    std::istringstream input(source);
    Cpp::Lexer lexer(input);
    Cpp::Parser parser;
    // The lexer, parser, root and diagnostics are local; only their two dumps leave the function.
    Cpp::RootNode root;
    Base::DiagnosticList diagnostics;
    parser.parse(lexer, root, diagnostics);
    return Parsed{dump(root), dump(diagnostics)};
}

void expectParses(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        // Adds the source text to every failure reported in this iteration.
        SCOPED_TRACE("source: " + c.source);
        const Parsed parsed = parse(c.source);
        // Both expected strings lose their leading LF first, so each case can start its raw
        // strings on a new line.
        EXPECT_EQ(parsed.tree, withoutLeadingNewline(c.tree));
        EXPECT_EQ(parsed.diagnostics, withoutLeadingNewline(c.diagnostics));
    }
}

} // namespace TreeDump
