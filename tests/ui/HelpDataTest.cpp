#include "ContextHelp.h"
#include "ContextHelpPopup.h"
#include "FileProgressDlg.h"
#include "FileSystem.h"
#include "OptionsDlg.h"
#include "Ui_DialogTemplate.h"
#include "VantleUI_AboutDlg.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesDlg.h"
#include "VantleUI_StylesSheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The shipped help answers everything the dialogs can ask of it: the
// What's-This text of every control with a context id, and every help page
// a dialog names. A new dialog joins the lists below.
namespace
{

const std::string helpFolder = QF_DATA_DIR "/help/";

// A dialog, and the base with which it asks for the controls that several
// scheme pages share (a page's helpContextBase; 0 for every other dialog).
struct HelpAsker
{
    std::reference_wrapper<const Ui::DialogTemplate> dialog;
    std::uint32_t helpContextBase;
};

// The dialogs and every page of the scheme sheet.
std::vector<HelpAsker> helpAskers(const VantleUI::StylesSheet& sheet)
{
    std::vector<HelpAsker> askers = {
        {VantleUI::AboutDlg::dialogTemplate(), 0},
        {FileProgressDlg::dialogTemplate(), 0},
        {VantleUI::StylesDlg::dialogTemplate(), 0},
        {VantleUI::SchemeSaveAsDlg::dialogTemplate(), 0},
        {OptionsDlg::dialogTemplate(), 0},
    };
    for (int index = 0; index < VantleUI::StylesSheet::PAGE_COUNT; ++index)
        askers.push_back({sheet.page(index).GetTemplate(), sheet.page(index).helpContextBase()});
    return askers;
}

// The pages the dialogs open: the help file alone shows index.htm, the
// scheme manager its own topic or that of its active page.
std::vector<std::string> helpTopics(const VantleUI::StylesSheet& sheet)
{
    std::vector<std::string> topics = {"index.htm", "FormattingOptions.htm", "Options.htm"};
    for (int index = 0; index < VantleUI::StylesSheet::PAGE_COUNT; ++index)
        topics.push_back(sheet.page(index).helpTopic());
    return topics;
}

TEST(HelpData, EveryContextIdOfADialogHasItsText)
{
    std::string table;
    ASSERT_TRUE(readWholeFile(helpFolder + "QuillfairContext.txt", table));
    const VantleUI::StylesSheet sheet(nullptr, 0);
    for (const HelpAsker& asker : helpAskers(sheet))
        for (const Ui::ControlTemplate& control : asker.dialog.get().controls)
        {
            // A hidden control takes no help request.
            if (control.helpId == 0 || control.has(Ui::hidden))
                continue;
            const std::uint32_t asked = VantleUI::remapSharedHelpId(control.helpId, asker.helpContextBase);
            EXPECT_TRUE(ContextHelpPopup::lookUp(table, asked))
                << "dialog " << asker.dialog.get().id << ", control " << control.id << ": " << std::hex << asked;
        }
}

TEST(HelpData, EveryTopicADialogNamesIsAPage)
{
    const VantleUI::StylesSheet sheet(nullptr, 0);
    for (const std::string& topic : helpTopics(sheet))
        EXPECT_TRUE(fileStatus(helpFolder + topic).regularFile) << topic;
}

} // namespace
