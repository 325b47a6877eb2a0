/*
 * Resolves a written path in two passes: lexicalComponents folds "." and ".." as text, then
 * resolve matches each component in the folder built so far through matchOnDisk. Each folder is
 * read once by listing and then served from listings_, the only state kept between calls.
 */
#include "DiskPathResolver.h"

#include "AsciiCase.h"

#include <algorithm>
#include <filesystem>

namespace {

// The components of the path after "." and ".." are resolved, as written.
std::vector<std::string> lexicalComponents(const std::string& path)
{
    std::vector<std::string> components;
    std::string::size_type begin = 0;
    // The test is <= so the piece after the last slash is taken too; for "/a/./b/../c" the pieces
    // "", "a", ".", "b", "..", "c" give {a, c}.
    while (begin <= path.size())
    {
        std::string::size_type end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        const std::string component = path.substr(begin, end - begin);
        if (component == "..")
        {
            if (!components.empty())
                components.pop_back();
        }
        else if (!component.empty() && component != ".")
            components.push_back(component);
        // After the last piece end is path.size(), so begin passes it and the loop stops.
        begin = end + 1;
    }
    return components;
}

} // namespace

std::string DiskPathResolver::resolve(const std::string& folder, const std::string& writtenPath)
{
    std::string path = writtenPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path[0] != '/')
        path = folder + "/" + path;

    std::string resolved;
    bool onDisk = true;
    for (const std::string& component : lexicalComponents(path))
    {
        std::string name;
        // Once a component has no match, the folder it names does not exist as spelled, so later
        // components are not looked up.
        if (onDisk)
            name = matchOnDisk(resolved.empty() ? std::string("/") : resolved, component);
        if (name.empty())
        {
            onDisk = false;
            name = component;
        }
        resolved += "/";
        resolved += name;
    }
    return resolved.empty() ? std::string("/") : resolved;
}

std::string DiskPathResolver::folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return path.substr(0, slash);
}

const DiskPathResolver::FolderListing& DiskPathResolver::listing(const std::string& folder)
{
    const auto cached = listings_.find(folder);
    if (cached != listings_.end())
        return cached->second;

    FolderListing& listing = listings_[folder];
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    // A missing or unreadable folder stops the loop with an error and is cached with no names, so
    // it is not read again.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        listing.names.push_back(entry->path().filename().string());
    std::sort(listing.names.begin(), listing.names.end());
    // emplace keeps the first name for each lower-case key, and names are sorted first, so "Foo"
    // wins over "foo".
    for (const std::string& name : listing.names)
        listing.firstByLowerName.emplace(asciiLower(name), name);
    return listing;
}

std::string DiskPathResolver::matchOnDisk(const std::string& folder, const std::string& component)
{
    const FolderListing& entries = listing(folder);
    // binary_search relies on listing having sorted the names.
    if (std::binary_search(entries.names.begin(), entries.names.end(), component))
        return component;
    const auto folded = entries.firstByLowerName.find(asciiLower(component));
    return folded == entries.firstByLowerName.end() ? std::string() : folded->second;
}
