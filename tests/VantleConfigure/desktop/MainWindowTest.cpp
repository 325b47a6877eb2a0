// The main window's own parts: the message lines and their threshold, the
// message window's scroll bars, the remembered folder, the extension test,
// the menu prompts and Copy.
#include "DesktopFixture.h"

#include "MessageLines.h"
#include "OptionsDlg.h"
#include "StringUtil.h"
#include "VantleMessages.h"

#include <gmock/gmock.h>

namespace
{

// passes takes a threshold and a severity, 1 for information, 2 for warning and 3 for error.
// Threshold 0 passes nothing, and 1 to 3 pass that severity and above. Values past 3, such as 7
// and the largest 32-bit value, pass everything, as 1 does.
TEST(MessageLines, TheThresholdLetsThroughItsSeverityAndAbove)
{
    struct Case
    {
        std::uint32_t threshold;
        bool information, warning, error;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, true, true}, {2, false, true, true},
                          {3, false, false, true},  {7, true, true, true}, {0xFFFFFFFF, true, true, true}};
    for (const Case& test : cases)
    {
        EXPECT_EQ(MessageLines::passes(test.threshold, 1), test.information) << test.threshold;
        EXPECT_EQ(MessageLines::passes(test.threshold, 2), test.warning) << test.threshold;
        EXPECT_EQ(MessageLines::passes(test.threshold, 3), test.error) << test.threshold;
    }
}

class MainWindowTest : public DesktopFixture
{
};

TEST_F(MainWindowTest, LinesEndInALineFeedAndAFilteredLineIsNeitherShownNorKept)
{
    chooseScheme("Default", 2);
    open();
    // With threshold 2, the severity-1 line is dropped, and each shown line gets a trailing LF.
    dialog->addMessage("first", 2);
    dialog->addMessage("hidden", 1);
    dialog->addMessage("second", 3);
    EXPECT_EQ(dialog->GetDlgItem(VantleDlg::IDC_MESSAGES).GetWindowText(), "first\nsecond\n");
    ui.command(*dialog, VantleDlg::ID_EDIT_CLEAR);
    // After Clear, showLastMessage finds nothing kept, so the dropped line was not stored to come
    // back later.
    dialog->showLastMessage();
    EXPECT_EQ(dialog->GetDlgItem(VantleDlg::IDC_MESSAGES).GetWindowText(), "");
}

TEST_F(MainWindowTest, RemembersTheFolderOfWhatWasChosen)
{
    // The file exists, so the second case names a real file inside the folder.
    write(path("src/widgets.v2/a.cpp"), "int a;\n");
    open();
    // A folder is kept as it is and a file gives its folder. The dot in widgets.v2 is not taken as
    // an extension. A trailing slash is dropped, the root stays the root, and an empty choice
    // falls back to the root.
    const struct
    {
        std::string chosen;
        std::string remembered;
    } cases[] = {
        {path("src/widgets.v2"), path("src/widgets.v2")},
        {path("src/widgets.v2/a.cpp"), path("src/widgets.v2")},
        {path("src/widgets.v2/"), path("src/widgets.v2")},
        {"/", "/"},
        {"", "/"},
    };
    for (const auto& test : cases)
    {
        dialog->setLastDirectory(test.chosen);
        EXPECT_EQ(dialog->lastDirectoryPath(), test.remembered) << test.chosen;
    }
}

TEST_F(MainWindowTest, FormatsFilesOfTheListedExtensionsWhateverTheirCase)
{
    open();
    // Extensions are compared without case. A name with no dot, or whose only dot belongs to a
    // folder (v1.cpp/Makefile), has no extension.
    EXPECT_TRUE(dialog->hasFormattableExtension("/src/A.CPP"));
    EXPECT_TRUE(dialog->hasFormattableExtension("/src/b.hxx"));
    EXPECT_FALSE(dialog->hasFormattableExtension("/src/Makefile"));
    EXPECT_FALSE(dialog->hasFormattableExtension("/src/v1.cpp/Makefile"));
    EXPECT_FALSE(dialog->hasFormattableExtension("/src/notes.txt"));
}

TEST_F(MainWindowTest, AHighlightedMenuItemShowsItsPromptUntilTheMenuCloses)
{
    open();
    ui.highlightMenu(*dialog, VantleDlg::ID_FORMAT_FILE);
    EXPECT_EQ(statusText(), "Format a single file");
    ui.highlightMenu(*dialog, VantleDlg::ID_EDIT_CLEAR);
    EXPECT_EQ(statusText(), "Clears all messages from the window");
    // Highlighting id 0, as when the menu closes, brings back the idle prompt.
    ui.highlightMenu(*dialog, 0);
    EXPECT_EQ(statusText(), "Ready to format!");
}

TEST_F(MainWindowTest, TheMessageWindowHasBothScrollBarsAndKeepsALongLineOnOneLine)
{
    chooseScheme("Default");
    open();
    // Over 400 characters, so the line is far wider than the edit.
    const std::string longLine = "/src/widgets/" + std::string(400, 'w') + ".cpp(12) : error: col 5: no parse";
    dialog->addMessage(longLine, 3);
    // A read-only multi-line edit with both scroll bars: a line runs on
    // past its edge, to be scrolled to, rather than wrapping.
    const Ui::ControlTemplate* messages = dialog->nativeWindow().findControl(VantleDlg::IDC_MESSAGES);
    ASSERT_NE(messages, nullptr);
    EXPECT_EQ(messages->kind, Ui::ControlKind::edit);
    EXPECT_TRUE(messages->has(Ui::multiLine));
    EXPECT_TRUE(messages->has(Ui::scroll));
    EXPECT_TRUE(messages->has(Ui::readOnly));
    // The line is kept whole with a single LF and no inserted breaks.
    EXPECT_EQ(dialog->GetDlgItem(VantleDlg::IDC_MESSAGES).GetWindowText(), longLine + "\n");
}

TEST_F(MainWindowTest, CopyTakesTheSelectedText)
{
    chooseScheme("Default");
    open();
    dialog->addMessage("Finished formatting project.", 1);
    // Selects characters 0 to 8, the word "Finished".
    dialog->GetDlgItem(VantleDlg::IDC_MESSAGES).SetSel(0, 8);
    ui.command(*dialog, VantleDlg::ID_EDIT_COPY);
    EXPECT_EQ(ui.clipboard(), "Finished");
}

TEST_F(MainWindowTest, OptionsStartsFromTheSchemeFilesAsTheyAreNow)
{
    chooseScheme("Default");
    open();
    // The user's scheme folder under the sandbox's data home.
    const std::string folder = sandbox.dataHome() + "/quillfair/schemes/";
    // Another program adds a scheme after this one started...
    std::string other = read(QF_DATA_DIR "/schemes/Default.qfs");
    // Replaces the quoted name line of the installed Default scheme, 11 characters (LF, quote,
    // seven letters, quote, LF), to make a second valid scheme.
    other.replace(other.find("\n\"Default\"\n"), 11, "\n\"Other\"\n");
    write(folder + "Other.qfs", other);
    std::vector<std::string> offered;
    // Answers the modal Options dialog by listing its scheme choices and then cancelling.
    ui.answerModal(OptionsDlg::TEMPLATE_ID, "Options", [&](Ui::Dialog& options) {
        const Ui::Control schemes = options.GetDlgItem(OptionsDlg::IDC_SCHEME);
        for (int index = 0; index < schemes.GetCount(); ++index)
            offered.push_back(schemes.GetText(index));
        ui.click(options, Ui::IDCANCEL);
    });
    ui.command(*dialog, VantleDlg::ID_OPTIONS);
    EXPECT_THAT(offered, testing::Contains("Other"));

    // ...and then writes one that does not read: the box, and no dialog.
    write(folder + "Broken.qfs", "no scheme here\n");
    // With an unreadable scheme file the command shows the read error box; no modal answer is
    // queued, so no Options dialog may open, and the window ends idle.
    ui.answerMessageBox(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), (folder + "Broken.qfs").c_str()), Ui::IDOK);
    ui.command(*dialog, VantleDlg::ID_OPTIONS);
    EXPECT_FALSE(dialog->isBusy());
}

} // namespace
