#pragma once

#include "Cpp_KeywordNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A template head: the keyword and the parameter list. The declaration it
// introduces is the next sibling in the same parent.
class TemplateNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    TemplateNode(KeywordNode* keyword, ParameterListNode* parameters);
    TemplateNode(const TemplateNode& other);
    TemplateNode& operator=(const TemplateNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Template; }

    // The template keyword.
    KeywordNode* keyword() const { return keyword_.get(); }
    ParameterListNode* parameters() const { return parameters_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setKeyword(KeywordNode* keyword) { keyword_.reset(keyword); }
    void setParameters(ParameterListNode* parameters) { parameters_.reset(parameters); }

private:
    OwnedPtr<KeywordNode> keyword_;
    OwnedPtr<ParameterListNode> parameters_;
};

} // namespace Cpp
