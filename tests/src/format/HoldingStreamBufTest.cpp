/*
 * Tests HoldingStreamBuf, which passes text on to a target buffer until hold() is called and then
 * keeps it back until release() or destruction. release takes pairs of a held offset, recorded
 * earlier with heldSize(), and a string, and inserts each string at its offset as the held text
 * goes out.
 */
#include "HoldingStreamBuf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

TEST(HoldingStreamBuf, PassesTextOnUnlessHolding)
{
    std::stringbuf target;
    HoldingStreamBuf buffer(&target);
    std::ostream out(&buffer);
    out << "a = 1;";
    out.flush();
    EXPECT_EQ(target.str(), "a = 1;");

    buffer.hold();
    out << "\nb = 2;";
    const std::size_t first = buffer.heldSize();
    out << "// two\nlonger = 3;";
    const std::size_t second = buffer.heldSize();
    out << "// three\n";
    out.flush();
    EXPECT_EQ(target.str(), "a = 1;");

    // first lies just after "b = 2;", so six blanks go before "// two"; second gets one blank
    // before "// three".
    buffer.release({{first, "      "}, {second, " "}});
    out << "done";
    out.flush();
    EXPECT_EQ(target.str(), "a = 1;\nb = 2;      // two\nlonger = 3; // three\ndone");
}

TEST(HoldingStreamBuf, GivesEverythingToTheTargetWhenDestroyed)
{
    std::stringbuf target;
    {
        HoldingStreamBuf buffer(&target);
        std::ostream out(&buffer);
        out << "kept";
        buffer.hold();
        out << std::string(10000, 'x');
    }
    EXPECT_EQ(target.str(), "kept" + std::string(10000, 'x'));
}

TEST(HoldingStreamBuf, KeepsTheOrderOfSmallAndLargePieces)
{
    std::stringbuf target;
    HoldingStreamBuf buffer(&target);
    std::ostream out(&buffer);
    const std::string large(9000, 'y');
    // Pieces of 9000 characters mixed with single letters, both before and during holding, must
    // reach the target in write order.
    out << "a" << large << "b";
    buffer.hold();
    out << "c" << large << "d";
    buffer.release({});
    out << "e";
    out.flush();
    EXPECT_EQ(target.str(), "a" + large + "bc" + large + "de");
}
