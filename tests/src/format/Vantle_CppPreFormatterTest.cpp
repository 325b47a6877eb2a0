/*
 * Tests the pre-formatting pass that finds pairs of protected-region marker comments. It replaces
 * the run of sibling nodes, from the one holding the opening marker to the one holding the closing
 * marker, with one region comment node spanning them. The first tests build trees by hand, placing
 * each node at the position its text has in a source string; the later ones parse real text. The
 * copy tests check that a region node is written byte for byte while the nodes around it go
 * through the indenting output stream.
 */
#include "src/ParsedSource.h"
#include "src/SourceSpans.h"

#include "Cpp_BlockNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_InitializerListNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_RootNode.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "ProtectedRegions.h"
#include "Vantle_CppPreFormatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Cpp;
using Strings = std::vector<std::string>;

namespace {

// Builds nodes for pieces of one source text, with the positions a parse
// of that text gives them.
class Source
{
public:
    explicit Source(const std::string& text) : text_(text) {}

    const std::string& text() const { return text_; }

    // Finds the given occurrence of piece in the text, counting from 0, and makes a new comment
    // node with that span.
    CommentNode* comment(const std::string& piece, int occurrence = 0) const
    {
        const auto span = SourceSpans::find(text_, piece, occurrence);
        return new CommentNode(piece, span.start, span.end);
    }

    // The same for an expression node; its text matters because children() reports it.
    ExprNode* expr(const std::string& piece, int occurrence = 0) const
    {
        const auto span = SourceSpans::find(text_, piece, occurrence);
        return new ExprNode(piece, span.start, span.end);
    }

private:
    std::string text_;
};

// One entry per child: the text of a comment or expression, "<region>" for
// a region node, "?" for anything else.
Strings children(const InteriorNode& list)
{
    Strings result;
    // Only direct children are listed, so a node swallowed by a region shows up only as that
    // region.
    for (SyntaxNode* child : list)
    {
        if (auto* comment = dynamic_cast<CommentNode*>(child))
            result.push_back(comment->isRegion() ? "<region>" : comment->text());
        else if (auto* expr = dynamic_cast<ExprNode*>(child))
            result.push_back(expr->getText());
        else
            result.push_back("?");
    }
    return result;
}

// Null when the child is not a comment or is a plain one, so one check covers both the kind and
// the flag.
CommentNode* regionAt(const InteriorNode& list, int index)
{
    auto* node = dynamic_cast<CommentNode*>(list.child(index));
    return node && node->isRegion() ? node : nullptr;
}

// Runs the pass once over the whole tree, with the full marker list by default.
void preFormat(RootNode& root, const ProtectedRegionList& regions = getProtectedRegions())
{
    Vantle::CppPreFormatter pass(regions);
    root.accept(pass);
}

} // namespace

TEST(ProtectedRegions, TheMarkerPairs)
{
    const ProtectedRegionList regions = getProtectedRegions();
    // Thirteen pairs in a fixed order; the first and the last three are checked by value.
    ASSERT_EQ(regions.size(), 13u);
    EXPECT_EQ(regions[0], ProtectedRegion("QF-FORMAT-OFF", "QF-FORMAT-ON"));
    EXPECT_EQ(regions[1], ProtectedRegion("{{AFX_DATA", "AFX_DATA}}"));
    EXPECT_EQ(regions[10], ProtectedRegion("{{AFX_EVENT_MAP", "AFX_EVENT_MAP}}"));
    EXPECT_EQ(regions[11], ProtectedRegion("{{{AFX_DISP", "AFX_DISP}}}"));
    EXPECT_EQ(regions[12], ProtectedRegion("{{{AFX_DISP_MAP", "AFX_DISP_MAP}}}"));
    // Clearing one returned list leaves the next call's result unchanged, so each call hands back
    // its own copy.
    ProtectedRegionList changed = getProtectedRegions();
    changed.clear();
    EXPECT_EQ(getProtectedRegions(), regions);
}

TEST(CppPreFormatter, ALineCommentRegionAtFileLevelBecomesOneNode)
{
    const Source source("a;\n// QF-FORMAT-OFF\nb  ;\n  c;\n// QF-FORMAT-ON\nd;\n");
    RootNode root;
    root.addChild(source.expr("a;"));
    root.addChild(source.comment("// QF-FORMAT-OFF\n"));
    root.addChild(source.expr("b  ;"));
    root.addChild(source.expr("c;"));
    root.addChild(source.comment("// QF-FORMAT-ON\n"));
    root.addChild(source.expr("d;"));
    preFormat(root);
    EXPECT_EQ(children(root), (Strings{"a;", "<region>", "d;"}));
    CommentNode* region = regionAt(root, 1);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->getStart(), Base::Position(2, 1));
    EXPECT_EQ(region->getEnd(), Base::Position(6, 0));
    // The region node carries no text of its own; its span says what to copy.
    EXPECT_EQ(region->text(), "");
    EXPECT_FALSE(region->isLineComment());
}

TEST(CppPreFormatter, BlockCommentMarkersWithBlanksAroundThem)
{
    // The markers still match with blanks around them inside the comment, even a newline within a
    // block comment.
    const Source source("/*  QF-FORMAT-OFF\t*/ x; /*\nQF-FORMAT-ON\n*/ y;");
    RootNode root;
    root.addChild(source.comment("/*  QF-FORMAT-OFF\t*/"));
    root.addChild(source.expr("x;"));
    root.addChild(source.comment("/*\nQF-FORMAT-ON\n*/"));
    root.addChild(source.expr("y;"));
    preFormat(root);
    EXPECT_EQ(children(root), (Strings{"<region>", "y;"}));
    EXPECT_EQ(root.child(0)->getStart(), Base::Position(1, 1));
    EXPECT_EQ(root.child(0)->getEnd(), Base::Position(3, 2));
}

TEST(CppPreFormatter, MarkersMustBeTheWholeCommentInTheirOwnCase)
{
    // Trailing words, another case, a parenthesized class name and leading words each keep the
    // opener from matching, so no region forms and the closing comments stay plain.
    for (const std::string opening : {"// QF-FORMAT-OFF now\n", "// qf-format-off\n", "// {{AFX_DATA(CMyDlg)\n",
                                      "// x QF-FORMAT-OFF\n"})
    {
        const Source source(opening + "x;\n// QF-FORMAT-ON\n// AFX_DATA}}\n");
        RootNode root;
        root.addChild(source.comment(opening));
        root.addChild(source.expr("x;"));
        root.addChild(source.comment("// QF-FORMAT-ON\n"));
        root.addChild(source.comment("// AFX_DATA}}\n"));
        preFormat(root);
        EXPECT_EQ(children(root), (Strings{opening, "x;", "// QF-FORMAT-ON\n", "// AFX_DATA}}\n"})) << opening;
    }
}

TEST(CppPreFormatter, AWizardRegionClosesOnlyAtItsOwnEndMarker)
{
    // Only this region's own end marker closes it; the QF-FORMAT-ON comment and the other wizard
    // end marker inside are swallowed like code.
    const Source source("//{{AFX_DATA\nint a;\n//QF-FORMAT-ON\n//}}AFX_MSG\n//AFX_DATA}}\nint b;\n");
    RootNode root;
    root.addChild(source.comment("//{{AFX_DATA\n"));
    root.addChild(source.expr("int a;"));
    root.addChild(source.comment("//QF-FORMAT-ON\n"));
    root.addChild(source.comment("//}}AFX_MSG\n"));
    root.addChild(source.comment("//AFX_DATA}}\n"));
    root.addChild(source.expr("int b;"));
    preFormat(root);
    EXPECT_EQ(children(root), (Strings{"<region>", "int b;"}));
    EXPECT_EQ(root.child(0)->getStart(), Base::Position(1, 1));
    EXPECT_EQ(root.child(0)->getEnd(), Base::Position(6, 0));
}

TEST(CppPreFormatter, RegionsDoNotNest)
{
    // Inside an open region a second opener is plain text; the first closer ends the region, and
    // the later closer stays as an ordinary comment.
    const Source source("// QF-FORMAT-OFF\na;\n// QF-FORMAT-OFF\nb;\n// QF-FORMAT-ON\nc;\n// QF-FORMAT-ON\n");
    RootNode root;
    root.addChild(source.comment("// QF-FORMAT-OFF\n"));
    root.addChild(source.expr("a;"));
    root.addChild(source.comment("// QF-FORMAT-OFF\n", 1));
    root.addChild(source.expr("b;"));
    root.addChild(source.comment("// QF-FORMAT-ON\n"));
    root.addChild(source.expr("c;"));
    root.addChild(source.comment("// QF-FORMAT-ON\n", 1));
    preFormat(root);
    EXPECT_EQ(children(root), (Strings{"<region>", "c;", "// QF-FORMAT-ON\n"}));
    EXPECT_EQ(root.child(0)->getEnd(), Base::Position(6, 0));
}

TEST(CppPreFormatter, AnUnclosedRegionAndAStrayEndChangeNothing)
{
    // A closer with no open region is ignored, and an opener that never closes leaves its comment
    // plain.
    const Source source("// QF-FORMAT-ON\na;\n// QF-FORMAT-OFF\nb;\n");
    RootNode root;
    root.addChild(source.comment("// QF-FORMAT-ON\n"));
    root.addChild(source.expr("a;"));
    root.addChild(source.comment("// QF-FORMAT-OFF\n"));
    root.addChild(source.expr("b;"));
    preFormat(root);
    EXPECT_EQ(children(root), (Strings{"// QF-FORMAT-ON\n", "a;", "// QF-FORMAT-OFF\n", "b;"}));
    EXPECT_FALSE(regionAt(root, 2));
}

TEST(CppPreFormatter, TwoRegionsInOneBlock)
{
    const Source source("void f() {\n"
                        "  // QF-FORMAT-OFF\n  a ;\n  // QF-FORMAT-ON\n"
                        "  b;\n"
                        "  // QF-FORMAT-OFF\n  c ;\n  d ;\n  // QF-FORMAT-ON\n"
                        "  e;\n}\n");
    // The block spans from its "{" to its "}"; the comments inside are indented two blanks, so
    // each region starts at column 3.
    auto* body = new BlockNode(SourceSpans::find(source.text(), "{").start, SourceSpans::find(source.text(), "}").end);
    body->addChild(source.comment("// QF-FORMAT-OFF\n"));
    body->addChild(source.expr("a ;"));
    body->addChild(source.comment("// QF-FORMAT-ON\n"));
    body->addChild(source.expr("b;"));
    body->addChild(source.comment("// QF-FORMAT-OFF\n", 1));
    body->addChild(source.expr("c ;"));
    body->addChild(source.expr("d ;"));
    body->addChild(source.comment("// QF-FORMAT-ON\n", 1));
    body->addChild(source.expr("e;"));
    RootNode root;
    root.addChild(new FunctionDeclNode(nullptr, body));
    preFormat(root);
    // The pass reaches the block through the function node, and the regions are replaced inside
    // that nested list.
    EXPECT_EQ(children(*body), (Strings{"<region>", "b;", "<region>", "e;"}));
    EXPECT_EQ(body->child(0)->getStart(), Base::Position(2, 3));
    EXPECT_EQ(body->child(0)->getEnd(), Base::Position(5, 0));
    EXPECT_EQ(body->child(2)->getStart(), Base::Position(6, 3));
    EXPECT_EQ(body->child(2)->getEnd(), Base::Position(10, 0));
}

TEST(CppPreFormatter, ARegionAcrossChildListsProtectsTheRunThatHoldsIt)
{
    // The opening comment is in a class body, the closing one at file level:
    // the class and the closing comment, in the list they share, become one
    // region node; what follows is walked on.
    const Source source("class A {\n  // QF-FORMAT-OFF\n  int x;\n};\n// QF-FORMAT-ON\nb;\n// QF-FORMAT-OFF\nc;\n");
    auto* body = new ClassBodyNode(SourceSpans::find(source.text(), "{").start, SourceSpans::find(source.text(), "}").end);
    body->addChild(source.comment("// QF-FORMAT-OFF\n"));
    body->addChild(source.expr("int x;"));
    RootNode root;
    root.addChild(new ClassDeclNode(nullptr, body));
    root.addChild(source.comment("// QF-FORMAT-ON\n"));
    root.addChild(source.expr("b;"));
    root.addChild(source.comment("// QF-FORMAT-OFF\n", 1));
    root.addChild(source.expr("c;"));
    preFormat(root);
    EXPECT_EQ(children(root), (Strings{"<region>", "b;", "// QF-FORMAT-OFF\n", "c;"}));
    EXPECT_EQ(root.child(0)->getStart(), Base::Position(1, 9));
    EXPECT_EQ(root.child(0)->getEnd(), Base::Position(6, 0));
}

TEST(CppPreFormatter, ARegionFromTheParametersIntoTheInitializersProtectsTheConstructor)
{
    // The walk follows the source: the parameters, then the initializers.
    const Source source("x;\nA::A(/* QF-FORMAT-OFF */ int x) : /* QF-FORMAT-ON */ m(x) {}\ny;\n");
    auto* parameters = new ParameterListNode(SourceSpans::find(source.text(), "(").start,
                                             SourceSpans::find(source.text(), ")").end);
    parameters->addChild(source.comment("/* QF-FORMAT-OFF */"));
    parameters->addChild(source.expr("int x"));
    auto* initializers = new InitializerListNode();
    initializers->addChild(source.comment("/* QF-FORMAT-ON */"));
    initializers->addChild(source.expr("m(x)"));
    // Only the parameter list is given to the head, so the constructor starts at its "("; with no
    // body it ends with its initializers.
    auto* head = new FunctionHeadNode(nullptr, nullptr, parameters, nullptr, nullptr, nullptr);
    RootNode root;
    root.addChild(source.expr("x;"));
    root.addChild(new CtorDeclNode(head, initializers, nullptr));
    root.addChild(source.expr("y;"));
    preFormat(root);
    EXPECT_EQ(children(root), (Strings{"x;", "<region>", "y;"}));
    EXPECT_EQ(root.child(1)->getStart(), SourceSpans::find(source.text(), "(").start);
    EXPECT_EQ(root.child(1)->getEnd(), SourceSpans::find(source.text(), "m(x)").end);
}

TEST(CppPreFormatter, AnEmptyListChangesNothingAndEachRootStartsAfresh)
{
    const Source source("// QF-FORMAT-OFF\na;\n// QF-FORMAT-ON\n");
    auto build = [&source](RootNode& root) {
        root.addChild(source.comment("// QF-FORMAT-OFF\n"));
        root.addChild(source.expr("a;"));
        root.addChild(source.comment("// QF-FORMAT-ON\n"));
    };
    RootNode untouched;
    build(untouched);
    // With no marker pairs the pass has nothing to look for and leaves all three nodes.
    preFormat(untouched, ProtectedRegionList());
    EXPECT_EQ(children(untouched).size(), 3u);

    // A region left open in one tree does not reach into the next.
    Vantle::CppPreFormatter pass(getProtectedRegions());
    RootNode unclosed;
    unclosed.addChild(source.comment("// QF-FORMAT-OFF\n"));
    unclosed.accept(pass);
    RootNode second;
    second.addChild(source.expr("a;"));
    second.addChild(source.comment("// QF-FORMAT-ON\n"));
    second.accept(pass);
    // The closer in the second tree has no opener of its own there, so it stays.
    EXPECT_EQ(children(second), (Strings{"a;", "// QF-FORMAT-ON\n"}));
    RootNode third;
    build(third);
    third.accept(pass);
    // A tree that holds both markers still forms its region after the unclosed one.
    EXPECT_EQ(children(third), (Strings{"<region>"}));
}

// The region node's copy path: whatever the output's indentation and
// white-space mode, the region from its first character to its last comes
// out byte for byte, less-indented and blank lines included.
TEST(CopyProtectedRegion, TheRegionComesOutByteForByte)
{
    const std::string region = "// QF-FORMAT-OFF\n"
                               "int   table[] = {\n"
                               "\t1,    2,\n"
                               "\n"
                               "   \n"
                               "3 };   \n"
                               "        // QF-FORMAT-ON\n";
    // The region stands four blanks in, so those blanks belong to the gap the output stream lays
    // out, not to the region.
    const Source source("x;\n    " + region + "y;\n");
    RootNode root;
    root.addChild(source.expr("x;"));
    root.addChild(source.comment("// QF-FORMAT-OFF\n"));
    root.addChild(source.expr("int   table[] = {\n\t1,    2,\n\n   \n3 };"));
    root.addChild(source.comment("// QF-FORMAT-ON\n"));
    root.addChild(source.expr("y;"));
    preFormat(root);
    ASSERT_EQ(children(root), (Strings{"x;", "<region>", "y;"}));

    for (int mode = 0; mode <= 2; ++mode)
    {
        Pellam::ITextDocStream in(source.text(), 0, 4, 1, 0);
        Pellam::OIndentStream out(IndentSettings("\t", false, mode, 4, 1, 0));
        // The calls follow the nodes in order: the input up to the end of the first node, then the
        // region node, then whatever input is left.
        ASSERT_TRUE(copyThrough(in, out, root.child(0)->getEnd()));
        ASSERT_TRUE(copyProtectedRegion(in, out, *root.child(1)));
        out << remainingText(in);
        // After the verbatim copy, the stream's indent, blank handling and mode are the ones it
        // had before.
        EXPECT_EQ(out.indent(), "\t");
        EXPECT_FALSE(out.keepLeadingBlanks());
        EXPECT_EQ(out.mode(), mode);
        // The gap before the region is laid out like any other line start
        // (mode 1 turns the indent's TAB into blanks); the region itself is
        // untouched.
        const std::string indent = mode == 1 ? "    " : "\t";
        EXPECT_EQ(out.str(), indent + "x;\n" + indent + region + indent + "y;\n") << "mode " << mode;
    }
}

TEST(CopyProtectedRegion, AnInputThatEndsEarlyWritesNothingMore)
{
    Pellam::ITextDocStream in("// a\n", 0, 1, 1, 0);
    Pellam::OIndentStream out(IndentSettings("", true, 0, 4, 1, 0));
    CommentNode region("", Base::Position(1, 1), Base::Position(9, 0));
    region.setRegion(true);
    // The copy fails once the input runs out: only the first character reaches the output, and the
    // input stream is left failed.
    EXPECT_FALSE(copyProtectedRegion(in, out, region));
    EXPECT_EQ(out.str(), "/");
    EXPECT_TRUE(in.fail());
}

// ---------------------------------------------------------------------------
// On parsed trees

namespace {

InteriorNode& classBodyOf(SyntaxNode* node)
{
    // Throws instead of returning null, so a tree of another shape fails the test with a message.
    auto* declaration = dynamic_cast<ClassDeclNode*>(node);
    if (!declaration || !declaration->body())
        throw std::logic_error("not a class with a body");
    return *declaration->body();
}

InteriorNode& functionBodyOf(SyntaxNode* node)
{
    auto* declaration = dynamic_cast<FunctionDeclNode*>(node);
    if (!declaration || !declaration->body())
        throw std::logic_error("not a function definition");
    return *declaration->body();
}

// Writes the top-level nodes of a pre-formatted tree the way a pass does:
// each node through the indenting layer, a region node by its own copy path.
std::string writeTopLevel(ParsedSource& parsed, const IndentSettings& layout)
{
    // Every node is copied from this one input stream in order, so each call starts where the one
    // before stopped.
    Pellam::ITextDocStream in(parsed.text, 0, 1, 1, 0);
    Pellam::OIndentStream out(layout);
    for (SyntaxNode* child : parsed.root)
    {
        auto* comment = dynamic_cast<CommentNode*>(child);
        if (comment && comment->isRegion())
            EXPECT_TRUE(copyProtectedRegion(in, out, *comment));
        else
            EXPECT_TRUE(copyThrough(in, out, child->getEnd()));
    }
    out << remainingText(in);
    return out.str();
}

} // namespace

TEST(CppPreFormatterOnParsedTrees, DirectiveMarkersAtFileLevel)
{
    const std::string region = "// QF-FORMAT-OFF\n"
                               "int   b ;\n"
                               "   x=1;\n"
                               "\n"
                               "\t  y  = 2;\n"
                               "        // QF-FORMAT-ON\n";
    ParsedSource parsed("int a;\n  " + region + "  int c;\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    // Before the pass, the file level holds seven nodes: five pieces of code and the two marker
    // comments.
    ASSERT_EQ(parsed.root.childCount(), 7);
    preFormat(parsed.root);
    ASSERT_EQ(children(parsed.root), (Strings{"?", "<region>", "?"}));
    EXPECT_EQ(parsed.root.child(1)->getStart(), Base::Position(2, 3));
    EXPECT_EQ(parsed.root.child(1)->getEnd(), Base::Position(8, 0));

    // Whatever the layout around it, the region comes out as it went in.
    for (int mode = 0; mode <= 2; ++mode)
    {
        const std::string indent = mode == 1 ? "    " : "\t";
        EXPECT_EQ(writeTopLevel(parsed, IndentSettings("\t", false, mode, 4, 1, 0)),
                  indent + "int a;\n" + indent + region + indent + "int c;\n")
            << "mode " << mode;
    }
}

TEST(CppPreFormatterOnParsedTrees, WizardMarkersInAClassBody)
{
    ParsedSource parsed("class CMyDlg : public CDialog {\n"
                        "  //{{AFX_DATA(CMyDlg)\n"
                        "  int m_a;\n"
                        "  //}}AFX_DATA\n"
                        "  //{{AFX_DATA\n"
                        "  int    m_b;\n"
                        "  //AFX_DATA}}\n"
                        "public:\n"
                        "  CMyDlg();\n"
                        "};\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    preFormat(parsed.root);
    InteriorNode& body = classBodyOf(parsed.root.child(0));
    // The comment that carries the class name opens nothing.
    EXPECT_EQ(children(body), (Strings{"//{{AFX_DATA(CMyDlg)\n", "?", "//}}AFX_DATA\n", "<region>", "?", "?"}));
    EXPECT_EQ(body.child(3)->getStart(), Base::Position(5, 3));
    EXPECT_EQ(body.child(3)->getEnd(), Base::Position(8, 0));
}

TEST(CppPreFormatterOnParsedTrees, AnUnclosedRegionProtectsNothing)
{
    ParsedSource parsed("int a;\n// QF-FORMAT-OFF\nint b;\n/* QF-FORMAT-ON now */\nint c;\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    preFormat(parsed.root);
    // The closer has trailing text, so it is no marker and the opener never closes.
    EXPECT_EQ(children(parsed.root), (Strings{"?", "// QF-FORMAT-OFF\n", "?", "/* QF-FORMAT-ON now */", "?"}));
}

TEST(CppPreFormatterOnParsedTrees, TwoRegionsInOneBlock)
{
    ParsedSource parsed("void f() {\n"
                        "  // QF-FORMAT-OFF\n"
                        "  a ;\n"
                        "  // QF-FORMAT-ON\n"
                        "  b;\n"
                        "  /* QF-FORMAT-OFF */ c; /* QF-FORMAT-ON */\n"
                        "  d;\n"
                        "}\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    preFormat(parsed.root);
    InteriorNode& body = functionBodyOf(parsed.root.child(0));
    EXPECT_EQ(children(body), (Strings{"<region>", "?", "<region>", "?"}));
    EXPECT_EQ(body.child(0)->getStart(), Base::Position(2, 3));
    EXPECT_EQ(body.child(0)->getEnd(), Base::Position(5, 0));
    EXPECT_EQ(body.child(2)->getStart(), Base::Position(6, 3));
    EXPECT_EQ(body.child(2)->getEnd(), Base::Position(6, 43));
}

// Many regions in one file, at file level and in function bodies between
// them: each closes in its own list, and the nodes between regions stay.
// (Closing a region removes from the list where both comments stand, with
// no search of the tree, so thousands of regions cost no more than their
// nodes.)
TEST(CppPreFormatterOnParsedTrees, ThousandsOfRegionsEachInItsOwnList)
{
    // Each repetition is seven lines: a file-level region and a function whose body holds a
    // one-line region.
    const int count = 2000;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "// QF-FORMAT-OFF\nint   a;\n// QF-FORMAT-ON\n"
                "void f() {\n  /* QF-FORMAT-OFF */ x ; /* QF-FORMAT-ON */\n  y;\n}\n";
    ParsedSource parsed(text);
    ASSERT_TRUE(parsed.diagnostics.empty());
    preFormat(parsed.root);
    ASSERT_EQ(parsed.root.childCount(), 2 * count);
    for (int i = 0; i < count; ++i)
    {
        auto* region = dynamic_cast<CommentNode*>(parsed.root.child(2 * i));
        ASSERT_TRUE(region && region->isRegion()) << i;
        EXPECT_EQ(region->getStart(), Base::Position(7 * i + 1, 1));
        InteriorNode& body = functionBodyOf(parsed.root.child(2 * i + 1));
        EXPECT_EQ(children(body), (Strings{"<region>", "?"})) << i;
    }
}

// Markers in different child lists: the region node stands for the nodes
// that hold them in the list they share, from the first character of the
// one holding the opening marker to the last of the one holding the closing
// marker.
TEST(CppPreFormatterOnParsedTrees, ARegionAcrossListsCoversTheNodesThatHoldItsMarkers)
{
    struct Case
    {
        const char* what;
        std::string text;
        Base::Position start;
        Base::Position end;
    };
    const Case cases[] = {
        {"from a function body to file level",
         "int a;\nvoid f()\n{\n    // QF-FORMAT-OFF\n    x;\n}\n// QF-FORMAT-ON\nint b;\n", Base::Position(2, 1),
         Base::Position(8, 0)},
        {"from file level into a class body",
         "int a;\n// QF-FORMAT-OFF\nclass C\n{\n    int x;\n    // QF-FORMAT-ON\n    int y;\n};\nint b;\n",
         Base::Position(2, 1), Base::Position(8, 2)},
    };
    for (const Case& c : cases)
    {
        ParsedSource parsed(c.text);
        ASSERT_TRUE(parsed.diagnostics.empty()) << c.what;
        preFormat(parsed.root);
        // Each case leaves the declaration before, the region and the declaration after.
        ASSERT_EQ(children(parsed.root), (Strings{"?", "<region>", "?"})) << c.what;
        EXPECT_EQ(parsed.root.child(1)->getStart(), c.start) << c.what;
        EXPECT_EQ(parsed.root.child(1)->getEnd(), c.end) << c.what;
    }
}
