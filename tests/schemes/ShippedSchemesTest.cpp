// The built-in schemes shipped in data/schemes: each is a current scheme
// that sets every key the formatting passes read, and formats the sample
// sources of data/samples, as they stand and stripped of their layout,
// keeping every token, into text that it leaves unchanged when formatting it
// again.

#include "AppSettings.h"
#include "FileSystem.h"
#include "FormatEngine.h"
#include "ProtectedRegions.h"
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string SCHEME_FOLDER = std::string(QF_DATA_DIR) + "/schemes";

Vantle::PropertySet readScheme(const std::string& fileName)
{
    std::ifstream in(SCHEME_FOLDER + "/" + fileName, std::ios::binary);
    Vantle::PropertySet scheme;
    scheme.read(in);
    EXPECT_FALSE(in.fail()) << fileName;
    return scheme;
}

std::vector<std::string> schemeFiles()
{
    return listFiles(SCHEME_FOLDER, ".qfs");
}

const std::set<std::string> BOOL_KEYS{
    ALIGN_BASE_CLAUSES_LEFT,  ALIGN_CLASS_MEMBER_NAMES_LEFT, ALIGN_CS_FOR_CLAUSES_LEFT, ALIGN_DD_INITIALIZERS,
    ALIGN_DD_NAMES_LEFT,      ALIGN_ENUM_INITIALIZERS,       ALIGN_FN_CALL_ARGS_LEFT,   ALIGN_FN_DECL_NAMES_LEFT,
    ALIGN_FN_PARAMS_LEFT,     ALIGN_PPD_LEFT_MOST,           ALIGN_TP_PARAMS_LEFT,      DATA_DO_NOT_FORMAT,
    FN_DO_NOT_FORMAT,         HANGING_AMPERSAND,             HANGING_ASTERISK,          LINE_WRAP,
    LINE_WRAP_DO_NOT_FORMAT};

const std::set<std::string> INT_KEYS{AMPERSAND_ANCHOR,   ASTERISK_ANCHOR,  COMMA_WRAP_STYLE, CONVERT_WS,
                                     EXPR_WRAP_STYLE,    LIST_WRAP_STRATEGY, RIGHT_MARGIN,   SHIFT_WRAP_STYLE,
                                     TAB_SIZE,           WRAP_STYLE};

// Every option key with the type its readers ask for; the key that no
// pass reads and the scheme editor removes is left out.
std::vector<std::pair<std::string, char>> expectedKeys()
{
    std::vector<std::pair<std::string, char>> keys;
#define QF_EXPECT_KEY(name, ...)                                                                             \
    if (name != WS_BETWEEN_CS_CASES)                                                                         \
        keys.emplace_back(name, BOOL_KEYS.count(name) ? 'b' : INT_KEYS.count(name) ? 'i' : 's');
    QF_OPTION_KEYS(QF_EXPECT_KEY)
#undef QF_EXPECT_KEY
    return keys;
}

// The text with the white space at the start of every line removed and every
// other run of blanks and TABs made one blank: the layout of the input is
// gone, so the schemes lay out every line themselves.
std::string mangled(const std::string& text)
{
    std::string result;
    bool lineStart = true;
    bool inBlanks = false;
    for (char c : text)
    {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (lineStart || inBlanks))
            continue;
        inBlanks = blank;
        lineStart = c == '\n';
        result += blank ? ' ' : c;
    }
    return result;
}

} // namespace

TEST(ShippedSchemes, AtLeastDefaultAndTwoMore)
{
    const std::vector<std::string> files = schemeFiles();
    EXPECT_GE(files.size(), 3u);
    EXPECT_NE(std::find(files.begin(), files.end(), "Default.qfs"), files.end());
    EXPECT_GE(sampleCorpus().size(), 2u);
}

TEST(ShippedSchemes, EachIsCurrentNamedAfterItsFileAndSetsEveryKeyOnce)
{
    const std::vector<std::pair<std::string, char>> keys = expectedKeys();
    for (const std::string& file : schemeFiles())
    {
        SCOPED_TRACE(file);
        const Vantle::PropertySet scheme = readScheme(file);
        EXPECT_EQ(scheme.name() + ".qfs", file);

        std::string version;
        EXPECT_TRUE(scheme.getString(QUILLFAIR_VERSION, version));
        EXPECT_EQ(version, getVersion());

        for (const auto& [key, type] : keys)
        {
            bool flag = false;
            int number = 0;
            std::string text;
            const bool present = type == 'b'   ? scheme.getBool(key, flag)
                                 : type == 'i' ? scheme.getInt(key, number)
                                               : scheme.getString(key, text);
            EXPECT_TRUE(present) << key;
        }
        // No stray or misspelt key, and none under two types.
        EXPECT_EQ(scheme.size(), static_cast<int>(keys.size()));
    }
}

TEST(ShippedSchemes, FormatTheSamplesKeepingEveryTokenAndAgainWithoutChange)
{
    for (const std::string& file : schemeFiles())
    {
        const Vantle::PropertySet scheme = readScheme(file);
        for (const CorpusFile& sample : sampleCorpus())
        {
            SCOPED_TRACE(file + " on " + sample.name);
            // formatted fails the test when the run fails or a token is
            // lost, changed or moved.
            const std::string once = formatted(sample.text, scheme);
            EXPECT_EQ(formatted(once, scheme), once);
        }
    }
}

TEST(ShippedSchemes, FormatTheSamplesStrippedOfTheirLayoutAndAgainWithoutChange)
{
    for (const std::string& file : schemeFiles())
    {
        const Vantle::PropertySet scheme = readScheme(file);
        for (const CorpusFile& sample : sampleCorpus())
        {
            SCOPED_TRACE(file + " on " + sample.name + " without its layout");
            const std::string once = formatted(mangled(sample.text), scheme);
            EXPECT_EQ(formatted(once, scheme), once);
        }
    }
}
