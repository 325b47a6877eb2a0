/*
 * Exercises NodeArena in its two uses shown here. Node and character requests of mixed sizes are
 * checked for alignment and for keeping their bytes intact. Nested Scope guards are checked for
 * changing which arena active() reports and for restoring the one before on exit.
 */
#include "Cpp_NodeArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using Cpp::NodeArena;

namespace {

// Node requests (odd sizes among them) and character requests taken in
// turns, with some larger than a block, until several blocks are used:
// every node stays aligned, no two places overlap, and each keeps what was
// written into it.
TEST(NodeArena, NodesAndCharactersShareBlocksWithoutOverlap)
{
    struct Request
    {
        std::size_t size;
        bool chars;
    };
    // The cycle holds a zero-byte character request and two requests of 70000 bytes, one of each
    // kind; 40 rounds of these twelve make 480 allocations.
    const std::vector<Request> cycle = {{24, false}, {17, true}, {3, false},  {1, true},
                                        {40, false}, {0, true},  {70000, true}, {8, false},
                                        {5, true},   {70000, false}, {56, false}, {1000, true}};
    struct Place
    {
        unsigned char* at;
        std::size_t size;
        unsigned char fill;
    };
    NodeArena arena;
    std::vector<Place> places;
    for (int round = 0; round < 40; ++round)
    {
        for (const Request& request : cycle)
        {
            // Only node allocations are held to NodeArena::Alignment; character allocations are
            // checked only for overlap and content.
            auto* const at = request.chars ? reinterpret_cast<unsigned char*>(arena.allocateChars(request.size))
                                           : static_cast<unsigned char*>(arena.allocate(request.size));
            if (!request.chars)
            {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % NodeArena::Alignment, 0u);
            }
            // Fills step by 7 and wrap modulo 256, so neighbouring places never share a byte
            // value: place 0 gets 1, place 36 gets 253, place 37 gets 260 mod 256 = 4.
            const auto fill = static_cast<unsigned char>(places.size() * 7 + 1);
            std::memset(at, fill, request.size);
            places.push_back({at, request.size, fill});
        }
    }
    // Checking only after every allocation is made means a later block or request landing on an
    // earlier place is caught; the first bad byte ends the test so one overlap does not flood the
    // output.
    for (const Place& place : places)
    {
        for (std::size_t i = 0; i < place.size; ++i)
        {
            if (place.at[i] != place.fill)
            {
                ADD_FAILURE() << "a place of " << place.size << " bytes was overwritten";
                return;
            }
        }
    }
}

// With no Scope alive active() is null, and each Scope's end brings back whatever was active when
// it began, null included.
TEST(NodeArena, ScopesNestAndRestoreTheOneBefore)
{
    NodeArena outer;
    NodeArena inner;
    EXPECT_EQ(NodeArena::active(), nullptr);
    {
        NodeArena::Scope outerScope(outer);
        EXPECT_EQ(NodeArena::active(), &outer);
        {
            NodeArena::Scope innerScope(inner);
            EXPECT_EQ(NodeArena::active(), &inner);
        }
        EXPECT_EQ(NodeArena::active(), &outer);
    }
    EXPECT_EQ(NodeArena::active(), nullptr);
}

} // namespace
