/*
 * Checks that every syntax node class reaches its own emit overload through accept.
 * RecordingEmitter overrides one overload per class and appends that class's name to seen. A table
 * of factories builds one node of each class, so a test can accept the node and compare seen with
 * the name its row expects. Clones go into the same recorder, a pass that overrides only
 * emit(TextNode&) shows three other node classes never reach it, and the plain Emitter runs over a
 * small tree to show that accept neither descends into the tree nor changes it.
 */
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
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "Cpp_TextNode.h"
#include "Cpp_TypeNode.h"
#include "Cpp_Emitter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Cpp;

namespace {

// Records the class named by every emit operation it is called with.
class RecordingEmitter : public Emitter
{
public:
// Each expansion overrides one overload and records the stringized class name, so the record
// matches the table's emitted text character for character. A row whose class has no line here
// records whichever listed name its accept reaches, as the ArgNode and ArgListNode rows expect
// with SyntaxNode.
#define RECORD(Class)                                                                                        \
    void emit(Class&) override                                                                               \
    {                                                                                                        \
        seen.push_back(#Class);                                                                              \
    }
    RECORD(AsmNode)
    RECORD(LabelNode)
    RECORD(TextNode)
    RECORD(FunctionPtrDeclNode)
    RECORD(LinkageBlockBodyNode)
    RECORD(LinkageBlockNode)
    RECORD(EnumBodyNode)
    RECORD(EnumHeadNode)
    RECORD(EnumDeclNode)
    RECORD(PreprocDirectiveNode)
    RECORD(CommentNode)
    RECORD(TemplateNode)
    RECORD(CaseNode)
    RECORD(KeywordNode)
    RECORD(CtrlSubStmtHeadNode)
    RECORD(CtrlSubStmtNode)
    RECORD(CtrlStmtNode)
    RECORD(ExprNode)
    RECORD(TypeNode)
    RECORD(InitializerNode)
    RECORD(InitializerListNode)
    RECORD(DataDeclNode)
    RECORD(ParameterListNode)
    RECORD(ParameterNode)
    RECORD(IdNode)
    RECORD(FunctionReturnNode)
    RECORD(BlockNode)
    RECORD(FunctionHeadNode)
    RECORD(FunctionDeclNode)
    RECORD(CtorDeclNode)
    RECORD(NamespaceBodyNode)
    RECORD(NamespaceHeadNode)
    RECORD(NamespaceDeclNode)
    RECORD(AccessSpecNode)
    RECORD(ClassNameNode)
    RECORD(ClassHeadNode)
    RECORD(ClassDeclNode)
    RECORD(ClassBodyNode)
    RECORD(BaseClauseListNode)
    RECORD(BaseClauseNode)
    RECORD(RootNode)
    RECORD(SyntaxNode)
#undef RECORD

    std::vector<std::string> seen;
};

// One row of the dispatch table. make builds a fresh heap node that the test takes into a
// unique_ptr, so every pass gets its own node.
struct DispatchCase
{
    // The one name the recorder must hold after a single accept.
    const char* emitted;
    std::function<SyntaxNode*()> make;
};

// The constructor arguments are placeholders (null children, default positions, short texts) that
// are just enough to build each node; only the class matters here. The last two rows expect their
// accept to reach the SyntaxNode overload.
const DispatchCase dispatchCases[] = {
    {"AsmNode", [] { return new AsmNode(nullptr, nullptr, 0); }},
    {"LabelNode", [] { return new LabelNode(nullptr, Base::Position()); }},
    {"TextNode", [] { return new TextNode(); }},
    {"FunctionPtrDeclNode", [] { return new FunctionPtrDeclNode(nullptr, nullptr, nullptr, nullptr); }},
    {"LinkageBlockBodyNode", [] { return new LinkageBlockBodyNode(); }},
    {"LinkageBlockNode", [] { return new LinkageBlockNode(nullptr, nullptr); }},
    {"EnumBodyNode", [] { return new EnumBodyNode(); }},
    {"EnumHeadNode", [] { return new EnumHeadNode("enum E"); }},
    {"EnumDeclNode", [] { return new EnumDeclNode(nullptr, nullptr); }},
    {"PreprocDirectiveNode", [] { return new PreprocDirectiveNode("#if X\n", Base::Position(), Base::Position()); }},
    {"CommentNode", [] { return new CommentNode("// c\n", Base::Position(), Base::Position()); }},
    {"TemplateNode", [] { return new TemplateNode(nullptr, nullptr); }},
    {"CaseNode", [] { return new CaseNode(nullptr, nullptr, Base::Position()); }},
    {"KeywordNode", [] { return new KeywordNode(80); }},
    {"CtrlSubStmtHeadNode", [] { return new CtrlSubStmtHeadNode(nullptr, nullptr); }},
    {"CtrlSubStmtNode", [] { return new CtrlSubStmtNode(nullptr, nullptr); }},
    {"CtrlStmtNode", [] { return new CtrlStmtNode(); }},
    {"ExprNode", [] { return new ExprNode(); }},
    {"TypeNode", [] { return new TypeNode(); }},
    {"InitializerNode", [] { return new InitializerNode(nullptr, nullptr); }},
    {"InitializerListNode", [] { return new InitializerListNode(); }},
    {"DataDeclNode", [] { return new DataDeclNode(nullptr, nullptr); }},
    {"ParameterListNode", [] { return new ParameterListNode(); }},
    {"ParameterNode", [] { return new ParameterNode("int a"); }},
    {"IdNode", [] { return new IdNode("x", Base::Position(), Base::Position()); }},
    {"FunctionReturnNode", [] { return new FunctionReturnNode("void"); }},
    {"BlockNode", [] { return new BlockNode(); }},
    {"FunctionHeadNode",
     [] { return new FunctionHeadNode(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
    {"FunctionDeclNode", [] { return new FunctionDeclNode(nullptr, nullptr); }},
    {"CtorDeclNode", [] { return new CtorDeclNode(nullptr, nullptr, nullptr); }},
    {"NamespaceBodyNode", [] { return new NamespaceBodyNode(); }},
    {"NamespaceHeadNode", [] { return new NamespaceHeadNode("namespace N"); }},
    {"NamespaceDeclNode", [] { return new NamespaceDeclNode(nullptr, nullptr); }},
    {"AccessSpecNode", [] { return new AccessSpecNode(); }},
    {"ClassNameNode", [] { return new ClassNameNode(0, "class C"); }},
    {"ClassHeadNode", [] { return new ClassHeadNode(nullptr, nullptr); }},
    {"ClassDeclNode", [] { return new ClassDeclNode(nullptr, nullptr); }},
    {"ClassBodyNode", [] { return new ClassBodyNode(); }},
    {"BaseClauseListNode", [] { return new BaseClauseListNode(); }},
    {"BaseClauseNode", [] { return new BaseClauseNode(0, false, "B"); }},
    {"RootNode", [] { return new RootNode(); }},
    {"SyntaxNode", [] { return new ArgNode("a"); }},
    {"SyntaxNode", [] { return new ArgListNode(); }},
};

} // namespace

TEST(Emitter, EveryNodeClassReachesItsOwnEmit)
{
    for (const DispatchCase& c : dispatchCases)
    {
        // A new recorder per row, so seen must hold exactly one name; an accept that also emitted
        // for a child or a base class would fail the comparison.
        std::unique_ptr<SyntaxNode> node(c.make());
        RecordingEmitter recorder;
        node->accept(recorder);
        EXPECT_EQ(recorder.seen, std::vector<std::string>{c.emitted});
        // A clone is of the same class.
        std::unique_ptr<SyntaxNode> clone(node->clone());
        // The clone goes into the same recorder, so seen must now hold the name twice; a clone of
        // another class would break the equality.
        clone->accept(recorder);
        EXPECT_EQ(recorder.seen, (std::vector<std::string>{c.emitted, c.emitted}));
    }
}

TEST(Emitter, SubclassesDoNotReachTheirBaseClassEmit)
{
    // Counts calls to the TextNode overload alone; the using declaration keeps the base's other
    // emit overloads visible beside the one it overrides.
    struct TextOnly : Emitter
    {
        using Emitter::emit;
        void emit(TextNode&) override { ++calls; }
        int calls = 0;
    } pass;
    // These three are built with the same text-and-positions arguments as a TextNode, yet calls
    // must stay at zero after each accept.
    IdNode id("x", Base::Position(), Base::Position());
    CommentNode comment("/* c */", Base::Position(), Base::Position());
    PreprocDirectiveNode directive("#endif\n", Base::Position(), Base::Position());
    id.accept(pass);
    comment.accept(pass);
    directive.accept(pass);
    EXPECT_EQ(pass.calls, 0);
    // A TextNode itself reaches the override once, which shows the counter works and the zero
    // above means something.
    TextNode text("x", Base::Position(), Base::Position());
    text.accept(pass);
    EXPECT_EQ(pass.calls, 1);
}

TEST(Emitter, ThePlainEmitterVisitsWithoutDescendingOrChanging)
{
    RootNode root;
    auto* body = new BlockNode(Base::Position(1, 1), Base::Position(3, 1));
    body->add(new ExprNode("a;", Base::Position(2, 1), Base::Position(2, 2)));
    root.add(body);
    Emitter plain;
    root.accept(plain);
    for (SyntaxNode* child : root)
        child->accept(plain);
    // After both passes the counts are unchanged and the root reports the block's end (3,1).
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(body->childCount(), 1);
    EXPECT_EQ(root.getEnd(), Base::Position(3, 1));

    // accept visits one node: the recorder sees the root alone.
    RecordingEmitter recorder;
    // Had accept walked into the tree, BlockNode and ExprNode would follow RootNode in seen.
    root.accept(recorder);
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"RootNode"});
}
