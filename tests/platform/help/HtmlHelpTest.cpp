/*
 * Tests helpTopicPage and showHelpTopic. helpTopicPage turns a program help path such as name.chm
 * or name.chm::/page into a page file under the first help folder found. showHelpTopic opens that
 * page in the backend's browser or reports it with a message box. Expected paths go through
 * canonical, so the temporary folder's links and bin/.. segments compare equal.
 */
#include "HelpFiles.h"
#include "HeadlessUi.h"

#include "HtmlHelp.h"
#include "StringUtil.h"
#include "Ui_Ids.h"
#include "VantleMessages.h"

#include <filesystem>

namespace
{

class HtmlHelpTest : public HeadlessUi
{
protected:
    // The file under the tree's root as a user reads its path: no "bin/..",
    // and the temporary folder's own links followed.
    std::string real(const std::string& relative) const
    {
        // canonical needs the root to exist, which the HelpTree constructor ensures by creating
        // bin/.
        return (std::filesystem::canonical(tree.root()) / relative).string();
    }

    HelpTree tree;
};

TEST_F(HtmlHelpTest, AHelpPathNamesAPageOfTheFirstHelpFolderFound)
{
    // At first only the shared folder exists. A path without a page and one ending in ::/ both
    // name index.htm.
    tree.write("share/quillfair/help/index.htm", "shared");
    const std::string shared = real("share/quillfair/help/");
    struct Case
    {
        std::string helpPath;
        std::string page;
    } cases[] = {
        {tree.helpFile("Quillfair.chm::/Classes.htm"), shared + "Classes.htm"},
        {tree.helpFile("Quillfair.chm"), shared + "index.htm"},
        {tree.helpFile("Quillfair.chm::/"), shared + "index.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpTopicPage(c.helpPath), c.page) << c.helpPath;

    // The folder beside the program comes first.
    tree.write("bin/help/index.htm", "beside");
    // Once bin/help holds index.htm it wins over the shared folder, even for a page written in
    // neither.
    EXPECT_EQ(helpTopicPage(tree.helpFile("Quillfair.chm::/Options.htm")), real("bin/help/Options.htm"));
}

TEST_F(HtmlHelpTest, WithoutAnInstalledFolderTheSourceTreesPagesAreFound)
{
    // With no help folder under the tree, lookup falls back to the help folder under QF_DATA_DIR.
    EXPECT_EQ(helpTopicPage(tree.helpFile("Quillfair.chm")),
              std::filesystem::canonical(QF_DATA_DIR "/help/index.htm").string());
}

TEST_F(HtmlHelpTest, ATopicOpensItsPageInTheBrowser)
{
    tree.write("bin/help/Classes.htm", "<p>Classes</p>");
    showHelpTopic(tree.helpFile("Quillfair.chm::/Classes.htm"));
    ASSERT_EQ(ui.shownHelp().size(), 1u);
    EXPECT_FALSE(ui.shownHelp()[0].popup);
    EXPECT_EQ(ui.shownHelp()[0].text, real("bin/help/Classes.htm"));
}

TEST_F(HtmlHelpTest, AMissingPageOrBrowserIsReportedNamingTheFileByItsAbsolutePath)
{
    // The installed folder, which the program reaches through "bin/..".
    tree.write("share/quillfair/help/index.htm", "<p>Contents</p>");
    // Both failures use the same message format: first a page that does not exist, then an
    // existing contents page with no browser. Neither reaches shownHelp.
    const std::string missing = real("share/quillfair/help/Nowhere.htm");
    ui.answerMessageBox(Base::formatString(MSG_HELP_NOT_SHOWN.c_str(), missing.c_str()), Ui::IDOK);
    showHelpTopic(tree.helpFile("Quillfair.chm::/Nowhere.htm"));

    ui.setBrowserAvailable(false);
    const std::string contents = real("share/quillfair/help/index.htm");
    ui.answerMessageBox(Base::formatString(MSG_HELP_NOT_SHOWN.c_str(), contents.c_str()), Ui::IDOK);
    showHelpTopic(tree.helpFile("Quillfair.chm"));

    EXPECT_TRUE(ui.shownHelp().empty());
    ASSERT_EQ(ui.shownMessages().size(), 2u);
    EXPECT_EQ(ui.shownMessages()[0].icon, Ui::MessageIcon::exclamation);
}

} // namespace
