#include "DirectoryTreeList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

namespace
{
struct FolderId
{
    dev_t device;
    ino_t inode;
    bool operator<(const FolderId& other) const
    {
        return device != other.device ? device < other.device : inode < other.inode;
    }
};

// A folder being listed: its path and its entry names in byte order, and
// how far the walk has come through them.
struct OpenFolder
{
    std::string path;
    std::vector<std::string> names;
    std::size_t next = 0;
};

std::vector<std::string> sortedNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return names;
    while (const dirent* entry = readdir(listing))
        names.emplace_back(entry->d_name);
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

std::string joined(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Hidden, read-only, a link or neither file nor folder: left out.
bool skipped(const std::string& name, const struct stat& status)
{
    if (name.empty() || name[0] == '.')
        return true;
    if ((status.st_mode & S_IWUSR) == 0)
        return true;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}
} // namespace

DirectoryTreeList::DirectoryTreeList(Formattable isFormattable, GoOn mayGoOn, Added onAdded)
    : formattable(std::move(isFormattable)), goOn(std::move(mayGoOn)), added(std::move(onAdded))
{
}

bool DirectoryTreeList::collect(const std::string& folder)
{
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return true;
    std::set<FolderId> visited{FolderId{status.st_dev, status.st_ino}};
    // An explicit stack: a deep tree never deepens the program's own.
    std::vector<OpenFolder> open;
    open.push_back(OpenFolder{folder, sortedNames(folder)});
    while (!open.empty())
    {
        OpenFolder& current = open.back();
        if (current.next == current.names.size())
        {
            open.pop_back();
            continue;
        }
        const std::string& name = current.names[current.next++];
        if (!goOn())
            return false;
        const std::string path = joined(current.path, name);
        // lstat: a symbolic link is seen as a link and never followed.
        if (lstat(path.c_str(), &status) != 0 || skipped(name, status))
            continue;
        if (S_ISDIR(status.st_mode))
        {
            if (visited.insert(FolderId{status.st_dev, status.st_ino}).second)
                open.push_back(OpenFolder{path, sortedNames(path)});
        }
        else if (formattable(path))
        {
            added(path);
            files_.push_back(path);
        }
    }
    return true;
}
