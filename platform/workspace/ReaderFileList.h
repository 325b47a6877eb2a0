#pragma once

#include "ReaderFile.h"
#include "WWhizInterface.h"

#include <string>
#include <vector>

// The files of one project. Its items are replaced whole when the project
// is read again; the list object itself stays.
class ReaderFileList final : public WorkspaceFileList
{
public:
    int count() const override;
    WorkspaceFile* item(int index) override;

    void assign(const std::vector<std::string>& paths);

private:
    std::vector<ReaderFile> files_;
};
