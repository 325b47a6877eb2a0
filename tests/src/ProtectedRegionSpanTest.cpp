// Protected regions whose two marker comments stand in different child
// lists of the syntax tree (the opening one in a function body and the
// closing one after the function, the opening one in a class and the
// closing one at file level, ...): whatever the scheme, with line wrapping
// on and off, the text from the opening marker through the closing one
// comes out byte for byte, and formatting the output again changes nothing.

#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <tuple>

namespace {

struct SpanningRegion
{
    const char* name;
    std::string before; // the text up to the opening marker
    std::string region; // from the opening marker through the closing one
    std::string after;
};

void PrintTo(const SpanningRegion& c, std::ostream* out)
{
    *out << c.name;
}

// Every region below holds text that each scheme lays out differently when
// it is not protected: crowded operators, odd indentation, a line far
// beyond any margin.
const std::string LONG_CALL = "  total   =compute( alpha_value_one ,beta_value_two,gamma_value_three,delta_value_four, "
                              "epsilon_value_five );\n";

const SpanningRegion regions[] = {
    {"OffInAFunctionBodyOnAfterIt", "int before;\nvoid run()\n{\n    int a = 1;\n    ",
     "// QF-FORMAT-OFF\n  a=a+1 ;\n" + LONG_CALL + "}\n// QF-FORMAT-ON", "\nint   after;\n"},
    {"OffInAClassOnAtFileLevel", "class Panel\n{\npublic:\n    int width;\n    ",
     "/* QF-FORMAT-OFF */\n  int    height ;\n     void draw( int x,int y );\n};\nint   global=3;\n"
     "/* QF-FORMAT-ON */",
     "\nint after;\n"},
    {"OffBeforeAClassOnInItsBody", "int before;\n",
     "// QF-FORMAT-OFF\nclass Gauge\n{\n  public :\n   int level ;\n" + LONG_CALL.substr(0, 2) + "int   x;\n"
         "  // QF-FORMAT-ON",
     "\n    int y;\n};\nint after;\n"},
    {"FromOneClassIntoTheNext", "class First\n{\n    int a;\n    ",
     "// QF-FORMAT-OFF\n   int   b ;\n};\n\nclass   Second :public First\n{\n  int c;\n  // QF-FORMAT-ON",
     "\n    int d;\n};\n"},
    {"FromOneFunctionIntoTheNext", "void one()\n{\n    ",
     "// QF-FORMAT-OFF\n  x =1;\n}\nvoid two( )\n{\n" + LONG_CALL + "  // QF-FORMAT-ON", "\n    y = 2;\n}\n"},
    {"OffInAnIfOnInItsElse", "void f()\n{\n    if (a)\n    {\n        ",
     "// QF-FORMAT-OFF\n      b=1 ;\n    }\n    else {\n" + LONG_CALL + "        // QF-FORMAT-ON",
     "\n        c = 2;\n    }\n    d = 3;\n}\n"},
    {"OffInATemplateFunctionOnAfterIt", "template <class T>\nT twice(T value)\n{\n    ",
     "// QF-FORMAT-OFF\n  return value*2 ;\n" + LONG_CALL + "}\n// QF-FORMAT-ON", "\nint after;\n"},
    {"OffInANamespaceOnAfterIt", "namespace tools\n{\nint a;\n",
     "// QF-FORMAT-OFF\n  int   b ;\n}\nint  c=1;\n// QF-FORMAT-ON", "\nint d;\n"},
    {"WizardMarkersFromAClassToFileLevel", "class CPanelDlg : public CDialog\n{\n    ",
     "//{{AFX_DATA(CPanelDlg)\n    //{{AFX_DATA\n  int   m_count ;\n};\n  int    stray ;\n//AFX_DATA}}",
     "\nint after;\n"},
};

Vantle::PropertySet builtInScheme(const std::string& name, bool lineWrap)
{
    std::ifstream in(std::string(QF_DATA_DIR) + "/schemes/" + name + ".qfs", std::ios::binary);
    Vantle::PropertySet scheme;
    scheme.read(in);
    EXPECT_FALSE(in.fail()) << name;
    return withEntries(scheme, {flag(LINE_WRAP, lineWrap), number(RIGHT_MARGIN, 60)});
}

// The region with its markers turned into plain comments: the same text,
// protected by nothing.
std::string unprotected(std::string text)
{
    for (const std::string marker : {"QF-FORMAT-OFF", "QF-FORMAT-ON", "{{AFX_DATA\n", "AFX_DATA}}"})
    {
        const std::string::size_type at = text.find(marker);
        if (at != std::string::npos)
            text.replace(at, marker.size(), std::string(marker.size(), 'q') + (marker.back() == '\n' ? "\n" : ""));
    }
    return text;
}

class ProtectedRegionSpan
    : public ::testing::TestWithParam<std::tuple<SpanningRegion, const char*, bool>>
{
};

TEST_P(ProtectedRegionSpan, TheRegionComesOutByteForByte)
{
    const SpanningRegion& c = std::get<0>(GetParam());
    const Vantle::PropertySet scheme = builtInScheme(std::get<1>(GetParam()), std::get<2>(GetParam()));
    const std::string input = c.before + c.region + c.after;
    // formatted fails the test when a token is lost or moved.
    const std::string once = formatted(input, scheme);
    EXPECT_NE(once.find(c.region), std::string::npos) << once;
    EXPECT_EQ(formatted(once, scheme), once);
    // The fixture means something: without its markers the scheme changes
    // the region's text.
    const std::string plain = unprotected(c.region);
    EXPECT_EQ(formatted(c.before + plain + c.after, scheme).find(plain), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, ProtectedRegionSpan,
                         ::testing::Combine(::testing::ValuesIn(regions),
                                            ::testing::Values("Default", "Stroustrup", "Attached"),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<ProtectedRegionSpan::ParamType>& instance) {
                             return std::string(std::get<0>(instance.param).name) + std::get<1>(instance.param)
                                    + (std::get<2>(instance.param) ? "Wrapped" : "Unwrapped");
                         });

} // namespace
