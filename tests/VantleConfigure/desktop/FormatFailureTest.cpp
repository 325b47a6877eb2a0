// A file run that cannot finish safely leaves every byte where it was: the
// file, the target of a link named as its backup, and the old backup.
#include "DesktopFixture.h"

#include "StringUtil.h"
#include "VantleMessages.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

const char ORIGINAL[] = "int  main( ){return 0;}\n";

class FormatFailureTest : public DesktopFixture
{
protected:
    FormatFailureTest()
    {
        write(file(), ORIGINAL);
        chooseScheme("Default");
        open();
    }

    std::string file() const { return path("tree/a.cpp"); }

    void formatFolder()
    {
        ui.answerFolderChooser(path("tree"));
        ui.answerMessageBox(Base::formatString(MSG_CONFIRM_DIRECTORY.c_str(), path("tree").c_str()), Ui::IDYES);
        ui.command(*dialog, VantleDlg::ID_FORMAT_DIRECTORY_TREE);
    }

    std::vector<std::string> linesAfterHeading() const
    {
        std::vector<std::string> all = lines();
        return std::vector<std::string>(all.begin() + 2, all.end() - 1);
    }
};

TEST_F(FormatFailureTest, ABackupThatCannotBeWrittenLeavesTheFile)
{
    // A folder where the backup belongs stops anyone, root included.
    std::filesystem::create_directories(file() + ".bak/inside");
    formatFolder();
    EXPECT_EQ(read(file()), ORIGINAL);
    EXPECT_TRUE(std::filesystem::is_directory(file() + ".bak/inside"));
    EXPECT_THAT(linesAfterHeading(), ElementsAre(Base::formatString(MSG_BACKUP_FAILED.c_str(), file().c_str())));
}

TEST_F(FormatFailureTest, ABackupNameThatIsALinkIsRefusedAndItsTargetKept)
{
    write(path("elsewhere.txt"), "precious\n");
    symlink(path("elsewhere.txt").c_str(), (file() + ".bak").c_str());
    formatFolder();
    EXPECT_EQ(read(file()), ORIGINAL);
    EXPECT_EQ(std::filesystem::read_symlink(file() + ".bak"), path("elsewhere.txt"));
    EXPECT_EQ(read(path("elsewhere.txt")), "precious\n");
    EXPECT_THAT(linesAfterHeading(), ElementsAre(Base::formatString(MSG_BACKUP_FAILED.c_str(), file().c_str())));
}

TEST_F(FormatFailureTest, AFileChangedBetweenReadAndWriteIsNotOverwritten)
{
    write(file() + ".bak", "old backup\n");
    const std::string changed = "int  changed( ){return 2;}\n";
    // The file's second pump comes just before the engine runs: the file
    // has been read by then.
    int filePumps = 0;
    watchPumps([&](int) {
        if (statusText() == "Formatting file 1 of 1" && ++filePumps == 2)
            write(file(), changed);
    });
    formatFolder();
    EXPECT_EQ(read(file()), changed);
    EXPECT_EQ(read(file() + ".bak"), "old backup\n");
    EXPECT_THAT(linesAfterHeading(), ElementsAre(Base::formatString(MSG_WRITE_BACK_FAILED.c_str(), file().c_str())));
}

} // namespace
