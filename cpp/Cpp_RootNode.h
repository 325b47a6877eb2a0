#pragma once

#include "Cpp_InteriorNode.h"
#include "Cpp_NodeArena.h"
#include "Position.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cpp {

class AsmNode;
class BlockNode;
class CtrlStmtNode;
class DeclNode;
class ExprNode;
class NamespaceDeclNode;
class TemplateNode;

// The translation unit. The tree belongs to it: deleting the root deletes
// every node, copying it copies every node. A parsed tree's nodes live in a
// NodeArena that the root holds (and its copies share) as long as it lives.
class RootNode : public InteriorNode
{
public:
    RootNode() = default;
    RootNode(const RootNode&) = default;
    RootNode& operator=(const RootNode&) = default;
    // The nodes go before the arena that may hold them.
    ~RootNode() override;

    // The arena that the nodes of this root's tree are to be made in, made
    // on first use; the parser makes them there inside a NodeArena::Scope.
    NodeArena& arena();
    // Exchanges the children, and the arenas they live in, and the places
    // of line splices, spelled braces and usings with other.
    void swapTree(RootNode& other) noexcept;

    // Where the parsed text holds line splices outside comments, literals
    // and preprocessor lines (see Cpp::Lexer::lineSplices), in the order of
    // the text: a statement or member that holds one is copied as it
    // stands (see holdsLineSplice).
    const std::vector<Base::Position>& lineSplices() const { return lineSplices_; }
    void setLineSplices(std::vector<Base::Position> splices) { lineSplices_ = std::move(splices); }
    // Where the parsed text spells braces as digraphs or trigraphs (see
    // Cpp::Lexer::spelledBraces): what holds one is copied as it stands too.
    const std::vector<Base::Position>& spelledBraces() const { return spelledBraces_; }
    void setSpelledBraces(std::vector<Base::Position> braces) { spelledBraces_ = std::move(braces); }
    // Where the keyword of each using-declaration, using-directive and
    // alias declaration that the parser made a statement of ends, in the
    // order of the text: such a statement is copied as it stands (the
    // grammar lays out none of them), placed as any statement or member is.
    const std::vector<Base::Position>& usings() const { return usings_; }
    void setUsings(std::vector<Base::Position> usings) { usings_ = std::move(usings); }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Root; }

    using InteriorNode::add;
    void add(NamespaceDeclNode* child);
    void add(TemplateNode* child);
    void add(ExprNode* child);
    void add(BlockNode* child);
    void add(CtrlStmtNode* child);
    void add(DeclNode* child);
    void add(AsmNode* child);

private:
    std::shared_ptr<NodeArena> arena_;
    std::vector<Base::Position> lineSplices_;
    std::vector<Base::Position> spelledBraces_;
    std::vector<Base::Position> usings_;
};

} // namespace Cpp
