/*
 * Tests loadWorkspaceReader and unloadWorkspaceReader. The loader searches folders for the reader
 * module, opens it with dlopen and creates a WWhizInterface; unloading destroys the reader and
 * closes the module. ModuleTree builds a folder tree, setReaderPath writes the settings path, and
 * isLoaded asks the dynamic loader whether a given copy is open. The loader keeps one reader per
 * process, so tests unload what they load, and the fixture's destructor unloads once more in case
 * a check ended a test early.
 */
#include "FunctionTrace.h"
#include "Registry.h"
#include "WorkspaceReaderLoader.h"
#include "modules/ModuleEvents.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The file name the loader looks for in each folder; every copy is installed under it.
const char MODULE_NAME[] = "WWhizInterface2.mod";

// A temporary tree laid out like an installation: the program's folder
// "bin", the installed folder "lib/quillfair", and "plugins", a folder that
// only the settings can name. Modules are copied in under the name the
// loader looks for, and loaded with the real dlopen.
class ModuleTree
{
public:
    // Only the program folder exists from the start; the others appear when a module is installed
    // into them.
    ModuleTree() { fs::create_directories(programFolder()); }

    std::string folder(const std::string& relative) const { return root_.path() + "/" + relative; }
    std::string programFolder() const { return folder("bin"); }
    std::string modulePath(const std::string& relativeFolder) const
    {
        return folder(relativeFolder) + "/" + MODULE_NAME;
    }

    void install(const std::string& module, const std::string& relativeFolder) const
    {
        fs::create_directories(folder(relativeFolder));
        // copy_file fails on an existing target, so each folder takes one copy per tree.
        fs::copy_file(module, modulePath(relativeFolder));
    }

private:
    TemporaryFolder root_;
};

void setReaderPath(const std::string& path)
{
    // The path goes into the sandbox's store, under the key the search reads its settings folder
    // from.
    RegistryKey key = RegistryKey::localMachine().createSubKey("SOFTWARE\\WWhizInterface");
    ASSERT_EQ(key.setString("Path", path), RegistryStatus::Success);
}

// Whether this process has the module at that path loaded.
bool isLoaded(const std::string& path)
{
    // RTLD_NOLOAD returns a handle only if the module is already open and never loads it. The
    // handle still counts as a reference, so it is closed again at once.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// Each test starts with an empty settings store and unloads what it loaded.
class WorkspaceReaderLoader : public ::testing::Test
{
protected:
    ~WorkspaceReaderLoader() override { unloadWorkspaceReader(); }

    SettingsSandbox sandbox;
    ModuleTree tree;
};

struct SearchCase
{
    const char* name;
    std::vector<std::string> copiesIn;
    // Relative to the case's tree; nullopt leaves the settings path empty.
    std::optional<std::string> settingsFolder; // in the tree
    // The folder whose copy should be open after the load, or nullopt when the load must fail.
    std::optional<std::string> loadedFrom;
};

TEST_F(WorkspaceReaderLoader, SearchesTheProgramFolderThenTheInstalledFolderThenTheSettings)
{
    const SearchCase cases[] = {
        {"beside the program", {"bin"}, std::nullopt, "bin"},
        {"installed layout", {"lib/quillfair"}, std::nullopt, "lib/quillfair"},
        {"settings path", {"plugins"}, "plugins", "plugins"},
        {"settings path ending in a slash", {"plugins"}, "plugins/", "plugins"},
        {"the program folder first", {"bin", "lib/quillfair", "plugins"}, "plugins", "bin"},
        {"the installed folder before the settings", {"lib/quillfair", "plugins"}, "plugins", "lib/quillfair"},
        {"a settings path to a folder without the module", {}, "plugins", std::nullopt},
        {"no module anywhere", {}, std::nullopt, std::nullopt},
    };
    for (const SearchCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A new tree per case gives new paths, so a module opened from one case's folder is never
        // the one checked in the next case.
        ModuleTree caseTree;
        for (const std::string& copy : test.copiesIn)
            caseTree.install(QF_READER_MODULE, copy);
        // The store is shared by all cases, so a case without a settings folder writes an empty
        // path, which clears the previous case's path.
        setReaderPath(test.settingsFolder ? caseTree.folder(*test.settingsFolder) : std::string());

        WWhizInterface* reader = loadWorkspaceReader(caseTree.programFolder(), nullptr);
        EXPECT_EQ(reader != nullptr, test.loadedFrom.has_value());
        for (const std::string& copy : test.copiesIn)
            EXPECT_EQ(isLoaded(caseTree.modulePath(copy)), copy == test.loadedFrom) << copy;
        if (reader)
        {
            reader->initialise();
            EXPECT_EQ(reader->getProjectList()->count(), 0);
            EXPECT_EQ(reader->getWorkspaceName(), "");
        }
        unloadWorkspaceReader();
        // After the unload, no copy stays open.
        for (const std::string& copy : test.copiesIn)
            EXPECT_FALSE(isLoaded(caseTree.modulePath(copy))) << copy;
    }
}

TEST_F(WorkspaceReaderLoader, ARelativeSettingsPathIsNotSearched)
{
    // The path leads from the current folder to the module, but a folder
    // relative to wherever the program happens to run must not decide what
    // code it loads.
    tree.install(QF_READER_MODULE, "plugins");
    setReaderPath(fs::relative(tree.folder("plugins")).string());
    EXPECT_EQ(loadWorkspaceReader(tree.programFolder(), nullptr), nullptr);
}

TEST_F(WorkspaceReaderLoader, AMissingModuleGivesNullAndTracesWhy)
{
    Base::traceEnabled = true;
    // Tracing is on and stderr is captured only around the load, and tracing is switched off
    // before the checks so a failing check does not leave it on.
    testing::internal::CaptureStderr();
    WWhizInterface* reader = loadWorkspaceReader(tree.programFolder(), nullptr);
    const std::string trace = testing::internal::GetCapturedStderr();
    Base::traceEnabled = false;

    EXPECT_EQ(reader, nullptr);
    // dlopen's own words, for each folder of the search.
    EXPECT_NE(trace.find(tree.modulePath("bin") + ": cannot open shared object file"), std::string::npos) << trace;
    // The installed folder appears in the trace as the program folder plus "/../lib/quillfair/",
    // not as a normalized path.
    EXPECT_NE(trace.find(tree.programFolder() + "/../lib/quillfair/" + MODULE_NAME), std::string::npos) << trace;
}

TEST_F(WorkspaceReaderLoader, AModuleWithoutCreateGivesNullAndIsClosed)
{
    tree.install(QF_CREATELESS_MODULE, "bin");
    ModuleEvents events;
    // A module that opens but lacks the creation entry is closed again, and the load gives null.
    EXPECT_EQ(loadWorkspaceReader(tree.programFolder(), &events), nullptr);
    EXPECT_FALSE(isLoaded(tree.modulePath("bin")));
}

TEST_F(WorkspaceReaderLoader, TheReaderIsCreatedOncePerProcessUntilUnloaded)
{
    tree.install(QF_RECORDING_MODULE, "bin");
    ModuleEvents events;
    ModuleEvents otherEvents;

    WWhizInterface* first = loadWorkspaceReader(tree.programFolder(), &events);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getWorkspaceName(), "reader 1");
    // Later loads return the first reader whatever folder or events they pass, and the other
    // events see no creation.
    EXPECT_EQ(loadWorkspaceReader(tree.programFolder(), &otherEvents), first);
    EXPECT_EQ(loadWorkspaceReader("/nowhere", nullptr), first);
    EXPECT_EQ(events.created, 1);
    EXPECT_EQ(otherEvents.created, 0);

    unloadWorkspaceReader();
    EXPECT_EQ(events.destroyed, 1);
    EXPECT_FALSE(isLoaded(tree.modulePath("bin")));
    unloadWorkspaceReader(); // nothing loaded: nothing happens
    EXPECT_EQ(events.destroyed, 1);

    // A new reader, from the module opened afresh.
    WWhizInterface* second = loadWorkspaceReader(tree.programFolder(), &otherEvents);
    ASSERT_NE(second, nullptr);
    // After an unload the next load creates a new reader and reports it to the events passed this
    // time; the name "reader 1" again fits a module opened afresh.
    EXPECT_EQ(second->getWorkspaceName(), "reader 1");
    EXPECT_EQ(otherEvents.created, 1);
    unloadWorkspaceReader();
    EXPECT_EQ(otherEvents.destroyed, 1);
}

TEST_F(WorkspaceReaderLoader, TheRealModuleReadsAProjectAndStartsAfreshAfterAnUnload)
{
    tree.install(QF_READER_MODULE, "bin");
    const std::string project = tree.folder("p.dsp");
    // The single source entry is written as .\a.cpp, and the full-path check shows the reader
    // resolves it against the project's folder.
    std::ofstream(project) << "# Begin Source File\nSOURCE=.\\a.cpp\n# End Source File\n";

    WWhizInterface* reader = loadWorkspaceReader(tree.programFolder(), nullptr);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(reader->load(project));
    WorkspaceFileList* files = reader->getActiveProject()->getFileList();
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->fullPath(), tree.folder("a.cpp"));

    unloadWorkspaceReader();
    // A reader loaded after an unload starts with no projects and no active project, so nothing
    // carries over from the first load.
    reader = loadWorkspaceReader(tree.programFolder(), nullptr);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getProjectList()->count(), 0);
    EXPECT_EQ(reader->getActiveProject(), nullptr);
}

} // namespace
