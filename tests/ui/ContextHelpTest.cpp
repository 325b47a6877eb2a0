/*
 * Tests two routines from ContextHelp.h. remapSharedHelpId moves the ids of controls that scheme
 * pages share onto a page's base. answerHelpInfo decides from a request, its variant and whether
 * popups can be shown whether to answer, whether to run the help action and whether to show a
 * What's-This popup. The parameterised test writes a small context table with HelpTree and sets
 * popup availability on the headless UI. It then compares the return value, the number of help
 * action calls and the single popup's text and point with a row of helpCases.
 */
#include "../platform/help/HelpFiles.h"
#include "HeadlessUi.h"

#include "ContextHelp.h"
#include "VantleMessages.h"

#include <optional>

namespace
{

using VantleUI::HelpInfoVariant;

// Only ids treated as shared take the base: 0x806B00D1 with base 0x10000000 becomes 0x106B00D1,
// while 0x806B00D4 and 0x806B00DD stay as they are. A zero base or a zero id leaves the id
// unchanged.
TEST(SharedHelpIds, OnlyTheSharedControlsTakeAPagesNonZeroBase)
{
    const struct
    {
        std::uint32_t id;
        std::uint32_t base;
        std::uint32_t expected;
    } cases[] = {
        {0x806B00D1, 0x10000000, 0x106B00D1}, {0x806B00D3, 0x20000000, 0x206B00D3},
        {0x806B00D5, 0x10000000, 0x106B00D5}, {0x806B0405, 0x10000000, 0x106B0405},
        {0x811E013E, 0x30000000, 0x311E013E}, {0x811E013F, 0x30000000, 0x311E013F},
        {0x806B00D4, 0x10000000, 0x806B00D4}, {0x806B00DD, 0x10000000, 0x806B00DD},
        {0x806B00D1, 0, 0x806B00D1},          {0, 0x10000000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VantleUI::remapSharedHelpId(c.id, c.base), c.expected) << std::hex << c.id << " " << c.base;
}

// Only the info and the variant are given here; the call must still return true, so a dialog that
// supplies no help action is not turned away.
TEST(HelpInfoRoutine, ADialogWithoutAHelpActionStillAnswers)
{
    Ui::HelpInfo info;
    info.itemRect = Ui::Rect{0, 0, 10, 10};
    EXPECT_TRUE(VantleUI::answerHelpInfo(info, HelpInfoVariant::contextIdFirst));
}

// One help request and what the routine must do with it.
struct HelpCase
{
    const char* name;
    HelpInfoVariant variant;
    Ui::HelpInfo::ContextType contextType;
    std::uint32_t helpId;
    std::optional<Ui::Rect> rect;
    bool popupsAvailable;
    // The page base handed to answerHelpInfo; the popup text is looked up under the id remapped
    // with it.
    std::uint32_t base;
    // The value answerHelpInfo must return.
    bool answer;
    // Whether the help action must run, exactly once; when false it must not run at all.
    bool helpAction;
    // The popup's text and point; nothing when no popup is shown.
    std::optional<std::string> popupText;
    Ui::Point at;
};

constexpr Ui::HelpInfo::ContextType window = Ui::HelpInfo::ContextType::window;
constexpr Ui::HelpInfo::ContextType menu = Ui::HelpInfo::ContextType::menu;
// 113-10 gives a width of 103 and 47-20 a height of 27; a quarter of each, 25 and 6, added to left
// and top gives the point 35,26.
const Ui::Rect control{10, 20, 113, 47};
// A quarter of 103 by 27, truncated.
const Ui::Point quarter{35, 26};
// Both ids have lines in the table the test writes; shared is one that remapSharedHelpId moves,
// counter one that it leaves alone.
const std::uint32_t counter = 0x80C803E9;
const std::uint32_t shared = 0x806B00D1;

// Read by groups: a menu request is answered with nothing shown; without popups or without a rect
// the routine refuses, except that contextIdFirst with id 0 still runs the help action; id 0 runs
// the help action unless the variant is popupAlways, which shows MSG_NO_HELP_AVAILABLE instead; a
// rect above and left of the origin gets its quarter point too, -101+25 and -50+10 giving -76,-40.
const HelpCase helpCases[] = {
    {"menu, id first", HelpInfoVariant::contextIdFirst, menu, counter, control, true, 0, true, false, {}, {}},
    {"menu, popup first", HelpInfoVariant::popupFirst, menu, counter, control, true, 0, true, false, {}, {}},
    {"menu, popup always", HelpInfoVariant::popupAlways, menu, counter, control, true, 0, true, false, {}, {}},

    {"no popup, id first", HelpInfoVariant::contextIdFirst, window, counter, control, false, 0, false, false, {}, {}},
    {"no popup, popup first", HelpInfoVariant::popupFirst, window, counter, control, false, 0, false, false, {}, {}},
    {"no popup, always", HelpInfoVariant::popupAlways, window, counter, control, false, 0, false, false, {}, {}},
    {"no popup, id 0 first", HelpInfoVariant::contextIdFirst, window, 0, control, false, 0, true, true, {}, {}},
    {"no popup, id 0 later", HelpInfoVariant::popupFirst, window, 0, control, false, 0, false, false, {}, {}},
    {"no rect, id first", HelpInfoVariant::contextIdFirst, window, counter, {}, true, 0, false, false, {}, {}},
    {"no rect, popup first", HelpInfoVariant::popupFirst, window, counter, {}, true, 0, false, false, {}, {}},
    {"no rect, always", HelpInfoVariant::popupAlways, window, counter, {}, true, 0, false, false, {}, {}},
    {"no rect, id 0 later", HelpInfoVariant::popupFirst, window, 0, {}, true, 0, false, false, {}, {}},

    {"quarter, id first", HelpInfoVariant::contextIdFirst, window, counter, control, true, 0, true, false,
     "Counts the widgets.", quarter},
    {"quarter, popup first", HelpInfoVariant::popupFirst, window, counter, control, true, 0, true, false,
     "Counts the widgets.", quarter},
    {"quarter, always", HelpInfoVariant::popupAlways, window, counter, control, true, 0, true, false,
     "Counts the widgets.", quarter},
    {"quarter, left of the screen", HelpInfoVariant::popupAlways, window, counter, Ui::Rect{-101, -50, -1, -10}, true,
     0, true, false, "Counts the widgets.", Ui::Point{-76, -40}},

    {"id 0, id first", HelpInfoVariant::contextIdFirst, window, 0, control, true, 0, true, true, {}, {}},
    {"id 0, popup first", HelpInfoVariant::popupFirst, window, 0, control, true, 0, true, true, {}, {}},
    {"id 0, always", HelpInfoVariant::popupAlways, window, 0, control, true, 0, true, false, MSG_NO_HELP_AVAILABLE,
     quarter},

    {"shared, base 0", HelpInfoVariant::popupFirst, window, shared, control, true, 0, true, false,
     "Shows the classes' option.", quarter},
    {"shared, page base", HelpInfoVariant::popupFirst, window, shared, control, true, 0x10000000, true, false,
     "Shows the global option.", quarter},
    {"not shared, page base", HelpInfoVariant::popupFirst, window, counter, control, true, 0x10000000, true, false,
     "Counts the widgets.", quarter},
};

class ContextHelpTest : public HeadlessUi, public ::testing::WithParamInterface<HelpCase>
{
protected:
    HelpTree tree;
};

TEST_P(ContextHelpTest, AnswersAndShowsAsItsVariantSays)
{
    const HelpCase& c = GetParam();
    // One line per id, a tab, then the text; the shared rows show which line is read, base 0
    // giving the 0x806B00D1 text and base 0x10000000 the 0x106B00D1 one.
    tree.write("bin/help/WidgetContext.txt", "0x80C803E9\tCounts the widgets.\n"
                                             "0x806B00D1\tShows the classes' option.\n"
                                             "0x106B00D1\tShows the global option.\n");
    ui.setHelpPopupsAvailable(c.popupsAvailable);
    Ui::HelpInfo info;
    info.contextType = c.contextType;
    info.controlId = 1001;
    info.helpId = c.helpId;
    info.itemRect = c.rect;
    // Counts the calls of the help action passed in below.
    int helpActions = 0;

    EXPECT_EQ(VantleUI::answerHelpInfo(info, c.variant, [&helpActions] { ++helpActions; }, c.base,
                                       tree.helpFile("WidgetContext.chm")),
              c.answer);

    EXPECT_EQ(helpActions, c.helpAction ? 1 : 0);
    // A row without popup text expects nothing shown at all, neither a popup nor a page.
    if (!c.popupText)
    {
        EXPECT_TRUE(ui.shownHelp().empty());
        return;
    }
    ASSERT_EQ(ui.shownHelp().size(), 1u);
    EXPECT_TRUE(ui.shownHelp()[0].popup);
    EXPECT_EQ(ui.shownHelp()[0].text, *c.popupText);
    EXPECT_EQ(ui.shownHelp()[0].at.x, c.at.x);
    EXPECT_EQ(ui.shownHelp()[0].at.y, c.at.y);
}

INSTANTIATE_TEST_SUITE_P(Variants, ContextHelpTest, ::testing::ValuesIn(helpCases),
                         [](const ::testing::TestParamInfo<HelpCase>& instance) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character of the row's name, such as a blank or a comma,
                             // becomes an underscore.
                             std::string name = instance.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
