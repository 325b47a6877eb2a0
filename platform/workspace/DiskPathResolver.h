#pragma once

#include <map>
#include <string>
#include <vector>

// Turns a path as a workspace or project file writes it (Windows style,
// backslashes, relative to the file's folder, any letter case) into a path
// on this disk. Each folder is listed once for the life of the resolver,
// which lives for one reading of a workspace, so a project of thousands of
// files costs one listing per folder, not one per file.
class DiskPathResolver
{
public:
    // The written path with "\" turned into "/", joined to folder (an
    // absolute path) unless it starts with "/", with "." and ".." resolved
    // lexically ("/.." stays "/"). Then each component is matched on disk:
    // the exact name when it exists, otherwise the one entry equal to it
    // letter case aside (the first in byte order when there are several);
    // without a match the component keeps its spelling, and so does every
    // component after it.
    std::string resolve(const std::string& folder, const std::string& writtenPath);

    // The folder part of an absolute path: "/" for a file in the root.
    static std::string folderOf(const std::string& path);

private:
    struct FolderListing
    {
        std::vector<std::string> names; // sorted byte-wise
        std::map<std::string, std::string> firstByLowerName;
    };

    const FolderListing& listing(const std::string& folder);
    // The entry of the folder that the component names, or "" when none.
    std::string matchOnDisk(const std::string& folder, const std::string& component);

    std::map<std::string, FolderListing> listings_;
};
