#include "ReaderListing.h"
#include "WorkspaceReader.h"
#include "support/SettingsSandbox.h"

#include "Com_ReferenceCount.h"
#include "DevStudio_IHostWorkspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string withCrLf(const std::string& text)
{
    std::string converted;
    for (char c : text)
    {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

const char APP_PROJECT[] = "# Microsoft Developer Studio Project File - Name=\"App\" - Package Owner=<4>\n"
                           "!IF  \"$(CFG)\" == \"App - Win32 Release\"\n"
                           "# Begin Custom Build - Performing registration\n"
                           "InputPath=.\\Release\\App.exe\n"
                           "SOURCE=\"$(InputPath)\"\n"
                           "# End Custom Build\n"
                           "!ENDIF\n"
                           "# Begin Target\n"
                           "# Begin Group \"Source Files\"\n"
                           "# Begin Source File\n\nSOURCE=.\\Main.cpp\n# End Source File\n"
                           "# Begin Source File\n\nSOURCE=..\\Common\\Shared.CPP\n# End Source File\n"
                           "# End Group\n"
                           "# Begin Source File\n\nSOURCE=.\\missing.cpp\n# End Source File\n"
                           "# Begin Source File\n\nSOURCE=.\\readme.txt\n"
                           "# Begin Custom Build - Copying the read-me\n"
                           "InputPath=.\\readme.txt\n"
                           "SOURCE=\"$(InputPath)\"\n"
                           "# End Custom Build\n"
                           "# End Source File\n"
                           "# Begin Source File\n\nSOURCE=C:\\abs\\x.cpp\n# End Source File\n"
                           "# End Target\n";

// The workspace of the reader's tests: ws/App.dsw (CR LF) names App\App.dsp
// and "Lib Dir\Lib.dsp"; the files on disk are spelt other than the
// projects spell them.
class WorkspaceReaderFixture : public ::testing::Test
{
protected:
    WorkspaceReaderFixture()
    {
        writeFile(path("App.dsw"),
                  withCrLf("Microsoft Developer Studio Workspace File, Format Version 6.00\n"
                           "# WARNING: DO NOT EDIT OR DELETE THIS WORKSPACE FILE!\n\n"
                           "###############################################################################\n\n"
                           "Project: \"App\"=App\\App.dsp - Package Owner=<4>\n\n"
                           "Package=<5>\n{{{\n}}}\n\n"
                           "###############################################################################\n\n"
                           "Project: \"Lib\"=\"Lib Dir\\Lib.dsp\" - Package Owner=<4>\n\n"
                           "Package=<4>\n{{{\n}}}\n\n"
                           "Global:\n\nPackage=<5>\n{{{\n}}}\n"));
        writeFile(path("App/App.dsp"), withCrLf(APP_PROJECT));
        writeFile(path("App/main.cpp"), "int main() {}\n");
        writeFile(path("App/readme.txt"), "read me\n");
        writeFile(path("common/shared.cpp"), "\n");
        writeFile(path("Lib Dir/Lib.dsp"), "# Begin Source File\nSOURCE=..\\common\\shared.cpp\n# End Source File\n"
                                           "# Begin Source File\nSOURCE=lib.h\n# End Source File\n");
        writeFile(path("Lib Dir/lib.h"), "\n");
    }

    // A path in the workspace's folder.
    std::string path(const std::string& relative) const { return tree.path() + "/ws/" + relative; }

    std::vector<std::string> appFiles() const
    {
        return {path("App/main.cpp"), path("common/shared.cpp"), path("App/missing.cpp"), path("App/readme.txt"),
                path("App/C:/abs/x.cpp")};
    }
    std::vector<std::string> libFiles() const { return {path("common/shared.cpp"), path("Lib Dir/lib.h")}; }

    TemporaryFolder tree;
    WorkspaceReader reader{nullptr};
};

TEST_F(WorkspaceReaderFixture, ListsTheWorkspaceItsProjectsAndTheirFiles)
{
    reader.initialise();
    ASSERT_TRUE(reader.load(path("App.dsw")));
    EXPECT_EQ(listing(reader), (std::vector<ListedProject>{
                                   {path("App.dsw"), {}},
                                   {path("App/App.dsp"), appFiles()},
                                   {path("Lib Dir/Lib.dsp"), libFiles()},
                               }));
    EXPECT_EQ(reader.getWorkspaceName(), path("App.dsw"));
    EXPECT_EQ(reader.getActiveProject(), reader.getProjectList()->item(1));
    EXPECT_EQ(reader.getProjectList()->item(3), nullptr);
    EXPECT_EQ(reader.getProjectList()->item(-1), nullptr);
    EXPECT_EQ(reader.getActiveProject()->getFileList()->item(5), nullptr);
}

TEST_F(WorkspaceReaderFixture, AProjectLoadedAloneIsTheOnlyAndActiveProject)
{
    ASSERT_TRUE(reader.load(path("App/App.dsp")));
    EXPECT_EQ(listing(reader), (std::vector<ListedProject>{{path("App/App.dsp"), appFiles()}}));
    EXPECT_EQ(reader.getWorkspaceName(), "");
    EXPECT_EQ(reader.getActiveProject(), reader.getProjectList()->item(0));
}

TEST_F(WorkspaceReaderFixture, PathsAreMadeAbsolute)
{
    const fs::path previous = fs::current_path();
    fs::current_path(path("App"));
    const bool loaded = reader.load("../App.dsw");
    fs::current_path(previous);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(reader.getWorkspaceName(), path("App.dsw"));
    EXPECT_EQ(listing(reader).size(), 3u);
}

TEST_F(WorkspaceReaderFixture, RefreshReadsTheFilesAgainAndKeepsTheProjectsItHandedOut)
{
    ASSERT_TRUE(reader.load(path("App.dsw")));
    WorkspaceProject* app = reader.getProjectList()->item(1);
    WorkspaceProject* lib = reader.getProjectList()->item(2);

    std::ofstream(path("App/App.dsp"), std::ios::app) << "# Begin Source File\r\nSOURCE=.\\Added.cpp\r\n";
    writeFile(path("App/added.cpp"), "\n");
    writeFile(path("App.dsw"), "Project: \"App\"=App\\App.dsp - Package Owner=<4>\n");
    ASSERT_TRUE(reader.refresh());

    std::vector<std::string> files = appFiles();
    files.push_back(path("App/added.cpp"));
    EXPECT_EQ(listing(reader), (std::vector<ListedProject>{{path("App.dsw"), {}}, {path("App/App.dsp"), files}}));
    // A caller that held the projects across the refresh can still use them:
    // the one still listed shows the new files, the one gone shows none.
    EXPECT_EQ(listedFiles(*app), files);
    EXPECT_EQ(reader.getActiveProject(), app);
    EXPECT_EQ(lib->name(), path("Lib Dir/Lib.dsp"));
    EXPECT_EQ(lib->getFileList()->count(), 0);
}

TEST_F(WorkspaceReaderFixture, AFailedLoadListsNothingAndRefreshTriesTheSameFileAgain)
{
    ASSERT_TRUE(reader.load(path("App.dsw")));
    EXPECT_FALSE(reader.load(path("Other.dsw")));
    EXPECT_EQ(listing(reader), std::vector<ListedProject>());
    EXPECT_EQ(reader.getWorkspaceName(), "");
    EXPECT_EQ(reader.getActiveProject(), nullptr);

    writeFile(path("Other.dsw"), "Project: \"Lib\"=\"Lib Dir\\Lib.dsp\"\n");
    ASSERT_TRUE(reader.refresh());
    EXPECT_EQ(listing(reader), (std::vector<ListedProject>{{path("Other.dsw"), {}},
                                                           {path("Lib Dir/Lib.dsp"), libFiles()}}));

    fs::remove(path("Other.dsw"));
    EXPECT_FALSE(reader.refresh());
    EXPECT_EQ(listing(reader), std::vector<ListedProject>());
}

// The add-in's host as the reader sees it: the open workspace and its
// active project as paths, and a count of the references held on it.
class HostWorkspace final : public IHostWorkspace
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IHostWorkspace)
            return E_NOINTERFACE;
        *object = static_cast<IHostWorkspace*>(this);
        AddRef();
        return S_OK;
    }
    unsigned long AddRef() override { return references.increment(); }
    unsigned long Release() override { return references.decrement(); }
    HRESULT get_WorkspacePath(BSTR* path) override { return answer(workspace, path); }
    HRESULT get_ActiveProjectPath(BSTR* path) override { return answer(activeProject, path); }

    std::string workspace;
    std::string activeProject;
    Com::ReferenceCount references;

private:
    static HRESULT answer(const std::string& text, BSTR* path)
    {
        *path = Com::allocBstr(text);
        return S_OK;
    }
};

TEST_F(WorkspaceReaderFixture, InTheAddInTheReaderHoldsTheApplicationWhileItLives)
{
    HostWorkspace host;
    host.workspace = path("App.dsw");
    {
        WorkspaceReader inAddIn(static_cast<IUnknown*>(&host));
        EXPECT_EQ(host.references.value(), 1u);
        ASSERT_TRUE(inAddIn.refresh());
        EXPECT_EQ(host.references.value(), 1u);
        EXPECT_EQ(inAddIn.getWorkspaceName(), path("App.dsw"));
    }
    EXPECT_EQ(host.references.value(), 0u);
}

TEST_F(WorkspaceReaderFixture, InTheAddInTheActiveProjectIsTheHostsInAnyLetterCase)
{
    HostWorkspace host;
    host.workspace = path("App.dsw");
    WorkspaceReader inAddIn(static_cast<IUnknown*>(&host));
    const std::pair<std::string, int> cases[] = {
        {path("Lib Dir/Lib.dsp"), 2}, {path("LIB DIR/lib.DSP"), 2}, {path("app/APP.dsp"), 1}, {path("App/Other.dsp"), -1},
        {"", -1}};
    for (const auto& [activeProject, index] : cases)
    {
        SCOPED_TRACE(activeProject);
        host.activeProject = activeProject;
        ASSERT_TRUE(inAddIn.refresh());
        EXPECT_EQ(inAddIn.getActiveProject(), inAddIn.getProjectList()->item(index));
    }
}

TEST(WorkspaceReader, NothingLoadedListsNothing)
{
    WorkspaceReader reader(nullptr);
    EXPECT_EQ(reader.getProjectList()->count(), 0);
    EXPECT_EQ(reader.getActiveProject(), nullptr);
    EXPECT_EQ(reader.getWorkspaceName(), "");
    EXPECT_FALSE(reader.refresh());
}

} // namespace
