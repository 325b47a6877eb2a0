// The member set of long child lists, against std::set over a long mixed run
// of insertions and erasures (places wrap around the end of the array and
// members shift back into freed places).

#include "Cpp_ChildListMembers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Stand-ins for node addresses, aligned as nodes are; never dereferenced.
struct alignas(8) Slot
{
    char bytes[48];
};

} // namespace

TEST(ChildListMembers, AgreesWithAnOrderedSet)
{
    std::vector<Slot> slots(600);
    const auto node = [&slots](std::size_t i) { return reinterpret_cast<const Cpp::SyntaxNode*>(&slots[i]); };
    std::vector<Cpp::SyntaxNode*> first;
    std::set<const Cpp::SyntaxNode*> expected;
    for (std::size_t i = 0; i < 33; ++i)
    {
        first.push_back(const_cast<Cpp::SyntaxNode*>(node(i)));
        expected.insert(node(i));
    }
    Cpp::ChildListMembers members(first.data(), first.data() + first.size());
    unsigned random = 2024;
    for (int step = 0; step < 20000; ++step)
    {
        random = random * 1103515245u + 12345u;
        const std::size_t i = (random >> 8) % slots.size();
        // Insertions outweigh erasures early on, so that the set grows and
        // shrinks through several sizes.
        const bool insert = (random >> 4) % 8 < (step < 10000 ? 5u : 3u);
        if (insert && expected.count(node(i)) == 0)
        {
            members.insert(node(i));
            expected.insert(node(i));
        }
        else if (!insert)
        {
            members.erase(node(i));
            expected.erase(node(i));
        }
        const std::size_t probe = (random >> 20) % slots.size();
        ASSERT_EQ(members.contains(node(probe)), expected.count(node(probe)) != 0) << "step " << step;
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        ASSERT_EQ(members.contains(node(i)), expected.count(node(i)) != 0) << i;
}
