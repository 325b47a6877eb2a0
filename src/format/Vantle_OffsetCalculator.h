#pragma once

#include "Cpp_Emitter.h"
#include "Position.h"
#include "Vantle_HeldStyle.h"
#include "Vantle_Style.h"

#include <map>
#include <vector>

namespace Cpp {
class InteriorNode;
}

namespace Vantle {

// The base of the measuring passes that the formatter runs over the whole
// tree before it writes, to line up the names or the initializers of
// consecutive declarations in one column.
//
// A calculator divides the declarations into groups: a group is the run of
// declarations recorded between two group ends (commit). Each recorded
// declaration gets a width; at the group end every declaration of the group
// gets the same offset, derived from the widest. Widths are measured on node
// positions with columnDistance, so a declaration that spans lines measures
// short. Comments, preprocessor lines and the nodes inside declarations and
// statements neither end a group nor are looked into; an expression
// statement, an enum, a block and the other constructs below end it.
//
// Use: build it on the formatter's style, let the root accept it once, take
// the result maps. The maps are keyed by nodes of the walked tree and hold
// nothing else; they are valid while that tree lives.
class OffsetCalculator : public Cpp::Emitter
{
public:
    using OffsetMap = std::map<const Cpp::SyntaxNode*, int>;

    ~OffsetCalculator() override;

    // The initializer offsets of the data calculator; empty for the name
    // calculator.
    OffsetMap offsets() const { return offsetMap; }

    using Cpp::Emitter::emit;

    // The walk both calculators share.
    void emit(Cpp::RootNode& node) override;
    void emit(Cpp::NamespaceBodyNode& node) override;
    void emit(Cpp::CtrlStmtNode& node) override;
    void emit(Cpp::LinkageBlockBodyNode& node) override;
    void emit(Cpp::BlockNode& node) override;
    void emit(Cpp::NamespaceDeclNode& node) override;
    void emit(Cpp::LinkageBlockNode& node) override;
    void emit(Cpp::ClassDeclNode& node) override;
    void emit(Cpp::CtrlSubStmtNode& node) override;
    void emit(Cpp::ExprNode& node) override;
    void emit(Cpp::EnumDeclNode& node) override;
    void emit(Cpp::SyntaxNode& node) override;
    void emit(Cpp::TemplateNode& node) override;

protected:
    // Reads TAB_SIZE from style.
    explicit OffsetCalculator(HeldStyle style);

    // The settings, read from the style wherever they are needed.
    const Style& style() const { return *style_; }
    int tabSize() const { return style_->number(OptionKey::TAB_SIZE); }

    // Ends the open group: gives its declarations their offsets and empties
    // the group state.
    virtual void commit() = 0;

    void visitChildren(Cpp::InteriorNode& list);
    void visit(Cpp::SyntaxNode* node);

    // The offset of a group whose widest width is width: 0 for 0, otherwise
    // the next tab stop that leaves at least one column after it.
    int roundedOffset(int width) const;

    OffsetMap offsetMap;
    std::vector<const Cpp::SyntaxNode*> pending; // the data calculator's open group
    int maxWidth = 0;
    // A template head has been visited and no declaration has taken it yet.
    bool templateSeen = false;
    Base::Position templateStart;

private:
    HeldStyle style_;
};

} // namespace Vantle
