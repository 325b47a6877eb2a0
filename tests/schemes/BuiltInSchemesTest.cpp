/*
 * Tests installBuiltInSchemes, which copies shipped .qfs files into a scheme folder, and
 * prepareSchemeDirectory, which picks the folder a front end uses and fills it on first use. The
 * BuiltInInstall fixture ships two schemes with a fixed modification time, plus a README that must
 * not be copied. Later runs check that copies are read-only and keep the shipped time. They also
 * check that only read-only copies older than the shipped file are refreshed, and that failures
 * are listed by name. A last test checks the order in which folders are searched for shipped
 * schemes.
 */
#include "AppSettings.h"
#include "BuiltInSchemes.h"
#include "SchemeUpgrade.h"
#include "VantleConstants.h"
#include "VantleUI_PropertySetStore.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>

namespace fs = std::filesystem;
using VantleUI::PropertySetStore;
using Files = std::vector<std::string>;

namespace {

// Sets the access and modification times to the same whole second and fails the test if the call
// fails.
void setModified(const std::string& path, time_t seconds)
{
    timespec times[2];
    times[0].tv_sec = seconds;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Returns 0 when stat fails, so a missing file never equals a test time.
time_t modifiedSeconds(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mtim.tv_sec : 0;
}

// A folder of shipped schemes and an empty scheme folder to install into.
class BuiltInInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shipped_ = root_.path() + "/shipped";
        schemes_ = root_.path() + "/schemes";
        fs::create_directory(shipped_);
        fs::create_directory(schemes_);
        // Both schemes use the default time of 1000000000 seconds, which the later tests move
        // forward or back.
        ship("Classic.qfs", makeScheme("Classic", 1));
        ship("Compact.qfs", makeScheme("Compact", 1));
        writeTextFile(shipped_ + "/README", "not a scheme");
    }

    void ship(const std::string& name, const Vantle::PropertySet& scheme, time_t modified = 1000000000)
    {
        writeSchemeFile(shipped_ + "/" + name, scheme);
        setModified(shipped_ + "/" + name, modified);
    }

    std::string installed(const std::string& name) const { return schemes_ + "/" + name; }

    TemporaryFolder root_;
    std::string shipped_;
    std::string schemes_;
};

} // namespace

TEST_F(BuiltInInstall, CopiesTheShippedSchemesReadOnly)
{
    // The installed names are compared as sorted lists; the README is neither installed nor
    // reported.
    const BuiltInInstallReport report = installBuiltInSchemes(shipped_, schemes_);
    EXPECT_EQ(report.installed, (Files{"Classic.qfs", "Compact.qfs"}));
    EXPECT_TRUE(report.failed.empty());
    EXPECT_EQ(folderContents(schemes_), (Files{"Classic.qfs", "Compact.qfs"}));
    for (const char* name : {"Classic.qfs", "Compact.qfs"})
    {
        EXPECT_EQ(fileText(installed(name)), fileText(shipped_ + "/" + name));
        EXPECT_EQ(modeOf(installed(name)), 0444u);
        // The copy keeps the shipped file's time; the refresh test compares against it.
        EXPECT_EQ(modifiedSeconds(installed(name)), 1000000000);
    }

    PropertySetStore store(schemes_);
    store.read();
    // The store marks a scheme read-only from its 0444 file mode.
    EXPECT_TRUE(store.find("Classic")->readOnly);
    EXPECT_TRUE(store.find("Compact")->readOnly);

    // Up to date: nothing to do the next time.
    EXPECT_TRUE(installBuiltInSchemes(shipped_, schemes_).installed.empty());
}

TEST_F(BuiltInInstall, RefreshesOnlyReadOnlyCopiesOlderThanTheShippedFile)
{
    installBuiltInSchemes(shipped_, schemes_);
    // A user made Compact writable (as the upgrade notice asks) and changed it.
    chmod(installed("Compact.qfs").c_str(), 0644);
    writeSchemeFile(installed("Compact.qfs"), makeScheme("Compact", 5));

    // A newer program ships new versions of both.
    ship("Classic.qfs", makeScheme("Classic", 2), 1100000000);
    ship("Compact.qfs", makeScheme("Compact", 2), 1100000000);
    // Only Classic is still read-only and older (1000000000 against 1100000000), so only it is
    // refreshed, again as 0444.
    EXPECT_EQ(installBuiltInSchemes(shipped_, schemes_).installed, (Files{"Classic.qfs"}));
    EXPECT_EQ(schemeValue(readSchemeFile(installed("Classic.qfs"))), 2);
    EXPECT_EQ(modeOf(installed("Classic.qfs")), 0444u);
    EXPECT_EQ(schemeValue(readSchemeFile(installed("Compact.qfs"))), 5);

    // An older shipped file does not replace a newer copy.
    ship("Classic.qfs", makeScheme("Classic", 3), 900000000);
    EXPECT_TRUE(installBuiltInSchemes(shipped_, schemes_).installed.empty());
    EXPECT_EQ(schemeValue(readSchemeFile(installed("Classic.qfs"))), 2);
    EXPECT_EQ(folderContents(schemes_), (Files{"Classic.qfs", "Compact.qfs"}));
}

TEST_F(BuiltInInstall, ReportsCopiesThatFail)
{
    // Into a missing folder each copy fails and is listed. From a missing or empty source path
    // nothing is installed.
    EXPECT_EQ(installBuiltInSchemes(shipped_, root_.path() + "/missing").failed, (Files{"Classic.qfs", "Compact.qfs"}));
    EXPECT_TRUE(installBuiltInSchemes(root_.path() + "/missing", schemes_).installed.empty());
    EXPECT_TRUE(installBuiltInSchemes("", schemes_).installed.empty());
}

TEST_F(BuiltInInstall, DefaultFolderIsCreatedAndFilledOnFirstUse)
{
    SettingsSandbox sandbox;
    const std::string directory = prepareSchemeDirectory(shipped_);
    EXPECT_EQ(directory, sandbox.dataHome() + "/quillfair/schemes/");
    EXPECT_EQ(folderContents(directory), (Files{"Classic.qfs", "Compact.qfs"}));

    // What a front end does with it: read, upgrade, use. The built-ins are
    // there for good.
    PropertySetStore store(directory);
    store.read();
    // Both installed schemes are read-only and old, so the notice is the plural one naming them,
    // which starts at offset 0.
    EXPECT_EQ(convertSchemes(store).find("The following schemes"), 0u) << "both shipped schemes are old";
    store.erase("Classic");
    store.insert(makeScheme("Mine"));
    store.write();
    EXPECT_EQ(folderContents(directory), (Files{"Classic.qfs", "Compact.qfs", "Mine.qfs"}));

    // Removed by the user, the folder comes back with the next start.
    fs::remove_all(directory);
    EXPECT_EQ(prepareSchemeDirectory(shipped_), directory);
    EXPECT_EQ(folderContents(directory), (Files{"Classic.qfs", "Compact.qfs"}));
}

TEST_F(BuiltInInstall, FolderChosenInTheSettingsIsLeftAsItIs)
{
    SettingsSandbox sandbox;
    ASSERT_EQ(openAppRegistryKey().setString(REGISTRY_PROPERTY_SET_STORE, schemes_), RegistryStatus::Success);
    // A folder chosen in the settings is returned as it is and is not filled with the shipped
    // schemes.
    EXPECT_EQ(prepareSchemeDirectory(shipped_), schemes_);
    EXPECT_TRUE(folderContents(schemes_).empty());
}

TEST(BuiltInSchemeFolders, SearchedBesideTheProgramThenInTheInstalledShareThenInTheSourceTree)
{
    const std::string program = getAppDirectory();
    EXPECT_EQ(shippedSchemeFolderCandidates(),
              (Files{program + "schemes", program + "../share/quillfair/schemes",
                     program + "../../share/quillfair/schemes", QF_DATA_DIR "/schemes"}));
    const std::string found = findShippedSchemeFolder();
    // An empty result means none of the candidate folders exists; anything else must be a folder.
    EXPECT_TRUE(found.empty() || fs::is_directory(found)) << found;
}
