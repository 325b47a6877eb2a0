// A stand-in workspace-reader module for the loader's tests. It counts its
// creations and destructions in the ModuleEvents that the test gives as the
// application object, and its reader gives as workspace name how many
// readers this loading of the module has made ("reader 1", "reader 2", ...):
// a module that was really closed and opened again starts at 1. Built once
// as a whole module and once without the WWhizInterfaceCreate export
// (QF_WITHOUT_CREATE).

#include "ModuleEvents.h"
#include "WWhizInterface.h"

#include <memory>
#include <string>

namespace {

class EmptyProjectList final : public WorkspaceProjectList
{
public:
    int count() const override { return 0; }
    WorkspaceProject* item(int) override { return nullptr; }
};

class RecordingReader final : public WWhizInterface
{
public:
    explicit RecordingReader(int serial) : name_("reader " + std::to_string(serial)) {}

    void initialise() override {}
    WorkspaceProjectList* getProjectList() override { return &projects_; }
    std::string getWorkspaceName() const override { return name_; }
    WorkspaceProject* getActiveProject() override { return nullptr; }
    bool refresh() override { return false; }
    bool load(const std::string&) override { return false; }

private:
    std::string name_;
    EmptyProjectList projects_;
};

ModuleEvents* events = nullptr;
RecordingReader* reader = nullptr;

} // namespace

#ifndef QF_WITHOUT_CREATE
namespace {

int readersMade = 0;

} // namespace

extern "C" __attribute__((visibility("default"))) WWhizInterface* WWhizInterfaceCreate(void* application)
{
    events = static_cast<ModuleEvents*>(application);
    ++events->created;
    reader = new RecordingReader(++readersMade);
    return reader;
}
#endif

extern "C" __attribute__((visibility("default"))) void WWhizInterfaceDestroy()
{
    delete reader;
    reader = nullptr;
    if (events)
        ++events->destroyed;
}
