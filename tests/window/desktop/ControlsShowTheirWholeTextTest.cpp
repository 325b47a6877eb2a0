// Every dialog and page of the desktop program and the add-in in real
// windows, laid out with the desktop's own font: no control cuts its text
// or is drawn lower than the toolkit draws it.
#include "BuiltWorkspaceReader.h"
#include "WindowShot.h"

#include "support/SettingsSandbox.h"

#include "BuiltInSchemes.h"
#include "FileProgressDlg.h"
#include "OptionsDlg.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleDlg.h"
#include "VantleMessages.h"
#include "VantleUI_AboutDlg.h"
#include "VantleUI_OptionsDlg.h"
#include "VantleUI_PropertySetStore.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesBasePage.h"
#include "VantleUI_StylesDlg.h"

#include "Ui_WxBackend.h"

#include <gtest/gtest.h>

namespace
{

using VantleUI::StylesDlg;

constexpr int POINTERS_TAB = 10;
constexpr int ASTERISK_WITH_IDENTIFIER = 324;
constexpr int AMPERSAND_WITH_IDENTIFIER = 326;

class DialogTexts : public ::testing::Test
{
protected:
    DialogTexts()
    {
        useBuiltWorkspaceReader();
        store = VantleUI::PropertySetStore(prepareSchemeDirectory());
        store.read();
    }

    ~DialogTexts() override { StylesDlg::session = savedSession; }

    // Opens the dialog (when it has no window yet), lets it settle and
    // looks at its controls.
    void check(Ui::Dialog& dialog, const std::string& name)
    {
        if (!dialog.IsWindow())
        {
            ASSERT_TRUE(dialog.Create()) << name;
        }
        dialog.ShowWindow(true);
        WindowShot::backend().runUntilIdle();
        collect(dialog, name);
    }

    void collect(const Ui::Window& window, const std::string& name)
    {
        const std::vector<std::string> cut = WindowShot::cutTexts(window, name);
        failures.insert(failures.end(), cut.begin(), cut.end());
    }

    SettingsSandbox sandbox;
    VantleUI::PropertySetStore store;
    StylesDlg::Session savedSession = StylesDlg::session;
    std::vector<std::string> failures;
};

TEST_F(DialogTexts, ControlsShowTheirWholeText)
{
    // The scheme manager with and without its preview, on each page.
    for (const bool preview : {true, false})
    {
        StylesDlg::session = StylesDlg::Session{preview, 0};
        StylesDlg manager(store);
        const std::string layout = preview ? " (wide)" : " (narrow)";
        check(manager, "Manage Schemes" + layout);
        VantleUI::StylesSheet& sheet = manager.schemeSheet();
        for (int index = 0; index < sheet.GetPageCount(); ++index)
        {
            ASSERT_TRUE(sheet.SetActivePage(index));
            WindowShot::backend().runUntilIdle();
            collect(sheet.page(index), "Manage Schemes, page \"" + sheet.page(index).GetTemplate().caption + "\"" + layout);
        }
        // The Pointers & References page words its two labels after the
        // anchors: the other wording, too.
        VantleUI::StylesBasePage& pointers = sheet.page(POINTERS_TAB);
        ASSERT_TRUE(sheet.SetActivePage(POINTERS_TAB));
        for (const int identifier : {ASTERISK_WITH_IDENTIFIER, AMPERSAND_WITH_IDENTIFIER})
        {
            pointers.GetDlgItem(identifier).SetCheck(1);
            pointers.dispatchNotification(identifier, Ui::Notification::click);
        }
        WindowShot::backend().runUntilIdle();
        collect(pointers, "Manage Schemes, page \"Pointers && References\" kept with the identifier" + layout);
        WindowShot::closeAsCancel(manager);
    }

    VantleUI::SchemeSaveAsDlg saveAs("Stroustrup (Modified)");
    check(saveAs, "Save Scheme");
    WindowShot::closeAsCancel(saveAs);

    OptionsDlg options(store, "Stroustrup", "c,cc,cpp,cxx,h,hh,hpp,hxx", true, "bak", 1);
    check(options, "Options");
    WindowShot::closeAsCancel(options);

    VantleUI::OptionsDlg addInOptions(store, "Stroustrup", "", "Default", "c cc cpp cxx h hh hpp hxx", true, true,
                                      "bak", 2);
    check(addInOptions, "Quillfair Options");
    WindowShot::closeAsCancel(addInOptions);

    VantleUI::AboutDlg about;
    check(about, "About");
    WindowShot::closeAsCancel(about);

    VantleDlg main;
    ASSERT_TRUE(main.Create());
    main.addMessage(Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), "/src/widgets/Widget.cpp"), 1);
    check(main, "main window");

    // The progress dialog of a run, over the main window.
    FileProgressDlg progress;
    ASSERT_TRUE(progress.Create(&main));
    FileProgressDlg::UpdateFunction update(&progress, "/home/dana/projects/gadgets/src/GadgetAssemblyLine.cpp");
    update(MSG_OPENING_FILE);
    update(MSG_ANALYZING_FILE);
    check(progress, "progress");
    progress.DestroyWindow();
    main.DestroyWindow();

    std::string report;
    for (const std::string& failure : failures)
        report += "\n  " + failure;
    EXPECT_TRUE(failures.empty()) << failures.size() << " controls cut their text:" << report;
}

} // namespace
