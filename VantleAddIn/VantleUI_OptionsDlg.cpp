/*
 * Describes the options dialog's layout and ties its controls to the values the caller passes in
 * and reads back. The layout is built once from a table of controls and shared by every instance;
 * the constructor copies the values and registers click and selection handlers. When the dialog
 * opens, the lists are filled and then loaded from the members. Each DoDataExchange moves all
 * values one way: loading sets the backup edit's state first, while saving stores every member and
 * then updates that edit and checks the extensions.
 */
#include "VantleUI_OptionsDlg.h"

#include "ContextHelp.h"
#include "VantleUI_AboutDlg.h"
#include "VantleUI_DataExchange.h"

#include "Ui_Ids.h"

namespace VantleUI
{

namespace
{

// Each entry lists the control id, kind, text, style flags, help id and rectangle in dialog units;
// labels and group boxes use IDC_STATIC with no style and no help id.
Ui::DialogTemplate optionsTemplate()
{
    using Ui::ControlKind;
    using Ui::IDC_STATIC;
    using Ui::rectOf;
    constexpr int id = OptionsDlg::TEMPLATE_ID;
    // The help id comes from this template's id and the control's id, so a control's context help
    // belongs to this dialog.
    const auto helpId = [](int control) { return Ui::helpIdOf(id, control); };
    Ui::DialogTemplate dialog;
    dialog.id = id;
    dialog.caption = "Quillfair Options";
    dialog.width = 263;
    dialog.height = 262;
    dialog.style = Ui::modalFrame | Ui::contextHelp;
    // The three scheme lists share this style; the severity list below is not sorted.
    const unsigned list = Ui::groupStart | Ui::sorted | Ui::scroll;
    dialog.controls = {
        {IDC_STATIC, ControlKind::groupBox, "Scheme options", 0, 0, rectOf(7, 7, 249, 74)},
        {IDC_STATIC, ControlKind::staticText, "On Format:", 0, 0, rectOf(15, 23, 66, 8)},
        {OptionsDlg::IDC_ON_FORMAT_SCHEME, ControlKind::dropDownList, "", list,
         helpId(OptionsDlg::IDC_ON_FORMAT_SCHEME), rectOf(86, 21, 82, 100)},
        {OptionsDlg::IDC_MANAGE_SCHEMES, ControlKind::button, "Manage Schemes...", Ui::groupStart,
         helpId(OptionsDlg::IDC_MANAGE_SCHEMES), rectOf(172, 20, 77, 14)},
        {IDC_STATIC, ControlKind::staticText, "On File Open:", 0, 0, rectOf(15, 42, 66, 8)},
        {OptionsDlg::IDC_ON_OPEN_SCHEME, ControlKind::dropDownList, "", list, helpId(OptionsDlg::IDC_ON_OPEN_SCHEME),
         rectOf(86, 40, 82, 100)},
        {IDC_STATIC, ControlKind::staticText, "On File Close:", 0, 0, rectOf(15, 61, 66, 8)},
        {OptionsDlg::IDC_ON_CLOSE_SCHEME, ControlKind::dropDownList, "", list,
         helpId(OptionsDlg::IDC_ON_CLOSE_SCHEME), rectOf(86, 59, 82, 100)},
        {IDC_STATIC, ControlKind::groupBox, "Target options", 0, 0, rectOf(7, 87, 249, 38)},
        {IDC_STATIC, ControlKind::staticText, "File extensions to format:", 0, 0, rectOf(15, 103, 104, 8)},
        {OptionsDlg::IDC_FILE_EXTENSIONS, ControlKind::edit, "", Ui::groupStart | Ui::scroll,
         helpId(OptionsDlg::IDC_FILE_EXTENSIONS), rectOf(122, 101, 127, 14)},
        {IDC_STATIC, ControlKind::groupBox, "Safety options", 0, 0, rectOf(7, 131, 249, 68)},
        {OptionsDlg::IDC_PROMPT_UNSAVED, ControlKind::checkBox, "Prompt before formatting unsaved files?",
         Ui::groupStart, helpId(OptionsDlg::IDC_PROMPT_UNSAVED), rectOf(15, 145, 230, 10)},
        {OptionsDlg::IDC_CREATE_BACKUPS, ControlKind::checkBox, "Create backup before formatting", Ui::groupStart,
         helpId(OptionsDlg::IDC_CREATE_BACKUPS), rectOf(15, 161, 230, 10)},
        {IDC_STATIC, ControlKind::staticText, "Backup file extension:", 0, 0, rectOf(15, 180, 104, 8)},
        {OptionsDlg::IDC_BACKUP_EXTENSION, ControlKind::edit, "", Ui::groupStart | Ui::scroll,
         helpId(OptionsDlg::IDC_BACKUP_EXTENSION), rectOf(122, 178, 127, 14)},
        {IDC_STATIC, ControlKind::groupBox, "Messages window options", 0, 0, rectOf(7, 205, 249, 34)},
        {IDC_STATIC, ControlKind::staticText, "Display messages of severity:", 0, 0, rectOf(15, 220, 104, 8)},
        {OptionsDlg::IDC_MESSAGES_THRESHOLD, ControlKind::dropDownList, "", Ui::groupStart | Ui::scroll,
         helpId(OptionsDlg::IDC_MESSAGES_THRESHOLD), rectOf(122, 218, 127, 100)},
        {Ui::IDHELP, ControlKind::button, "&Help", Ui::groupStart, 0, rectOf(7, 244, 50, 14)},
        {OptionsDlg::IDC_ABOUT, ControlKind::button, "&About...", 0, helpId(OptionsDlg::IDC_ABOUT),
         rectOf(61, 244, 50, 14)},
        {Ui::IDOK, ControlKind::defaultButton, "OK", 0, 0, rectOf(152, 244, 50, 14)},
        {Ui::IDCANCEL, ControlKind::button, "Cancel", 0, 0, rectOf(206, 244, 50, 14)},
    };
    return dialog;
}

} // namespace

OptionsDlg::OptionsDlg(const PropertySetStore& schemes, const std::string& onFormat, const std::string& onOpen,
                       const std::string& onClose, const std::string& extensions, bool prompt, bool backups,
                       const std::string& backupExt, int threshold, Ui::Window* parentWindow)
    : OptionsDlgBase(dialogTemplate(), schemes, parentWindow), onFormatScheme(onFormat), onOpenScheme(onOpen),
      onCloseScheme(onClose), fileExtensions(extensions), promptUnsaved(prompt), createBackups(backups),
      backupExtension(backupExt), messagesThreshold(threshold)
{
    // Saving at once lets the backup-extension edit follow its check box,
    // and reports an invalid extension as soon as the user moves on.
    const auto save = [this] { UpdateData(true); };
    // All four drop-down lists save on a selection change, the severity list included; the two
    // edit controls get no handler here.
    for (const int list : {IDC_ON_FORMAT_SCHEME, IDC_ON_OPEN_SCHEME, IDC_ON_CLOSE_SCHEME, IDC_MESSAGES_THRESHOLD})
        onNotify(list, Ui::Notification::selectionChange, save);
    onNotify(IDC_PROMPT_UNSAVED, Ui::Notification::click, save);
    onNotify(IDC_CREATE_BACKUPS, Ui::Notification::click, save);
    onNotify(IDC_MANAGE_SCHEMES, Ui::Notification::click, [this] { OnManageSchemes(); });
    onNotify(IDC_ABOUT, Ui::Notification::click, [this] { OnAbout(); });
    onNotify(Ui::IDHELP, Ui::Notification::click, [this] { OnHelp(); });
}

// The template is built on the first call and kept for the program's lifetime, so every dialog
// passes the same object to its base.
const Ui::DialogTemplate& OptionsDlg::dialogTemplate()
{
    static const Ui::DialogTemplate options = optionsTemplate();
    return options;
}

// The base call is made only after the lists are filled, and its result is returned unchanged.
bool OptionsDlg::OnInitDialog()
{
    fillCombos();
    return Dialog::OnInitDialog();
}

// Overrides the base hook; the base fills each scheme list by id, and the severity list gets its
// own filler.
void OptionsDlg::fillCombos()
{
    for (const int list : {IDC_ON_FORMAT_SCHEME, IDC_ON_OPEN_SCHEME, IDC_ON_CLOSE_SCHEME})
        fillSchemeCombo(list);
    fillThresholdCombo(IDC_MESSAGES_THRESHOLD);
}

void OptionsDlg::enableBackupExtension()
{
    // Reads the member, not the check box, so on a save the check box must be exchanged before
    // this runs.
    GetDlgItem(IDC_BACKUP_EXTENSION).EnableWindow(createBackups);
}

void OptionsDlg::DoDataExchange(Ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    // On a load the member already holds what the check box is about to show, so the edit's state
    // can be set before any exchange.
    if (!dx.m_bSaveAndValidate)
        enableBackupExtension();

    // On a save this order matters: createBackups is stored before the final enable step reads it.
    // For example, unticking Create backups and pressing OK stores false, which disables the edit.
    exchangeSchemeName(dx, IDC_ON_FORMAT_SCHEME, onFormatScheme);
    exchangeSchemeName(dx, IDC_ON_OPEN_SCHEME, onOpenScheme);
    exchangeSchemeName(dx, IDC_ON_CLOSE_SCHEME, onCloseScheme);
    exchangeThreshold(dx, IDC_MESSAGES_THRESHOLD, messagesThreshold);
    DDX_StringText(&dx, IDC_FILE_EXTENSIONS, fileExtensions);
    DDX_BoolCheck(&dx, IDC_PROMPT_UNSAVED, promptUnsaved);
    DDX_BoolCheck(&dx, IDC_CREATE_BACKUPS, createBackups);
    DDX_StringText(&dx, IDC_BACKUP_EXTENSION, backupExtension);

    // A load ends here; only a save updates the edit and checks the texts.
    if (!dx.m_bSaveAndValidate)
        return;
    enableBackupExtension();
    // Both extensions are checked together, after every member has been stored from its control.
    validateExtensions(dx, fileExtensions, backupExtension);
}

void OptionsDlg::OnAbout()
{
    // The About box opens without a parent given here, and its result is ignored.
    AboutDlg about;
    about.DoModal();
}

bool OptionsDlg::OnHelpInfo(const Ui::HelpInfo& info)
{
    // The Help button reaches the same OnHelp through its click handler.
    return answerHelpInfo(info, HelpInfoVariant::popupFirst, [this] { OnHelp(); });
}

} // namespace VantleUI
