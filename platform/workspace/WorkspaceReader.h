#pragma once

#include "DiskPathResolver.h"
#include "ReaderProjectList.h"
#include "WWhizInterface.h"

#include <string>

class IUnknown;

// The module's reader: lists the projects of a workspace (.dsw) or the one
// project of a .dsp with their source files, as paths resolved on this
// disk (see DiskPathResolver). Any bytes may come in; what cannot be read
// gives fewer projects or files, never a failure of the caller.
class WorkspaceReader final : public WWhizInterface
{
public:
    // The application object (an IUnknown of the add-in's host, which
    // knows the open workspace and its active project) is asked at every
    // `refresh`, and held by a reference until the reader goes; the
    // desktop program gives null and loads files itself.
    explicit WorkspaceReader(void* application);
    ~WorkspaceReader();
    WorkspaceReader(const WorkspaceReader&) = delete;
    WorkspaceReader& operator=(const WorkspaceReader&) = delete;

    // Nothing to prepare: every listing is read by `load` and `refresh`.
    void initialise() override {}
    WorkspaceProjectList* getProjectList() override { return &projects_; }
    std::string getWorkspaceName() const override { return workspaceName_; }
    WorkspaceProject* getActiveProject() override { return activeProject_; }
    bool refresh() override;
    bool load(const std::string& path) override;

private:
    // Empties the listing: no projects, none active, no workspace.
    void startListing();
    // The host's open workspace and active project paths; false when the
    // host does not tell the workspace.
    bool askHost(std::string& workspace, std::string& activeProject) const;
    bool readLoadedFile();
    void listWorkspace(const std::string& workspacePath, const std::string& text, DiskPathResolver& resolver);
    static void listProjectFiles(ReaderProject& project, const std::string& text, DiskPathResolver& resolver);

    IUnknown* application_;
    std::string loadedPath_; // absolute, "." and ".." resolved
    std::string workspaceName_;
    ReaderProject* activeProject_ = nullptr;
    ReaderProjectList projects_;
};
