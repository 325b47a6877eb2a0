// Formatting the output again changes nothing: every sample and golden
// fixture, with every built-in scheme, line wrapping on and off, at margins
// 60, 80 and 100, and with wrapping at margin 40, where many lines stay
// long and what still holds is that the wrapper's layout is one that
// formatting again keeps. A formatter that moves code on every save is
// switched off, so each run names the first line that moves, in every file
// where one does.

#include "support/FirstDifferingLine.h"
#include "support/FormatRun.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace {

class SecondRun : public ::testing::TestWithParam<std::tuple<std::string, bool, int>>
{
};

TEST_P(SecondRun, ChangesNothing)
{
    const auto& [scheme, lineWrap, margin] = GetParam();
    const Vantle::PropertySet settings = builtInScheme(scheme, lineWrap, margin);
    for (const CorpusFile& file : samplesAndFixtures())
    {
        SCOPED_TRACE(file.name);
        // formatted fails the test when a run fails or breaks an invariant.
        const std::string once = formatted(file.text, settings);
        if (const std::optional<DifferingLine> difference = firstDifferingLine(once, formatted(once, settings)))
            ADD_FAILURE() << file.name << " with " << scheme << (lineWrap ? ", wrapping" : ", no wrapping")
                          << " at margin " << margin << ": the second run's " << describe(*difference);
    }
}

std::string runName(const ::testing::TestParamInfo<SecondRun::ParamType>& instance)
{
    const auto& [scheme, lineWrap, margin] = instance.param;
    return scheme + (lineWrap ? "Wrapped" : "Unwrapped") + "At" + std::to_string(margin);
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, SecondRun,
                         ::testing::Combine(::testing::ValuesIn(builtInSchemeNames()), ::testing::Bool(),
                                            ::testing::Values(60, 80, 100)),
                         runName);

INSTANTIATE_TEST_SUITE_P(NarrowMargin, SecondRun,
                         ::testing::Combine(::testing::ValuesIn(builtInSchemeNames()), ::testing::Values(true),
                                            ::testing::Values(40)),
                         runName);

} // namespace
