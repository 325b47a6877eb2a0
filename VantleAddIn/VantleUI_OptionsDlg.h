#pragma once

#include "OptionsDlgBase.h"

#include <string>

namespace VantleUI
{

// The add-in's "Quillfair Options": the scheme the Format commands use and
// the schemes applied when a document opens and before it closes (each may
// be none), whether to ask before an unsaved document is formatted, the
// extensions of the files that project and workspace runs format, backups
// and the lowest severity that reaches the Output window. Like the desktop
// program's Options dialog it works on a copy of the scheme store, opens
// the scheme manager on it and checks the extensions typed; after OK the
// caller reads every value back, the store included.
class OptionsDlg : public OptionsDlgBase
{
public:
    enum ControlId : int
    {
        IDC_ON_OPEN_SCHEME = 309,
        IDC_ON_CLOSE_SCHEME = 310,
        IDC_ON_FORMAT_SCHEME = 311,
        IDC_MANAGE_SCHEMES = 105,
        IDC_FILE_EXTENSIONS = 345,
        IDC_PROMPT_UNSAVED = 346,
        IDC_CREATE_BACKUPS = 350,
        IDC_BACKUP_EXTENSION = 351,
        IDC_MESSAGES_THRESHOLD = 356,
        IDC_ABOUT = 10,
    };
    static constexpr int TEMPLATE_ID = 287;

    // A scheme name "" stands for none; threshold 0 shows no message, 1 to
    // 3 those of at least information, warning, error.
    OptionsDlg(const PropertySetStore& schemes, const std::string& onFormat, const std::string& onOpen,
               const std::string& onClose, const std::string& extensions, bool prompt, bool backups,
               const std::string& backupExt, int threshold, Ui::Window* parentWindow = nullptr);

    static const Ui::DialogTemplate& dialogTemplate();

    const std::string& getOnFormatScheme() const { return onFormatScheme; }
    const std::string& getOnOpenScheme() const { return onOpenScheme; }
    const std::string& getOnCloseScheme() const { return onCloseScheme; }
    const std::string& getFileExtensions() const { return fileExtensions; }
    bool getPromptUnsaved() const { return promptUnsaved; }
    bool getCreateBackups() const { return createBackups; }
    const std::string& getBackupExtension() const { return backupExtension; }
    int getMessagesThreshold() const { return messagesThreshold; }

    // The lists are filled before the controls are loaded from the members.
    bool OnInitDialog() override;
    // Saving fails, with a message, for an extension that holds a forbidden
    // character; the focus is then on the backup extension, the last
    // control exchanged.
    void DoDataExchange(Ui::DataExchange& dx) override;
    // The popup is made first; a control without a context id then shows
    // the dialog's help page.
    bool OnHelpInfo(const Ui::HelpInfo& info) override;

private:
    void fillCombos() override;
    void enableBackupExtension();
    void OnAbout();

    std::string onFormatScheme;
    std::string onOpenScheme;
    std::string onCloseScheme;
    std::string fileExtensions;
    bool promptUnsaved;
    bool createBackups;
    std::string backupExtension;
    int messagesThreshold;
};

} // namespace VantleUI
