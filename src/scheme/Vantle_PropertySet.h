#pragma once

#include <istream>
#include <list>
#include <map>
#include <ostream>
#include <string>

namespace Vantle {

// A scheme: a name and three independent maps of typed properties (bool,
// int and string), each ordered by key. The same key may sit in more than
// one map; readers always ask one map by type, so a key stored under
// another type is absent for them. String properties that describe white
// space hold the real characters.
//
// Property names are non-empty and free of white space; the setters and
// erase throw InvalidPropertyName otherwise. The getters and has do not
// check.
//
// The text form (write and read) is the contents of a scheme file:
//
//   Vantle::PropertySet
//   1
//   "<name>"
//   1 <bool key> 0|1
//   2 <int key> <decimal>
//   3 <string key> "<escaped value>"
//
// Blank lines and lines starting with "#" may stand anywhere; lines may end
// with LF, CR LF or CR.
class PropertySet
{
public:
    PropertySet();
    explicit PropertySet(const std::string& name);
    // An empty set, then read(in); the caller checks the stream to learn
    // whether reading succeeded.
    explicit PropertySet(std::istream& in);

    PropertySet(const PropertySet& other) = default;
    PropertySet& operator=(const PropertySet& other);
    void swap(PropertySet& other) noexcept;

    std::string name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // The format version of the set: always 1.
    int version() const { return version_; }

    // Number of entries of the three maps together.
    int size() const;
    // Every key: the bool keys, then the int keys, then the string keys,
    // each group in key order; a key held in two maps is listed twice.
    std::list<std::string> names() const;
    bool has(const std::string& name) const;

    // When the map of that type holds the key, copy its value and return
    // true; otherwise return false and leave value untouched.
    bool getBool(const std::string& name, bool& value) const;
    bool getInt(const std::string& name, int& value) const;
    bool getString(const std::string& name, std::string& value) const;

    void setBool(const std::string& name, bool value);
    void setInt(const std::string& name, int value);
    void setString(const std::string& name, const std::string& value);

    // Removes the key from the string map, else from the int map, else from
    // the bool map: only from the first that holds it. Returns whether
    // something was removed.
    bool erase(const std::string& name);

    // Writes the scheme text. Does nothing when out has already failed; the
    // caller checks out afterwards. Throws UnwritablePropertySet, before
    // writing anything, when the name holds a line break or a NUL, or a key
    // or value holds a NUL.
    void write(std::ostream& out) const;

    // Reads the scheme text. Does nothing when in has already failed. On
    // success the name and the maps are replaced whole. When the text is
    // not a scheme (wrong header, a version other than 1, a line whose type
    // tag is not 1, 2 or 3, or a string line without a key) the failure bit
    // of in is set and the set stays as it was. Bool and int lines whose
    // value does not read are skipped.
    void read(std::istream& in);

    friend bool operator==(const PropertySet& a, const PropertySet& b);

private:
    bool readProperty(const std::string& line);
    void checkWritable() const;

    std::string name_;
    int version_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
};

bool operator!=(const PropertySet& a, const PropertySet& b);

// Throws InvalidPropertyName for an empty name or one holding white space;
// true otherwise.
bool validatePropertyName(const std::string& name);

} // namespace Vantle
