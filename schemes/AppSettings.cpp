/*
 * Gives the front ends and the scheme store their shared settings and file helpers, none of which
 * keeps state between calls. getSchemeStorePath reads the settings key and falls back to the
 * per-user folder from getDefaultSchemeStorePath, then stores that choice back. getAppDirectory
 * locates the running image, and the help paths are built from it. The extension helpers work as a
 * chain: parseExtensionList and normalizeExtension turn user text into a list, joinExtensionList
 * writes it back, and hasListedExtension and extensionPatterns match files against it, the first
 * ignoring letter case and the second spelling both cases out.
 */
#include "AppSettings.h"

#include "PlatformPaths.h"
#include "StringEdits.h"
#include "VantleConstants.h"

#include <sys/stat.h>
#include <unistd.h>

std::string getVersion()
{
    return "1.2.1";
}

RegistryKey openAppRegistryKey()
{
    return RegistryKey::localMachine().createSubKey(APP_REGISTRY_KEY);
}

std::string getDefaultSchemeStorePath()
{
    const std::string dataHome = xdgDataHome();
    return dataHome.empty() ? std::string() : dataHome + "/quillfair/schemes/";
}

std::string getSchemeStorePath()
{
    RegistryKey key = openAppRegistryKey();
    std::string directory;
    if (key)
        key.getString(REGISTRY_PROPERTY_SET_STORE, directory);
    // A closed key also leaves the directory empty, so the default folder is still returned, just
    // not remembered.
    if (directory.empty())
    {
        directory = getDefaultSchemeStorePath();
        if (!directory.empty())
            makeDirectories(directory, 0777);
        // The folder is written back only when the key is open and a folder is known, so an empty
        // value is never stored.
        if (key && !directory.empty())
            key.setString(REGISTRY_PROPERTY_SET_STORE, directory);
    }
    return directory;
}

std::string getAppDirectory()
{
    // The image this function is linked into: the program in a program,
    // the add-in's library in the add-in, whose help and plug-in lie beside
    // it rather than beside the host that loaded it.
    const std::string image = imagePathOf(reinterpret_cast<const void*>(&getAppDirectory));
    const std::string::size_type slash = image.rfind('/');
    // Keeps everything up to and including the last slash: "/opt/q/bin/quillfair" gives
    // "/opt/q/bin/", and a path without a slash gives "".
    return slash == std::string::npos ? std::string() : image.substr(0, slash + 1);
}

std::string getHelpFilePath()
{
    return getAppDirectory() + HELP_FILE_NAME;
}

std::string getContextHelpFilePath()
{
    return getAppDirectory() + CONTEXT_HELP_FILE_NAME;
}

bool fileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool isFileReadable(const std::string& path)
{
    return access(path.c_str(), R_OK) == 0;
}

bool isFileWritable(const std::string& path)
{
    // access() alone is not enough: it says yes to root for every file.
    struct stat status;
    // A path whose status cannot be read counts as not writable.
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) != 0 && access(path.c_str(), W_OK) == 0;
}

bool fileHasContent(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && status.st_size != 0;
}

bool isDirectory(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode);
}

std::vector<std::string> parseExtensionList(const std::string& text)
{
    std::vector<std::string> list;
    std::string::size_type start = 0;
    while (start < text.size())
    {
        std::string::size_type end = text.find_first_of(EXTENSION_LIST_SEPARATORS, start);
        if (end == std::string::npos)
            end = text.size();
        // Each separator ends an element, so "c;;.cpp" yields "c", "" and ".cpp"; normalizing
        // turns ".cpp" into "cpp", and the empty one is dropped below.
        std::string extension = text.substr(start, end - start);
        normalizeExtension(extension);
        if (!extension.empty())
            list.push_back(extension);
        start = end + 1;
    }
    return list;
}

std::string joinExtensionList(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& extension : list)
        text += EXTENSION_LIST_JOINER + extension;
    // Each extension is preceded by the joiner, so the trim removes only the leading one: {"c",
    // "cc"} becomes " c cc" and then "c cc", and an empty list gives "".
    return Base::trim(text);
}

std::string getFileExtension(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    // rfind finds the last dot anywhere in the path, so "/src.d/Makefile" gives "d/Makefile" and
    // "a." gives "".
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

void normalizeExtension(std::string& ext)
{
    Base::stripLeading(Base::trim(ext), ".");
}

bool hasListedExtension(const std::string& path, const std::vector<std::string>& extensions)
{
    std::string extension = getFileExtension(path);
    Base::toLower(Base::trim(extension));
    if (extension.empty())
        return false;
    // Each listed entry is taken by value before it is lowered, so the caller's list stays as it
    // is.
    for (std::string listed : extensions)
        if (Base::toLower(listed) == extension)
            return true;
    return false;
}

std::string extensionPatterns(const std::vector<std::string>& extensions)
{
    std::string patterns;
    for (const std::string& extension : extensions)
    {
        patterns += patterns.empty() ? "*." : ";*.";
        for (char c : extension)
        {
            // Only ASCII letters get a bracket pair; for "c?" the loop gives "[cC]" then "\?", so
            // the whole pattern is "*.[cC]\?".
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            if (lower != upper)
                patterns += std::string{'[', lower, upper, ']'};
            else if (c == '*' || c == '?' || c == '[' || c == '\\')
                patterns += std::string{'\\', c};
            else
                patterns += c;
        }
    }
    return patterns;
}
