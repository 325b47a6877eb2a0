// The engine's output compared byte for byte with expected files: every
// golden input (the sample corpus of data/samples and the small files of
// tests/golden/fixtures) formatted with every built-in scheme, line
// wrapping on and off, must equal tests/golden/<scheme>/<wrap|nowrap>/<input>.
// So every change of output shows in review as a change of these files.
//
// After a deliberate change of output, run the test with QF_UPDATE_GOLDEN=1
// in the environment: it then writes what the engine produces into the
// expected files (and removes expected files that no input makes any more)
// instead of comparing; the README gives the command.

#include "FileSystem.h"
#include "support/FormatRun.h"
#include "support/LineDifference.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string GOLDEN_FOLDER = std::string(QF_SOURCE_DIR) + "/tests/golden";
const std::string FIXTURE_FOLDER = "fixtures";

// The golden inputs by name, the path of their expected file below a
// scheme's and mode's folder: a sample by its file name, a fixture by
// "fixtures/" and its file name. This is the one list of inputs; it comes
// from the two folders, so a file added to either is taken up.
const std::map<std::string, std::string>& goldenInputs()
{
    static const std::map<std::string, std::string> inputs = [] {
        std::map<std::string, std::string> result;
        for (const CorpusFile& input : samplesAndFixtures())
            result[input.name] = input.text;
        return result;
    }();
    return inputs;
}

std::vector<std::string> goldenInputNames()
{
    std::vector<std::string> names;
    for (const auto& input : goldenInputs())
        names.push_back(input.first);
    return names;
}

bool updatingGoldenFiles()
{
    const char* value = std::getenv("QF_UPDATE_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

std::string modeFolder(bool lineWrap)
{
    return lineWrap ? "wrap" : "nowrap";
}

std::string goldenPath(const std::string& scheme, bool lineWrap, const std::string& input)
{
    return GOLDEN_FOLDER + "/" + scheme + "/" + modeFolder(lineWrap) + "/" + input;
}

const char* const REWRITE_HINT = "If the change of output is deliberate, rewrite the expected files with "
                                 "QF_UPDATE_GOLDEN=1 (see the README) and review their diff.";

class GoldenOutput : public ::testing::TestWithParam<std::tuple<std::string, bool, std::string>>
{
};

TEST_P(GoldenOutput, EqualsTheExpectedFileByteForByte)
{
    const auto& [scheme, lineWrap, input] = GetParam();
    // formatted fails the test when the run fails or breaks an invariant.
    const std::string output = formatted(goldenInputs().at(input), builtInScheme(scheme, lineWrap));
    const std::string path = goldenPath(scheme, lineWrap, input);
    std::string expected;
    const bool expectedRead = readWholeFile(path, expected);
    if (updatingGoldenFiles())
    {
        // Output of a failed run never becomes expected output.
        if (HasFailure() || (expectedRead && expected == output))
            return;
        std::error_code ignored;
        std::filesystem::create_directories(folderOf(path), ignored);
        EXPECT_TRUE(writeFileAtomically(path, output)) << "cannot write " << path;
        return;
    }
    ASSERT_TRUE(expectedRead) << "no expected file " << path
                              << "; write it with QF_UPDATE_GOLDEN=1 (see the README) and review it.";
    EXPECT_TRUE(sameLines(expected, output)) << path << "\n" << REWRITE_HINT;
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, GoldenOutput,
                         ::testing::Combine(::testing::ValuesIn(builtInSchemeNames()), ::testing::Bool(),
                                            ::testing::ValuesIn(goldenInputNames())),
                         [](const ::testing::TestParamInfo<GoldenOutput::ParamType>& instance) {
                             std::string name = std::get<0>(instance.param)
                                                + (std::get<1>(instance.param) ? "Wrapped_" : "Unwrapped_")
                                                + std::get<2>(instance.param);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// An expected file that no input, scheme and mode makes any more would
// never be compared again: it is reported (and removed when rewriting).
TEST(GoldenOutput, EveryExpectedFileBelongsToAnInputSchemeAndMode)
{
    std::set<std::string> made;
    for (const std::string& scheme : builtInSchemeNames())
        for (const bool lineWrap : {false, true})
            for (const std::string& input : goldenInputNames())
                made.insert(goldenPath(scheme, lineWrap, input));
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(GOLDEN_FOLDER, error))
    {
        const std::string path = entry.path().string();
        const bool inputFile = entry.path().parent_path() == fs::path(GOLDEN_FOLDER + "/" + FIXTURE_FOLDER);
        const bool hidden = entry.path().filename().string()[0] == '.';
        if (!entry.is_regular_file() || inputFile || hidden || made.count(path) != 0)
            continue;
        if (updatingGoldenFiles())
            EXPECT_TRUE(fs::remove(path)) << "cannot remove " << path;
        else
            ADD_FAILURE() << "no input, built-in scheme and mode makes " << path
                          << "; remove it, or rewrite the expected files with QF_UPDATE_GOLDEN=1";
    }
    EXPECT_FALSE(error) << GOLDEN_FOLDER << ": " << error.message();
}

} // namespace
