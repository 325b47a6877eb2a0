/*
 * Tests for the syntax tree node classes. They cover how nodes report start and end positions when
 * their own fields are unset, how child lists refuse duplicates and keep order through removal and
 * copying, and how clone, copy and assignment build independent deep copies. They also cover which
 * nodes setters and assignments delete, how arena and heap nodes share one tree, and checks on
 * keyword, identifier and comment leaves and on the node-type predicates. The position rules run
 * as one parameterized suite over a table of cases, each holding a factory lambda whose fresh node
 * the test owns. The Probe class counts live instances so that a test can see which nodes an
 * operation created or deleted.
 */
#include "cpp/SyntaxTreeBuilders.h"

#include "Cpp_AsmNode.h"
#include "Cpp_BaseClauseListNode.h"
#include "Cpp_BaseClauseNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CaseNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_Exceptions.h"
#include "Cpp_FunctionReturnNode.h"
#include "Cpp_InitializerListNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_LabelNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_NodeArena.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "NodePredicates.h"
#include "Trn_Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Cpp;
using TreeBuild::expr;
using TreeBuild::texts;

namespace {

// Shorthand for a position. Base::Position() with no arguments stands for an unset position
// throughout these tests.
Base::Position at(int line, int column)
{
    return Base::Position(line, column);
}

// A kind that KeywordNode refuses throws InvalidKeyword from this constructor, so the helper must
// only be given kinds the node accepts.
KeywordNode* keyword(int kind, const Base::Position& start, const Base::Position& end)
{
    return new KeywordNode(kind, start, end);
}

// IdNode throws InvalidId on an empty name, so every call here passes a non-empty one.
IdNode* id(const std::string& name, const Base::Position& start, const Base::Position& end)
{
    return new IdNode(name, start, end);
}

// An expression that counts how many of its kind are alive, to show which
// nodes an operation deletes.
class Probe : public ExprNode
{
public:
    // Every Probe sits at 1:1-1:2 and raises the count, so a test can compare alive before and
    // after an operation.
    explicit Probe(const std::string& text) : ExprNode(text, at(1, 1), at(1, 2)) { ++alive; }
    // Copies count too, so copies made through clone() or by copying a parent show up in alive.
    Probe(const Probe& other) : ExprNode(other) { ++alive; }
    // When alive returns to its earlier value, every Probe made in between was deleted.
    ~Probe() override { --alive; }
    // Returns a Probe rather than a plain ExprNode, so a cloned tree still holds counted nodes.
    SyntaxNode* clone() const override { return new Probe(*this); }

    // Static and shared by all tests, so each test that reads it first sets it to 0.
    static int alive;
};

int Probe::alive = 0;

// A class declaration "class C : B { int x; };" spread over lines 1 to 3.
ClassDeclNode* sampleClass()
{
    // One base clause "B" at 1:11. The class case with neither body nor end falls back on this
    // list's end.
    auto* bases = new BaseClauseListNode();
    bases->add(new BaseClauseNode(0, false, "B", at(1, 11), at(1, 11)));
    auto* body = new ClassBodyNode(at(1, 13), at(3, 1));
    body->add(new DataDeclNode(new TypeNode("int", at(2, 5), at(2, 7)), id("x", at(2, 9), at(2, 9))));
    auto* node = new ClassDeclNode(
        new ClassHeadNode(new ClassNameNode(0, "class C", at(1, 1), at(1, 7)), bases), body);
    // Sets the class's own end one column past the body's closing brace at 3:1. The position case
    // expects 3:2, so a stored end wins over the body's.
    node->setEnd(at(3, 2));
    return node;
}

// A head "void f()" on line 1, columns 1 to 8.
FunctionHeadNode* sampleHead()
{
    // The start comes from the return type at 1:1 and the end from the parameter list at 1:8. The
    // last three children are absent.
    return new FunctionHeadNode(new FunctionReturnNode("void", at(1, 1), at(1, 4)),
                                id("f", at(1, 6), at(1, 6)), new ParameterListNode(at(1, 7), at(1, 8)),
                                nullptr, nullptr, nullptr);
}

} // namespace

// ---------------------------------------------------------------------------
// Positions

struct PositionCase
{
    // Describes the case in failure output and, through testName, becomes the instantiated test's
    // name.
    const char* what;
    // Called once per test run to build a new node. The caller takes ownership of it.
    std::function<SyntaxNode*()> make;
    // The start the node must report.
    Base::Position start;
    // The end the node must report.
    Base::Position end;
};

// An empty fixture, needed only so TEST_P and INSTANTIATE_TEST_SUITE_P have a class to
// parameterize.
class PositionRules : public testing::TestWithParam<PositionCase>
{
};

// One test per table entry: build the node, then compare both reported positions with the expected
// ones.
TEST_P(PositionRules, ReportStartAndEnd)
{
    // A reference into the static table, which outlives the test.
    const PositionCase& c = GetParam();
    // The unique_ptr deletes the whole subtree when the test ends, so every factory must return
    // heap nodes.
    std::unique_ptr<SyntaxNode> node(c.make());
    // Streaming the description names the failing case, since all cases share this one body.
    EXPECT_EQ(node->getStart(), c.start) << c.what;
    EXPECT_EQ(node->getEnd(), c.end) << c.what;
}

namespace {

// Children a; at 2:5-2:6 and b; at 3:5-3:6. With unset braces the block reports 2:5 to 3:6; with
// set braces it reports the braces.
BlockNode* blockOf(const Base::Position& start, const Base::Position& end)
{
    // The start and end passed in are the brace positions the block stores.
    auto* block = new BlockNode(start, end);
    block->add(expr("a;", at(2, 5), at(2, 6)));
    block->add(expr("b;", at(3, 5), at(3, 6)));
    return block;
}

// Two links: the first has keyword 93 at 1:1, an expression and an unbraced body; the second has
// keyword 94 at 4:1, no expression and a braced body ending at 6:1. The whole chain therefore
// reports 1:1 to 6:1.
CtrlStmtNode* ifElseChain()
{
    auto* chain = new CtrlStmtNode();
    // The unbraced body falls back on its statements, so this link ends at 3:6.
    chain->add(new CtrlSubStmtNode(
        new CtrlSubStmtHeadNode(keyword(93, at(1, 1), at(1, 2)), new ExprNode(at(1, 4), at(1, 6))),
        blockOf(Base::Position(), Base::Position())));
    // A null expression leaves the head ending with its keyword at 4:4, and the link ends with its
    // body at 6:1.
    chain->add(new CtrlSubStmtNode(new CtrlSubStmtHeadNode(keyword(94, at(4, 1), at(4, 4)), nullptr),
                                   blockOf(at(4, 6), at(6, 1))));
    return chain;
}

// A lambda builds a new tree each time, so every instantiated test gets a node of its own to own
// and delete.
const PositionCase positionCases[] = {
    {"interior node without children", [] { return new RootNode(); }, Base::Position(), Base::Position()},
    {"root spans first to last child",
     [] {
         // A root has no position fields and spans from its first child's start to its last
         // child's end.
         auto* root = new RootNode();
         // This child supplies the root's start 1:1.
         root->add(expr("a;", at(1, 1), at(1, 2)));
         root->add(expr("b;", at(4, 1), at(4, 2)));
         return root;
     },
     at(1, 1), at(4, 2)},
    {"unbraced block falls back on its statements", [] { return blockOf(Base::Position(), Base::Position()); }, at(2, 5),
     at(3, 6)},
    {"braced block keeps its braces", [] { return blockOf(at(1, 10), at(4, 1)); }, at(1, 10), at(4, 1)},
    {"empty braced block", [] { return new BlockNode(at(1, 1), at(1, 2)); }, at(1, 1), at(1, 2)},
    {"block with only its start set", [] { return blockOf(at(1, 10), Base::Position()); }, at(1, 10), at(3, 6)},
    {"linkage-block body falls back on its children",
     [] {
         // The linkage body has no positions of its own. The data declaration spans 2:1, the
         // type's start, to 2:5, the end of the name, because it has no initializer.
         auto* body = new LinkageBlockBodyNode();
         body->add(new DataDeclNode(new TypeNode("int", at(2, 1), at(2, 3)), id("x", at(2, 5), at(2, 5))));
         return body;
     },
     at(2, 1), at(2, 5)},
    {"class body keeps its unset positions",
     [] {
         // Unlike RootNode or LinkageBlockBodyNode, a default-made class body keeps both positions
         // unset even with a child at 2:5-2:6.
         auto* body = new ClassBodyNode();
         body->add(expr("a;", at(2, 5), at(2, 6)));
         return body;
     },
     Base::Position(), Base::Position()},
    {"base-clause and initializer lists span their elements",
     [] {
         // The list spans from the first initializer's name at 1:20 to the last one's argument
         // list at 1:29.
         auto* list = new InitializerListNode();
         list->add(new InitializerNode(id("a", at(1, 20), at(1, 20)), new ArgListNode(at(1, 21), at(1, 23))));
         list->add(new InitializerNode(id("b", at(1, 26), at(1, 26)), new ArgListNode(at(1, 27), at(1, 29))));
         return list;
     },
     at(1, 20), at(1, 29)},
    {"function declaration without body ends with its head",
     [] { return new FunctionDeclNode(sampleHead(), nullptr); }, at(1, 1), at(1, 8)},
    {"function definition ends with its body",
     [] { return new FunctionDeclNode(sampleHead(), new BlockNode(at(1, 10), at(3, 1))); }, at(1, 1),
     at(3, 1)},
    {"constructor without head starts at its initializers",
     [] {
         // An initializer whose argument list is null ends with its name at 1:20.
         auto* list = new InitializerListNode();
         list->add(new InitializerNode(id("a", at(1, 20), at(1, 20)), nullptr));
         // With a null head, the start falls to the initializer list at 1:20 and the end to the
         // body at 1:26.
         return new CtorDeclNode(nullptr, list, new BlockNode(at(1, 25), at(1, 26)));
     },
     at(1, 20), at(1, 26)},
    {"function head without return type starts at its name",
     [] {
         // With no return type, the head starts at its name 1:1 and ends with the parameter list
         // at 1:3.
         return new FunctionHeadNode(nullptr, id("C", at(1, 1), at(1, 1)),
                                     new ParameterListNode(at(1, 2), at(1, 3)), nullptr, nullptr, nullptr);
     },
     at(1, 1), at(1, 3)},
    {"function head with its end set ends there",
     [] {
         // This head would end at 1:8 from its parameters.
         auto* head = sampleHead();
         // A stored end of 1:14 replaces the parameter list's 1:8.
         head->setEnd(at(1, 14));
         return head;
     },
     at(1, 1), at(1, 14)},
    {"data declaration with its end set ends there",
     [] {
         // Without the setEnd below, this declaration would end at the initializer's 1:9.
         auto* decl = new DataDeclNode(new TypeNode("int", at(1, 1), at(1, 3)), id("x", at(1, 5), at(1, 5)),
                                       expr("= 1", at(1, 7), at(1, 9)));
         // The stored end 1:10 lies past the initializer and is reported as is.
         decl->setEnd(at(1, 10));
         return decl;
     },
     at(1, 1), at(1, 10)},
    {"data declaration ends with its initializer",
     [] {
         // With no stored end, the end comes from the last present child, the initializer at 1:9.
         return new DataDeclNode(new TypeNode("int", at(1, 1), at(1, 3)), id("x", at(1, 5), at(1, 5)),
                                 expr("= 1", at(1, 7), at(1, 9)));
     },
     at(1, 1), at(1, 9)},
    {"data declaration without initializer ends with its name",
     [] { return new DataDeclNode(new TypeNode("int", at(1, 1), at(1, 3)), id("x", at(1, 5), at(1, 5))); },
     at(1, 1), at(1, 5)},
    {"composite without its first child starts at its second",
     [] { return new TemplateNode(nullptr, new ParameterListNode(at(1, 10), at(1, 20))); }, at(1, 10),
     at(1, 20)},
    {"class declaration with its end set", [] { return sampleClass(); }, at(1, 1), at(3, 2)},
    {"class declaration without body or end ends with its base clauses",
     [] {
         // With no body and no stored end, the end comes from this base clause's 1:26, not from
         // the name's 1:7.
         auto* bases = new BaseClauseListNode();
         // The first two constructor arguments have no effect on positions here.
         bases->add(new BaseClauseNode(1, true, "B", at(1, 11), at(1, 26)));
         return new ClassDeclNode(
             new ClassHeadNode(new ClassNameNode(0, "class C", at(1, 1), at(1, 7)), bases), nullptr);
     },
     at(1, 1), at(1, 26)},
    {"class declaration without base clauses ends with its name",
     [] {
         // A null base-clause list leaves the name's end 1:8 as the class's end.
         return new ClassDeclNode(
             new ClassHeadNode(new ClassNameNode(1, "struct S", at(1, 1), at(1, 8)), nullptr), nullptr);
     },
     at(1, 1), at(1, 8)},
    {"composite without any child", [] { return new InitializerNode(nullptr, nullptr); }, Base::Position(),
     Base::Position()},
    {"case label without children reports its end as start",
     [] { return new CaseNode(nullptr, nullptr, at(5, 9)); }, at(5, 9), at(5, 9)},
    {"case label with expression ends at its colon",
     [] { return new CaseNode(keyword(102, at(5, 1), at(5, 4)), expr("1", at(5, 6), at(5, 6)), at(5, 7)); },
     at(5, 1), at(5, 7)},
    {"label whose name was reset reports its end",
     [] {
         // The label stores its own end 7:5 apart from its name.
         auto* label = new LabelNode(id("done", at(7, 1), at(7, 4)), at(7, 5));
         // With the name gone, the label has no child to start from and reports its stored end as
         // both start and end.
         label->setId(nullptr);
         return label;
     },
     at(7, 5), at(7, 5)},
    {"else head without expression ends with its keyword",
     [] { return new CtrlSubStmtHeadNode(keyword(94, at(4, 1), at(4, 4)), nullptr); }, at(4, 1), at(4, 4)},
    {"while head ends with its expression",
     [] {
         // The head ends with the expression at 4:14, after the keyword's 4:7.
         return new CtrlSubStmtHeadNode(keyword(98, at(4, 3), at(4, 7)), new ExprNode(at(4, 9), at(4, 14)));
     },
     at(4, 3), at(4, 14)},
    {"while head with its end set ends there",
     [] {
         // The same head as the case above, which ends at 4:14 without a stored end.
         auto* head =
             new CtrlSubStmtHeadNode(keyword(98, at(4, 3), at(4, 7)), new ExprNode(at(4, 9), at(4, 14)));
         // A stored end overrides the expression's end, giving 4:15.
         head->setEnd(at(4, 15));
         return head;
     },
     at(4, 3), at(4, 15)},
    {"if/else chain spans the if keyword to the last body", [] { return ifElseChain(); }, at(1, 1), at(6, 1)},
    {"chain with a trailing comment ends with the comment",
     [] {
         // This is the same chain as the case above, which ends at 6:1.
         auto* chain = ifElseChain();
         // Like the parser's line comments, this one ends at column 0 of the next line, and that
         // 7:0 becomes the chain's end.
         chain->add(new CommentNode("// done\n", at(6, 3), at(7, 0)));
         return chain;
     },
     at(1, 1), at(7, 0)},
    {"asm statement ends with its body",
     [] {
         // The statement spans from its text node 1:1 to its body's end 1:20.
         return new AsmNode(new TextNode("__asm", at(1, 1), at(1, 5)), new BlockNode(at(1, 7), at(1, 20)), 2);
     },
     at(1, 1), at(1, 20)},
};

} // namespace

// Instantiates PositionRules once per table entry.
INSTANTIATE_TEST_SUITE_P(Fallbacks, PositionRules, testing::ValuesIn(positionCases),
                         [](const testing::TestParamInfo<PositionCase>& instance) {
                             // Descriptions become test names with every non-alphanumeric
                             // character made an underscore, so "if/else" gives "if_else". gtest
                             // rejects duplicate names, so descriptions must stay unique after
                             // this mapping.
                             return TreeBuild::testName(instance.param.what);
                         });

TEST(PositionSetters, FollowTheSameRules)
{
    // A childless RootNode has no field or child to hold a position.
    RootNode empty;
    // The setter has nowhere to store the position, so the getters below still report unset.
    empty.setStart(at(1, 1));
    empty.setEnd(at(2, 2));
    EXPECT_EQ(empty.getStart(), Base::Position());
    EXPECT_EQ(empty.getEnd(), Base::Position());

    // Without an end field the end goes to the last present child; the start
    // always goes to the first present one.
    TemplateNode templ(nullptr, new ParameterListNode(at(1, 10), at(1, 20)));
    // The template's first child is null, so the start goes to the parameter list.
    templ.setStart(at(1, 9));
    templ.setEnd(at(1, 21));
    // Both setter calls landed on the parameter list, the only child present.
    EXPECT_EQ(templ.parameters()->getStart(), at(1, 9));
    EXPECT_EQ(templ.parameters()->getEnd(), at(1, 21));

    // With an end field the end is stored and the children keep theirs.
    DataDeclNode decl(new TypeNode("int", at(1, 1), at(1, 3)), id("x", at(1, 5), at(1, 5)));
    // DataDeclNode keeps its own end field, so setEnd writes there.
    decl.setEnd(at(1, 6));
    EXPECT_EQ(decl.id()->getEnd(), at(1, 5));
    EXPECT_EQ(decl.getEnd(), at(1, 6));

    // An interior node without own fields hands positions to its end children.
    RootNode root;
    root.add(expr("a;", at(1, 1), at(1, 2)));
    root.add(expr("b;", at(2, 1), at(2, 2)));
    // The new start goes to the first child, a;.
    root.setStart(at(1, 3));
    // The new end goes to the last child, b;.
    root.setEnd(at(2, 4));
    EXPECT_EQ(root.child(0)->getStart(), at(1, 3));
    EXPECT_EQ(root.child(1)->getEnd(), at(2, 4));
}

// ---------------------------------------------------------------------------
// Ownership and copying

TEST(ChildList, AddingTheSameChildTwiceThrowsAndChangesNothing)
{
    // BlockNode's default constructor leaves the braces unset. Only the child list matters here.
    BlockNode block;
    ExprNode* a = expr("a;");
    block.add(a);
    block.add(expr("b;"));
    // A null child is not stored: the list checked below holds only a; and b;.
    block.add(static_cast<ExprNode*>(nullptr));
    try
    {
        // addChild takes a SyntaxNode*. It must throw on a node already in the list.
        block.addChild(a);
        FAIL() << "no exception";
    }
    catch (const Trn::AlreadyExistsException& e)
    {
        EXPECT_EQ(e.message(),
                  "Attempt to add an object to a collection that already exists in that collection.");
    }
    // The typed add refuses the same pointer as addChild does.
    EXPECT_THROW(block.add(a), Trn::AlreadyExistsException);
    // Neither throw changed the list: no entry was added, dropped or reordered.
    EXPECT_EQ(texts(block), (std::vector<std::string>{"a;", "b;"}));
    // The refused node is still the one held at index 0, not a copy or a freed pointer.
    EXPECT_EQ(block.child(0), a);
}

TEST(ChildList, IndexAccessAndRemovalKeepOrder)
{
    RootNode root;
    for (const char* text : {"a", "b", "c", "d", "e"})
        root.add(expr(text));
    // Out-of-range indices on either side give nullptr instead of throwing.
    EXPECT_EQ(root.child(-1), nullptr);
    EXPECT_EQ(root.child(5), nullptr);
    // The range is half-open: (1, 3) drops b and c. In every call in these tests the return value
    // equals the first argument.
    EXPECT_EQ(root.removeChildren(1, 3), 1);
    EXPECT_EQ(texts(root), (std::vector<std::string>{"a", "d", "e"}));
    // Only e lies between 2 and the list's end, so only e is removed.
    EXPECT_EQ(root.removeChildren(2, 99), 2); // clipped to the list
    EXPECT_EQ(texts(root), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(root.removeChildren(1, 0), 1); // an empty range removes nothing
    EXPECT_EQ(root.childCount(), 2);
    // A removed node may be added again as a new node at the same address.
    root.add(expr("f"));
    EXPECT_EQ(root.childCount(), 3);
}

// Short and long lists find duplicates in different ways: a list refuses
// its own nodes while it grows long, after it shrinks and grows again, and
// once copied.
TEST(ChildList, LongListsStillRefuseTheirOwnNodes)
{
    RootNode root;
    std::vector<ExprNode*> added;
    // The list grows past 40 while each step checks the first, middle and newest node. Duplicates
    // are caught however the list looks them up at each size.
    for (int i = 0; i < 40; ++i)
    {
        added.push_back(expr("x" + std::to_string(i)));
        root.add(added.back());
        // added.size() / 2 is the middle node: 0 when one node is held, 20 when 40 are held.
        for (SyntaxNode* node : {added.front(), added[added.size() / 2], added.back()})
            EXPECT_THROW(root.addChild(node), Trn::AlreadyExistsException);
    }
    // None of the refused adds changed the count.
    EXPECT_EQ(root.childCount(), 40);

    // Removes x5 through x37, 33 nodes, leaving 7.
    EXPECT_EQ(root.removeChildren(5, 38), 5);
    EXPECT_EQ(texts(root), (std::vector<std::string>{"x0", "x1", "x2", "x3", "x4", "x38", "x39"}));
    // 30 more nodes bring the list to 37 entries.
    for (int i = 0; i < 30; ++i)
        root.add(expr("y" + std::to_string(i)));
    // Index 0 is x0, an original node kept through the removal.
    EXPECT_THROW(root.addChild(root.child(0)), Trn::AlreadyExistsException);
    // Index 6 is x39, the last node that survived the removal.
    EXPECT_THROW(root.addChild(root.child(6)), Trn::AlreadyExistsException);
    // Index 36 is y29, the newest node.
    EXPECT_THROW(root.addChild(root.child(36)), Trn::AlreadyExistsException);

    // The copy constructor gives the copy its own 37 children.
    RootNode copy(root);
    EXPECT_EQ(copy.childCount(), 37);
    // The copy refuses its own child at 20, one of the y nodes.
    EXPECT_THROW(copy.addChild(copy.child(20)), Trn::AlreadyExistsException);
    EXPECT_EQ(copy.childCount(), 37);
}

// Removing a few children of a long list keeps it long: the rest are still
// refused and new nodes still taken.
TEST(ChildList, ALongListStaysWholeAfterARemoval)
{
    RootNode root;
    // 80 children, far more than the 40 above.
    for (int i = 0; i < 80; ++i)
        root.add(expr("x" + std::to_string(i)));
    // Drops indices 10 to 19, so 70 children remain.
    EXPECT_EQ(root.removeChildren(10, 20), 10);
    EXPECT_EQ(root.childCount(), 70);
    // Every remaining child is refused, including those that moved down by ten places.
    for (int i = 0; i < root.childCount(); ++i)
        EXPECT_THROW(root.addChild(root.child(i)), Trn::AlreadyExistsException) << i;
    root.add(expr("y"));
    EXPECT_EQ(root.childCount(), 71);
    // Index 10 now holds x20, so the nodes after the removal kept their order.
    EXPECT_EQ(texts(root)[10], "x20");
}

// A copied list has room for its children alone and grows from there like
// any other: one child held in place, a few, and many.
TEST(ChildList, CopiesGrowFromTheirExactSize)
{
    // Sizes 0 to 70 include an empty copy, a copy of one child and copies of many. Each copy then
    // grows by 40.
    for (int size = 0; size <= 70; ++size)
    {
        // Labels failures with the size being tested.
        SCOPED_TRACE(size);
        RootNode root;
        std::vector<std::string> expected;
        for (int i = 0; i < size; ++i)
        {
            expected.push_back("x" + std::to_string(i));
            root.add(expr(expected.back()));
        }
        // The copy starts with exactly size children before any growth.
        RootNode copy(root);
        for (int i = 0; i < 40; ++i)
        {
            expected.push_back("y" + std::to_string(i));
            copy.add(expr(expected.back()));
        }
        // Copied children come first in their old order, then the 40 new ones.
        EXPECT_EQ(texts(copy), expected);
        // Checks the first, middle and last child. For size 0 the first and middle are both y0.
        for (int index : {0, size / 2, size + 39})
            EXPECT_THROW(copy.addChild(copy.child(index)), Trn::AlreadyExistsException);
        // No refused add changed the count.
        EXPECT_EQ(copy.childCount(), size + 40);
    }
}

TEST(Copying, CloneOutlivesAndIsIndependentOfItsOriginal)
{
    auto original = std::make_unique<RootNode>();
    original->add(sampleClass());
    original->add(new FunctionDeclNode(sampleHead(), blockOf(at(1, 10), at(4, 1))));
    // clone() returns a SyntaxNode*. The unique_ptr owns the whole copied tree.
    std::unique_ptr<SyntaxNode> copy(original->clone());
    // A dynamic_cast to a reference throws std::bad_cast if the clone is not a RootNode.
    auto& root = dynamic_cast<RootNode&>(*copy);

    auto* copiedClass = dynamic_cast<ClassDeclNode*>(root.child(0));
    ASSERT_NE(copiedClass, nullptr);
    // A different address shows the child was copied, not shared.
    EXPECT_NE(copiedClass, original->child(0));
    // Edits to the copy's name and body must not reach the original.
    copiedClass->head()->name()->setName("class D");
    copiedClass->body()->add(expr("int y;"));
    auto* originalClass = dynamic_cast<ClassDeclNode*>(original->child(0));
    EXPECT_EQ(originalClass->head()->name()->name(), "class C");
    // The original body still holds only int x;.
    EXPECT_EQ(originalClass->body()->childCount(), 1);

    // After the original is deleted, the copy must still be whole.
    original.reset();
    // The root spans from the class's 1:1 to the function's end 4:1, taken from its braced body.
    EXPECT_EQ(root.getStart(), at(1, 1));
    EXPECT_EQ(root.getEnd(), at(4, 1));
    EXPECT_EQ(copiedClass->getEnd(), at(3, 2));
    EXPECT_EQ(copiedClass->head()->baseClauses()->childCount(), 1);
    // The copied body holds int x; plus the int y; added above.
    EXPECT_EQ(copiedClass->body()->childCount(), 2);
    auto* function = dynamic_cast<FunctionDeclNode*>(root.child(1));
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(texts(*function->body()), (std::vector<std::string>{"a;", "b;"}));
}

TEST(Copying, ChildrenKeepTheirClassAndAbsentChildrenStayAbsent)
{
    // A return type held where a plain type is expected stays a return type.
    DataDeclNode decl(new FunctionReturnNode("int", at(1, 1), at(1, 3)), id("x", at(1, 5), at(1, 5)));
    // The copy must keep each child's dynamic class.
    DataDeclNode copy(decl);
    // The type is still a FunctionReturnNode, not sliced to TypeNode.
    EXPECT_NE(dynamic_cast<FunctionReturnNode*>(copy.type()), nullptr);
    // The type was copied into a new object, not shared.
    EXPECT_NE(copy.type(), decl.type());
    // The missing initializer stays null in the copy.
    EXPECT_EQ(copy.expr(), nullptr);

    // alive is shared with other tests, so it starts from 0 here.
    Probe::alive = 0;
    {
        BlockNode block;
        block.add(new Probe("p"));
        std::unique_ptr<SyntaxNode> clone(block.clone());
        // One Probe is in the block and one in the clone.
        EXPECT_EQ(Probe::alive, 2);
    }
    // Leaving the scope deleted both the block's Probe and the clone's.
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Copying, AssignmentReplacesChildrenWithCopies)
{
    Probe::alive = 0;
    RootNode target;
    target.add(new Probe("old"));
    RootNode source;
    source.add(new Probe("new"));
    // Assignment deletes target's old children and fills it with copies of source's.
    target = source;
    EXPECT_EQ(Probe::alive, 2); // "old" is gone, "new" is there twice
    EXPECT_EQ(texts(target), (std::vector<std::string>{"new"}));
    EXPECT_NE(target.child(0), source.child(0));

    // Self-assignment must keep the children intact.
    auto& self = target;
    target = self;
    EXPECT_EQ(texts(target), (std::vector<std::string>{"new"}));
    // No Probe was made or lost by assigning to itself.
    EXPECT_EQ(Probe::alive, 2);

    // This adds a third Probe, so alive is 3.
    CaseNode label(keyword(102, at(1, 1), at(1, 4)), new Probe("1"), at(1, 7));
    CaseNode other(keyword(103, at(2, 1), at(2, 7)), nullptr, at(2, 8));
    // Assignment copies keyword, expression and end. The Probe "1" is deleted, which brings alive
    // back to 2.
    label = other;
    EXPECT_EQ(label.keyword()->kind(), 103);
    EXPECT_EQ(label.expr(), nullptr);
    EXPECT_EQ(label.getEnd(), at(2, 8));
    EXPECT_EQ(Probe::alive, 2);
    auto& sameLabel = other;
    other = sameLabel;
    EXPECT_EQ(other.keyword()->kind(), 103);

    // Braces from 1:1 to 9:1.
    BlockNode braced(at(1, 1), at(9, 1));
    BlockNode unbraced;
    // The braces are copied along with the children.
    unbraced = braced;
    EXPECT_EQ(unbraced.getStart(), at(1, 1));
}

TEST(Ownership, SettersDeleteTheReplacedChildButNotTheSameOne)
{
    Probe::alive = 0;
    auto* first = new Probe("1");
    // first becomes the declaration's initializer.
    DataDeclNode decl(new TypeNode("int"), id("x", at(1, 5), at(1, 5)), first);
    // Setting the pointer already held must not delete it.
    decl.setExpr(first);
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(decl.expr()->getText(), "1");
    // The replaced "1" is deleted and "2" takes its place, so one Probe stays alive.
    decl.setExpr(new Probe("2"));
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(decl.expr()->getText(), "2");
    // Setting null deletes the held expression.
    decl.setExpr(nullptr);
    EXPECT_EQ(Probe::alive, 0);

    OwnedPtr<ExprNode> owned(new Probe("3"));
    // reset with the held pointer keeps the object alive.
    owned.reset(owned.get());
    EXPECT_EQ(owned->getText(), "3");
    // release gives up ownership without deleting. The unique_ptr deletes "3" at the end of the
    // test.
    std::unique_ptr<ExprNode> released(owned.release());
    EXPECT_EQ(owned.get(), nullptr);
    EXPECT_EQ(Probe::alive, 1);
}

TEST(Ownership, FunctionSwapExchangesAndSetHeadDeletes)
{
    FunctionDeclNode declaration(sampleHead(), nullptr);
    CtorDeclNode constructor(nullptr, new InitializerListNode(), new BlockNode(at(5, 1), at(6, 1)));
    FunctionHeadNode* head = declaration.head();
    BlockNode* body = constructor.body();

    // swap exchanges the head and body between a function declaration and a constructor.
    declaration.swap(constructor);
    EXPECT_EQ(declaration.head(), nullptr);
    EXPECT_EQ(declaration.body(), body);
    EXPECT_EQ(constructor.head(), head);
    EXPECT_EQ(constructor.body(), nullptr);
    // The constructor's initializers are not part of the swap and stay in place.
    EXPECT_NE(constructor.initializers(), nullptr);

    constructor.setHead(head); // the same head: kept
    EXPECT_EQ(constructor.head()->id()->text(), "f");
    // The new head replaces f.
    constructor.setHead(
        new FunctionHeadNode(nullptr, id("C", at(1, 1), at(1, 1)), nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(constructor.head()->id()->text(), "C");
}

TEST(Ownership, NodesOfAnArenaAndOfTheHeapMixInOneTree)
{
    // Each node goes back where it came from: the memory checks of the test
    // build see a heap node that is never freed or an arena node freed alone.
    RootNode root;
    BlockNode* block = nullptr;
    {
        // While this scope lives, nodes made with new come from root's arena.
        NodeArena::Scope inArena(root.arena());
        block = new BlockNode(at(1, 1), at(3, 1));
        block->add(expr("a;"));
        block->add(expr("b;"));
        // The block, made in the arena, is owned by a heap-free root.
        root.add(block);
    }
    block->add(expr("c;")); // from the heap
    std::unique_ptr<SyntaxNode> copy(root.clone()); // from the heap too
    // Removes a;, an arena node.
    block->removeChildren(0, 1);
    EXPECT_EQ(texts(*block), (std::vector<std::string>{"b;", "c;"}));
    // Removes c;, a heap node.
    block->removeChildren(1, 2);
    EXPECT_EQ(texts(*block), (std::vector<std::string>{"b;"}));
    // The copy is unaffected by both removals and still holds all three statements.
    EXPECT_EQ(texts(dynamic_cast<BlockNode&>(*dynamic_cast<RootNode&>(*copy).child(0))),
              (std::vector<std::string>{"a;", "b;", "c;"}));
}

// ---------------------------------------------------------------------------
// Leaf nodes

TEST(KeywordNode, TakesOnlyKeywordsFromClassToDefault)
{
    EXPECT_EQ(KeywordNode(53).kind(), 53);
    EXPECT_EQ(KeywordNode(103, at(1, 1), at(1, 7)).kind(), 103);
    // Each of these kinds must throw InvalidKeyword.
    for (int kind : {-1, 0, 52, 95, 104, 116, 119})
    {
        try
        {
            KeywordNode node(kind);
            // ADD_FAILURE lets the loop go on to the other kinds.
            ADD_FAILURE() << "kind " << kind << " accepted";
        }
        catch (const InvalidKeyword& e)
        {
            EXPECT_EQ(e.message(), "Not a keyword");
        }
    }
    KeywordNode node(93);
    // A refused setKind throws and leaves the old kind in place.
    EXPECT_THROW(node.setKind(107), InvalidKeyword);
    EXPECT_EQ(node.kind(), 93);
    node.setKind(94);
    EXPECT_EQ(node.kind(), 94);
}

TEST(IdNode, RefusesAnEmptyName)
{
    try
    {
        IdNode node("", at(1, 1), at(1, 1));
        FAIL() << "empty name accepted";
    }
    catch (const InvalidId& e)
    {
        EXPECT_EQ(e.message(), "Invalid name for an Identifier");
    }
    EXPECT_EQ(IdNode("x", at(1, 1), at(1, 1)).text(), "x");
}

TEST(CommentNode, BodyStripsTheDelimiters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/* abc */", " abc "}, {"// x\n", " x\n"}, {"//", ""}, {"/**/", ""},     {"/*/", ""},
        {"/* abc", "/* abc"},   {"x", ""},          {"", ""},   {"  // y", " y"}, {"ab", "ab"},
        {" \t/*z*/", "z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommentNode(c.first, Base::Position(), Base::Position()).body(), c.second) << '"' << c.first << '"';
}

TEST(CommentNode, KindFollowsTextAndRegionFlag)
{
    CommentNode line("// x\n", at(1, 1), at(2, 0));
    CommentNode block("/* x */", at(1, 1), at(1, 7));
    // A one-character text is neither kind.
    CommentNode shortText("/", at(1, 1), at(1, 1));
    EXPECT_TRUE(line.isLineComment());
    EXPECT_FALSE(line.isBlockComment());
    EXPECT_TRUE(block.isBlockComment());
    EXPECT_FALSE(block.isLineComment());
    EXPECT_FALSE(shortText.isLineComment() || shortText.isBlockComment());
    line.setRegion(true);
    block.setRegion(true);
    // With the region flag set, neither kind is reported, whatever the text.
    EXPECT_FALSE(line.isLineComment() || line.isBlockComment());
    EXPECT_FALSE(block.isLineComment() || block.isBlockComment());
    EXPECT_EQ(line.body(), " x\n"); // the body ignores the flag
}

// ---------------------------------------------------------------------------
// Node-type tests

TEST(NodePredicates, TestTheDynamicClass)
{
    // Each predicate below returns true only for its own class and false for nullptr.
    CommentNode comment("// c\n", at(1, 1), at(2, 0));
    TextNode text("x", at(1, 1), at(1, 1));
    CaseNode label(nullptr, nullptr, at(1, 8));
    DataDeclNode decl(nullptr, nullptr);
    EXPECT_TRUE(isCommentNode(&comment));
    EXPECT_FALSE(isCommentNode(&text));
    EXPECT_FALSE(isCommentNode(nullptr));
    EXPECT_TRUE(isCaseNode(&label));
    EXPECT_FALSE(isCaseNode(&decl));
    EXPECT_FALSE(isCaseNode(nullptr));
    EXPECT_TRUE(isDataDeclNode(&decl));
    EXPECT_FALSE(isDataDeclNode(&label));
    EXPECT_FALSE(isDataDeclNode(nullptr));
}
