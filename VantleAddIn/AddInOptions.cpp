/*
 * Loads, stores and edits the add-in's options against the "Options" registry subkey and the
 * scheme store. read starts from takeDefaults and then overwrites each value the key yields. write
 * puts every value back, and edit runs the Options dialog and copies its results in. The three
 * scheme members are reached through the SCHEME_VALUES table of member pointers, so read and write
 * treat them alike. shows turns messagesThreshold into a yes or no for each message severity.
 */
#include "AddInOptions.h"

#include "VantleUI_OptionsDlg.h"

#include "AppSettings.h"
#include "FunctionTrace.h"
#include "Registry.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"
#include "Ui_Prompter.h"

#include <cstdint>

namespace
{

// Information, so by default every severity is shown; the member's in-class value of 0 is replaced
// by this in takeDefaults.
constexpr int DEFAULT_MESSAGES_THRESHOLD = AddInOptions::information;

// Suffixes closing each trace line of read and write, after a label and the value.
const char RETRIEVED[] = " retrieved from registry.\n";
const char WRITTEN[] = " written to registry.\n";

// The three scheme values with the label their trace lines carry.
struct SchemeValue
{
    // A reference to the registry value-name constant, which is global and outlives the table.
    const std::string& name;
    const char* traceLabel;
    // A pointer to member, so read and write reach each scheme as this->*scheme without naming the
    // three one by one.
    OwnedPtr<Vantle::PropertySet> AddInOptions::*scheme;
};
// This order is the order of the registry reads, the registry writes and their trace lines.
const SchemeValue SCHEME_VALUES[] = {
    {REGISTRY_ON_FORMAT, "OnFormatScheme ", &AddInOptions::onFormatScheme},
    {REGISTRY_ON_OPEN, "OnOpenScheme ", &AddInOptions::onOpenScheme},
    {REGISTRY_ON_CLOSE, "OnCloseScheme ", &AddInOptions::onCloseScheme},
};

// Quoting makes an empty value visible as "" in trace lines.
std::string quoted(const std::string& text)
{
    return '"' + text + '"';
}

std::string nameOf(const OwnedPtr<Vantle::PropertySet>& scheme)
{
    // No scheme writes an empty name. On a later read, copyOf turns that name into null, and the
    // earlier choice stays.
    return scheme.get() ? scheme->name() : std::string();
}

// The store's scheme of that name as a new copy; null for "".
Vantle::PropertySet* copyOf(const VantleUI::PropertySetStore& store, const std::string& name)
{
    const auto found = store.find(name);
    // The caller owns the new copy; read and edit hand it straight to reset.
    return name.empty() || found == store.end() ? nullptr : new Vantle::PropertySet(found->set);
}

// The "Options" subkey, opened or created; a closed key, after the
// failure has been traced and shown, when that fails.
RegistryKey openOptionsKey(Base::FunctionTrace& trace, const std::string& failureText)
{
    RegistryKey app = openAppRegistryKey();
    if (!app)
        Ui::Prompter::messageBox(MSG_APP_KEY_NOT_OPENED, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    // When the application key fails, two boxes appear: that failure first, then failureText,
    // because options stays closed.
    RegistryKey options = app ? app.createSubKey(REGISTRY_OPTIONS_KEY) : RegistryKey();
    if (!options)
    {
        trace << failureText << '\n';
        Ui::Prompter::messageBox(failureText, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    }
    return options;
}

bool readFlag(const RegistryKey& key, const std::string& name, const char* traceLabel, Base::FunctionTrace& trace)
{
    std::uint32_t value = 0;
    // A missing value or one of the wrong type gives true, the default of both flags, and no trace
    // line.
    if (key.getNumber(name, value) != RegistryStatus::Success)
        return true;
    trace << traceLabel << (value != 0) << RETRIEVED;
    return value != 0;
}

void writeString(RegistryKey& key, const std::string& name, const std::string& value, const char* traceLabel,
                 Base::FunctionTrace& trace)
{
    if (key.setString(name, value) == RegistryStatus::Success)
        trace << traceLabel << quoted(value) << WRITTEN;
}

void writeNumber(RegistryKey& key, const std::string& name, int value, const char* traceLabel, Base::FunctionTrace& trace)
{
    if (key.setNumber(name, static_cast<std::uint32_t>(value)) == RegistryStatus::Success)
        trace << traceLabel << value << WRITTEN;
}

} // namespace

void AddInOptions::takeDefaults()
{
    // The three schemes are left alone, so read keeps the current choices when the key or a scheme
    // value is missing.
    fileExtensions = parseExtensionList(DEFAULT_FILE_EXTENSIONS);
    backupExtension = DEFAULT_BACKUP_EXTENSION;
    promptUnsaved = true;
    createBackups = true;
    messagesThreshold = DEFAULT_MESSAGES_THRESHOLD;
}

void AddInOptions::read(const VantleUI::PropertySetStore& store)
{
    Base::FunctionTrace trace("Quillfair::ReadRegOptions");
    // Defaults go first, so every value the key lacks ends at its default, and all of them do when
    // the key cannot be opened.
    takeDefaults();
    const RegistryKey key = openOptionsKey(trace, MSG_REGISTRY_READ_FAILED);
    if (!key)
        return;

    for (const SchemeValue& value : SCHEME_VALUES)
    {
        std::string name;
        // A missing scheme value keeps the current scheme and is not traced.
        if (key.getString(value.name, name) != RegistryStatus::Success)
            continue;
        // A scheme no longer in the store leaves the earlier choice.
        if (Vantle::PropertySet* chosen = copyOf(store, name))
            (this->*value.scheme).reset(chosen);
        // Traced even when the name matched no scheme and nothing changed.
        trace << value.traceLabel << quoted(name) << RETRIEVED;
    }

    std::string extensions;
    if (key.getString(REGISTRY_FILE_EXTENSIONS, extensions) == RegistryStatus::Success)
    {
        trace << "File Extensions " << quoted(extensions) << RETRIEVED;
        // A stored empty list falls back to the default list. An empty backup extension, below,
        // does not.
        fileExtensions = parseExtensionList(extensions.empty() ? DEFAULT_FILE_EXTENSIONS : extensions);
    }

    // An empty backup extension is a choice of its own: backups then end
    // in a bare dot.
    std::string backup;
    if (key.getString(REGISTRY_BACKUP_EXTENSION, backup) == RegistryStatus::Success)
    {
        backupExtension = backup;
        trace << "Backup Extension " << quoted(backup) << RETRIEVED;
    }

    promptUnsaved = readFlag(key, REGISTRY_PROMPT_UNSAVED, "Prompt Unsaved ", trace);
    createBackups = readFlag(key, REGISTRY_CREATE_BACKUPS, "Create Backups ", trace);

    // Taken as stored: a value outside 0 to 3 lets every message through.
    std::uint32_t threshold = 0;
    // A missing or mistyped threshold keeps the default of 1.
    if (key.getNumber(REGISTRY_MESSAGES_THRESHOLD, threshold) == RegistryStatus::Success)
    {
        messagesThreshold = static_cast<int>(threshold);
        trace << "Messages Threshold " << messagesThreshold << RETRIEVED;
    }
}

void AddInOptions::write() const
{
    Base::FunctionTrace trace("Quillfair::WriteRegOptions");
    // Nothing here changes the options; a failed key only reports and returns.
    RegistryKey key = openOptionsKey(trace, MSG_REGISTRY_WRITE_FAILED);
    if (!key)
        return;
    for (const SchemeValue& value : SCHEME_VALUES)
        writeString(key, value.name, nameOf(this->*value.scheme), value.traceLabel, trace);
    writeString(key, REGISTRY_FILE_EXTENSIONS, joinExtensionList(fileExtensions), "File Extensions ", trace);
    writeString(key, REGISTRY_BACKUP_EXTENSION, backupExtension, "Backup Extension ", trace);
    // Flags are stored as the numbers 1 and 0, which readFlag reads back through value != 0.
    writeNumber(key, REGISTRY_PROMPT_UNSAVED, promptUnsaved ? 1 : 0, "Prompt Unsaved ", trace);
    writeNumber(key, REGISTRY_CREATE_BACKUPS, createBackups ? 1 : 0, "Create Backups ", trace);
    writeNumber(key, REGISTRY_MESSAGES_THRESHOLD, messagesThreshold, "Messages Threshold ", trace);
}

bool AddInOptions::shows(int severity) const
{
    // Example: threshold 2 hides severity 1 and shows 2 and 3; threshold 0 hides everything;
    // threshold 7 falls through to true.
    if (messagesThreshold == 0)
        return false;
    if (messagesThreshold >= information && messagesThreshold <= error)
        return severity >= messagesThreshold;
    return true;
}

bool AddInOptions::edit(VantleUI::PropertySetStore& store)
{
    // The folder is taken before the dialog, so the store copied back from the dialog is written
    // to the same folder.
    const std::string folder = store.path();
    VantleUI::OptionsDlg dialog(store, nameOf(onFormatScheme), nameOf(onOpenScheme), nameOf(onCloseScheme),
                                joinExtensionList(fileExtensions), promptUnsaved, createBackups, backupExtension,
                                messagesThreshold);
    if (dialog.DoModal() != Ui::IDOK)
        return false;

    store = dialog.getPropertySetStore();
    store.setPath(folder);
    // A WriteError thrown here leaves the store in memory already replaced, while the option
    // assignments below never run.
    store.write();

    // Schemes are copied from the new store, so a scheme the dialog removed, or an empty choice,
    // becomes null.
    onFormatScheme.reset(copyOf(store, dialog.getOnFormatScheme()));
    onOpenScheme.reset(copyOf(store, dialog.getOnOpenScheme()));
    onCloseScheme.reset(copyOf(store, dialog.getOnCloseScheme()));
    promptUnsaved = dialog.getPromptUnsaved();
    fileExtensions = parseExtensionList(dialog.getFileExtensions());
    createBackups = dialog.getCreateBackups();
    backupExtension = dialog.getBackupExtension();
    normalizeExtension(backupExtension);
    messagesThreshold = dialog.getMessagesThreshold();
    return true;
}
