#include "Pellam_StringViewBuf.h"

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <string>

// The format entry reads its input once to parse it and again from the
// start to format it.
TEST(StringViewBuf, SeeksBackToTheStartAfterReadingToTheEnd)
{
    const std::string text = "int a;\nint b;\n";
    Pellam::StringViewBuf view(text);
    std::istream in(&view);
    const std::string first{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.clear();
    in.seekg(0, std::ios_base::beg);
    ASSERT_FALSE(in.fail());
    const std::string second{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(first, text);
    EXPECT_EQ(second, text);

    // A position outside the text, or a write position, is refused.
    EXPECT_EQ(view.pubseekpos(static_cast<std::streamoff>(text.size() + 1), std::ios_base::in), std::streampos(-1));
    EXPECT_EQ(view.pubseekoff(-1, std::ios_base::beg, std::ios_base::in), std::streampos(-1));
    EXPECT_EQ(view.pubseekpos(0, std::ios_base::out), std::streampos(-1));
    EXPECT_EQ(view.pubseekoff(-2, std::ios_base::end, std::ios_base::in), std::streampos(12));
    EXPECT_EQ(static_cast<char>(view.sgetc()), ';');
}
