#pragma once

#include "Vantle_PropertySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// Helpers of the tests that put scheme files into a folder and look at
// what the code under test left there.

// Writes the text to the file and gives it the mode bits.
inline void writeTextFile(const std::string& path, const std::string& text, unsigned mode = 0644)
{
    chmod(path.c_str(), 0644); // a read-only file is rewritten as well (a no-op when it is new)
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    chmod(path.c_str(), static_cast<mode_t>(mode));
}

inline std::string schemeText(const Vantle::PropertySet& scheme)
{
    std::ostringstream out;
    scheme.write(out);
    return out.str();
}

// A scheme of that name with one int property, so that schemes written
// with different values can be told apart.
inline Vantle::PropertySet makeScheme(const std::string& name, int value = 0)
{
    Vantle::PropertySet scheme(name);
    scheme.setInt("VALUE", value);
    return scheme;
}

inline void writeSchemeFile(const std::string& path, const Vantle::PropertySet& scheme, unsigned mode = 0644)
{
    writeTextFile(path, schemeText(scheme), mode);
}

inline std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scheme in the file; fails the test when it does not read.
inline Vantle::PropertySet readSchemeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    Vantle::PropertySet scheme;
    scheme.read(in);
    EXPECT_FALSE(in.fail()) << path;
    return scheme;
}

inline int schemeValue(const Vantle::PropertySet& scheme)
{
    int value = -1;
    scheme.getInt("VALUE", value);
    return value;
}

// Every name in the folder, hidden ones included, sorted.
inline std::vector<std::string> folderContents(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline unsigned modeOf(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}
