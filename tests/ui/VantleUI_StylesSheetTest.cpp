/*
 * Tests the Styles property sheet in a headless UI. SetUp creates a host dialog and a
 * CountingSheet, then activates every page from last to first so each page has its window. The
 * tests check the tab order and captions, that a typed global change reaches pages that follow the
 * globals at once, that loading or saving the whole sheet passes nothing on, that a failed save
 * activates the failing page, and that nested ScopedFlag guards keep a flag set until the
 * outermost ends. CountingSheet counts pageModified calls, and the tests compare that count before
 * and after an action.
 */
#include "platform/ui/HeadlessUi.h"
#include "support/SchemeFragment.h"

#include "VantleConstants.h"
#include "VantleMessages.h"
#include "VantleUI_StylesSheet.h"

#include "Ui_Dialog.h"
#include "Ui_Ids.h"

#include <string>

namespace
{

using VantleUI::StylesSheet;

// A sheet that counts what its pages report as modified.
class CountingSheet : public StylesSheet
{
public:
    using StylesSheet::StylesSheet;

    void pageModified() override
    {
        ++modifications;
        // Calls the base so that counting does not change what the sheet does with the report.
        StylesSheet::pageModified();
    }

    int modifications = 0;
};

Ui::DialogTemplate hostTemplate()
{
    Ui::DialogTemplate host;
    host.id = 700;
    host.caption = "Sheet host";
    host.width = 320;
    host.height = 280;
    return host;
}

class StylesSheetTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        // The host must exist and be shown before the sheet is created with it as parent.
        ASSERT_TRUE(host.Create());
        host.ShowWindow(true);
        ASSERT_TRUE(sheet.Create(&host));
        // Every page gets its window, as in the scheme manager.
        for (int index = StylesSheet::PAGE_COUNT - 1; index >= 0; --index)
            ASSERT_TRUE(sheet.SetActivePage(index));
    }

    Ui::Dialog host{hostTemplate()};
    // Declared after host, so host is built first and destroyed last, since the sheet holds its
    // address.
    CountingSheet sheet{&host, 0};
};

std::string stringOf(const Vantle::PropertySet& scheme, const std::string& key)
{
    // A marker that remains if getString does not write the value, so a missing key shows in a
    // failed expectation.
    std::string value = "(absent)";
    scheme.getString(key, value);
    return value;
}

TEST_F(StylesSheetTest, PagesInTabOrderWithTheirCaptions)
{
    const struct
    {
        const char* caption;
        // Binds to the named preview constants, which outlive this local array.
        const std::string& preview;
    } tabs[] = {
        {"Global Settings", GLOBALS_PREVIEW},
        {"Classes, Structs and Unions", CLASSES_PREVIEW},
        {"Enums", ENUMS_PREVIEW},
        {"Namespaces", NAMESPACES_PREVIEW},
        {"Functions", FUNCTIONS_PREVIEW},
        {"Member Initializer Lists", MEMBER_INITS_PREVIEW},
        {"Variable Declarations", DATA_PREVIEW},
        {"Control Statements", CONTROL_STATEMENTS_PREVIEW},
        {"Preprocessor Directives", PREPROCESSOR_PREVIEW},
        {"Expressions", EXPRESSIONS_PREVIEW},
        {"Pointers && References", POINTERS_REFERENCES_PREVIEW},
        {"Templates", TEMPLATES_PREVIEW},
        {"Line Wrapping", LINE_WRAPPING_PREVIEW},
    };
    // The count must match first, so that indexing tabs in the loop stays in range.
    ASSERT_EQ(sheet.GetPageCount(), static_cast<int>(std::size(tabs)));
    for (int index = 0; index < sheet.GetPageCount(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(sheet.GetPage(index), &sheet.page(index));
        EXPECT_EQ(sheet.page(index).caption(), tabs[index].caption);
        EXPECT_EQ(sheet.page(index).previewName(), tabs[index].preview);
    }
    EXPECT_EQ(&sheet.globalsPage(), &sheet.page(0));
    EXPECT_EQ(sheet.caption(), "Styles");
}

TEST_F(StylesSheetTest, AGlobalChangeReachesAPageUsingTheGlobalsAtOnce)
{
    sheet.setPropertySet(schemeOf({flag(CLASS_USE_GLOBAL_SETTINGS, true), flag(NS_USE_GLOBAL_SETTINGS, false),
                                   ws(GLOBAL_WS_BEFORE_OPEN_BRACE, "\n"), ws(WS_BEFORE_CLASS_OPEN_BRACE, "\n"),
                                   ws(WS_BEFORE_NS_OPEN_BRACE, "\n")}));
    // The Global Settings page must be active to have the edit the test types into.
    ASSERT_TRUE(sheet.SetActivePage(0));
    // Taken after loading, so only changes caused by the typing are counted.
    const int before = sheet.modifications;

    // Types the escaped form of one space, which is stored as " ".
    ui.type(sheet.globalsPage(), 209, "\\s");

    const Vantle::PropertySet scheme = sheet.getPropertySet();
    EXPECT_EQ(stringOf(scheme, GLOBAL_WS_BEFORE_OPEN_BRACE), " ");
    EXPECT_EQ(stringOf(scheme, WS_BEFORE_CLASS_OPEN_BRACE), " ");
    // The Namespaces page does not use the globals, so it keeps its own "\n".
    EXPECT_EQ(stringOf(scheme, WS_BEFORE_NS_OPEN_BRACE), "\n");
    // The Global Settings page's own change, and the Classes page's copy.
    EXPECT_EQ(sheet.modifications, before + 2);
    ASSERT_TRUE(ui.clickTab(sheet, 1));
    // The copy shows escaped again, as "\s".
    EXPECT_EQ(sheet.page(1).GetDlgItem(209).GetWindowText(), "\\s");
}

TEST_F(StylesSheetTest, NothingPropagatesWhileTheSheetLoadsOrSavesAllPages)
{
    sheet.setPropertySet(schemeOf({flag(CLASS_USE_GLOBAL_SETTINGS, true), ws(GLOBAL_WS_BEFORE_OPEN_BRACE, " "),
                                   ws(WS_BEFORE_CLASS_OPEN_BRACE, "\n")}));
    // Loading left the page's own copy as the scheme has it.
    EXPECT_EQ(stringOf(sheet.getPropertySet(), WS_BEFORE_CLASS_OPEN_BRACE), "\n");
    // Taken after setPropertySet, so only the save is measured.
    const int before = sheet.modifications;

    EXPECT_TRUE(sheet.updatePropertySet());

    // The Classes page copied the globals in its own save; the Global
    // Settings page's save passed nothing on, so no page reported a change.
    EXPECT_EQ(stringOf(sheet.getPropertySet(), WS_BEFORE_CLASS_OPEN_BRACE), " ");
    EXPECT_EQ(sheet.modifications, before);
    for (int index = 0; index < sheet.GetPageCount(); ++index)
        EXPECT_FALSE(sheet.page(index).isModified()) << index;
}

TEST_F(StylesSheetTest, AFailedSaveIsReportedAndItsPageMadeActive)
{
    // Another page is active at first, so the switch to page 2 below comes from the failed save.
    ASSERT_TRUE(sheet.SetActivePage(0));
    // A value no edit accepts, as a hand-edited scheme file may hold.
    sheet.setPropertySet(schemeOf({ws(WS_BEFORE_ENUM_OPEN_BRACE, "x")}));
    // Queues OK as the answer to the white-space warning that the failed save raises.
    ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);

    EXPECT_FALSE(sheet.updatePropertySet());

    // Index 2 is the Enums page, whose value "x" failed.
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(ui.focusedControl(sheet.page(2)), 209);
}

TEST(ScopedFlag, KeepsTheFlagSetUntilTheOutermostGuardEnds)
{
    bool busy = false;
    {
        StylesSheet::ScopedFlag outer(busy);
        {
            // The inner guard finds the flag already set.
            StylesSheet::ScopedFlag inner(busy);
            EXPECT_TRUE(busy);
        }
        // Leaving the inner guard must not clear a flag the outer guard still holds.
        EXPECT_TRUE(busy);
    }
    EXPECT_FALSE(busy);
}

} // namespace
