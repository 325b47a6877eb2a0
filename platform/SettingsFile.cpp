/*
 * Keeps the per-user settings as an in-memory map from normalized key path to named values, and
 * converts it to and from a text file laid out like a registry export. A change goes through
 * update, which creates the folder, takes an exclusive flock on it, loads the file fresh, lets the
 * caller edit the map and writes the whole text back, all under that one lock. Key paths and value
 * names are compared with ASCII case folded, so "A\b" and "a\B" name the same key. toText and
 * parse are the two directions of the layout; quoted and readQuoted, and NUMBER_PREFIX with
 * readNumber, are their matching halves.
 */
#include "SettingsFile.h"

#include "FileSystem.h"
#include "PlatformPaths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

const char KEY_SEPARATOR = '\\';
// toText writes this prefix followed by exactly eight hex digits; readNumber accepts one to eight.
const char NUMBER_PREFIX[] = "dword:";

// Only A to Z are folded; bytes above 0x7f come back unchanged.
unsigned char asciiLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

bool isBlank(unsigned char c)
{
    // '\r' counts as blank so that trimmed strips the carriage return getline leaves on CRLF
    // lines.
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string trimmed(const std::string& text)
{
    std::string::size_type begin = 0;
    std::string::size_type end = text.size();
    while (begin < end && isBlank(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && isBlank(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

int hexDigitValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = asciiLower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Every escape written here is one that readQuoted reverses. Backslash and quote get a backslash,
// newline, carriage return and tab get letter escapes, and other control bytes become \x with two
// lowercase hex digits, e.g. byte 0x01 becomes \x01.
std::string quoted(const std::string& text)
{
    static const char hexDigits[] = "0123456789abcdef";
    std::string result = "\"";
    for (char c : text)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        switch (c)
        {
        case '\\': result += "\\\\"; break;
        case '"': result += "\\\""; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        default:
            if (isControl(byte))
            {
                result += "\\x";
                result += hexDigits[byte >> 4];
                result += hexDigits[byte & 0x0f];
            }
            else
                result += c;
            break;
        }
    }
    return result + "\"";
}

// Reads a quoted text starting at text[pos], which must be a double quote.
// On success stores the unescaped text, moves pos past the closing quote and
// returns true.
bool readQuoted(const std::string& text, std::string::size_type& pos, std::string& result)
{
    if (pos >= text.size() || text[pos] != '"')
        return false;
    result.clear();
    // Without an unescaped closing quote the text is rejected and pos is left where it was.
    for (std::string::size_type i = pos + 1; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '"')
        {
            pos = i + 1;
            return true;
        }
        if (c != '\\')
        {
            result += c;
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i])
        {
        case 'n': result += '\n'; break;
        case 'r': result += '\r'; break;
        case 't': result += '\t'; break;
        case 'x':
        {
            // Each digit is checked against the length before it is read, so a \x near the end
            // fails instead of reading past the text.
            const int high = i + 1 < text.size() ? hexDigitValue(static_cast<unsigned char>(text[i + 1])) : -1;
            const int low = i + 2 < text.size() ? hexDigitValue(static_cast<unsigned char>(text[i + 2])) : -1;
            if (high < 0 || low < 0)
                return false;
            result += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default: result += text[i]; break;
        }
    }
    return false;
}

// "dword:" followed by one to eight hex digits.
bool readNumber(const std::string& text, std::uint32_t& number)
{
    // sizeof counts the terminating null, hence the minus one.
    const std::string::size_type prefixLength = sizeof(NUMBER_PREFIX) - 1;
    if (text.compare(0, prefixLength, NUMBER_PREFIX) != 0)
        return false;
    const std::string digits = text.substr(prefixLength);
    // Eight hex digits at most fit 32 bits, so the loop cannot overflow: "dword:2a" gives 42,
    // "dword:ffffffff" gives 4294967295.
    if (digits.empty() || digits.size() > 8)
        return false;
    std::uint32_t value = 0;
    for (char c : digits)
    {
        const int digit = hexDigitValue(static_cast<unsigned char>(c));
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    number = value;
    return true;
}

// The path of every ancestor of a normalized key path, nearest the root
// first, ending with the path itself.
std::vector<std::string> keyPathPrefixes(const std::string& keyPath)
{
    // Example: "a\b\c" gives "a", "a\b", "a\b\c"; a normalized path has no empty components, so no
    // prefix is empty.
    std::vector<std::string> prefixes;
    std::string::size_type separator = keyPath.find(KEY_SEPARATOR);
    while (separator != std::string::npos)
    {
        prefixes.push_back(keyPath.substr(0, separator));
        separator = keyPath.find(KEY_SEPARATOR, separator + 1);
    }
    prefixes.push_back(keyPath);
    return prefixes;
}

// Whether a normalized key path lies below another, letter case aside. The
// keys below one path are next to each other in the store's order, starting
// at the path followed by a separator.
bool isBelow(const std::string& keyPath, const std::string& ancestor)
{
    // The character right after the ancestor must be a separator: "ab" is not below "a", while
    // "A\b" is.
    if (keyPath.size() <= ancestor.size() || keyPath[ancestor.size()] != KEY_SEPARATOR)
        return false;
    for (std::string::size_type i = 0; i < ancestor.size(); ++i)
        if (asciiLower(static_cast<unsigned char>(keyPath[i])) != asciiLower(static_cast<unsigned char>(ancestor[i])))
            return false;
    return true;
}

// Holds an exclusive lock on a folder while it lives.
class FolderLock
{
public:
    explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
        {
            int result;
            // flock waits until other holders release the folder; a wait cut short by a signal is
            // retried.
            do
                result = flock(fd_, LOCK_EX);
            while (result != 0 && errno == EINTR);
            locked_ = result == 0;
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing the descriptor releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

} // namespace

SettingValue SettingValue::ofText(const std::string& text)
{
    SettingValue value;
    value.type = Type::Text;
    value.text = text;
    return value;
}

SettingValue SettingValue::ofNumber(std::uint32_t number)
{
    SettingValue value;
    value.type = Type::Number;
    value.number = number;
    return value;
}

bool operator==(const SettingValue& a, const SettingValue& b)
{
    if (a.type != b.type)
        return false;
    return a.type == SettingValue::Type::Text ? a.text == b.text : a.number == b.number;
}

// Compares bytes with ASCII letters folded, and a name that is a prefix of the other sorts first.
// "Path" and "PATH" are equivalent, so a map with this order holds one entry for both, spelled as
// first inserted.
bool NoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    const std::string::size_type common = a.size() < b.size() ? a.size() : b.size();
    for (std::string::size_type i = 0; i < common; ++i)
    {
        const unsigned char x = asciiLower(static_cast<unsigned char>(a[i]));
        const unsigned char y = asciiLower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

std::string SettingsFile::defaultLocation()
{
    const std::string config = xdgConfigHome();
    return config.empty() ? std::string() : config + "/quillfair/settings";
}

// Splits on every backslash and keeps only non-empty pieces, which also drops leading and trailing
// separators. The loop runs until begin passes the size, so the last piece is taken without a
// trailing separator.
std::string SettingsFile::normalizeKeyPath(const std::string& path)
{
    std::string result;
    std::string::size_type begin = 0;
    while (begin <= path.size())
    {
        std::string::size_type end = path.find(KEY_SEPARATOR, begin);
        if (end == std::string::npos)
            end = path.size();
        if (end > begin)
        {
            if (!result.empty())
                result += KEY_SEPARATOR;
            result.append(path, begin, end - begin);
        }
        begin = end + 1;
    }
    return result;
}

// A control character such as a newline would break the one-line header that toText writes without
// escapes.
bool SettingsFile::isStorableKeyPath(const std::string& path)
{
    for (char c : path)
        if (isControl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool SettingsFile::load(const std::string& fileName)
{
    // Cleared first, so a failed read leaves an empty store rather than the previous contents.
    keys_.clear();
    if (!pathExists(fileName))
        return true; // no file yet: an empty store
    // A file that is there but cannot be read must not count as empty, or
    // the next change would replace it with an empty store.
    std::string content;
    if (!readWholeFile(fileName, content))
        return false;
    parse(content);
    return true;
}

bool SettingsFile::save(const std::string& fileName) const
{
    return writeFileAtomically(fileName, toText());
}

bool SettingsFile::update(const std::string& fileName, const std::function<bool(SettingsFile&)>& change)
{
    if (fileName.empty())
        return false;
    // The lock is on the folder, not the file, because save replaces the file by renaming a new
    // one over it, and a lock on the old file would not cover its replacement.
    const std::string folder = folderOf(fileName);
    if (!makeDirectories(folder, 0700))
        return false;
    FolderLock lock(folder);
    if (!lock.locked())
        return false;
    // Loading afresh under the lock keeps what other processes saved meanwhile.
    SettingsFile settings;
    if (!settings.load(fileName))
        return false;
    // When change returns false nothing is written and the result is true. The lock is released
    // only after the save, when lock leaves scope.
    return !change(settings) || settings.save(fileName);
}

bool SettingsFile::hasKey(const std::string& keyPath) const
{
    const std::string path = normalizeKeyPath(keyPath);
    // The root always exists, though it has an entry only once it holds values.
    return path.empty() || keys_.count(path) != 0;
}

bool SettingsFile::addKey(const std::string& keyPath)
{
    const std::string path = normalizeKeyPath(keyPath);
    if (path.empty())
        return false;
    bool added = false;
    for (const std::string& prefix : keyPathPrefixes(path))
        added = keys_.emplace(prefix, Values()).second || added;
    return added;
}

bool SettingsFile::removeKey(const std::string& keyPath)
{
    const std::string path = normalizeKeyPath(keyPath);
    if (path.empty() || keys_.erase(path) == 0)
        return false;
    // Under folded order the keys below path are contiguous and sort after path plus a separator.
    // Example: removing "a" erases "a\b" and "a\b\c" and stops at "ab".
    const auto first = keys_.lower_bound(path + KEY_SEPARATOR);
    auto last = first;
    while (last != keys_.end() && isBelow(last->first, path))
        ++last;
    keys_.erase(first, last);
    return true;
}

std::vector<std::string> SettingsFile::subKeyNames(const std::string& keyPath) const
{
    const std::string path = normalizeKeyPath(keyPath);
    std::vector<std::string> names;
    if (!hasKey(path))
        return names;
    // Only keys with no separator after nameStart are direct subkeys: under "a", with keys "a\b"
    // and "a\b\c", only "b" is listed.
    const std::string::size_type nameStart = path.empty() ? 0 : path.size() + 1;
    auto key = path.empty() ? keys_.begin() : keys_.lower_bound(path + KEY_SEPARATOR);
    for (; key != keys_.end() && (path.empty() || isBelow(key->first, path)); ++key)
        if (key->first.find(KEY_SEPARATOR, nameStart) == std::string::npos)
            names.push_back(key->first.substr(nameStart));
    return names;
}

const SettingValue* SettingsFile::findValue(const std::string& keyPath, const std::string& name) const
{
    const auto key = keys_.find(normalizeKeyPath(keyPath));
    if (key == keys_.end())
        return nullptr;
    const auto value = key->second.find(name);
    return value == key->second.end() ? nullptr : &value->second;
}

void SettingsFile::setValue(const std::string& keyPath, const std::string& name, const SettingValue& value)
{
    const std::string path = normalizeKeyPath(keyPath);
    // For the root addKey does nothing, and the next line creates the root's entry.
    addKey(path);
    // operator[] overwrites an existing value but keeps the name as first spelled.
    keys_[path][name] = value;
}

std::string SettingsFile::toText() const
{
    std::string text = "; Quillfair C++ settings\n";
    for (const auto& key : keys_)
    {
        // A parent sorts before its children, so each header follows its ancestors'.
        text += "\n[" + key.first + "]\n";
        for (const auto& value : key.second)
        {
            text += quoted(value.first) + "=";
            if (value.second.type == SettingValue::Type::Text)
                text += quoted(value.second.text);
            else
            {
                char digits[16];
                // "%08x" always gives eight digits (1 becomes dword:00000001); the buffer holds
                // them with the terminating null.
                std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value.second.number));
                text += NUMBER_PREFIX;
                text += digits;
            }
            text += '\n';
        }
    }
    return text;
}

void SettingsFile::parse(const std::string& text)
{
    keys_.clear();
    std::istringstream lines(text);
    std::string line;
    bool inKey = false;
    std::string keyPath;
    while (std::getline(lines, line))
    {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[' && line.back() == ']')
        {
            // Adding the key at its header keeps a key with no values across a save and load; "[]"
            // names the root.
            keyPath = normalizeKeyPath(line.substr(1, line.size() - 2));
            addKey(keyPath);
            inKey = true;
            continue;
        }
        // A value line: "name"="text" or "name"=dword:hex. Lines that do not
        // read as one, or come before the first key, are dropped.
        std::string::size_type pos = 0;
        std::string name;
        if (!inKey || !readQuoted(line, pos, name))
            continue;
        while (pos < line.size() && isBlank(static_cast<unsigned char>(line[pos])))
            ++pos;
        if (pos >= line.size() || line[pos] != '=')
            continue;
        const std::string rest = trimmed(line.substr(pos + 1));
        std::string::size_type textPos = 0;
        std::string valueText;
        std::uint32_t number = 0;
        // A text value is tried first, and nothing after its closing quote is examined. A later
        // line for the same name overwrites an earlier one.
        if (readQuoted(rest, textPos, valueText))
            setValue(keyPath, name, SettingValue::ofText(valueText));
        else if (readNumber(rest, number))
            setValue(keyPath, name, SettingValue::ofNumber(number));
    }
}
