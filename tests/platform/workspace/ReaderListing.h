#pragma once

#include "WWhizInterface.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// What a reader lists, in a form that tests compare whole: each project's
// name with the full paths of its files.
struct ListedProject
{
    std::string name;
    std::vector<std::string> files;

    bool operator==(const ListedProject& other) const { return name == other.name && files == other.files; }
};

inline std::ostream& operator<<(std::ostream& out, const ListedProject& project)
{
    out << project.name << " {";
    for (const std::string& file : project.files)
        out << ' ' << file;
    return out << " }";
}

inline std::vector<std::string> listedFiles(WorkspaceProject& project)
{
    std::vector<std::string> files;
    WorkspaceFileList* list = project.getFileList();
    for (int index = 0; index < list->count(); ++index)
        files.push_back(list->item(index)->fullPath());
    return files;
}

inline std::vector<ListedProject> listing(WWhizInterface& reader)
{
    std::vector<ListedProject> projects;
    WorkspaceProjectList* list = reader.getProjectList();
    for (int index = 0; index < list->count(); ++index)
        projects.push_back({list->item(index)->name(), listedFiles(*list->item(index))});
    return projects;
}

// Writes the file, with its folders, byte for byte.
inline void writeFile(const std::string& path, const std::string& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}
