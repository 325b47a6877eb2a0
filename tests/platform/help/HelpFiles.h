#pragma once

#include "SettingsSandbox.h"

#include <filesystem>
#include <fstream>
#include <string>

// A made-up program folder for the help tests: <root>/bin/ is the program's
// folder, and help pages go where a test puts them.
class HelpTree
{
public:
    HelpTree() { std::filesystem::create_directories(programFolder()); }

    std::string root() const { return folder.path(); }
    std::string programFolder() const { return root() + "/bin/"; }
    // The path the program gives a help file of its own.
    std::string helpFile(const std::string& name) const { return programFolder() + name; }

    // Writes a file under root, making its folders.
    void write(const std::string& relativePath, const std::string& content) const
    {
        const std::filesystem::path path = std::filesystem::path(root()) / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
    }

private:
    TemporaryFolder folder;
};
