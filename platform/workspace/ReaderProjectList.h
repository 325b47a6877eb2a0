#pragma once

#include "ReaderProject.h"
#include "WWhizInterface.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The projects of the loaded workspace, in file order. The project objects
// outlive a new listing of the same workspace: each name keeps its object
// until `clear`, since a caller may hold a project across a refresh.
class ReaderProjectList final : public WorkspaceProjectList
{
public:
    int count() const override;
    WorkspaceProject* item(int index) override;

    // Forgets every project; the objects handed out so far are gone.
    void clear();
    // Empties the listing and every project's file list, keeping the
    // project objects for the names that are listed again.
    void beginListing();
    // Appends the project of that name (its object from an earlier listing
    // when there is one) and returns it; null when the name is listed
    // already, so that each project appears once.
    ReaderProject* append(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<ReaderProject>> projectsByName_;
    std::vector<ReaderProject*> listed_;
    std::set<const ReaderProject*> listedSet_;
};
