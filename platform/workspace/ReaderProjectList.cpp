/*
 * Keeps each project object in projectsByName_ across listings, while listed_ holds the current
 * order and listedSet_ screens out repeats; beginListing comes before the appends of a new
 * listing.
 */
#include "ReaderProjectList.h"

int ReaderProjectList::count() const
{
    return static_cast<int>(listed_.size());
}

WorkspaceProject* ReaderProjectList::item(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    return listed_[static_cast<std::size_t>(index)];
}

void ReaderProjectList::clear()
{
    listed_.clear();
    listedSet_.clear();
    projectsByName_.clear();
}

void ReaderProjectList::beginListing()
{
    listed_.clear();
    listedSet_.clear();
    for (auto& entry : projectsByName_)
        entry.second->files().assign({});
}

ReaderProject* ReaderProjectList::append(const std::string& name)
{
    // operator[] makes an empty slot for a new name, filled on the next line.
    std::unique_ptr<ReaderProject>& project = projectsByName_[name];
    if (!project)
        project = std::make_unique<ReaderProject>(name);
    if (!listedSet_.insert(project.get()).second)
        return nullptr;
    listed_.push_back(project.get());
    return project.get();
}
