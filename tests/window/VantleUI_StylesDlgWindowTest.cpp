// The scheme manager in real windows: each of its pages with the preview
// beside it, the narrow layout without the preview, the Save Scheme dialog,
// and a real edit reaching the real preview.
#include "WindowShot.h"

#include "BuiltInSchemes.h"
#include "SettingsSandbox.h"
#include "Ui_Ids.h"
#include "Ui_WxBackend.h"
#include "VantleUI_PropertySetStore.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesBasePage.h"
#include "VantleUI_StylesDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <algorithm>

namespace
{
using testing::IsEmpty;
using VantleUI::StylesDlg;

// Index of the page the typing and do-not-format tests use, and two control ids on that page.
constexpr int CLASSES_TAB = 1;
constexpr int BEFORE_BODY_OPEN = 209;
constexpr int DO_NOT_FORMAT = 347;

// The scheme manager on the built-in schemes of a fresh settings folder.
class StylesDlgWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Saves StylesDlg's static session, which TearDown puts back. This way the session changes
        // made here do not reach other tests. The store reads a scheme directory prepared inside
        // the sandbox, and an empty store fails the setup.
        savedSession = StylesDlg::session;
        store = VantleUI::PropertySetStore(prepareSchemeDirectory());
        store.read();
        ASSERT_FALSE(store.empty());
    }

    void TearDown() override { StylesDlg::session = savedSession; }

    // What the dialog shows once open: the preview's text, the toggle's
    // caption and the scheme are its own.
    static std::vector<WindowShot::ExpectedControl> opened(StylesDlg& dialog)
    {
        std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(dialog.GetTemplate());
        // These texts depend on the scheme and the session, so they are read back from the dialog
        // rather than from the template.
        WindowShot::expectation(expected, StylesDlg::IDC_PREVIEW).text =
            dialog.GetDlgItem(StylesDlg::IDC_PREVIEW).GetWindowText();
        WindowShot::expectation(expected, StylesDlg::IDC_TOGGLE_PREVIEW).text =
            dialog.GetDlgItem(StylesDlg::IDC_TOGGLE_PREVIEW).GetWindowText();
        WindowShot::expectation(expected, StylesDlg::IDC_SCHEME_LIST).text = dialog.currentSchemeName();
        // The store holds built-ins alone.
        WindowShot::expectation(expected, StylesDlg::IDC_BUILT_IN_LABEL).visible = true;
        return expected;
    }

    // The page as it stands: the scheme decides which of its controls are
    // enabled, so the check takes the page's own states and texts and looks
    // at where and how they are drawn, labels and group boxes included.
    static std::vector<WindowShot::ExpectedControl> asShown(VantleUI::StylesBasePage& page)
    {
        std::vector<WindowShot::ExpectedControl> expected;
        // Each control is copied from the template. Its visibility, enabled state and text are
        // then replaced by what the live page reports.
        for (WindowShot::ExpectedControl control : WindowShot::expectTemplate(page.GetTemplate()))
        {
            Ui::Control shown = page.GetDlgItem(control.id);
            control.visible = shown.IsWindowVisible();
            control.enabled = shown.IsWindowEnabled();
            control.text = shown.GetWindowText();
            expected.push_back(control);
        }
        return expected;
    }

    static wxImage screenshotOf(const Ui::Window& window, const std::string& name)
    {
        const std::string path = WindowShot::screenshotPath(name);
        EXPECT_TRUE(WindowShot::backend().saveScreenshot(window, path));
        return wxImage(path, wxBITMAP_TYPE_PNG);
    }

    SettingsSandbox sandbox;
    VantleUI::PropertySetStore store;
    StylesDlg::Session savedSession;
};

TEST_F(StylesDlgWindowTest, EachPageShowsWithItsPreview)
{
    // Resets the session to its default value, so the dialog opens with the preview shown whatever
    // an earlier test left.
    StylesDlg::session = StylesDlg::Session{};
    StylesDlg dialog(store);
    ASSERT_TRUE(dialog.Create());
    ASSERT_THAT(WindowShot::openShootCheck(dialog, "styles-open", opened(dialog)), IsEmpty());
    VantleUI::StylesSheet& sheet = dialog.schemeSheet();
    // Activates each page in turn. Both the dialog and the page are checked on one screenshot, and
    // the preview must never be empty.
    for (int index = 0; index < sheet.GetPageCount(); ++index)
    {
        VantleUI::StylesBasePage& page = sheet.page(index);
        SCOPED_TRACE(page.GetTemplate().caption);
        ASSERT_TRUE(sheet.SetActivePage(index));
        WindowShot::backend().runUntilIdle();
        const std::string name = "styles-page-" + std::to_string(index + 1);
        const wxImage screenshot = screenshotOf(dialog, name);
        EXPECT_THAT(WindowShot::checkWindow(dialog, opened(dialog), screenshot), IsEmpty());
        EXPECT_THAT(WindowShot::checkWindow(page, asShown(page), screenshot), IsEmpty());
        EXPECT_NE(dialog.GetDlgItem(StylesDlg::IDC_PREVIEW).GetWindowText(), "");
    }
    WindowShot::closeAsCancel(dialog);
}

TEST_F(StylesDlgWindowTest, DoNotFormatGreysThePagesLabelsAndGroupsWithItsControls)
{
    StylesDlg::session = StylesDlg::Session{};
    StylesDlg dialog(store);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    ASSERT_TRUE(dialog.schemeSheet().SetActivePage(CLASSES_TAB));
    VantleUI::StylesBasePage& page = dialog.schemeSheet().page(CLASSES_TAB);
    // After the check is set, the click notification a user's click would bring is sent. After
    // that, every control of the page except the check box itself is expected disabled, labels and
    // group boxes included.
    page.GetDlgItem(DO_NOT_FORMAT).SetCheck(1);
    page.dispatchNotification(DO_NOT_FORMAT, Ui::Notification::click);
    WindowShot::backend().runUntilIdle();

    const wxImage screenshot = screenshotOf(dialog, "styles-do-not-format");
    EXPECT_THAT(WindowShot::checkWindow(page, asShown(page), screenshot), IsEmpty());
    for (const Ui::ControlTemplate& control : page.GetTemplate().controls)
    {
        const wxWindow* shown = Ui::WxBackend::controlWindow(page, control.id);
        ASSERT_NE(shown, nullptr) << control.text;
        EXPECT_EQ(shown->IsThisEnabled(), control.id == DO_NOT_FORMAT) << control.text;
    }
    WindowShot::closeAsCancel(dialog);
}

TEST_F(StylesDlgWindowTest, WithoutThePreviewTheDialogIsNarrow)
{
    // Turning the preview off in the session before Create makes the dialog open in its narrow
    // layout.
    StylesDlg::session.showPreview = false;
    StylesDlg dialog(store);
    ASSERT_TRUE(dialog.Create());
    std::vector<WindowShot::ExpectedControl> expected = opened(dialog);
    // The preview lies beyond the narrow window's edge, out of sight.
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const WindowShot::ExpectedControl& control) {
                                      return control.id == StylesDlg::IDC_PREVIEW_GROUP ||
                                             control.id == StylesDlg::IDC_PREVIEW;
                                  }),
                   expected.end());
    EXPECT_THAT(WindowShot::openShootCheck(dialog, "styles-collapsed", expected), IsEmpty());
    // The window's right edge lies at or before the preview group's left edge.
    EXPECT_LT(dialog.GetWindowRect().right, dialog.GetDlgItem(StylesDlg::IDC_PREVIEW_GROUP).GetWindowRect().left + 1);
    WindowShot::closeAsCancel(dialog);
}

TEST_F(StylesDlgWindowTest, SaveSchemeDialogShowsItsProposal)
{
    VantleUI::SchemeSaveAsDlg ask("Default (Modified)");
    std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(ask.GetTemplate());
    WindowShot::expectation(expected, VantleUI::SchemeSaveAsDlg::IDC_SCHEME_NAME).text = "Default (Modified)";
    EXPECT_THAT(WindowShot::openShootCheck(ask, "save-scheme", expected), IsEmpty());
    WindowShot::closeAsCancel(ask);
}

TEST_F(StylesDlgWindowTest, TypingIntoAPageChangesThePreview)
{
    StylesDlg::session = StylesDlg::Session{};
    StylesDlg dialog(store);
    ASSERT_TRUE(dialog.Create());
    ASSERT_THAT(WindowShot::openShootCheck(dialog, "styles-before-typing", opened(dialog)), IsEmpty());
    ASSERT_TRUE(dialog.schemeSheet().SetActivePage(CLASSES_TAB));
    WindowShot::backend().runUntilIdle();
    const std::string before = dialog.GetDlgItem(StylesDlg::IDC_PREVIEW).GetWindowText();

    auto* edit = dynamic_cast<wxTextCtrl*>(
        Ui::WxBackend::controlWindow(dialog.schemeSheet().page(CLASSES_TAB), BEFORE_BODY_OPEN));
    ASSERT_NE(edit, nullptr);
    // The dialog is raised and the edit focused so the simulated keystrokes reach it. Select all
    // makes the typing replace the old value.
    wxGetTopLevelParent(edit)->Raise();
    edit->SetFocus();
    edit->SelectAll();
    WindowShot::backend().runUntilIdle();
    wxUIActionSimulator user;
    // The first scheme, Attached, keeps the brace on the class's line.
    user.Text("\\n");
    WindowShot::backend().runUntilIdle();

    // The typed text is a backslash followed by n, and the edit holds exactly that.
    EXPECT_EQ(edit->GetValue().ToStdString(), "\\n");
    const std::string after = dialog.GetDlgItem(StylesDlg::IDC_PREVIEW).GetWindowText();
    EXPECT_NE(after, before);
    EXPECT_NE(after, "");
    // Only saved: this screenshot is not checked against any expected controls.
    screenshotOf(dialog, "styles-after-typing");
    WindowShot::closeAsCancel(dialog);
}

} // namespace
