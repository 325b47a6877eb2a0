#include "ContextHelpPopup.h"
#include "FileProgressDlg.h"
#include "FileSystem.h"
#include "OptionsDlg.h"
#include "Ui_DialogTemplate.h"
#include "VantleUI_AboutDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The shipped help answers everything the dialogs can ask of it: the
// What's-This text of every control with a context id, and every help page
// a dialog names. A new dialog joins the lists below.
namespace
{

const std::string helpFolder = QF_DATA_DIR "/help/";

std::vector<std::reference_wrapper<const Ui::DialogTemplate>> dialogTemplates()
{
    return {VantleUI::AboutDlg::dialogTemplate(), FileProgressDlg::dialogTemplate(), OptionsDlg::dialogTemplate()};
}

// The pages the dialogs open: the help file alone shows index.htm.
const std::vector<std::string> helpTopics = {"index.htm", "Options.htm"};

TEST(HelpData, EveryContextIdOfADialogHasItsText)
{
    std::string table;
    ASSERT_TRUE(readWholeFile(helpFolder + "QuillfairContext.txt", table));
    for (const Ui::DialogTemplate& dialog : dialogTemplates())
        for (const Ui::ControlTemplate& control : dialog.controls)
        {
            if (control.helpId == 0)
                continue;
            EXPECT_TRUE(ContextHelpPopup::lookUp(table, control.helpId))
                << "dialog " << dialog.id << ", control " << control.id << ": " << std::hex << control.helpId;
        }
}

TEST(HelpData, EveryTopicADialogNamesIsAPage)
{
    for (const std::string& topic : helpTopics)
        EXPECT_TRUE(fileStatus(helpFolder + topic).regularFile) << topic;
}

} // namespace
