#include "Cpp_NodeArena.h"
#include "Cpp_NodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Cpp::NodeArena;
using Cpp::NodeText;

namespace {

// Texts short enough to be held in place, just too long for that, and longer
// than a block of the arena; with a zero byte and without.
std::vector<std::string> sampleTexts()
{
    return {"",
            std::string("a\0b", 3),
            std::string(NodeText::InPlaceMost, 'c'),
            std::string(NodeText::InPlaceMost + 1, 'd'),
            std::string(100000, 'e') + std::string(1, '\0')};
}

TEST(NodeText, HoldsEachTextInAnArenaAndOnTheHeap)
{
    NodeArena arena;
    for (const std::string& text : sampleTexts())
    {
        SCOPED_TRACE(text.size());
        const NodeText onHeap(text);
        const NodeText inArena = [&] {
            NodeArena::Scope scope(arena);
            return NodeText(text);
        }();
        EXPECT_EQ(onHeap.view(), text);
        EXPECT_EQ(inArena.view(), text);
        EXPECT_EQ(inArena.str(), text);
        EXPECT_EQ(inArena.empty(), text.empty());
    }
}

// Copies and assignments between texts held in different places keep
// every text, and each copy lives on after its original.
TEST(NodeText, CopiesOutliveTheirOriginals)
{
    NodeArena arena;
    for (const std::string& text : sampleTexts())
    {
        SCOPED_TRACE(text.size());
        NodeText assigned("old text, longer than the in-place limit");
        {
            NodeArena::Scope scope(arena);
            const NodeText inArena(text);
            const NodeText copiedInArena(inArena);
            EXPECT_EQ(copiedInArena.view(), text);
        }
        {
            const NodeText original(text);
            const NodeText copy(original);
            assigned = original;
            EXPECT_EQ(copy.view(), text);
        }
        EXPECT_EQ(assigned.view(), text);
        assigned = assigned;
        EXPECT_EQ(assigned.view(), text);
        NodeText other("x");
        other.swap(assigned);
        EXPECT_EQ(other.view(), text);
        EXPECT_EQ(assigned.view(), "x");
    }
}

} // namespace
