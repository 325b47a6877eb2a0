#include "HeadlessUi.h"

#include "DialogsTool.h"
#include "FileProgressDlg.h"
#include "Ui_Ids.h"
#include "VantleUI_AboutDlg.h"

#include <sstream>

namespace
{

// What the screenshot writer saw of the window it was given.
struct Shot
{
    std::string file;
    std::string caption;
    bool visible = false;
    std::string status;
};

class DialogsToolTest : public HeadlessUi
{
protected:
    int run(const std::vector<std::string>& arguments, bool writes = true)
    {
        return runDialogsTool(
            arguments,
            [this, writes](Ui::Window& window, const std::string& file) {
                Shot shot{file, window.GetWindowText(), window.IsWindowVisible(), ""};
                if (window.GetDlgItem(FileProgressDlg::IDC_STATUS_TEXT).exists())
                    shot.status = window.GetDlgItem(FileProgressDlg::IDC_STATUS_TEXT).GetWindowText();
                shots.push_back(shot);
                return writes;
            },
            errors);
    }

    std::vector<Shot> shots;
    std::ostringstream errors;
};

TEST_F(DialogsToolTest, TheAboutBoxIsCapturedOpenAndClosedWithCancel)
{
    EXPECT_EQ(run({"about", "--screenshot", "/shots/about.png"}), 0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].file, "/shots/about.png");
    EXPECT_EQ(shots[0].caption, "About Quillfair C++");
    EXPECT_TRUE(shots[0].visible);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(DialogsToolTest, TheProgressDialogIsCapturedPartWayThroughAFile)
{
    EXPECT_EQ(run({"--screenshot", "/shots/progress.png", "progress"}), 0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].caption, "Quillfair C++");
    EXPECT_EQ(shots[0].status.rfind("Formatting file:\n/", 0), 0u) << shots[0].status;
}

TEST_F(DialogsToolTest, AScreenshotThatCannotBeWrittenFails)
{
    EXPECT_EQ(run({"about", "--screenshot", "/shots/about.png"}, false), 1);
    EXPECT_NE(errors.str().find("/shots/about.png"), std::string::npos);
}

TEST_F(DialogsToolTest, AnUnknownCommandLineShowsTheUsage)
{
    const std::vector<std::string> wrong[] = {
        {},
        {"scheme"},
        {"about", "progress"},
        {"about", "--screenshot"},
        {"about", "--screenshot", "a", "--screenshot", "b"},
    };
    for (const auto& arguments : wrong)
    {
        errors.str("");
        EXPECT_EQ(run(arguments), 2);
        EXPECT_EQ(errors.str(), "usage: QuillfairDialogs about|progress [--screenshot FILE]\n");
    }
    EXPECT_TRUE(shots.empty());
}

TEST_F(DialogsToolTest, WithoutAScreenshotTheAboutBoxRunsModally)
{
    ui.answerModal(VantleUI::AboutDlg::IDD, "About Quillfair C++",
                   [this](Ui::Dialog& shown) { ui.click(shown, Ui::IDOK); });
    EXPECT_EQ(run({"about"}), 0);
    EXPECT_TRUE(shots.empty());
}

} // namespace
