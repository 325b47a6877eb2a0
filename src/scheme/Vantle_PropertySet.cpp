#include "Vantle_PropertySet.h"

#include "StringEdits.h"
#include "StringUtil.h"
#include "Vantle_InvalidPropertyName.h"
#include "Vantle_UnwritablePropertySet.h"

#include <sstream>

namespace Vantle {

namespace {

const char HEADER[] = "Vantle::PropertySet";
const int FORMAT_VERSION = 1;

// The type tag that starts each property line.
enum class PropertyType
{
    Bool = 1,
    Int = 2,
    String = 3
};

// Reads an int and accepts it as a tag only when it is 1, 2 or 3; any other
// number sets the failure bit.
std::istream& operator>>(std::istream& in, PropertyType& type)
{
    int tag = 0;
    if (in >> tag)
    {
        if (tag >= static_cast<int>(PropertyType::Bool) && tag <= static_cast<int>(PropertyType::String))
            type = static_cast<PropertyType>(tag);
        else
            in.setstate(std::ios::failbit);
    }
    return in;
}

void quoteString(std::string& text)
{
    text.insert(text.begin(), '"');
    text += '"';
}

// Removes one double quote at each end when both are there.
void unquoteString(std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    {
        text.erase(text.size() - 1);
        text.erase(0, 1);
    }
}

// Reads one line ending with LF, CR LF or CR (the line end is not kept).
// When the input runs out the stream is left with only its end-of-input
// bit set, so that running out of lines is not a failure.
void readTextLine(std::istream& in, std::string& line)
{
    line.clear();
    char c;
    while (in.get(c))
    {
        if (c == '\n')
            return;
        if (c == '\r')
        {
            if (in.peek() == '\n')
                in.get(c);
            return;
        }
        line += c;
    }
    if (!in.bad())
        in.clear(std::ios::eofbit);
}

// The next line that is neither blank nor a comment (first non-blank
// character "#"), trimmed; empty when the input ran out first.
void readPropertyLine(std::istream& in, std::string& line)
{
    line.clear();
    while (in.good() && line.empty())
    {
        readTextLine(in, line);
        Base::trim(line);
        if (!line.empty() && line.front() == '#')
            line.clear();
    }
}

// The raw text of a string property's value, starting at text[pos]: a
// quoted text up to the closing quote that no backslash escapes (a missing
// closing quote takes the rest of the line), or else the next word.
std::string rawStringValue(const std::string& text, std::string::size_type pos)
{
    while (pos < text.size() && Base::isWhiteSpaceChar(static_cast<unsigned char>(text[pos])))
        ++pos;
    std::string value;
    if (pos < text.size() && text[pos] == '"')
    {
        value += text[pos++];
        while (pos < text.size())
        {
            const char c = text[pos++];
            value += c;
            if (c == '"')
                break;
            if (c == '\\' && pos < text.size())
                value += text[pos++];
        }
    }
    else
    {
        while (pos < text.size() && !Base::isWhiteSpaceChar(static_cast<unsigned char>(text[pos])))
            value += text[pos++];
    }
    return value;
}

// A text for an error message: escapes made visible, NUL included.
std::string shown(std::string text)
{
    Base::escape(text);
    Base::replaceAll(text, std::string(1, '\0'), "\\0");
    return "\"" + text + "\"";
}

bool holdsNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

} // namespace

bool validatePropertyName(const std::string& name)
{
    if (name.empty())
        throw InvalidPropertyName();
    for (char c : name)
        if (Base::isWhiteSpaceChar(static_cast<unsigned char>(c)))
            throw InvalidPropertyName();
    return true;
}

PropertySet::PropertySet() : version_(FORMAT_VERSION)
{
}

PropertySet::PropertySet(const std::string& name) : name_(name), version_(FORMAT_VERSION)
{
}

PropertySet::PropertySet(std::istream& in) : version_(FORMAT_VERSION)
{
    read(in);
}

PropertySet& PropertySet::operator=(const PropertySet& other)
{
    PropertySet copy(other);
    swap(copy);
    return *this;
}

void PropertySet::swap(PropertySet& other) noexcept
{
    name_.swap(other.name_);
    std::swap(version_, other.version_);
    bools_.swap(other.bools_);
    ints_.swap(other.ints_);
    strings_.swap(other.strings_);
}

int PropertySet::size() const
{
    return static_cast<int>(bools_.size() + ints_.size() + strings_.size());
}

std::list<std::string> PropertySet::names() const
{
    std::list<std::string> result;
    for (const auto& entry : bools_)
        result.push_back(entry.first);
    for (const auto& entry : ints_)
        result.push_back(entry.first);
    for (const auto& entry : strings_)
        result.push_back(entry.first);
    return result;
}

bool PropertySet::has(const std::string& name) const
{
    return bools_.count(name) != 0 || ints_.count(name) != 0 || strings_.count(name) != 0;
}

namespace {

template <class Map, class Value>
bool lookUp(const Map& map, const std::string& name, Value& value)
{
    const auto found = map.find(name);
    if (found == map.end())
        return false;
    value = found->second;
    return true;
}

} // namespace

bool PropertySet::getBool(const std::string& name, bool& value) const
{
    return lookUp(bools_, name, value);
}

bool PropertySet::getInt(const std::string& name, int& value) const
{
    return lookUp(ints_, name, value);
}

bool PropertySet::getString(const std::string& name, std::string& value) const
{
    return lookUp(strings_, name, value);
}

void PropertySet::setBool(const std::string& name, bool value)
{
    validatePropertyName(name);
    bools_[name] = value;
}

void PropertySet::setInt(const std::string& name, int value)
{
    validatePropertyName(name);
    ints_[name] = value;
}

void PropertySet::setString(const std::string& name, const std::string& value)
{
    validatePropertyName(name);
    strings_[name] = value;
}

bool PropertySet::erase(const std::string& name)
{
    validatePropertyName(name);
    return strings_.erase(name) != 0 || ints_.erase(name) != 0 || bools_.erase(name) != 0;
}

void PropertySet::checkWritable() const
{
    if (name_.find_first_of(std::string("\n\r\0", 3)) != std::string::npos)
        throw UnwritablePropertySet("The scheme name " + shown(name_) +
                                    " holds a line break or a NUL character, which a scheme file cannot hold.");
    for (const std::string& key : names())
        if (holdsNul(key))
            throw UnwritablePropertySet("The scheme " + shown(name_) + " has a property name " + shown(key) +
                                        " holding a NUL character, which a scheme file cannot hold.");
    for (const auto& entry : strings_)
        if (holdsNul(entry.second))
            throw UnwritablePropertySet("The value of the property " + shown(entry.first) + " of the scheme " +
                                        shown(name_) +
                                        " holds a NUL character, which a scheme file cannot hold.");
}

void PropertySet::write(std::ostream& out) const
{
    if (!out)
        return;
    checkWritable();
    std::string quotedName = name_;
    quoteString(quotedName);
    out << HEADER << '\n' << version_ << '\n' << quotedName << '\n';
    for (const auto& entry : bools_)
        out << static_cast<int>(PropertyType::Bool) << ' ' << entry.first << ' ' << (entry.second ? '1' : '0')
            << '\n';
    for (const auto& entry : ints_)
        out << static_cast<int>(PropertyType::Int) << ' ' << entry.first << ' ' << entry.second << '\n';
    for (const auto& entry : strings_)
    {
        std::string value = entry.second;
        Base::escape(value);
        quoteString(value);
        out << static_cast<int>(PropertyType::String) << ' ' << entry.first << ' ' << value << '\n';
    }
}

// Parses one property line into this set. False when the line makes the
// whole text unreadable: a tag other than 1, 2 or 3, or a string line
// without a key (which no property could be stored under).
bool PropertySet::readProperty(const std::string& line)
{
    std::istringstream fields(line);
    PropertyType type = PropertyType::Bool;
    if (!(fields >> type))
        return false;
    std::string key;
    switch (type)
    {
    case PropertyType::Bool:
    {
        bool value = false;
        if (fields >> key >> value)
            setBool(key, value);
        return true;
    }
    case PropertyType::Int:
    {
        int value = 0;
        if (fields >> key >> value)
            setInt(key, value);
        return true;
    }
    case PropertyType::String:
    {
        if (!(fields >> key))
            return false;
        const std::streamoff afterKey = fields.eof() ? static_cast<std::streamoff>(line.size())
                                                     : static_cast<std::streamoff>(fields.tellg());
        std::string value = rawStringValue(line, static_cast<std::string::size_type>(afterKey));
        Base::unescape(value);
        unquoteString(value);
        setString(key, value);
        return true;
    }
    }
    return false;
}

void PropertySet::read(std::istream& in)
{
    if (!in)
        return;
    PropertySet temp("temp");
    std::string line;

    readPropertyLine(in, line);
    if (line != HEADER)
    {
        in.setstate(std::ios::failbit);
        return;
    }

    readPropertyLine(in, line);
    std::istringstream versionLine(line);
    int version = 0;
    if (!(versionLine >> version) || version != FORMAT_VERSION)
    {
        in.setstate(std::ios::failbit);
        return;
    }

    readPropertyLine(in, line);
    unquoteString(line);
    temp.setName(line);

    while (in.good())
    {
        readPropertyLine(in, line);
        if (line.empty())
            break;
        if (!temp.readProperty(line))
        {
            in.setstate(std::ios::failbit);
            return;
        }
    }

    if (!in.fail() && !in.bad())
    {
        name_.swap(temp.name_);
        bools_.swap(temp.bools_);
        ints_.swap(temp.ints_);
        strings_.swap(temp.strings_);
    }
}

bool operator==(const PropertySet& a, const PropertySet& b)
{
    return a.name_ == b.name_ && a.version_ == b.version_ && a.bools_ == b.bools_ && a.ints_ == b.ints_ &&
           a.strings_ == b.strings_;
}

bool operator!=(const PropertySet& a, const PropertySet& b)
{
    return !(a == b);
}

} // namespace Vantle
