/*
 * Pairs a project name with its own file list; getFileList hands out that member's address, so it
 * is never null and lasts as long as the project.
 */
#pragma once

#include "ReaderFileList.h"
#include "WWhizInterface.h"

#include <string>

// One listed project, or the workspace's own entry.
class ReaderProject final : public WorkspaceProject
{
public:
    explicit ReaderProject(std::string name) : name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    WorkspaceFileList* getFileList() override { return &files_; }

    ReaderFileList& files() { return files_; }

private:
    std::string name_;
    ReaderFileList files_;
};
