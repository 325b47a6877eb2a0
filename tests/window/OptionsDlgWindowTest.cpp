// The desktop program's Options dialog in a real window, with the built-in
// schemes in its list: every control of its template shown as the dialog
// loads it, checked on its screenshot.
#include "WindowShot.h"

#include "OptionsDlg.h"
#include "VantleConstants.h"
#include "VantleUI_PropertySetStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

TEST(OptionsDlgWindow, ShowsTheBuiltInSchemesAndEveryControl)
{
    VantleUI::PropertySetStore schemes(QF_DATA_DIR "/schemes/");
    schemes.read();
    OptionsDlg dialog(schemes, "Default", "c;cpp;h", true, "bak", 1);

    // The drop-down lists and edits show what the dialog loaded into them.
    std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(OptionsDlg::dialogTemplate());
    WindowShot::expectation(expected, OptionsDlg::IDC_SCHEME).text = "Default";
    WindowShot::expectation(expected, OptionsDlg::IDC_FILE_EXTENSIONS).text = "c;cpp;h";
    WindowShot::expectation(expected, OptionsDlg::IDC_BACKUP_EXTENSION).text = "bak";
    WindowShot::expectation(expected, OptionsDlg::IDC_MESSAGES_THRESHOLD).text = THRESHOLD_INFORMATION_TEXT;

    EXPECT_THAT(WindowShot::openShootCheck(dialog, "options", expected), testing::IsEmpty());
    // "<No Formatting>" and the three built-in schemes.
    EXPECT_EQ(dialog.GetDlgItem(OptionsDlg::IDC_SCHEME).GetCount(), 4);
    EXPECT_TRUE(dialog.GetDlgItem(OptionsDlg::IDC_BACKUP_EXTENSION).IsWindowEnabled());
}

} // namespace
