// Over the sample corpus and the golden fixtures, with every built-in
// scheme and line wrapping on at margins 60 and 80: how many lines pass the
// margin with wrapping off and on, and why those left stay long (a comment
// or preprocessor line makes them long, or their indentation and longest
// token are already wider, or they could have been broken). Each line that
// could have been broken is named.

#include "VantleConstants.h"
#include "support/FormatRun.h"
#include "support/LongLines.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const int TAB_SIZE_OF_BUILT_IN_SCHEMES = 4;

std::vector<CorpusFile> inputs()
{
    std::vector<CorpusFile> files = sampleCorpus();
    for (CorpusFile& fixture : filesOf(std::string(QF_SOURCE_DIR) + "/tests/golden/fixtures"))
        files.push_back({"fixtures/" + fixture.name, fixture.text});
    return files;
}

Vantle::PropertySet schemeAt(const std::string& name, bool lineWrap, int margin)
{
    return withEntries(builtInScheme(name, lineWrap), {number(RIGHT_MARGIN, margin)});
}

class LinesOverTheMargin : public ::testing::TestWithParam<std::tuple<std::string, int>>
{
};

TEST_P(LinesOverTheMargin, AreCountedAndTheBreakableOnesNamed)
{
    const auto& [scheme, margin] = GetParam();
    int unwrapped = 0;
    int counts[3] = {0, 0, 0};
    for (const CorpusFile& file : inputs())
    {
        SCOPED_TRACE(file.name);
        unwrapped += static_cast<int>(
            longLines(formatted(file.text, schemeAt(scheme, false, margin)), margin, TAB_SIZE_OF_BUILT_IN_SCHEMES)
                .size());
        const std::string wrapped = formatted(file.text, schemeAt(scheme, true, margin));
        for (const LongLine& line : longLines(wrapped, margin, TAB_SIZE_OF_BUILT_IN_SCHEMES))
        {
            ++counts[line.why];
            if (line.why == LongLine::Breakable)
                std::cout << file.name << ":" << line.number << " stays wider than " << margin << ":\n"
                              << line.text << "\n";
        }
    }
    const int wrappedTotal = counts[0] + counts[1] + counts[2];
    std::cout << scheme << " at " << margin << ": " << unwrapped << " lines over the margin unwrapped, "
              << wrappedTotal << " wrapped (" << counts[LongLine::CommentOrDirective] << " comment or directive, "
              << counts[LongLine::UnbreakableToken] << " unbreakable token, " << counts[LongLine::Breakable]
              << " breakable)\n";
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, LinesOverTheMargin,
                         ::testing::Combine(::testing::ValuesIn(builtInSchemeNames()), ::testing::Values(60, 80)),
                         [](const ::testing::TestParamInfo<LinesOverTheMargin::ParamType>& info) {
                             return std::get<0>(info.param) + "At" + std::to_string(std::get<1>(info.param));
                         });

} // namespace
