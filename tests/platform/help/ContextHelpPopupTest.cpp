/*
 * Tests the context-help popup. The static lookUp parses a text table of hexadecimal ids, each
 * followed by a tab and its text. tablePath maps a help file to a .txt table in the help folder.
 * show reads that table and hands the text and point to the headless backend. Each fixture test
 * builds a HelpTree and writes the files it needs, then reads what the backend recorded through
 * shownHelp or scripts the message box it expects.
 */
#include "HelpFiles.h"
#include "HeadlessUi.h"

#include "ContextHelpPopup.h"
#include "StringUtil.h"
#include "Ui_Ids.h"
#include "VantleMessages.h"

#include <optional>

namespace
{

TEST(ContextHelpTable, ALineIsAHexadecimalIdATabAndTheText)
{
    // The table accepts a 0x or 0X prefix, lower-case hex digits and a CRLF line end. A space
    // instead of the tab, nine digits, or no id before the tab all give no text. The last line is
    // read even without a line end.
    const std::string table = "# Widget dialog\n"
                              "0x80C80001\tCloses the widget box.\n"
                              "80c803e9\tCounts the widgets.\r\n"
                              "0X80C803EA\tNames the widget.\n"
                              "80C803EB Lacks its tab.\n"
                              "180C803EC\tToo many digits.\n"
                              "\tNo id.\n"
                              "0x80C803ED\tThe last line, without a line end.";
    // Each case is an id and the text expected for it; 0x80C80002 is absent from the table and
    // also gives nullopt.
    const struct
    {
        std::uint32_t id;
        std::optional<std::string> text;
    } cases[] = {
        {0x80C80001, "Closes the widget box."},
        {0x80C803E9, "Counts the widgets."},
        {0x80C803EA, "Names the widget."},
        {0x80C803EB, std::nullopt},
        {0x80C803EC, std::nullopt},
        {0x0, std::nullopt},
        {0x80C803ED, "The last line, without a line end."},
        {0x80C80002, std::nullopt},
    };
    // std::hex makes a failing case name its id in the same base as the table.
    for (const auto& c : cases)
        EXPECT_EQ(ContextHelpPopup::lookUp(table, c.id), c.text) << std::hex << c.id;
}

class ContextHelpPopupTest : public HeadlessUi
{
protected:
    HelpTree tree;
};

TEST_F(ContextHelpPopupTest, TheTableIsTheTextFileOfTheHelpFolder)
{
    // Writing help/index.htm beside the program places the help folder in bin/help, so the table
    // is expected there.
    tree.write("bin/help/index.htm", "");
    EXPECT_EQ(ContextHelpPopup::tablePath(tree.helpFile("QuillfairContext.chm")),
              tree.programFolder() + "help/QuillfairContext.txt");
}

TEST_F(ContextHelpPopupTest, ShowsTheIdsTextAtThePointAndNoHelpForTheRest)
{
    tree.write("bin/help/WidgetContext.txt", "0x80C803E9\tCounts the widgets.\n");
    const std::optional<ContextHelpPopup> popup = ContextHelpPopup::create();
    ASSERT_TRUE(popup);
    // The first id is in the table, so its text and point are passed on, negative y included; the
    // absent id and id 0 both fall back to MSG_NO_HELP_AVAILABLE.
    popup->show(0x80C803E9, tree.helpFile("WidgetContext.chm"), 40, -7);
    popup->show(0x80C803EA, tree.helpFile("WidgetContext.chm"), 1, 2);
    popup->show(0, tree.helpFile("WidgetContext.chm"), 3, 4);

    const auto& shown = ui.shownHelp();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].popup);
    EXPECT_EQ(shown[0].text, "Counts the widgets.");
    EXPECT_EQ(shown[0].at.x, 40);
    EXPECT_EQ(shown[0].at.y, -7);
    EXPECT_EQ(shown[1].text, MSG_NO_HELP_AVAILABLE);
    EXPECT_EQ(shown[2].text, MSG_NO_HELP_AVAILABLE);
}

TEST_F(ContextHelpPopupTest, AMissingTableIsReportedNamingTheFile)
{
    tree.write("bin/help/index.htm", "");
    const std::string table = tree.programFolder() + "help/WidgetContext.txt";
    // There is no table file, so show reports MSG_HELP_NOT_SHOWN naming the .txt path, not the
    // .chm, and shows nothing; the scripted text must match exactly or teardown fails the test.
    ui.answerMessageBox(Base::formatString(MSG_HELP_NOT_SHOWN.c_str(), table.c_str()), Ui::IDOK);
    ContextHelpPopup::create()->show(0x80C803E9, tree.helpFile("WidgetContext.chm"), 0, 0);
    EXPECT_TRUE(ui.shownHelp().empty());
}

TEST_F(ContextHelpPopupTest, NoPopupIsMadeWhenTheBackendShowsNone)
{
    // When the backend cannot show popups, create returns an empty optional instead of a popup.
    ui.setHelpPopupsAvailable(false);
    EXPECT_FALSE(ContextHelpPopup::create());
}

} // namespace
