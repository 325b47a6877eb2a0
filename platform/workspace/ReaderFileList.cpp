/*
 * Holds one project's files by value; assign builds the new vector first and swaps it in, so
 * pointers from item stay valid only until the next assign.
 */
#include "ReaderFileList.h"

int ReaderFileList::count() const
{
    return static_cast<int>(files_.size());
}

WorkspaceFile* ReaderFileList::item(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    return &files_[static_cast<std::size_t>(index)];
}

void ReaderFileList::assign(const std::vector<std::string>& paths)
{
    std::vector<ReaderFile> files;
    files.reserve(paths.size());
    for (const std::string& path : paths)
        files.emplace_back(path);
    files_.swap(files);
}
