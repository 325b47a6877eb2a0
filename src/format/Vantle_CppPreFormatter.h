#pragma once

#include "Cpp_ChildPath.h"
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
// comment is ignored. When a region closes, the smallest run of sibling
// nodes that holds both comments is cut out of the tree by a
// Cpp::NodeRangeRemover, and the closing comment, standing in the run's
// place, becomes the region node: it spans the run (its start and end move
// to the run's), its text becomes empty and its region flag is set. When
// both comments are in one child list, the run is the opening comment up to
// the closing one. When they are in different lists (the opening one in a
// function body and the closing one after the function, or the opening one
// in a class and the closing one at file level), the run is formed by the
// nodes that hold them in their nearest common list, so a little more than
// the region is left as it stands, and nothing between the markers is ever
// formatted. The walk knows where both comments stand, so no search of the
// tree is needed and the pass stays linear in the size of the tree. A
// region never closed changes nothing.
//
// Comments are looked for only where a comment can stand between members or
// statements: the child lists of the root, namespace, class, enum and
// linkage-block bodies, blocks, control statements, initializer, parameter
// and base-clause lists, reached through the declarations that hold them,
// in the order of the source.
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
    // Visits the children of list by index, recording where the walk stands.
    // A region cut out of this list shortens it, and the walk goes on after
    // the region node; a cut pending for an outer list ends the walk here.
    void visitChildren(Cpp::InteriorNode& list);
    void visit(Cpp::SyntaxNode* node);
    // Cuts the closed region out of the list the walk is back in, the nearest
    // that holds both its ends, where it visited the child at index; returns
    // the index at which the walk over that list goes on.
    int cutRegion(int index);

    ProtectedRegionList regions_;
    Cpp::CommentNode* regionStart_ = nullptr; // the comment that opened the open region; not owned
    Cpp::ChildPath regionStartPath_;          // where regionStart_ stands
    std::string expectedEnd_;                 // the end marker awaited; empty while no region is open
    Cpp::ChildPath walked_;                   // the lists the walk is in, with the child it visits in each
    // The comment that closed a region whose cut waits until the walk is back
    // in the list that holds both ends (nodes of the run may be on the walk's
    // way up), and where it stands; null while no cut waits.
    Cpp::CommentNode* regionEnd_ = nullptr;
    Cpp::ChildPath regionEndPath_;
};

} // namespace Vantle
