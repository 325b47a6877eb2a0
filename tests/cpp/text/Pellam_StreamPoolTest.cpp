#include "Pellam_StreamPool.h"

#include "IndentSettings.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_OIndentStream.h"
#include "Pellam_WhiteSpaceMode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads all of in, noting the position after each character.
std::string readAll(Pellam::ITextDocStream& in)
{
    std::string seen;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get())
        seen += std::string(1, static_cast<char>(c)) + "@" + std::to_string(in.line()) + ":" +
                std::to_string(in.column()) + "/" + std::to_string(in.displayColumn()) + " ";
    return seen;
}

// Writes the same text to out, spaces that mode 2 holds back at its end.
std::string writeSample(Pellam::OIndentStream& out)
{
    out << "  a\t\"x  y\"\n#if  X\n    b    ";
    return out.str() + "@" + std::to_string(out.line()) + ":" + std::to_string(out.column());
}

} // namespace

// A stream taken from the pool again, after a use that left it failed, part
// read or holding spaces, behaves exactly as a stream just built with the
// same arguments.
TEST(StreamPool, AStreamTakenAgainBehavesAsANewOne)
{
    Pellam::StreamPool<Pellam::ITextDocStream> inputs;
    {
        const auto in = inputs.take(std::string("ab\r\ncd\ne"), 0, 8, 3, 5);
        in->get();
        in->get();
        in->setDisplayColumn(20);
        in->setstate(std::ios_base::failbit);
    }
    const std::string text = "x\ty\r\nz\n\tw";
    const auto again = inputs.take(text, 0, 4, 2, 1);
    Pellam::ITextDocStream fresh(text, 0, 4, 2, 1);
    EXPECT_TRUE(again->good());
    EXPECT_EQ(readAll(*again), readAll(fresh));

    Pellam::StreamPool<Pellam::OIndentStream> outputs;
    {
        const auto out = outputs.take(IndentSettings("\t", true, Pellam::keepWhiteSpace, 8, 9, 3));
        *out << "held back   ";
        out->setIndent("  ");
    }
    const IndentSettings settings("    ", false, Pellam::spacesToTabs, 4, 7, 0);
    const auto reused = outputs.take(settings);
    Pellam::OIndentStream built(settings);
    EXPECT_EQ(writeSample(*reused), writeSample(built));
    EXPECT_EQ(reused->indent(), "    ");
}
