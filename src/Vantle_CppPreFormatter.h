#pragma once

#include "Cpp_Emitter.h"
#include "ProtectedRegions.h"

#include <string>

namespace Cpp {
class InteriorNode;
}

namespace Vantle {

// The pass that runs after parsing and before every other pass: it cuts the
// protected regions out of the syntax tree so that the later passes copy
// their source through unformatted.
//
// A region opens at a comment whose body, trimmed of white space, equals a
// begin marker of the list (the first pair that matches, letter case
// significant) and closes at the next comment whose trimmed body equals that
// pair's end marker. Regions do not nest: while one is open, every other
// comment is ignored. When a region closes, the nodes from the opening
// comment up to the closing comment are deleted from their child list (the
// walk knows where both comments stand, so no search of the tree is needed
// and the pass stays linear in the size of the tree) and the closing
// comment becomes the region node: its start moves to the opening comment's
// start, its text becomes empty and its region flag is set. A region whose
// two comments are not in the same child list, and a region never closed,
// change nothing.
//
// Comments are looked for only where a comment can stand between members or
// statements: the child lists of the root, namespace, class, enum and
// linkage-block bodies, blocks, control statements, initializer, parameter
// and base-clause lists, reached through the declarations that hold them.
//
// Use: let the root accept the pass. The same pass may be accepted by
// several trees, one after another; each root starts afresh.
class CppPreFormatter : public Cpp::Emitter
{
public:
    explicit CppPreFormatter(const ProtectedRegionList& regions);
    ~CppPreFormatter() override;

    using Cpp::Emitter::emit;

    void emit(Cpp::RootNode& node) override;

    void emit(Cpp::NamespaceBodyNode& node) override;
    void emit(Cpp::ClassBodyNode& node) override;
    void emit(Cpp::BlockNode& node) override;
    void emit(Cpp::EnumBodyNode& node) override;
    void emit(Cpp::LinkageBlockBodyNode& node) override;
    void emit(Cpp::CtrlStmtNode& node) override;
    void emit(Cpp::InitializerListNode& node) override;
    void emit(Cpp::ParameterListNode& node) override;
    void emit(Cpp::BaseClauseListNode& node) override;

    void emit(Cpp::NamespaceDeclNode& node) override;
    void emit(Cpp::ClassDeclNode& node) override;
    void emit(Cpp::ClassHeadNode& node) override;
    void emit(Cpp::FunctionDeclNode& node) override;
    void emit(Cpp::CtorDeclNode& node) override;
    void emit(Cpp::FunctionHeadNode& node) override;
    void emit(Cpp::FunctionPtrDeclNode& node) override;
    void emit(Cpp::TemplateNode& node) override;
    void emit(Cpp::CtrlSubStmtNode& node) override;
    void emit(Cpp::EnumDeclNode& node) override;
    void emit(Cpp::LinkageBlockNode& node) override;

    void emit(Cpp::CommentNode& node) override;

private:
    // Visits the children of list by index: a region closed among them
    // shortens the list, and the walk goes on after the region node.
    void visitChildren(Cpp::InteriorNode& list);
    void visit(Cpp::SyntaxNode* node);
    void closeRegion(Cpp::CommentNode& closing);

    // Where a child stands: its list and its index there.
    struct Place
    {
        Cpp::InteriorNode* list = nullptr;
        int index = -1;
    };

    ProtectedRegionList regions_;
    Cpp::CommentNode* regionStart_ = nullptr; // the comment that opened the open region; not owned
    Place regionStartPlace_;                  // where regionStart_ stands
    std::string expectedEnd_;                 // the end marker awaited; empty while no region is open
    Place visiting_;                          // the child that the walk visits now
    // The child list the last removal shortened and the index at which a
    // walk over it resumes; null when the last visit removed nothing.
    Cpp::InteriorNode* shortenedList_ = nullptr;
    int resumeIndex_ = -1;
};

} // namespace Vantle
