/*
 * Tests a remover that takes an opening node, a closing node and everything between them out of
 * the nearest child list holding both, and deletes what it removes. Each Tree places the same run
 * P, first, Q, R, last, S in one list, and Probe counts live nodes so a test sees exactly what was
 * deleted. The remover is run by having the root accept it, or by calling remove with known child
 * paths. It reports an Outcome, the shortened list, a count and a resume index. RegionWalker shows
 * how a walk by index uses the resume index after the list shrinks under it.
 */
#include "cpp/SyntaxTreeBuilders.h"

#include "Cpp_BlockNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_NodeRangeRemover.h"
#include "Cpp_RootNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Cpp;
using TreeBuild::comment;
using TreeBuild::expr;
using TreeBuild::texts;
using Strings = std::vector<std::string>;
using Outcome = NodeRangeRemover::Outcome;

namespace {

// An expression that counts how many of its kind are alive, so a test sees
// exactly which nodes the remover deleted.
class Probe : public ExprNode
{
public:
    // Every constructor raises the count and the destructor lowers it, so deleting a Probe, or a
    // copy made by clone, shows up in alive.
    explicit Probe(const std::string& text) : ExprNode(text) { ++alive; }
    Probe(const Probe& other) : ExprNode(other) { ++alive; }
    ~Probe() override { --alive; }
    SyntaxNode* clone() const override { return new Probe(*this); }

    // Each test sets this to zero before building its tree, so the value counts only the probes of
    // that tree.
    static int alive;
};

int Probe::alive = 0;

// A tree built around one child list, the list the range lies in.
struct Tree
{
    // The root owns every node added beneath it, so whatever the remover leaves in place is
    // deleted with the Tree.
    std::unique_ptr<RootNode> root = std::make_unique<RootNode>();
    InteriorNode* list = nullptr;
    CommentNode* first = nullptr;
    CommentNode* last = nullptr;
    Strings before; // the texts of the list's children before P
};

// Fills the list with P, first, Q, R, last, S, where Q is a block holding a
// probe of its own and R is a probe.
void fill(Tree& tree, InteriorNode& list)
{
    tree.list = &list;
    // This is taken before the run is added, so it holds only the nodes already in the list:
    // ["before"] at the root and empty in the other places.
    tree.before = texts(list);
    tree.first = comment("// QF-FORMAT-OFF\n");
    tree.last = comment("// QF-FORMAT-ON\n");
    // Q holds a probe of its own, so removing Q must delete its subtree too: a removal that works
    // leaves alive at 0, not 1.
    auto* q = new BlockNode();
    q->add(new Probe("inside Q"));
    list.addChild(expr("P"));
    list.addChild(tree.first);
    list.addChild(q);
    list.addChild(new Probe("R"));
    list.addChild(tree.last);
    list.addChild(expr("S"));
}

// Here the list is the root itself, so the run starts at index 1 after "before".
Tree atRoot()
{
    Tree tree;
    tree.root->add(expr("before"));
    fill(tree, *tree.root);
    return tree;
}

Tree inClassBody()
{
    Tree tree;
    auto* body = new ClassBodyNode();
    tree.root->add(expr("before"));
    tree.root->add(new ClassDeclNode(nullptr, body));
    tree.root->add(expr("after"));
    fill(tree, *body);
    return tree;
}

// The run lies two lists deep: the root holds a class, and the class body holds a function whose
// block is the list.
Tree inFunctionBlock()
{
    Tree tree;
    auto* body = new BlockNode();
    auto* klass = new ClassBodyNode();
    klass->add(new FunctionDeclNode(nullptr, body));
    tree.root->add(new ClassDeclNode(nullptr, klass));
    fill(tree, *body);
    return tree;
}

Tree inControlStatementBody()
{
    Tree tree;
    auto* body = new BlockNode();
    auto* chain = new CtrlStmtNode();
    chain->add(new CtrlSubStmtNode(nullptr, body));
    auto* function = new BlockNode();
    function->add(chain);
    tree.root->add(new FunctionDeclNode(nullptr, function));
    fill(tree, *body);
    return tree;
}

// The control statement's own children are the list, not a block beneath it.
Tree inControlStatementChain()
{
    Tree tree;
    auto* chain = new CtrlStmtNode();
    tree.root->add(chain);
    fill(tree, *chain);
    return tree;
}

struct Place
{
    const char* where;
    // Returns a fresh Tree each call, so every instance of the test starts with its own nodes and
    // probes.
    std::function<Tree()> build;
};

class RangeRemoval : public testing::TestWithParam<Place>
{
};

} // namespace

TEST_P(RangeRemoval, RemovesFirstUpToLastAndKeepsTheRest)
{
    Probe::alive = 0;
    Tree tree = GetParam().build();
    const int rootChildren = tree.root->childCount();
    // The two live probes are the one inside Q and R.
    EXPECT_EQ(Probe::alive, 2);

    NodeRangeRemover remover(tree.first, tree.last);
    tree.root->accept(remover);

    EXPECT_EQ(remover.outcome(), Outcome::Removed);
    Strings expected = tree.before;
    expected.insert(expected.end(), {"P", "// QF-FORMAT-ON\n", "S"});
    EXPECT_EQ(texts(*tree.list), expected);
    EXPECT_EQ(Probe::alive, 0); // Q with its subtree and R are deleted
    EXPECT_EQ(remover.parent(), tree.list);
    EXPECT_EQ(remover.removedCount(), 3);
    // At the root, before is ["before"] and the list becomes before, P, last, S, so the resume
    // index is 1 + 2 = 3, the slot just after last.
    EXPECT_EQ(remover.resumeIndex(), static_cast<int>(tree.before.size()) + 2);
    EXPECT_EQ(tree.list->child(remover.resumeIndex() - 1), tree.last);
    // At the root the child count changes, so only a nested list lets this check that outer lists
    // are left whole.
    if (tree.list != tree.root.get())
    {
        EXPECT_EQ(tree.root->childCount(), rootChildren); // enclosing lists keep their nodes
    }
}

INSTANTIATE_TEST_SUITE_P(Places, RangeRemoval,
                         testing::Values(Place{"root", atRoot}, Place{"class body", inClassBody},
                                         Place{"function block", inFunctionBlock},
                                         Place{"control statement body", inControlStatementBody},
                                         Place{"control statement chain", inControlStatementChain}),
                         [](const testing::TestParamInfo<Place>& instance) {
                             return TreeBuild::testName(instance.param.where);
                         });

// With nothing between the ends, only the opening node is removed, and the count is 1.
TEST(NodeRangeRemover, FirstDirectlyBeforeLastRemovesOnlyFirst)
{
    RootNode root;
    CommentNode* first = comment("/* off */");
    CommentNode* last = comment("/* on */");
    root.add(expr("a"));
    root.add(first);
    root.add(last);
    NodeRangeRemover remover(first, last);
    root.accept(remover);
    EXPECT_TRUE(remover.removed());
    EXPECT_EQ(texts(root), (Strings{"a", "/* on */"}));
    EXPECT_EQ(remover.removedCount(), 1);
}

namespace {

// A snapshot of every child list of a tree built by inClassBody: the root's
// and the class body's, as pointers.
struct Snapshot
{
    std::vector<SyntaxNode*> root;
    std::vector<SyntaxNode*> body;

    explicit Snapshot(const Tree& tree)
        : root(tree.root->begin(), tree.root->end()), body(tree.list->begin(), tree.list->end())
    {
    }
    bool operator==(const Snapshot& other) const { return root == other.root && body == other.body; }
};

struct RefusedCase
{
    const char* what;
    // Picks first and last in a tree built by inClassBody.
    std::function<std::pair<SyntaxNode*, SyntaxNode*>(Tree&, std::unique_ptr<SyntaxNode>& stray)> pick;
    Outcome outcome;
};

// In the last case, root child 1 is the class whose body holds first, so the closing node contains
// the opening one and is refused like a closing node placed before it.
const RefusedCase refusedCases[] = {
    {"closing node missing",
     [](Tree& t, auto&) { return std::make_pair<SyntaxNode*, SyntaxNode*>(t.first, nullptr); },
     Outcome::LastNotFound},
    {"closing node outside the tree",
     [](Tree& t, std::unique_ptr<SyntaxNode>& stray) {
         // The stray node is in no tree, so the unique_ptr owns it and frees it when the iteration
         // ends.
         stray.reset(comment("// QF-FORMAT-ON\n"));
         return std::make_pair<SyntaxNode*, SyntaxNode*>(t.first, stray.get());
     },
     Outcome::LastNotFound},
    {"opening node outside the tree",
     [](Tree& t, std::unique_ptr<SyntaxNode>& stray) {
         stray.reset(comment("// QF-FORMAT-OFF\n"));
         return std::make_pair<SyntaxNode*, SyntaxNode*>(stray.get(), t.last);
     },
     Outcome::FirstNotFound},
    {"closing node before the opening one",
     [](Tree& t, auto&) { return std::make_pair<SyntaxNode*, SyntaxNode*>(t.last, t.first); },
     Outcome::LastNotAfterFirst},
    {"opening and closing node the same",
     [](Tree& t, auto&) { return std::make_pair<SyntaxNode*, SyntaxNode*>(t.first, t.first); },
     Outcome::LastNotAfterFirst},
    {"closing node holding the opening one",
     [](Tree& t, auto&) { return std::make_pair<SyntaxNode*, SyntaxNode*>(t.first, t.root->child(1)); },
     Outcome::LastNotAfterFirst},
};

} // namespace

TEST(NodeRangeRemover, RefusedRangesChangeNothing)
{
    for (const RefusedCase& c : refusedCases)
    {
        Probe::alive = 0;
        Tree tree = inClassBody();
        // Declared outside the lambda so the stray node stays alive while the remover searches for
        // it.
        std::unique_ptr<SyntaxNode> stray;
        const auto ends = c.pick(tree, stray);
        const Snapshot before(tree);

        NodeRangeRemover remover(ends.first, ends.second);
        tree.root->accept(remover);

        EXPECT_EQ(remover.outcome(), c.outcome) << c.what;
        EXPECT_FALSE(remover.removed()) << c.what;
        EXPECT_EQ(remover.parent(), nullptr) << c.what;
        EXPECT_EQ(remover.resumeIndex(), -1) << c.what;
        EXPECT_TRUE(Snapshot(tree) == before) << c.what;
        // Both probes survive, which shows that a refusal deletes nothing.
        EXPECT_EQ(Probe::alive, 2) << c.what;
    }
}

namespace {

// In each case the ends sit in different lists. The members of the common list from the one
// holding first through the one holding last are removed, and last takes their place.
struct EnclosingCase
{
    const char* what;
    // Picks first and last in a tree built by inClassBody.
    std::function<std::pair<SyntaxNode*, SyntaxNode*>(Tree&)> pick;
    bool inBody;     // the nearest common list is the class body, else the root
    Strings after;   // that list's texts after the removal
    int removed;     // nodes taken out of it
    // In the first case only the class goes (1 removed), and it takes both probes with it. In the
    // second, first and Q go (2 removed), and Q's probe, being last, stays alive beside R. In the
    // third, "before" and the class go (2 removed).
    int probesAlive; // of Q's probe and R
};

// The tree of inClassBody is: root [before, class {P, first, Q {inside Q}, R,
// last, S}, after].
const EnclosingCase enclosingCases[] = {
    {"closing node at an outer depth",
     [](Tree& t) { return std::make_pair<SyntaxNode*, SyntaxNode*>(t.first, t.root->child(2)); }, false,
     Strings{"before", "after"}, 1, 0},
    {"closing node at an inner depth",
     [](Tree& t) {
         auto* q = dynamic_cast<InteriorNode*>(t.list->child(2));
         return std::make_pair<SyntaxNode*, SyntaxNode*>(t.first, q->child(0));
     },
     true, Strings{"P", "inside Q", "R", "// QF-FORMAT-ON\n", "S"}, 2, 2},
    {"opening node outer, closing node inner",
     [](Tree& t) { return std::make_pair<SyntaxNode*, SyntaxNode*>(t.root->child(0), t.last); }, false,
     Strings{"// QF-FORMAT-ON\n", "after"}, 2, 0},
};

} // namespace

TEST(NodeRangeRemover, EndsInDifferentListsRemoveTheRunThatHoldsThem)
{
    for (const EnclosingCase& c : enclosingCases)
    {
        Probe::alive = 0;
        Tree tree = inClassBody();
        const auto ends = c.pick(tree);
        // The expected list is where the remover reports its work, and resumeIndex is checked
        // against it.
        InteriorNode* list = c.inBody ? tree.list : tree.root.get();

        NodeRangeRemover remover(ends.first, ends.second);
        tree.root->accept(remover);

        EXPECT_EQ(remover.outcome(), Outcome::RemovedEnclosing) << c.what;
        EXPECT_TRUE(remover.removed()) << c.what;
        EXPECT_EQ(texts(*list), c.after) << c.what;
        EXPECT_EQ(remover.parent(), list) << c.what;
        EXPECT_EQ(remover.removedCount(), c.removed) << c.what;
        ASSERT_GE(remover.resumeIndex(), 1) << c.what;
        // The resume index always points one past the closing node in the list it now stands in.
        EXPECT_EQ(list->child(remover.resumeIndex() - 1), ends.second) << c.what;
        EXPECT_EQ(Probe::alive, c.probesAlive) << c.what;
    }
}

// The run spans from w's start at 1:10 to z's end at 4:3. The root becomes a, last, b, so the walk
// resumes at index 2.
TEST(NodeRangeRemover, EndsInDifferentBodiesAtTheSameDepth)
{
    // Two functions, the range opening in the first and closing in the
    // second: both go, and the closing comment stands in their place with the
    // stretch from the first function's start to the second one's end.
    RootNode root;
    auto* one = new BlockNode();
    auto* two = new BlockNode();
    CommentNode* first = comment("// QF-FORMAT-OFF\n");
    CommentNode* last = comment("// QF-FORMAT-ON\n");
    one->add(expr("w", Base::Position(1, 10), Base::Position(1, 11)));
    one->add(first);
    one->add(expr("x"));
    two->add(expr("y"));
    two->add(last);
    two->add(expr("z", Base::Position(4, 2), Base::Position(4, 3)));
    root.add(expr("a"));
    root.add(new FunctionDeclNode(nullptr, one));
    root.add(new FunctionDeclNode(nullptr, two));
    root.add(expr("b"));
    NodeRangeRemover remover(first, last);
    root.accept(remover);
    EXPECT_EQ(remover.outcome(), Outcome::RemovedEnclosing);
    EXPECT_EQ(texts(root), (Strings{"a", "// QF-FORMAT-ON\n", "b"}));
    EXPECT_EQ(remover.resumeIndex(), 2);
    EXPECT_EQ(remover.runStart(), Base::Position(1, 10));
    EXPECT_EQ(remover.runEnd(), Base::Position(4, 3));
}

TEST(NodeRangeRemover, KnownPathsSkipTheSearchAndAreChecked)
{
    Tree tree = atRoot();
    // In the root, first is at index 2 and last is at index 5, three slots later past Q and R.
    const int firstIndex = 2; // after "before" and P
    const ChildPath toFirst{ChildPlace{tree.root.get(), firstIndex}};
    const ChildPath toLast{ChildPlace{tree.root.get(), firstIndex + 3}};

    NodeRangeRemover wrongFirst(tree.first, tree.last);
    // Both paths are checked against the nodes they should reach. A path that does not lead to
    // first gives FirstNotFound before last is looked at.
    wrongFirst.remove(toLast, toLast);
    EXPECT_EQ(wrongFirst.outcome(), Outcome::FirstNotFound);
    NodeRangeRemover wrongLast(tree.first, tree.last);
    wrongLast.remove(toFirst, toFirst);
    EXPECT_EQ(wrongLast.outcome(), Outcome::LastNotFound);
    RootNode other;
    CommentNode* stray = comment("// QF-FORMAT-ON\n");
    other.add(stray);
    NodeRangeRemover twoTrees(tree.first, stray);
    // The two paths end in different roots, so no list holds both.
    twoTrees.remove(toFirst, ChildPath{ChildPlace{&other, 0}});
    EXPECT_EQ(twoTrees.outcome(), Outcome::NoCommonList);
    // After three refused calls the root still holds the whole run.
    EXPECT_EQ(texts(*tree.root), (Strings{"before", "P", "// QF-FORMAT-OFF\n", "?", "R", "// QF-FORMAT-ON\n", "S"}));

    NodeRangeRemover remover(tree.first, tree.last);
    remover.remove(toFirst, toLast);
    EXPECT_EQ(remover.outcome(), Outcome::Removed);
    EXPECT_EQ(texts(*tree.root), (Strings{"before", "P", "// QF-FORMAT-ON\n", "S"}));
}

TEST(NodeRangeRemover, ARemoverServesOneRemoval)
{
    Tree tree = atRoot();
    NodeRangeRemover remover(tree.first, tree.last);
    // Before any walk or remove call, the outcome is NotRun.
    EXPECT_EQ(remover.outcome(), Outcome::NotRun);
    tree.root->accept(remover);
    ASSERT_TRUE(remover.removed());
    // Walking again must not match a new node at the deleted first's address.
    tree.root->add(comment("// new\n"));
    tree.root->accept(remover);
    // Once a remover has removed, it reports FirstNotFound and changes nothing more.
    EXPECT_EQ(remover.outcome(), Outcome::FirstNotFound);
    EXPECT_EQ(texts(*tree.root), (Strings{"before", "P", "// QF-FORMAT-ON\n", "S", "// new\n"}));
}

namespace {

// Walks child lists by index the way the pre-formatting pass does, and runs a
// removal when it meets the closing comment. Records every node it visits.
class RegionWalker : public Emitter
{
public:
    RegionWalker(CommentNode* opening, CommentNode* closing, RootNode& root)
        : opening_(opening), closing_(closing), root_(root)
    {
    }

    using Emitter::emit;
    void emit(RootNode& node) override { walk(node); }
    void emit(ClassBodyNode& node) override { walk(node); }
    void emit(ClassDeclNode& node) override
    {
        visited.push_back("class");
        node.body()->accept(*this);
    }
    void emit(BlockNode& node) override
    {
        visited.push_back("block");
        walk(node);
    }
    void emit(ExprNode& node) override { visited.push_back(node.getText()); }
    void emit(CommentNode& node) override
    {
        visited.push_back(node.text());
        // The removal runs mid-walk over the whole tree once the closing comment is reached, after
        // the nodes before it have already been visited.
        if (&node != closing_)
            return;
        NodeRangeRemover remover(opening_, closing_);
        root_.accept(remover);
        if (remover.removed())
        {
            // These are kept only when something was removed, so a refused removal leaves the walk
            // stepping on as usual.
            shortened_ = remover.parent();
            resumeAt_ = remover.resumeIndex();
        }
    }

    Strings visited;

private:
    void walk(InteriorNode& list)
    {
        int i = 0;
        while (i < list.childCount())
        {
            list.child(i)->accept(*this);
            // The list shrank under this loop. For the class body P, first, Q, R, last, S becomes
            // P, last, S after visiting last at index 4, and resuming at 2 visits S next.
            if (shortened_ == &list)
            {
                i = resumeAt_;
                shortened_ = nullptr;
            }
            else
                ++i;
        }
    }

    CommentNode* opening_;
    CommentNode* closing_;
    RootNode& root_;
    InteriorNode* shortened_ = nullptr;
    int resumeAt_ = 0;
};

} // namespace

TEST(NodeRangeRemover, AWalkOverTheShortenedListResumesWhereItLeftOff)
{
    Probe::alive = 0;
    Tree tree = inClassBody();
    RegionWalker walker(tree.first, tree.last, *tree.root);
    tree.root->accept(walker);
    // Q, its probe and R appear because they were visited before the removal. After the removal,
    // only S and then "after" follow.
    EXPECT_EQ(walker.visited, (Strings{"before", "class", "P", "// QF-FORMAT-OFF\n", "block", "inside Q", "R",
                                       "// QF-FORMAT-ON\n", "S", "after"}));
    EXPECT_EQ(texts(*tree.list), (Strings{"P", "// QF-FORMAT-ON\n", "S"}));
    EXPECT_EQ(Probe::alive, 0);
}
