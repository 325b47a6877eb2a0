#include "support/FormatRun.h"
#include "support/SampleSources.h"
#include "support/SchemeFragment.h"

#include "Cpp_Lexer.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"
#include "ProtectedRegions.h"
#include "Vantle_CppLineWrapper.h"
#include "Vantle_CppPreFormatter.h"
#include "VantleConstants.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The format entry parses the formatted text for the line wrapper with the
// blocks away from its long lines kept empty. The wrapper never looks into
// them, so its output must be the one it writes over the whole tree.

namespace {

std::string wrapped(const std::string& text, const Vantle::PropertySet& scheme, bool keepBlocksEmpty)
{
    std::ostringstream out;
    Vantle::CppLineWrapper wrapper(scheme, text, out);
    Cpp::Lexer lexer(wrapper.text());
    Cpp::Parser parser;
    if (keepBlocksEmpty)
        parser.keepBlocksEmptyAwayFrom(&wrapper.longLines(), regionMarkers(getProtectedRegions()));
    Cpp::RootNode root;
    Base::DiagnosticList diagnostics;
    parser.parse(lexer, root, diagnostics);
    EXPECT_TRUE(diagnostics.empty()) << text;
    Vantle::CppPreFormatter preFormatter(getProtectedRegions());
    root.accept(preFormatter);
    root.accept(wrapper);
    return out.str();
}

// Long lines at every depth: a function head, a statement deep in nested
// blocks, an "else" body, a "}" line with a comment, a class member, a
// region, a directive in a body, and blocks with none of them around.
const std::string fixture = R"~(namespace outer_space
{
class Widget : public BaseWidgetWithAVeryLongNameIndeed, private AnotherMixinWithLongName
{
public:
    int width() const { return widthOfTheWidgetInPixelsAfterScalingIsApplied * scaleFactorOfTheDisplay; }
    int height() const { return h; }
    void paint()
    {
        if (visible)
        {
            for (int index = 0; index < numberOfChildrenThatNeedPainting; ++index) { paintChild(index, true); }
        }
        else
        {
            hide();
        } // a comment long enough to carry the closing brace of this block over the margin
    }
};

int computeTheTotalOfEverything(int firstArgumentValue, int secondArgumentValue, int third)
{
    return firstArgumentValue;
}

void shortHead()
{
    {
        {
            callSomethingWithManyArguments(alphaValue, betaValue, gammaValue, deltaValue, epsilon);
        }
    }
    {
        quiet();
    }
}

void regions()
{
    // QF-FORMAT-OFF
    int   kept   =   1 ;
    // QF-FORMAT-ON
    callSomethingWithManyArguments(alphaValue, betaValue, gammaValue, deltaValue, epsilon);
}

void directives()
{
#if defined(SOMETHING_LONG_ENOUGH_TO_PASS_THE_MARGIN_OF_FORTY_COLUMNS)
    run();
#else
    walk();
#endif
#ifdef A
    if (a)
    {
        run();
    }
#endif
}

void untouched()
{
    while (running)
    {
        step();
    }
}
}
)~";

} // namespace

TEST(CppLineWrapperEmptyBlocks, WritesWhatItWritesOverTheWholeTree)
{
    std::vector<std::string> sources{fixture};
    for (const SampleSource& sample : sampleSources())
        sources.push_back(sample.text);
    for (const char* name : {"Default", "Attached", "Stroustrup"})
    {
        for (int margin : {40, 60})
        {
            const Vantle::PropertySet scheme = withEntries(builtInScheme(name), {number(RIGHT_MARGIN, margin)});
            const Vantle::PropertySet unwrapped = withEntries(scheme, {flag(LINE_WRAP, false)});
            for (const std::string& source : sources)
            {
                const std::string text = formatted(source, unwrapped);
                EXPECT_EQ(wrapped(text, scheme, true), wrapped(text, scheme, false))
                    << name << " at " << margin << ":\n" << text;
            }
        }
    }
}
