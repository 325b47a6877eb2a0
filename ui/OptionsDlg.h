#pragma once

#include "OptionsDlgBase.h"

#include <string>

// "Options" of the desktop program: the scheme the Format commands use (or
// none), the extensions of the files that directory and project runs
// format, whether a backup copy is made first and with which extension, and
// the lowest severity the message window shows. The dialog works on a copy
// of the caller's scheme store and can open the scheme manager on it; after
// OK the caller reads every value back, the store included.
class OptionsDlg : public OptionsDlgBase
{
public:
    enum ControlId : int
    {
        IDC_SCHEME = 311,
        IDC_MANAGE_SCHEMES = 105,
        IDC_FILE_EXTENSIONS = 345,
        IDC_CREATE_BACKUPS = 350,
        IDC_BACKUP_EXTENSION = 351,
        IDC_MESSAGES_THRESHOLD = 356,
    };
    static constexpr int TEMPLATE_ID = 287;

    // scheme "" stands for no formatting; threshold 0 never shows a
    // message, 1 to 3 show those of at least information, warning, error.
    OptionsDlg(const VantleUI::PropertySetStore& schemes, const std::string& scheme, const std::string& extensions,
               bool backups, const std::string& backupExt, int threshold, Ui::Window* parentWindow = nullptr);

    static const Ui::DialogTemplate& dialogTemplate();

    const std::string& getSchemeName() const { return schemeName; }
    const std::string& getFileExtensions() const { return fileExtensions; }
    bool getCreateBackups() const { return createBackups; }
    const std::string& getBackupExtension() const { return backupExtension; }
    int getMessagesThreshold() const { return messagesThreshold; }

    // The lists are filled before the controls are loaded from the members.
    bool OnInitDialog() override;
    // Saving fails, with a message, for an extension that holds a forbidden
    // character; the focus is then on the last control exchanged.
    void DoDataExchange(Ui::DataExchange& dx) override;
    // A control without a context id shows the dialog's help topic at once.
    bool OnHelpInfo(const Ui::HelpInfo& info) override;

private:
    void fillCombos() override;
    void enableBackupExtension();

    std::string schemeName;
    std::string fileExtensions;
    bool createBackups;
    std::string backupExtension;
    int messagesThreshold;
};
