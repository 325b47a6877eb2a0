#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Outcome of a settings-store call, in the spirit of the registry's status
// codes: the callers that only ask "did it work" compare with Success.
enum class RegistryStatus
{
    Success,
    NotFound,    // the key or the value does not exist
    WrongType,   // the value exists but holds the other type
    StoreFailed, // the settings file could not be read or replaced
    KeyClosed    // the call was made on a key that is not open
};

// An open key of the settings store, the stand-in for a registry key
// handle. The store is one plain text file per user (SettingsFile, under
// $XDG_CONFIG_HOME/quillfair/); the local-machine and the current-user
// roots both open its root, so a key path names the same key under either.
// Key paths use backslashes between their parts, as registry paths do, and
// names are compared without regard to ASCII letter case.
//
// A key is a value type: it remembers its path and whether it is open. A key
// that could not be opened or created is closed, tests false, and every call
// on it reports KeyClosed. Each call reads the file afresh; each change
// rewrites it at once (atomically), so several programs can share it.
class RegistryKey
{
public:
    // A closed key.
    RegistryKey() = default;

    static RegistryKey localMachine();
    static RegistryKey currentUser();
    // HKEY_CLASSES_ROOT: the key "Software\Classes" of the same store,
    // where component servers register their classes.
    static RegistryKey classesRoot();

    bool isOpen() const { return open_; }
    explicit operator bool() const { return open_; }

    // The key's full path below the root ("" for the root).
    const std::string& path() const { return path_; }

    // The subkey when it exists; a closed key otherwise.
    RegistryKey openSubKey(const std::string& subKey) const;
    // The subkey, created with every missing ancestor when it does not exist;
    // a closed key when this key is closed, the path holds a control
    // character, or the store cannot be written.
    RegistryKey createSubKey(const std::string& subKey) const;

    // Deletes the subkey with its values and every key below it; NotFound
    // when there is no such subkey (an empty name names none).
    RegistryStatus deleteSubKeyTree(const std::string& subKey);

    // The names of this key's direct subkeys, in the store's order.
    RegistryStatus getSubKeyNames(std::vector<std::string>& names) const;

    void close();

    // Values by name; a key's default value is the one named "".
    RegistryStatus getString(const std::string& name, std::string& value) const;
    RegistryStatus getNumber(const std::string& name, std::uint32_t& value) const;
    RegistryStatus setString(const std::string& name, const std::string& value);
    RegistryStatus setNumber(const std::string& name, std::uint32_t value);

private:
    explicit RegistryKey(const std::string& path) : path_(path), open_(true) {}

    std::string subKeyPath(const std::string& subKey) const;

    std::string path_;
    bool open_ = false;
};
