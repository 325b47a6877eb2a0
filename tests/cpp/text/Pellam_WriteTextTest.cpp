/*
 * Checks that Pellam::writeText and Pellam::flushText leave a stream with the same text and state
 * as operator<< with a std::string and flush() do. Each StreamCase pairs a label, printed when a
 * check fails, with a step that puts a stream into some state. Every case runs that step on an
 * expected and an actual stream before comparing them. TwoCharacterBuf supplies a write that fails
 * partway, and SyncedBuf counts syncs and can report that a sync failed.
 */
#include "Pellam_WriteText.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

// A buffer that takes at most two characters and refuses the rest.
class TwoCharacterBuf : public std::streambuf
{
public:
    const std::string& taken() const { return taken_; }

protected:
    // std::streambuf sets up no put area, so every character arrives here; eof and any character
    // after the first two return eof, which the stream sees as a failed write.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()) || taken_.size() >= 2)
            return traits_type::eof();
        taken_ += traits_type::to_char_type(c);
        return c;
    }

private:
    std::string taken_;
};

// A buffer that holds what is written until it is synced, and may refuse
// to sync.
class SyncedBuf : public std::stringbuf
{
public:
    // syncs picks what sync reports: 0 for success, -1 for failure.
    explicit SyncedBuf(bool syncs) : syncs_(syncs) {}

    int syncCount() const { return syncCount_; }

protected:
    // The count lets the flush test compare how often flushText and flush() reach the buffer.
    int sync() override
    {
        ++syncCount_;
        return syncs_ ? 0 : -1;
    }

private:
    bool syncs_;
    int syncCount_ = 0;
};

struct StreamCase
{
    const char* name;
    std::function<void(std::ostream&)> prepare;
};

} // namespace

// Whatever state the stream is in, writeText leaves the same text and state
// behind as operator<<: the shortcut is taken only where the two agree.
TEST(WriteText, WritesAndFailsAsOperatorInsertDoes)
{
    // The padded case checks the fill as well: with width 9 and the 4-character text, 5 fill
    // characters come first, and width is compared afterwards because the string inserter resets
    // it to 0.
    const StreamCase cases[] = {
        {"plain", [](std::ostream&) {}},
        {"padded", [](std::ostream& out) { out.width(9); }},
        {"failed", [](std::ostream& out) { out.setstate(std::ios_base::failbit); }},
        {"unit-buffered", [](std::ostream& out) { out.setf(std::ios_base::unitbuf); }},
    };
    for (const StreamCase& streamCase : cases)
    {
        std::ostringstream expected;
        std::ostringstream actual;
        streamCase.prepare(expected);
        streamCase.prepare(actual);
        expected << std::string("a b\n");
        Pellam::writeText(actual, "a b\n");
        EXPECT_EQ(actual.str(), expected.str()) << streamCase.name;
        EXPECT_EQ(actual.rdstate(), expected.rdstate()) << streamCase.name;
        EXPECT_EQ(actual.width(), expected.width()) << streamCase.name;
    }

    // With a target that accepts two characters, "abc" stops after "ab", and the state that the
    // partial write leaves must match too.
    TwoCharacterBuf expectedBuf;
    TwoCharacterBuf actualBuf;
    std::ostream expected(&expectedBuf);
    std::ostream actual(&actualBuf);
    expected << std::string("abc");
    Pellam::writeText(actual, "abc");
    EXPECT_EQ(actualBuf.taken(), expectedBuf.taken());
    EXPECT_EQ(actual.rdstate(), expected.rdstate());
}

TEST(WriteText, FlushesAsFlushDoes)
{
    // other is captured by reference in the tied case, so it is declared before the cases and
    // outlives every stream tied to it.
    std::ostringstream other;
    const StreamCase cases[] = {
        {"plain", [](std::ostream&) {}},
        {"failed", [](std::ostream& out) { out.setstate(std::ios_base::failbit); }},
        {"unit-buffered", [](std::ostream& out) { out.setf(std::ios_base::unitbuf); }},
        {"tied", [&other](std::ostream& out) { out.tie(&other); }},
    };
    // Both outcomes of sync are covered, because flush() sets badbit when pubsync returns -1, and
    // flushText must do the same.
    for (bool syncs : {true, false})
        for (const StreamCase& streamCase : cases)
        {
            SyncedBuf expectedBuf(syncs);
            SyncedBuf actualBuf(syncs);
            std::ostream expected(&expectedBuf);
            std::ostream actual(&actualBuf);
            streamCase.prepare(expected);
            streamCase.prepare(actual);
            expected.flush();
            Pellam::flushText(actual);
            EXPECT_EQ(actualBuf.syncCount(), expectedBuf.syncCount()) << streamCase.name << ", syncs " << syncs;
            EXPECT_EQ(actual.rdstate(), expected.rdstate()) << streamCase.name << ", syncs " << syncs;
        }
}
