/*
 * Checks escaping and unescaping, printf-style formatting into a std::string, and tracing to
 * stderr. escaped() and unescaped() wrap the in-place edits so that rows read as value
 * comparisons. The trace tests capture stderr and set the shared Base::traceEnabled switch back to
 * false before comparing, since it outlives each test.
 */
#include "FunctionTrace.h"
#include "StringUtil.h"

#include <gtest/gtest.h>

namespace {

std::string escaped(std::string s)
{
    Base::escape(s);
    return s;
}

std::string unescaped(std::string s)
{
    Base::unescape(s);
    return s;
}

} // namespace

// Only tab, backslash, both quotes, \n, \r and \v gain escapes; \f and \xe9 pass unchanged.
// Unescaping drops a backslash before any character and also drops a lone trailing one.
TEST(Escape, Table)
{
    EXPECT_EQ(escaped("a\tb"), "a\\tb");
    EXPECT_EQ(escaped("\\"), "\\\\");
    EXPECT_EQ(escaped("\""), "\\\"");
    EXPECT_EQ(escaped("'\n\r\v"), "\\'\\n\\r\\v");
    EXPECT_EQ(escaped("\f\xe9"), "\f\xe9");
    EXPECT_EQ(unescaped("\\x"), "x");
    EXPECT_EQ(unescaped("abc\\"), "abc");
    EXPECT_EQ(unescaped("\\f"), "f");
    EXPECT_EQ(unescaped("\\\\n"), "\\n");
}

TEST(Escape, RoundTripsEveryByte)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    // Three trailing backslashes check that an odd run of backslashes at the end survives the
    // round trip.
    all += "\\\\\\";
    EXPECT_EQ(unescaped(escaped(all)), all);
}

TEST(FormatString, FormatsAnyLength)
{
    EXPECT_EQ(Base::formatString("%s-%d", "a", 1), "a-1");
    const char* empty = "";
    EXPECT_EQ(Base::formatString(empty), "");
    const std::string big(5000, 'x');
    const std::string result = Base::formatString("[%s]", big.c_str());
    // 5000 characters plus the two brackets gives 5002.
    EXPECT_EQ(result.size(), 5002u);
    EXPECT_EQ(result, "[" + big + "]");
}

// A trace built while tracing is off stays quiet even after the switch turns on. One built while
// it is on writes "Enter" at construction, the streamed text, then "Exit" when it goes out of
// scope.
TEST(FunctionTrace, WritesOnlyWhenSwitchedOnAtConstruction)
{
    testing::internal::CaptureStderr();
    {
        Base::FunctionTrace off("Quiet::f");
        off << "x" << 1 << true << 'c' << std::string("s");
        Base::traceEnabled = true;
        off << "still quiet";
    }
    {
        Base::FunctionTrace on("PropertySetStore::read");
        on << "n=" << 3 << ' ' << false << '\n';
    }
    Base::traceEnabled = false;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "PropertySetStore::read: Enter\nn=3 false\nPropertySetStore::read: Exit\n");
}

// traceLine writes its text plus a line end only while the switch is on.
TEST(FunctionTrace, ALineOfAnotherPartGoesOutOnlyWhileSwitchedOn)
{
    testing::internal::CaptureStderr();
    Base::traceLine("Debug: quiet");
    Base::traceEnabled = true;
    Base::traceLine("Gtk-CRITICAL: traced");
    Base::traceEnabled = false;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Gtk-CRITICAL: traced\n");
}
