/*
 * Keeps the desktop program's settings. load resets every field to its first-start value, then
 * overwrites each one that the registry's Options key holds with a value of the right type. save
 * writes them back through one SettingsFile update under the same key path: the program's three
 * own values always, and the four shared ones only as withShared or their absence allows. The
 * window rectangle travels as text that rectText writes and parseRect reads.
 */
#include "VantleSettings.h"

#include "AppSettings.h"
#include "SettingsFile.h"
#include "VantleConstants.h"

#include <sstream>

namespace
{
const std::string WINDOW_POS_VALUE{"StandaloneWindowPos"};
const std::string ON_FORMAT_VALUE{"StandaloneOnFormat"};
const std::string LAST_DIRECTORY_VALUE{"StandaloneLastDirectory"};

// Writes the four edges in the order parseRect reads them, one blank apart: {10, 20, 300, 400}
// gives "10 20 300 400".
std::string rectText(const Ui::Rect& rect)
{
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
           std::to_string(rect.bottom);
}

// Four integers separated by white space; a field that does not parse,
// and every field after it, keeps 0.
Ui::Rect parseRect(const std::string& text)
{
    // Text after the fourth number is ignored: "1 2 3 4 5" gives 1, 2, 3, 4.
    std::istringstream fields(text);
    Ui::Rect rect;
    for (int* field : {&rect.left, &rect.top, &rect.right, &rect.bottom})
        if (!(fields >> *field))
        {
            *field = 0;
            break;
        }
    return rect;
}
} // namespace

VantleSettings::VantleSettings()
    : fileExtensions(parseExtensionList(DEFAULT_FILE_EXTENSIONS)), createBackups(true),
      backupExtension(DEFAULT_BACKUP_EXTENSION), messagesThreshold(1)
{
}

// Starting from a fresh object means a failed open returns with the defaults, and a second load
// keeps nothing of what was read or changed before.
VantleSettings::LoadResult VantleSettings::load()
{
    *this = VantleSettings();
    RegistryKey app = openAppRegistryKey();
    if (!app)
        return LoadResult::AppKeyFailed;
    RegistryKey options = app.openSubKey(REGISTRY_OPTIONS_KEY);
    if (!options)
        options = app.createSubKey(REGISTRY_OPTIONS_KEY);
    if (!options)
        return LoadResult::OptionsKeyFailed;

    std::string text;
    if (options.getString(WINDOW_POS_VALUE, text) == RegistryStatus::Success)
        windowRect = parseRect(text);
    if (options.getString(ON_FORMAT_VALUE, text) == RegistryStatus::Success)
        schemeName = text;
    if (options.getString(REGISTRY_FILE_EXTENSIONS, text) == RegistryStatus::Success && !text.empty())
    {
        // A list of separators alone would leave none: the defaults stay.
        const std::vector<std::string> listed = parseExtensionList(text);
        if (!listed.empty())
            fileExtensions = listed;
    }
    if (options.getString(REGISTRY_BACKUP_EXTENSION, text) == RegistryStatus::Success)
        backupExtension = text;
    std::uint32_t number = 0;
    // Any nonzero number turns backups on; messagesThreshold takes the stored number as it stands,
    // with no range check.
    if (options.getNumber(REGISTRY_CREATE_BACKUPS, number) == RegistryStatus::Success)
        createBackups = number != 0;
    if (options.getNumber(REGISTRY_MESSAGES_THRESHOLD, number) == RegistryStatus::Success)
        messagesThreshold = number;
    if (options.getString(LAST_DIRECTORY_VALUE, text) == RegistryStatus::Success)
        lastDirectory = text;
    return LoadResult::Loaded;
}

bool VantleSettings::save(bool withShared) const
{
    const std::string key = APP_REGISTRY_KEY + "\\" + REGISTRY_OPTIONS_KEY;
    return SettingsFile::update(SettingsFile::defaultLocation(), [&](SettingsFile& file) {
        const auto shared = [&](const std::string& name, const SettingValue& value) {
            // With withShared false, a FileExtensions value the add-in wrote stays as it is, while
            // a BackupExtension the file lacks gets this program's value.
            if (withShared || file.findValue(key, name) == nullptr)
                file.setValue(key, name, value);
        };
        file.setValue(key, WINDOW_POS_VALUE, SettingValue::ofText(rectText(windowRect)));
        file.setValue(key, ON_FORMAT_VALUE, SettingValue::ofText(schemeName));
        shared(REGISTRY_FILE_EXTENSIONS, SettingValue::ofText(joinExtensionList(fileExtensions)));
        shared(REGISTRY_BACKUP_EXTENSION, SettingValue::ofText(backupExtension));
        shared(REGISTRY_CREATE_BACKUPS, SettingValue::ofNumber(createBackups ? 1 : 0));
        shared(REGISTRY_MESSAGES_THRESHOLD, SettingValue::ofNumber(messagesThreshold));
        file.setValue(key, LAST_DIRECTORY_VALUE, SettingValue::ofText(lastDirectory));
        return true;
    });
}
