#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One value of the settings store: a text or a 32-bit number.
struct SettingValue
{
    enum class Type
    {
        Text,
        Number
    };

    Type type = Type::Text;
    std::string text;
    std::uint32_t number = 0;

    static SettingValue ofText(const std::string& text);
    static SettingValue ofNumber(std::uint32_t number);
};

bool operator==(const SettingValue& a, const SettingValue& b);

// Orders names the way the registry compares them: ASCII letters without
// regard to case, every other byte as it is.
struct NoCaseLess
{
    bool operator()(const std::string& a, const std::string& b) const;
};

// The contents of the per-user settings file: a tree of keys, each holding
// named values, kept as a map from the full key path (components joined by
// backslashes, as registry paths are written) to the key's values. The
// file is plain text laid out like a registry export:
//
//   [Software\Pellam Software\Quillfair\C++\Options]
//   "BackupExtension"="bak"
//   "CreateBackups"=dword:00000001
//
// Texts are quoted, with backslash escapes for the backslash, the double
// quote and control characters, so any text survives the round trip. The
// root key is the empty path, written "[]".
class SettingsFile
{
public:
    using Values = std::map<std::string, SettingValue, NoCaseLess>;

    // $XDG_CONFIG_HOME/quillfair/settings; "" when no home is known.
    static std::string defaultLocation();

    // A key path with empty components dropped ("a\\\b\" is "a\b"); "" for
    // the root.
    static std::string normalizeKeyPath(const std::string& path);

    // Whether a key path can be written to the file: no component holds a
    // control character.
    static bool isStorableKeyPath(const std::string& path);

    // Replaces the contents with the file's. A missing file reads as an
    // empty store; false when the file exists but cannot be read.
    bool load(const std::string& fileName);

    // Replaces the file with the contents, atomically: a temporary file in
    // the same folder is written, flushed to disk and renamed over it.
    bool save(const std::string& fileName) const;

    // Loads the file under an exclusive lock on its folder (created when
    // missing), lets change edit the contents and saves them when change
    // returns true. Processes that update the store at the same time thus
    // take turns instead of losing each other's values. False when the
    // folder, the lock, the load or the save fails.
    static bool update(const std::string& fileName, const std::function<bool(SettingsFile&)>& change);

    bool hasKey(const std::string& keyPath) const;
    // Adds the key and every missing ancestor; false when all were there.
    bool addKey(const std::string& keyPath);
    // Removes the key with its values and every key below it; false when
    // there is no such key. The root cannot be removed.
    bool removeKey(const std::string& keyPath);
    // The names (last components) of the key's direct subkeys, in the
    // store's order; empty for a key that does not exist.
    std::vector<std::string> subKeyNames(const std::string& keyPath) const;
    // Null when the key or the value does not exist.
    const SettingValue* findValue(const std::string& keyPath, const std::string& name) const;
    // Adds the key when needed and sets the value.
    void setValue(const std::string& keyPath, const std::string& name, const SettingValue& value);

    std::string toText() const;
    void parse(const std::string& text);

private:
    std::map<std::string, Values, NoCaseLess> keys_;
};
