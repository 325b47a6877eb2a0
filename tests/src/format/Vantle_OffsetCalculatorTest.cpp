/*
 * Tests NameOffsetCalculator and DataOffsetCalculator, which walk a syntax tree and map
 * declaration nodes to the column where their names or their initializers should start. Most tests
 * build trees by hand with Declarations, whose nodes carry the positions the text would give them,
 * so the pieces must be built in the order they appear in the text. Later tests parse real sources
 * instead. A scheme sets the tab size and the alignment flags; nameOffsets and initializerOffsets
 * run a fresh calculator per call, and offsetsOf turns the result into a vector with -1 for
 * unrecorded nodes.
 */
#include "src/ParsedSource.h"
#include "src/SourceSpans.h"

#include "Cpp_AccessSpecNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "VantleConstants.h"
#include "Vantle_DataOffsetCalculator.h"
#include "Vantle_NameOffsetCalculator.h"
#include "Vantle_PropertySet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Cpp;
using Vantle::PropertySet;
using Offsets = std::vector<int>;

namespace {

// Builds declaration nodes for a source text, piece after piece, with the
// positions a parse of the text gives them.
class Declarations
{
public:
    // Every builder call moves the one shared reader forward past its piece, so calls must come in
    // the order the pieces occur in text.
    explicit Declarations(const std::string& text) : reader_(text) {}

    // A data declaration "type name [= init]"; an empty piece leaves that
    // child out.
    DataDeclNode* data(const std::string& type, const std::string& name, const std::string& init = "")
    {
        // A missing type leaves the type child null, which DeclarationsWithoutTypeOrName uses for
        // an assignment-like line such as x = 1.
        TypeNode* typeNode = nullptr;
        if (!type.empty())
        {
            const auto span = reader_.next(type);
            typeNode = new TypeNode(type, span.start, span.end);
        }
        IdNode* id = name.empty() ? nullptr : idNode(name);
        ExprNode* expr = init.empty() ? nullptr : exprNode(init);
        return new DataDeclNode(typeNode, id, expr);
    }

    // A function prototype "returnType name(...)", or a definition with an
    // empty body when withBody is set.
    FunctionDeclNode* function(const std::string& returnType, const std::string& name, bool withBody = false)
    {
        FunctionReturnNode* result = nullptr;
        if (!returnType.empty())
        {
            const auto span = reader_.next(returnType);
            result = new FunctionReturnNode(returnType, span.start, span.end);
        }
        IdNode* id = idNode(name);
        ParameterListNode* list = parameters();
        auto* head = new FunctionHeadNode(result, id, list, nullptr, nullptr, nullptr);
        // The body, when asked for, is read after the parameters, so a definition's braces must
        // follow its parentheses in the text.
        return new FunctionDeclNode(head, withBody ? block() : nullptr);
    }

    CtorDeclNode* constructor(const std::string& name, BlockNode* body = nullptr)
    {
        IdNode* id = idNode(name);
        ParameterListNode* list = parameters();
        auto* head = new FunctionHeadNode(nullptr, id, list, nullptr, nullptr, nullptr);
        // A constructor has no return type, so the head's first child is null. A body passed in is
        // built before this call reads the name, so its braces would have to come earlier in the
        // text than the name.
        return new CtorDeclNode(head, nullptr, body);
    }

    ExprNode* exprNode(const std::string& text)
    {
        const auto span = reader_.next(text);
        return new ExprNode(text, span.start, span.end);
    }

    CommentNode* comment(const std::string& text)
    {
        const auto span = reader_.next(text);
        return new CommentNode(text, span.start, span.end);
    }

    AccessSpecNode* access(const std::string& text)
    {
        const auto span = reader_.next(text);
        // The node's keyword is KwPublic whatever text is given; only its span comes from the
        // text.
        return new AccessSpecNode(KwPublic, span.start, span.end);
    }

    TemplateNode* templateHead()
    {
        // Reads the keyword and the two angle brackets but nothing between them, so the template's
        // parameter list spans from '<' to '>' with no children.
        const auto keyword = reader_.next("template");
        const auto open = reader_.next("<");
        const auto close = reader_.next(">");
        return new TemplateNode(new KeywordNode(KwTemplate, keyword.start, keyword.end),
                                new ParameterListNode(open.start, close.end));
    }

    // The next "{" through the next "}", for a block or a class body.
    BlockNode* block()
    {
        const auto open = reader_.next("{");
        const auto close = reader_.next("}");
        return new BlockNode(open.start, close.end);
    }
    // A block's braces when its content is built in between.
    Base::Position open() { return reader_.next("{").start; }
    // Used in pairs: create the block with open(), build its children, then call setEnd(close())
    // so the closing brace is read after the content.
    Base::Position close() { return reader_.next("}").end; }

private:
    IdNode* idNode(const std::string& name)
    {
        const auto span = reader_.next(name);
        return new IdNode(name, span.start, span.end);
    }

    ParameterListNode* parameters()
    {
        const auto open = reader_.next("(");
        const auto close = reader_.next(")");
        // The list spans the parentheses and holds no parameters; only its extent matters to the
        // calculators.
        return new ParameterListNode(open.start, close.end);
    }

    SourceSpans::Reader reader_;
};

// A scheme with only TAB_SIZE set. Each test adds the alignment flags it exercises, since without
// them no name offsets are recorded, as AccessSpecifiersAndStatementsSplitGroups shows.
PropertySet scheme(int tabSize)
{
    PropertySet set("calc");
    set.setInt(TAB_SIZE, tabSize);
    return set;
}

// functions picks the map for function and constructor names instead of the one for data names;
// the same walk fills both.
Vantle::OffsetCalculator::OffsetMap nameOffsets(RootNode& root, const PropertySet& set, bool functions = false)
{
    Vantle::NameOffsetCalculator calculator(set);
    root.accept(calculator);
    return functions ? calculator.functionNameOffsets() : calculator.dataNameOffsets();
}

// A calculator keeps one walk's results, so each call builds a new one and the same tree can be
// measured under several schemes.
Vantle::OffsetCalculator::OffsetMap initializerOffsets(RootNode& root, const PropertySet& set)
{
    Vantle::DataOffsetCalculator calculator(set);
    root.accept(calculator);
    return calculator.offsets();
}

// The offsets of nodes, -1 for a node without entry.
Offsets offsetsOf(const Vantle::OffsetCalculator::OffsetMap& map, const std::vector<const SyntaxNode*>& nodes)
{
    Offsets result;
    for (const SyntaxNode* node : nodes)
    {
        const auto found = map.find(node);
        // -1 marks a node with no entry, matching the expected vectors.
        result.push_back(found == map.end() ? -1 : found->second);
    }
    return result;
}

} // namespace

// Both names share the widest type, double (6), plus one: 7, rounded up to a multiple of the tab
// size, giving 8 for 4 and 16 for 16. An absent, zero or negative tab size is expected to behave
// like 1.
TEST(NameOffsetCalculator, FileLevelDataNamesByTabSize)
{
    const std::string text = "int a;\ndouble b;\n";
    struct Case
    {
        int tabSize; // absent stands for a scheme without TAB_SIZE
        int offset;
    };
    // -99 is no tab size the cases use, so it marks the case that leaves TAB_SIZE out of the
    // scheme.
    const int absent = -99;
    for (const Case c : {Case{4, 8}, Case{1, 7}, Case{absent, 7}, Case{16, 16}, Case{0, 7}, Case{-3, 7}})
    {
        // The tree is rebuilt for each case because the builder's reader only moves forward
        // through text.
        Declarations build(text);
        RootNode root;
        auto* a = build.data("int", "a");
        auto* b = build.data("double", "b");
        root.addChild(a);
        root.addChild(b);
        PropertySet set = c.tabSize == absent ? PropertySet("calc") : scheme(c.tabSize);
        set.setBool(ALIGN_DD_NAMES_LEFT, true);
        EXPECT_EQ(offsetsOf(nameOffsets(root, set), {a, b}), (Offsets{c.offset, c.offset})) << c.tabSize;
        // No function-name option is set, so the function map stays empty.
        EXPECT_TRUE(nameOffsets(root, set, true).empty());
    }
}

// int a and double b form one group despite the comment between them: 6 + 1 = 7, rounded to 8. In
// f's body the expression splits c, alone at 3 + 1 = 4, from d at 6 + 1 = 7, rounded to 8.
TEST(NameOffsetCalculator, ACommentHoldsAGroupTogetherAnExpressionSplitsIt)
{
    Declarations build("int a;\n// note\ndouble b;\nvoid f() {\n  int c;\n  x = 1;\n  double d;\n}\n");
    RootNode root;
    auto* a = build.data("int", "a");
    auto* note = build.comment("// note\n");
    auto* b = build.data("double", "b");
    root.addChild(a);
    root.addChild(note);
    root.addChild(b);
    auto* function = build.function("void", "f");
    // The body's end is unknown until its content is read, so it starts at a default position and
    // setEnd fills it in after the children.
    auto* body = new BlockNode(build.open(), Base::Position());
    auto* c = build.data("int", "c");
    body->addChild(c);
    body->addChild(build.exprNode("x = 1;"));
    auto* d = build.data("double", "d");
    body->addChild(d);
    body->setEnd(build.close());
    function->setBody(body);
    root.addChild(function);

    PropertySet set = scheme(4);
    set.setBool(ALIGN_DD_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(nameOffsets(root, set), {a, b, c, d}), (Offsets{8, 8, 4, 8}));
}

TEST(NameOffsetCalculator, ClassMembersShareOneColumn)
{
    Declarations build("class A {\n  int a;\npublic:\n  unsigned long f();\n  A();\n  char c;\n};\nint z;\n");
    RootNode root;
    auto* body = new ClassBodyNode(build.open(), Base::Position());
    auto* a = build.data("int", "a");
    body->addChild(a);
    body->addChild(build.access("public:"));
    auto* f = build.function("unsigned long", "f");
    auto* ctor = build.constructor("A");
    auto* c = build.data("char", "c");
    body->addChild(f);
    body->addChild(ctor);
    body->addChild(c);
    body->setEnd(build.close());
    root.addChild(new ClassDeclNode(nullptr, body));
    auto* z = build.data("int", "z");
    root.addChild(z);

    // The data widths are 3 and 4, the function width 13: all take 16. The
    // constructor takes the offset without a width; the declaration after the
    // class, not aligned by ALIGN_DD_NAMES_LEFT, is not recorded.
    PropertySet set = scheme(4);
    // The widest, 13, plus one is 14, rounded up to 16 at tab size 4.
    set.setBool(ALIGN_CLASS_MEMBER_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(nameOffsets(root, set), {a, c, z}), (Offsets{16, 16, -1}));
    EXPECT_EQ(offsetsOf(nameOffsets(root, set, true), {f, ctor}), (Offsets{16, 16}));
}

// Without the class option, the prototype f ends the group of data names and c starts another. At
// tab size 4 both groups round to 8 (4 + 1 and 6 + 1), which hides the split.
TEST(NameOffsetCalculator, DataNamesOnlyInAClassEndAtEachPrototype)
{
    Declarations build("struct S {\n  int a;\n  long b;\n  void f();\n  double c;\n};\n");
    RootNode root;
    auto* body = new ClassBodyNode(build.open(), Base::Position());
    auto* a = build.data("int", "a");
    auto* b = build.data("long", "b");
    auto* f = build.function("void", "f");
    auto* c = build.data("double", "c");
    for (SyntaxNode* node : std::vector<SyntaxNode*>{a, b, f, c})
        body->addChild(node);
    body->setEnd(build.close());
    root.addChild(new ClassDeclNode(nullptr, body));

    PropertySet set = scheme(4);
    set.setBool(ALIGN_DD_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(nameOffsets(root, set), {a, b, c}), (Offsets{8, 8, 8}));
    // With tab size 1 the split shows: {a, b} measure 4, c alone 6.
    PropertySet narrow = scheme(1);
    narrow.setBool(ALIGN_DD_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(nameOffsets(root, narrow), {a, b, c}), (Offsets{5, 5, 7}));
    // ALIGN_FN_DECL_NAMES_LEFT is not set, so the prototype gets no function offset.
    EXPECT_TRUE(nameOffsets(root, narrow, true).empty());
}

// A definition inside a class breaks the member group. Its body's declarations are grouped on
// their own, and the member after it starts a new group.
TEST(NameOffsetCalculator, AMemberFunctionDefinitionEndsTheGroup)
{
    Declarations build("class A {\n  int a;\n  void f() {\n    long local;\n  }\n  double b;\n};\n");
    RootNode root;
    auto* body = new ClassBodyNode(build.open(), Base::Position());
    auto* a = build.data("int", "a");
    body->addChild(a);
    auto* f = build.function("void", "f");
    auto* fBody = new BlockNode(build.open(), Base::Position());
    auto* local = build.data("long", "local");
    fBody->addChild(local);
    fBody->setEnd(build.close());
    f->setBody(fBody);
    body->addChild(f);
    auto* b = build.data("double", "b");
    body->addChild(b);
    body->setEnd(build.close());
    root.addChild(new ClassDeclNode(nullptr, body));

    // Tab size 1 leaves each width plus one visible: a 3 + 1 = 4, local 4 + 1 = 5, b 6 + 1 = 7.
    PropertySet set = scheme(1);
    set.setBool(ALIGN_CLASS_MEMBER_NAMES_LEFT, true);
    // a alone, local alone (still inside the class body), b alone.
    EXPECT_EQ(offsetsOf(nameOffsets(root, set), {a, local, b}), (Offsets{4, 5, 7}));
    // The definition f gets no entry in the function map, unlike the prototypes of
    // ClassMembersShareOneColumn.
    EXPECT_EQ(offsetsOf(nameOffsets(root, set, true), {f}), (Offsets{-1}));
}

TEST(NameOffsetCalculator, TemplatesAndFunctionPrototypes)
{
    Declarations build("template <class T>\nT first();\nint second();\ntemplate <class U> long third();\n");
    RootNode root;
    root.addChild(build.templateHead());
    auto* first = build.function("T", "first");
    root.addChild(first);
    auto* second = build.function("int", "second");
    root.addChild(second);
    root.addChild(build.templateHead());
    auto* third = build.function("long", "third");
    root.addChild(third);

    // first measures from its template head on the line before: width 1;
    // second 3; third from its template head on its own line: 23.
    PropertySet set = scheme(1);
    // The widest, 23, plus one gives 24 for all three at tab size 1.
    set.setBool(ALIGN_FN_DECL_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(nameOffsets(root, set, true), {first, second, third}), (Offsets{24, 24, 24}));

    Declarations alone("template <class T>\nT first();\n");
    RootNode single;
    single.addChild(alone.templateHead());
    auto* only = alone.function("T", "first");
    single.addChild(only);
    // Alone, first's width 1 plus one gives 2.
    EXPECT_EQ(offsetsOf(nameOffsets(single, set, true), {only}), (Offsets{2}));
}

TEST(NameOffsetCalculator, ATypeHoldingACommentIsLeftOutButKeepsTheGroup)
{
    // b's type is left without an entry but does not split the group: a and c still share double's
    // 6 + 1 = 7.
    Declarations build("int a;\nunsigned /* n */ long b;\ndouble c;\n");
    RootNode root;
    auto* a = build.data("int", "a");
    auto* b = build.data("unsigned /* n */ long", "b");
    auto* c = build.data("double", "c");
    root.addChild(a);
    root.addChild(b);
    root.addChild(c);
    PropertySet set = scheme(1);
    set.setBool(ALIGN_DD_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(nameOffsets(root, set), {a, b, c}), (Offsets{7, -1, 7}));
}

namespace {

struct PointerCase
{
    const char* name;
    int anchor;       // -2 leaves ASTERISK_ANCHOR out
    const char* gap;  // null leaves WS_BETWEEN_ASTERISK_ANCHOR out
    bool hanging;
    int tabSize;
    int offset;
};

} // namespace

TEST(NameOffsetCalculator, PointerAnchors)
{
    // "int *" alone in its group.
    const PointerCase cases[] = {
        {"anchored to the name: the asterisk is left out (width 3)", 1, nullptr, false, 1, 4},
        {"anchored and hanging, tab size 4: width 3 + 4", 1, nullptr, true, 4, 8},
        {"anchored and hanging, tab size 1: width 3 + 1", 1, nullptr, true, 1, 5},
        {"anchored with a gap", 1, " ", false, 1, 4},
        {"with the type and a gap of two: 5 + 2", 0, "  ", false, 1, 8},
        {"with the type, no gap known: through the asterisk", 0, nullptr, false, 1, 6},
        {"no anchor: through the asterisk", -2, nullptr, false, 1, 6},
        {"no anchor, a gap is ignored", -1, "\t", false, 1, 6},
    };
    for (const auto& c : cases)
    {
        // Each case gets its own tree and scheme. The type text "int *" is 5 wide through the
        // asterisk, which gives offset 6 when the asterisk is measured.
        Declarations build("int * p;\n");
        RootNode root;
        auto* p = build.data("int *", "p");
        root.addChild(p);
        PropertySet set = scheme(c.tabSize);
        set.setBool(ALIGN_DD_NAMES_LEFT, true);
        // -2 is the case marker for leaving ASTERISK_ANCHOR out. -1 is stored and, like leaving it
        // out, measures through the asterisk.
        if (c.anchor != -2)
            set.setInt(ASTERISK_ANCHOR, c.anchor);
        if (c.gap)
            set.setString(WS_BETWEEN_ASTERISK_ANCHOR, c.gap);
        // HANGING_ASTERISK is written in every case, false in most, so no case leaves it absent.
        set.setBool(HANGING_ASTERISK, c.hanging);
        EXPECT_EQ(offsetsOf(nameOffsets(root, set), {p}), (Offsets{c.offset})) << c.name;
    }
}

TEST(NameOffsetCalculator, AReferenceUsesTheAmpersandOptions)
{
    Declarations build("const T & r;\n");
    RootNode root;
    auto* r = build.data("const T &", "r");
    root.addChild(r);
    PropertySet set = scheme(1);
    set.setBool(ALIGN_DD_NAMES_LEFT, true);
    // With the ampersand anchored to the name, "const T" (7) is measured and the name takes 7 + 1
    // = 8.
    set.setInt(AMPERSAND_ANCHOR, 1);
    set.setInt(ASTERISK_ANCHOR, 0); // not asked for a reference
    EXPECT_EQ(offsetsOf(nameOffsets(root, set), {r}), (Offsets{8}));
}

// The widest declaration of a group is a pointer whose asterisk stays with
// the type: written at the name offset, its name keeps a gap after the '*'.
TEST(NameOffsetCalculator, AWidestPointerKeepsAGapBeforeItsName)
{
    // Each tab size rounds the shared offset differently, so the gap is checked under several of
    // them.
    for (int tabSize : {1, 2, 4, 8})
    {
        Declarations build("int a;\nint* p;\n");
        RootNode root;
        auto* a = build.data("int", "a");
        auto* p = build.data("int*", "p");
        root.addChild(a);
        root.addChild(p);
        PropertySet set = scheme(tabSize);
        set.setBool(ALIGN_DD_NAMES_LEFT, true);
        const Offsets offsets = offsetsOf(nameOffsets(root, set), {a, p});
        // ASSERT ends the iteration if the two offsets differ, since the padding check is about a
        // shared column.
        ASSERT_EQ(offsets[0], offsets[1]);
        // After "int*" the output stands at column 4.
        EXPECT_GE(paddingToOffset(offsets[1], 4, 0, tabSize), 1) << "tab size " << tabSize;
    }
}

TEST(DataOffsetCalculator, InitializerColumns)
{
    Declarations build("int a = 1;\nlong value = 2;\nchar c;\nshort s = 3;\n");
    RootNode root;
    auto* a = build.data("int", "a", "1");
    auto* value = build.data("long", "value", "2");
    auto* c = build.data("char", "c");
    auto* s = build.data("short", "s", "3");
    for (SyntaxNode* node : std::vector<SyntaxNode*>{a, value, c, s})
        root.addChild(node);

    // Widths 5, 10 and 7: not rounded; c has no initializer and no entry but
    // keeps the group together.
    EXPECT_EQ(offsetsOf(initializerOffsets(root, scheme(4)), {a, value, c, s}), (Offsets{10, 10, -1, 10}));
    // With the names aligned, the initializers are expected at 5, which matches the width of
    // value, the longest name.
    PropertySet names = scheme(4);
    names.setBool(ALIGN_DD_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(initializerOffsets(root, names), {a, value, c, s}), (Offsets{5, 5, -1, 5}));
}

TEST(DataOffsetCalculator, AccessSpecifiersAndStatementsSplitGroups)
{
    Declarations build("class A {\n  int a = 1;\npublic:\n  long value = 2;\n};\nint b = 3;\nf();\nlong bb = 4;\n");
    RootNode root;
    auto* body = new ClassBodyNode(build.open(), Base::Position());
    auto* a = build.data("int", "a", "1");
    body->addChild(a);
    body->addChild(build.access("public:"));
    auto* value = build.data("long", "value", "2");
    body->addChild(value);
    body->setEnd(build.close());
    root.addChild(new ClassDeclNode(nullptr, body));
    auto* b = build.data("int", "b", "3");
    root.addChild(b);
    root.addChild(build.exprNode("f();"));
    auto* bb = build.data("long", "bb", "4");
    root.addChild(bb);
    // At tab size 0 nothing is rounded. a (5) and value (10) are split by public:, b (5) stands
    // alone, and the call f(); splits it from bb (7).
    EXPECT_EQ(offsetsOf(initializerOffsets(root, scheme(0)), {a, value, b, bb}), (Offsets{5, 10, 5, 7}));
    // With no alignment flag set, no name offsets are recorded.
    EXPECT_TRUE(nameOffsets(root, scheme(4)).empty());
}

TEST(DataOffsetCalculator, DeclarationsWithoutTypeOrName)
{
    Declarations build("x = 1;\nint = 2;\n");
    RootNode root;
    auto* noType = build.data("", "x", "1");
    auto* noName = build.data("int", "", "2");
    root.addChild(noType);
    // The wider of the two, 2, is used as it is, with no rounding to the tab size of 4.
    root.addChild(noName);
    // x: its name only (1); int: its type less one (2).
    EXPECT_EQ(offsetsOf(initializerOffsets(root, scheme(4)), {noType, noName}), (Offsets{2, 2}));
}

// ---------------------------------------------------------------------------
// On parsed trees

namespace {

const SyntaxNode* childAt(const InteriorNode& list, int index)
{
    // Passes the index straight to child; the parsed-tree tests assert childCount first where they
    // rely on the tree's shape.
    return list.child(index);
}

const InteriorNode& classBodyOf(const SyntaxNode* node)
{
    // Throws rather than returning a null reference, so a parse that yields another shape fails
    // the test with a message.
    const auto* declaration = dynamic_cast<const ClassDeclNode*>(node);
    if (!declaration || !declaration->body())
        throw std::logic_error("not a class with a body");
    return *declaration->body();
}

const InteriorNode& functionBodyOf(const SyntaxNode* node)
{
    const auto* declaration = dynamic_cast<const FunctionDeclNode*>(node);
    // A prototype has no body and is refused like any other node.
    if (!declaration || !declaration->body())
        throw std::logic_error("not a function definition");
    return *declaration->body();
}

} // namespace

TEST(OffsetCalculatorsOnParsedTrees, GroupsHeldTogetherAndSplit)
{
    ParsedSource parsed("int a;\n"
                        "// a comment keeps the group\n"
                        "double b;\n"
                        "void f() {\n"
                        "  int c;\n"
                        "  g(1);\n"
                        "  double d;\n"
                        "}\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    // The root's children are a, the comment, b and f, so f is child 3; its body holds c, the call
    // and d.
    const InteriorNode& body = functionBodyOf(childAt(parsed.root, 3));
    ASSERT_EQ(body.childCount(), 3);
    for (int tabSize : {4, 0})
    {
        PropertySet set = scheme(tabSize);
        set.setBool(ALIGN_DD_NAMES_LEFT, true);
        // Tab size 0 behaves like 1 here: 6 + 1 = 7, unrounded. c alone is 3 + 1 = 4 either way.
        const Offsets expected = tabSize == 4 ? Offsets{8, 8, 4, 8} : Offsets{7, 7, 4, 7};
        EXPECT_EQ(offsetsOf(nameOffsets(parsed.root, set),
                            {childAt(parsed.root, 0), childAt(parsed.root, 2), childAt(body, 0), childAt(body, 2)}),
                  expected)
            << "tab size " << tabSize;
    }
}

TEST(OffsetCalculatorsOnParsedTrees, ClassMembersAndPrototypes)
{
    ParsedSource parsed("class A {\n"
                        "  int a;\n"
                        "public:\n"
                        "  A();\n"
                        "  unsigned long f();\n"
                        "  char c;\n"
                        "};\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    const InteriorNode& body = classBodyOf(childAt(parsed.root, 0));
    // The five children are a, public:, A(), f() and c, which fixes the indices used below.
    ASSERT_EQ(body.childCount(), 5);
    PropertySet set = scheme(4);
    set.setBool(ALIGN_CLASS_MEMBER_NAMES_LEFT, true);
    EXPECT_EQ(offsetsOf(nameOffsets(parsed.root, set), {childAt(body, 0), childAt(body, 4)}), (Offsets{16, 16}));
    EXPECT_EQ(offsetsOf(nameOffsets(parsed.root, set, true), {childAt(body, 2), childAt(body, 3)}),
              (Offsets{16, 16}));

    // Without the class option, the data names alone, split by the prototypes.
    PropertySet dataOnly = scheme(1);
    dataOnly.setBool(ALIGN_DD_NAMES_LEFT, true);
    // a alone is 3 + 1 = 4, and c alone is 4 + 1 = 5.
    EXPECT_EQ(offsetsOf(nameOffsets(parsed.root, dataOnly), {childAt(body, 0), childAt(body, 4)}), (Offsets{4, 5}));
}

TEST(OffsetCalculatorsOnParsedTrees, PointerDeclarations)
{
    ParsedSource parsed("int a;\nint* p;\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    const SyntaxNode* a = childAt(parsed.root, 0);
    const SyntaxNode* p = childAt(parsed.root, 1);

    // No anchor: the asterisk belongs to the type, and the widest "int*"
    // leaves a gap before its name.
    PropertySet plain = scheme(1);
    plain.setBool(ALIGN_DD_NAMES_LEFT, true);
    // "int*" is 4 wide, plus one gives 5, and the padding from column 4 to 5 at tab size 1 is the
    // one-space gap.
    EXPECT_EQ(offsetsOf(nameOffsets(parsed.root, plain), {a, p}), (Offsets{5, 5}));
    EXPECT_EQ(paddingToOffset(5, 4, 0, 1), 1);

    // Anchored to the name and hanging: "int" is measured, room is kept for
    // the asterisk left of the name column.
    PropertySet hanging = scheme(4);
    hanging.setBool(ALIGN_DD_NAMES_LEFT, true);
    hanging.setInt(ASTERISK_ANCHOR, 1);
    hanging.setBool(HANGING_ASTERISK, true);
    // "int" (3) plus the tab size 4 gives 7, rounded to 8, as in the hanging case of
    // PointerAnchors.
    EXPECT_EQ(offsetsOf(nameOffsets(parsed.root, hanging), {a, p}), (Offsets{8, 8}));
}

TEST(OffsetCalculatorsOnParsedTrees, TemplatePrototypeAndInitializers)
{
    ParsedSource parsed("template <class T>\nT g();\nint a = 1;\nlong value = 2;\nchar c;\n");
    ASSERT_TRUE(parsed.diagnostics.empty());
    // The children are the template head, g, a, value and c.
    ASSERT_EQ(parsed.root.childCount(), 5);
    PropertySet set = scheme(1);
    set.setBool(ALIGN_FN_DECL_NAMES_LEFT, true);
    // g's width is just T because its template head is on the line before: 1 + 1 = 2.
    EXPECT_EQ(offsetsOf(nameOffsets(parsed.root, set, true), {childAt(parsed.root, 1)}), (Offsets{2}));

    // c has no initializer and no entry; a and value share value's declaration width, 10,
    // unrounded.
    EXPECT_EQ(offsetsOf(initializerOffsets(parsed.root, scheme(4)),
                        {childAt(parsed.root, 2), childAt(parsed.root, 3), childAt(parsed.root, 4)}),
              (Offsets{10, 10, -1}));
}
