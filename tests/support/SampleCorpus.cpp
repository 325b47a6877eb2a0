/*
 * Reads the test corpus from folders fixed at build time. Sample and fixture files come back as
 * name-and-text pairs, and each built-in scheme comes back by name with the line-wrap flag and,
 * optionally, the right margin overridden.
 */
#include "SampleCorpus.h"

#include "FileSystem.h"
#include "FormatRun.h"
#include "SchemeFiles.h"
#include "VantleConstants.h"

namespace {

const std::string SCHEME_FOLDER = std::string(QF_DATA_DIR) + "/schemes";
const std::string SAMPLE_FOLDER = std::string(QF_DATA_DIR) + "/samples";
const std::string FIXTURE_FOLDER = std::string(QF_SOURCE_DIR) + "/tests/golden/fixtures";
const std::string SCHEME_SUFFIX = ".qfs";

} // namespace

std::vector<CorpusFile> filesOf(const std::string& folder)
{
    std::vector<CorpusFile> files;
    for (const std::string& name : listFiles(folder, ""))
    {
        std::string text;
        // A failed read marks the test failed, but the file is still listed with whatever text
        // readWholeFile left.
        EXPECT_TRUE(readWholeFile(folder + "/" + name, text)) << folder << "/" << name;
        files.push_back({name, text});
    }
    return files;
}

const std::vector<CorpusFile>& sampleCorpus()
{
    // Built on the first call and shared by later ones, so a read failure is reported only in the
    // test that called first.
    static const std::vector<CorpusFile> files = filesOf(SAMPLE_FOLDER);
    return files;
}

std::vector<CorpusFile> samplesAndFixtures()
{
    std::vector<CorpusFile> files = sampleCorpus();
    for (CorpusFile& fixture : filesOf(FIXTURE_FOLDER))
        files.push_back({"fixtures/" + fixture.name, fixture.text});
    return files;
}

std::vector<std::string> builtInSchemeNames()
{
    std::vector<std::string> names;
    for (const std::string& file : listFiles(SCHEME_FOLDER, SCHEME_SUFFIX))
        names.push_back(file.substr(0, file.size() - SCHEME_SUFFIX.size()));
    return names;
}

Vantle::PropertySet builtInScheme(const std::string& name, bool lineWrap)
{
    return withEntries(readSchemeFile(SCHEME_FOLDER + "/" + name + SCHEME_SUFFIX), {flag(LINE_WRAP, lineWrap)});
}

Vantle::PropertySet builtInScheme(const std::string& name, bool lineWrap, int margin)
{
    return withEntries(builtInScheme(name, lineWrap), {number(RIGHT_MARGIN, margin)});
}
