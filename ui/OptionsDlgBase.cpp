#include "OptionsDlgBase.h"

#include "ExtensionValidation.h"
#include "VantleUI_DataExchange.h"
#include "VantleUI_StylesDlg.h"

#include "AppSettings.h"
#include "HtmlHelp.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_DataExchangeFunctions.h"
#include "Ui_Ids.h"
#include "Ui_Prompter.h"

#include <iterator>

namespace
{

const std::string OPTIONS_HELP_TOPIC{"Options.htm"};

// In the order of the thresholds, so that an item's index is its threshold.
const std::string THRESHOLD_TEXTS[] = {THRESHOLD_NEVER_TEXT, THRESHOLD_INFORMATION_TEXT, THRESHOLD_WARNING_TEXT,
                                       THRESHOLD_ERROR_TEXT};
constexpr int THRESHOLD_COUNT = static_cast<int>(std::size(THRESHOLD_TEXTS));

} // namespace

OptionsDlgBase::OptionsDlgBase(const Ui::DialogTemplate& layout, const VantleUI::PropertySetStore& schemes,
                               Ui::Window* parentWindow)
    : Dialog(layout, parentWindow), store(schemes)
{
}

void OptionsDlgBase::fillSchemeCombo(int listId)
{
    Ui::Control schemes = GetDlgItem(listId);
    schemes.ResetContent();
    schemes.AddString(NO_FORMATTING_ITEM);
    for (const VantleUI::StoreEntry& entry : store)
        schemes.AddString(entry.set.name());
}

void OptionsDlgBase::fillThresholdCombo(int listId)
{
    Ui::Control thresholds = GetDlgItem(listId);
    thresholds.ResetContent();
    for (const std::string& text : THRESHOLD_TEXTS)
        thresholds.AddString(text);
}

void OptionsDlgBase::exchangeSchemeName(Ui::DataExchange& dx, int listId, std::string& name)
{
    std::string shown = name.empty() ? NO_FORMATTING_ITEM : name;
    VantleUI::DDX_StringCBExact(&dx, listId, shown);
    if (dx.m_bSaveAndValidate)
        name = shown == NO_FORMATTING_ITEM ? std::string() : shown;
}

void OptionsDlgBase::exchangeThreshold(Ui::DataExchange& dx, int listId, int& threshold)
{
    // A stored value the list has no item for must not become an index.
    int index = threshold >= 0 && threshold < THRESHOLD_COUNT ? threshold : -1;
    Ui::DDX_CBIndex(&dx, listId, index);
    if (dx.m_bSaveAndValidate && index >= 0)
        threshold = index;
}

void OptionsDlgBase::validateExtensions(Ui::DataExchange& dx, const std::string& extensions,
                                        const std::string& backupExtension)
{
    if (!dx.m_bSaveAndValidate || (isValidExtensionList(extensions) && isValidExtension(backupExtension)))
        return;
    Ui::Prompter::messageBox(MSG_INVALID_FILE_EXTENSION, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    dx.Fail();
}

void OptionsDlgBase::OnManageSchemes()
{
    // What was typed reaches the members first: the controls are reloaded
    // from them when the manager returns, and typing runs no exchange of
    // its own. An invalid extension is reported now, and the manager waits.
    if (!UpdateData(true))
        return;
    VantleUI::StylesDlg manager(store);
    if (manager.DoModal() != Ui::IDOK)
        return;
    store = manager.getPropertySetStore();
    fillCombos();
    // A chosen scheme deleted in the manager now selects nothing and is
    // saved as no formatting.
    UpdateData(false);
}

void OptionsDlgBase::OnHelp()
{
    showHelpTopic(getHelpFilePath() + "::/" + OPTIONS_HELP_TOPIC);
}
