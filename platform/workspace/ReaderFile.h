#pragma once

#include "WWhizInterface.h"

// One listed file of a project.
class ReaderFile final : public WorkspaceFile
{
public:
    explicit ReaderFile(std::string path) : path_(std::move(path)) {}

    std::string fullPath() const override { return path_; }

private:
    std::string path_;
};
