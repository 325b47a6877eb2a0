#include "platform/ui/HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "AppSettings.h"
#include "ContextHelpPopup.h"
#include "FileSystem.h"
#include "HtmlHelp.h"
#include "VantleMessages.h"
#include "VantleUI_PageControls.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesDlg.h"

#include "Ui_Ids.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// F1 on the controls of the scheme manager, its pages and the save-scheme
// dialog: the What's-This text of the id each one asks for, shown by the
// shipped help, or the help topic where a control has no context help.
namespace
{

using VantleUI::SchemeSaveAsDlg;
using VantleUI::StylesDlg;

// Where the request goes: a page of the scheme manager's sheet by tab
// index, or one of the two dialogs.
constexpr int MANAGE_SCHEMES = -1;
constexpr int SAVE_SCHEME = -2;
constexpr int GLOBALS_TAB = 0;
constexpr int CLASSES_TAB = 1;
constexpr int EXPRESSIONS_TAB = 9;
constexpr int POINTERS_REFS_TAB = 10;
constexpr int TEMPLATES_TAB = 11;

struct DialogHelpCase
{
    const char* name;
    int window;
    int control;
    // The id whose text the popup shows, or the topic shown instead.
    std::optional<std::uint32_t> popupId;
    std::optional<std::string> topic;
};

void PrintTo(const DialogHelpCase& c, std::ostream* os)
{
    *os << c.name;
}

const DialogHelpCase dialogHelpCases[] = {
    // Pages with a base: the controls they share with other pages ask for
    // the page's own id; their other controls keep the template's.
    {"Classes, shared brace edit", CLASSES_TAB, 209, 0x206B00D1, {}},
    {"Classes, own edit", CLASSES_TAB, 250, 0x806B00FA, {}},
    {"Classes, shared unit list keeps its id", CLASSES_TAB, 221, 0x806B00DD, {}},
    {"Global Settings, shared comma edit", GLOBALS_TAB, 1029, 0x106B0405, {}},
    {"Global Settings, shared paren edit", GLOBALS_TAB, 318, 0x111E013E, {}},
    {"Expressions, paren edit keeps its owner's id", EXPRESSIONS_TAB, 318, 0x811E013E, {}},
    {"Expressions, comma edit keeps its owner's id", EXPRESSIONS_TAB, 1029, 0x806B0405, {}},
    // Pages with base 0.
    {"Templates, comma edit", TEMPLATES_TAB, 1031, 0x806F0407, {}},
    {"Pointers & References, do not format", POINTERS_REFS_TAB, 347, 0x806B015B, {}},
    // A control without context help opens the page's topic.
    {"Classes, group without help", CLASSES_TAB, VantleUI::FIRST_GROUP_ID, {}, "Classes.htm"},
    {"Pointers & References, label without help", POINTERS_REFS_TAB, 333, {}, "PointersRefs.htm"},
    // The scheme manager: its own ids, and the active page's topic (Global
    // Settings when it opens) for a control without one.
    {"Manage Schemes, scheme list", MANAGE_SCHEMES, StylesDlg::IDC_SCHEME_LIST, 0x811B012A, {}},
    {"Manage Schemes, preview", MANAGE_SCHEMES, StylesDlg::IDC_PREVIEW, 0x811B012F, {}},
    {"Manage Schemes, OK without help", MANAGE_SCHEMES, Ui::IDOK, {}, "Globals.htm"},
    // Save Scheme: the popup for every control, id 0 too.
    {"Save Scheme, name", SAVE_SCHEME, SchemeSaveAsDlg::IDC_SCHEME_NAME, 0x811D0130, {}},
    {"Save Scheme, OK without help", SAVE_SCHEME, Ui::IDOK, 0, {}},
};

class DialogHelpTest : public HeadlessUi, public ::testing::WithParamInterface<DialogHelpCase>
{
protected:
    void SetUp() override { StylesDlg::session = StylesDlg::Session{}; }

    // The text the popup shows for id, from the shipped table; the table
    // must have it, or the test would only compare "no help" with itself.
    static std::string shippedText(std::uint32_t id)
    {
        if (id == 0)
            return MSG_NO_HELP_AVAILABLE;
        std::string table;
        EXPECT_TRUE(readWholeFile(ContextHelpPopup::tablePath(getContextHelpFilePath()), table));
        const std::optional<std::string> text = ContextHelpPopup::lookUp(table, id);
        EXPECT_TRUE(text) << std::hex << id;
        return text.value_or("");
    }

    SettingsSandbox sandbox;
};

TEST_P(DialogHelpTest, ShowsTheTextOfTheRightIdOrTheTopic)
{
    const DialogHelpCase& c = GetParam();
    StylesDlg manager{VantleUI::PropertySetStore(sandbox.root())};
    SchemeSaveAsDlg saveScheme("Mine (Modified)");
    Ui::Window* asked = &saveScheme;
    if (c.window == SAVE_SCHEME)
        ASSERT_TRUE(saveScheme.Create());
    else
    {
        ASSERT_TRUE(manager.Create());
        asked = c.window == MANAGE_SCHEMES ? static_cast<Ui::Window*>(&manager)
                                           : &manager.schemeSheet().page(c.window);
    }

    EXPECT_TRUE(ui.requestHelp(*asked, c.control));

    ASSERT_EQ(ui.shownHelp().size(), 1u);
    const Ui::HeadlessBackend::ShownHelp& shown = ui.shownHelp()[0];
    if (c.topic)
    {
        EXPECT_FALSE(shown.popup);
        EXPECT_EQ(shown.text, helpTopicPage(getHelpFilePath() + "::/" + *c.topic));
        return;
    }
    EXPECT_TRUE(shown.popup);
    EXPECT_EQ(shown.text, shippedText(*c.popupId));
    const Ui::Rect rect = asked->GetDlgItem(c.control).GetWindowRect();
    EXPECT_EQ(shown.at.x, rect.left + rect.Width() / 4);
    EXPECT_EQ(shown.at.y, rect.top + rect.Height() / 4);
}

INSTANTIATE_TEST_SUITE_P(Controls, DialogHelpTest, ::testing::ValuesIn(dialogHelpCases),
                         [](const ::testing::TestParamInfo<DialogHelpCase>& instance) {
                             std::string name = instance.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
