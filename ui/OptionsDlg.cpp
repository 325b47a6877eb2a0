/*
 * Builds the Options dialog from a template that is made once and shared, and exchanges the scheme
 * name, the file extensions, the backup flag and extension, and the message threshold with its
 * fields. The constructor wires the notifications so that a change saves the dialog's state at
 * once. OnInitDialog fills the two lists before the base initialisation runs. DoDataExchange keeps
 * the backup-extension edit enabled exactly when backups are on, and checks the extensions after
 * saving. Filling the lists, exchanging the scheme and threshold, and checking the extensions are
 * done by the helpers it inherits.
 */
#include "OptionsDlg.h"

#include "ContextHelp.h"
#include "VantleUI_DataExchange.h"

#include "Ui_Ids.h"

namespace
{

// Only the threshold list carries its own help id, from helpIdOf. Every other control has 0, which
// the contextIdFirst help answer sends to OnHelp instead of to a popup.
Ui::DialogTemplate optionsTemplate()
{
    using Ui::ControlKind;
    using Ui::IDC_STATIC;
    using Ui::rectOf;
    constexpr int id = OptionsDlg::TEMPLATE_ID;
    Ui::DialogTemplate dialog;
    dialog.id = id;
    dialog.caption = "Options";
    dialog.width = 263;
    dialog.height = 214;
    dialog.style = Ui::modalFrame | Ui::contextHelp;
    dialog.controls = {
        {IDC_STATIC, ControlKind::groupBox, "Scheme options", 0, 0, rectOf(7, 7, 249, 38)},
        {IDC_STATIC, ControlKind::staticText, "Formatting scheme:", 0, 0, rectOf(15, 23, 68, 8)},
        {OptionsDlg::IDC_SCHEME, ControlKind::dropDownList, "", Ui::groupStart | Ui::sorted | Ui::scroll, 0,
         rectOf(86, 21, 82, 100)},
        {OptionsDlg::IDC_MANAGE_SCHEMES, ControlKind::button, "Manage Schemes...", Ui::groupStart, 0,
         rectOf(172, 20, 77, 14)},
        {IDC_STATIC, ControlKind::groupBox, "Target options", 0, 0, rectOf(7, 51, 249, 38)},
        {IDC_STATIC, ControlKind::staticText, "File extensions to format:", 0, 0, rectOf(15, 67, 104, 8)},
        {OptionsDlg::IDC_FILE_EXTENSIONS, ControlKind::edit, "", Ui::groupStart | Ui::scroll, 0,
         rectOf(122, 65, 127, 14)},
        {IDC_STATIC, ControlKind::groupBox, "Safety options", 0, 0, rectOf(7, 95, 249, 54)},
        {OptionsDlg::IDC_CREATE_BACKUPS, ControlKind::checkBox, "Create backup before formatting", Ui::groupStart, 0,
         rectOf(15, 109, 150, 10)},
        {IDC_STATIC, ControlKind::staticText, "Backup file extension:", 0, 0, rectOf(15, 129, 104, 8)},
        {OptionsDlg::IDC_BACKUP_EXTENSION, ControlKind::edit, "", Ui::groupStart | Ui::scroll, 0,
         rectOf(122, 127, 127, 14)},
        {IDC_STATIC, ControlKind::groupBox, "Messages window options", 0, 0, rectOf(7, 155, 249, 38)},
        {IDC_STATIC, ControlKind::staticText, "Display messages of severity:", 0, 0, rectOf(15, 171, 104, 8)},
        {OptionsDlg::IDC_MESSAGES_THRESHOLD, ControlKind::dropDownList, "", Ui::groupStart | Ui::scroll,
         Ui::helpIdOf(id, OptionsDlg::IDC_MESSAGES_THRESHOLD), rectOf(122, 169, 127, 100)},
        {Ui::IDHELP, ControlKind::button, "&Help", Ui::groupStart, 0, rectOf(7, 196, 50, 14)},
        {Ui::IDOK, ControlKind::defaultButton, "OK", 0, 0, rectOf(152, 196, 50, 14)},
        {Ui::IDCANCEL, ControlKind::button, "Cancel", 0, 0, rectOf(206, 196, 50, 14)},
    };
    return dialog;
}

} // namespace

OptionsDlg::OptionsDlg(const VantleUI::PropertySetStore& schemes, const std::string& scheme,
                       const std::string& extensions, bool backups, const std::string& backupExt, int threshold,
                       Ui::Window* parentWindow)
    : OptionsDlgBase(dialogTemplate(), schemes, parentWindow), schemeName(scheme), fileExtensions(extensions),
      createBackups(backups), backupExtension(backupExt), messagesThreshold(threshold)
{
    // Saving at once lets the backup-extension edit follow its check box,
    // and reports an invalid extension as soon as the user moves on.
    const auto save = [this] { UpdateData(true); };
    // Each of these saves runs the full exchange, DoDataExchange with saving on, so changing any
    // list or the check box also re-enables the backup edit and checks both extensions.
    onNotify(IDC_SCHEME, Ui::Notification::selectionChange, save);
    onNotify(IDC_MESSAGES_THRESHOLD, Ui::Notification::selectionChange, save);
    onNotify(IDC_CREATE_BACKUPS, Ui::Notification::click, save);
    onNotify(IDC_MANAGE_SCHEMES, Ui::Notification::click, [this] { OnManageSchemes(); });
    onNotify(Ui::IDHELP, Ui::Notification::click, [this] { OnHelp(); });
}

const Ui::DialogTemplate& OptionsDlg::dialogTemplate()
{
    // The local static is built on the first call and reused by every later dialog. It is a static
    // function, so the constructor can pass its result to the base before the members exist.
    static const Ui::DialogTemplate options = optionsTemplate();
    return options;
}

bool OptionsDlg::OnInitDialog()
{
    fillCombos();
    return Dialog::OnInitDialog();
}

void OptionsDlg::fillCombos()
{
    fillSchemeCombo(IDC_SCHEME);
    fillThresholdCombo(IDC_MESSAGES_THRESHOLD);
}

void OptionsDlg::enableBackupExtension()
{
    // The edit follows the field createBackups, not the check box, so the field must be current
    // before this runs.
    GetDlgItem(IDC_BACKUP_EXTENSION).EnableWindow(createBackups);
}

void OptionsDlg::DoDataExchange(Ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    // On load, the fields are the source of the values, so the edit is set from createBackups
    // before the controls are filled.
    if (!dx.m_bSaveAndValidate)
        enableBackupExtension();

    exchangeSchemeName(dx, IDC_SCHEME, schemeName);
    VantleUI::DDX_StringText(&dx, IDC_FILE_EXTENSIONS, fileExtensions);
    VantleUI::DDX_BoolCheck(&dx, IDC_CREATE_BACKUPS, createBackups);
    VantleUI::DDX_StringText(&dx, IDC_BACKUP_EXTENSION, backupExtension);
    exchangeThreshold(dx, IDC_MESSAGES_THRESHOLD, messagesThreshold);

    if (!dx.m_bSaveAndValidate)
        return;
    // The check box has just been read into createBackups. Enabling the edit before the extensions
    // are checked means it has followed the check box whatever that check does.
    enableBackupExtension();
    validateExtensions(dx, fileExtensions, backupExtension);
}

bool OptionsDlg::OnHelpInfo(const Ui::HelpInfo& info)
{
    // No helpContextBase is passed, so no id is remapped. A control with id 0 runs OnHelp at once,
    // before any popup is made.
    return VantleUI::answerHelpInfo(info, VantleUI::HelpInfoVariant::contextIdFirst, [this] { OnHelp(); });
}
