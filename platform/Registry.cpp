/*
 * Implements RegistryKey over the SettingsFile store at its default location. A key is just a
 * normalized path plus an open flag. Each read loads the whole store from disk again, and each
 * write goes through SettingsFile::update with a callback that edits the loaded settings. Every
 * getter, setter and sub-key call first checks open_ and answers KeyClosed or an empty key when it
 * is closed.
 */
#include "Registry.h"

#include "SettingsFile.h"

namespace {

// Reads one value of the given type from the store as it is on disk now.
RegistryStatus readValue(const std::string& keyPath, const std::string& name, SettingValue::Type type,
                         SettingValue& value)
{
    // An unknown location and a store that fails to load both give StoreFailed. A missing name
    // gives NotFound, and a name that holds another type gives WrongType, so callers can tell
    // these cases apart.
    const std::string location = SettingsFile::defaultLocation();
    SettingsFile settings;
    if (location.empty() || !settings.load(location))
        return RegistryStatus::StoreFailed;
    const SettingValue* found = settings.findValue(keyPath, name);
    if (!found)
        return RegistryStatus::NotFound;
    if (found->type != type)
        return RegistryStatus::WrongType;
    value = *found;
    return RegistryStatus::Success;
}

RegistryStatus writeValue(const std::string& keyPath, const std::string& name, const SettingValue& value)
{
    // The callback returns false when the stored value already equals value, telling update that
    // nothing changed. It returns true only after setValue.
    const bool saved = SettingsFile::update(SettingsFile::defaultLocation(), [&](SettingsFile& settings) {
        const SettingValue* current = settings.findValue(keyPath, name);
        if (current && *current == value)
            return false; // nothing to rewrite
        settings.setValue(keyPath, name, value);
        return true;
    });
    return saved ? RegistryStatus::Success : RegistryStatus::StoreFailed;
}

} // namespace

// localMachine and currentUser both open the empty root path, so they share one key space in the
// same store.
RegistryKey RegistryKey::localMachine()
{
    return RegistryKey(std::string());
}

RegistryKey RegistryKey::currentUser()
{
    return RegistryKey(std::string());
}

RegistryKey RegistryKey::classesRoot()
{
    // classesRoot is a path under that same root, not a store of its own.
    return RegistryKey("Software\\Classes");
}

std::string RegistryKey::subKeyPath(const std::string& subKey) const
{
    // The parts are joined with a backslash before normalizeKeyPath tidies them. For a root key
    // path_ is empty, so the joined string starts with a backslash.
    return SettingsFile::normalizeKeyPath(path_ + "\\" + subKey);
}

RegistryKey RegistryKey::openSubKey(const std::string& subKey) const
{
    if (!open_)
        return RegistryKey();
    // This only checks that the key exists on disk now. The returned key carries just the path, so
    // later calls reload the store and may find the key gone.
    const std::string path = subKeyPath(subKey);
    const std::string location = SettingsFile::defaultLocation();
    SettingsFile settings;
    if (location.empty() || !settings.load(location) || !settings.hasKey(path))
        return RegistryKey();
    return RegistryKey(path);
}

RegistryKey RegistryKey::createSubKey(const std::string& subKey) const
{
    if (!open_)
        return RegistryKey();
    const std::string path = subKeyPath(subKey);
    // Paths the store cannot hold are refused before any write is tried.
    if (!SettingsFile::isStorableKeyPath(path))
        return RegistryKey();
    const bool stored = SettingsFile::update(SettingsFile::defaultLocation(),
                                             [&](SettingsFile& settings) { return settings.addKey(path); });
    return stored ? RegistryKey(path) : RegistryKey();
}

RegistryStatus RegistryKey::deleteSubKeyTree(const std::string& subKey)
{
    if (!open_)
        return RegistryStatus::KeyClosed;
    const std::string path = subKeyPath(subKey);
    // A subKey that normalizes to this key's own path would delete the key itself. That case is
    // answered NotFound without touching the store.
    if (path == SettingsFile::normalizeKeyPath(path_))
        return RegistryStatus::NotFound;
    bool found = false;
    // found keeps removeKey's result, so a successful save can still be reported as NotFound when
    // nothing was removed.
    const bool saved = SettingsFile::update(SettingsFile::defaultLocation(), [&](SettingsFile& settings) {
        found = settings.removeKey(path);
        return found;
    });
    if (!saved)
        return RegistryStatus::StoreFailed;
    return found ? RegistryStatus::Success : RegistryStatus::NotFound;
}

RegistryStatus RegistryKey::getSubKeyNames(std::vector<std::string>& names) const
{
    if (!open_)
        return RegistryStatus::KeyClosed;
    const std::string location = SettingsFile::defaultLocation();
    SettingsFile settings;
    if (location.empty() || !settings.load(location))
        return RegistryStatus::StoreFailed;
    names = settings.subKeyNames(path_);
    return RegistryStatus::Success;
}

void RegistryKey::close()
{
    open_ = false;
    path_.clear();
}

RegistryStatus RegistryKey::getString(const std::string& name, std::string& value) const
{
    if (!open_)
        return RegistryStatus::KeyClosed;
    SettingValue found;
    // A value of another type under name gives WrongType, and value is then left untouched.
    const RegistryStatus status = readValue(path_, name, SettingValue::Type::Text, found);
    if (status == RegistryStatus::Success)
        value = found.text;
    return status;
}

RegistryStatus RegistryKey::getNumber(const std::string& name, std::uint32_t& value) const
{
    if (!open_)
        return RegistryStatus::KeyClosed;
    SettingValue found;
    const RegistryStatus status = readValue(path_, name, SettingValue::Type::Number, found);
    if (status == RegistryStatus::Success)
        value = found.number;
    return status;
}

RegistryStatus RegistryKey::setString(const std::string& name, const std::string& value)
{
    if (!open_)
        return RegistryStatus::KeyClosed;
    return writeValue(path_, name, SettingValue::ofText(value));
}

RegistryStatus RegistryKey::setNumber(const std::string& name, std::uint32_t value)
{
    if (!open_)
        return RegistryStatus::KeyClosed;
    return writeValue(path_, name, SettingValue::ofNumber(value));
}
