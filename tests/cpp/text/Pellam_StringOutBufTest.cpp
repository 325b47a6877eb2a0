#include "Pellam_StringOutBuf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Characters and runs, more than the room made at first, come out whole
// and in order; taking the text leaves the buffer empty and ready for more.
TEST(StringOutBuf, CollectsEverythingWrittenBeyondTheFirstRoom)
{
    for (const std::size_t room : {0, 1, 5, 1000})
    {
        Pellam::StringOutBuf buffer(room);
        std::ostream out(&buffer);
        std::string expected;
        for (int i = 0; i < 300; ++i)
        {
            const std::string run(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26));
            out << run;
            out.put('\n');
            expected += run + '\n';
        }
        EXPECT_TRUE(out.good());
        EXPECT_EQ(buffer.take(), expected) << room;
        EXPECT_EQ(buffer.take(), "");
        out << "again";
        EXPECT_EQ(buffer.take(), "again");
    }
}

// The text can be copied out any number of times while the buffer keeps it;
// a cleared buffer collects the next text from the start.
TEST(StringOutBuf, CopiesAndClearsItsText)
{
    for (const std::size_t room : {0, 3, 1000})
    {
        Pellam::StringOutBuf buffer(room);
        std::ostream out(&buffer);
        EXPECT_EQ(buffer.text(), "");
        out << "first text, longer than the room";
        EXPECT_EQ(buffer.text(), "first text, longer than the room") << room;
        EXPECT_EQ(buffer.text(), "first text, longer than the room") << room;
        EXPECT_EQ(buffer.view(), "first text, longer than the room") << room;
        buffer.clear();
        EXPECT_EQ(buffer.text(), "");
        out << "next";
        EXPECT_EQ(buffer.take(), "next") << room;
    }
}
