#include "WorkspaceReader.h"

#include "AsciiCase.h"
#include "WorkspaceFileFormats.h"

#include "Com_Ptr.h"
#include "DevStudio_IHostWorkspace.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char WORKSPACE_SUFFIX[] = ".dsw";
const char PROJECT_SUFFIX[] = ".dsp";

// The whole text of a regular file. Anything else (a folder, a named pipe,
// a device) is refused before a byte is read, so that a project that names
// one can never make the reader wait.
bool readRegularFile(const std::string& path, std::string& text)
{
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status
    {
    };
    bool readable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    std::vector<char> buffer(65536);
    while (readable)
    {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0)
            text.append(buffer.data(), static_cast<std::size_t>(got));
        else if (got == 0)
            break;
        else if (errno != EINTR)
            readable = false;
    }
    ::close(fd);
    return readable;
}

// The path made absolute against the current folder, "." and ".." resolved.
std::string absoluteLexicalPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

} // namespace

WorkspaceReader::WorkspaceReader(void* application) : application_(static_cast<IUnknown*>(application))
{
    if (application_)
        application_->AddRef();
}

WorkspaceReader::~WorkspaceReader()
{
    if (application_)
        application_->Release();
}

bool WorkspaceReader::load(const std::string& path)
{
    projects_.clear();
    loadedPath_.clear();
    try
    {
        loadedPath_ = absoluteLexicalPath(path);
    }
    catch (...)
    {
        // Out of memory: nothing is loaded, and the read below says so.
    }
    return readLoadedFile();
}

bool WorkspaceReader::refresh()
{
    if (!application_)
        return readLoadedFile();
    // In the add-in, the host knows which workspace is open and which of
    // its projects is active: the listing follows it.
    std::string workspace;
    std::string activeProject;
    if (!askHost(workspace, activeProject) || workspace.empty())
    {
        projects_.clear();
        loadedPath_.clear();
        startListing();
        return false;
    }
    // The same workspace keeps its project objects, as a refresh does.
    const bool read = absoluteLexicalPath(workspace) == loadedPath_ ? readLoadedFile() : load(workspace);
    activeProject_ = nullptr;
    if (read && !activeProject.empty())
    {
        // The host may spell the path in another letter case than the
        // workspace does: Windows names ignore it.
        const std::string wanted = asciiLower(absoluteLexicalPath(activeProject));
        for (int i = 0; i < projects_.count() && !activeProject_; ++i)
        {
            WorkspaceProject* project = projects_.item(i);
            if (project && asciiLower(project->name()) == wanted)
                activeProject_ = static_cast<ReaderProject*>(project);
        }
    }
    return read;
}

bool WorkspaceReader::askHost(std::string& workspace, std::string& activeProject) const
{
    Com::Ptr<IHostWorkspace> host;
    if (FAILED(host.queryFrom(application_)))
        return false;
    BSTR text = nullptr;
    const HRESULT workspaceRead = host->get_WorkspacePath(&text);
    workspace = Com::toString(text);
    SysFreeString(text);
    text = nullptr;
    const HRESULT projectRead = host->get_ActiveProjectPath(&text);
    activeProject = SUCCEEDED(projectRead) ? Com::toString(text) : std::string();
    SysFreeString(text);
    return SUCCEEDED(workspaceRead);
}

void WorkspaceReader::startListing()
{
    projects_.beginListing();
    activeProject_ = nullptr;
    workspaceName_.clear();
}

bool WorkspaceReader::readLoadedFile()
{
    startListing();
    // Nothing may leave the module as an exception: the caller is a program
    // that knows only the interface. Out of memory on a monstrous file ends
    // the listing, empty.
    try
    {
        const bool isWorkspace = endsWithIgnoringCase(loadedPath_, WORKSPACE_SUFFIX);
        if (!isWorkspace && !endsWithIgnoringCase(loadedPath_, PROJECT_SUFFIX))
            return false;
        std::string text;
        if (!readRegularFile(loadedPath_, text))
            return false;
        DiskPathResolver resolver;
        if (isWorkspace)
            listWorkspace(loadedPath_, text, resolver);
        else
        {
            activeProject_ = projects_.append(loadedPath_);
            listProjectFiles(*activeProject_, text, resolver);
        }
        return true;
    }
    catch (...)
    {
        startListing();
        return false;
    }
}

void WorkspaceReader::listWorkspace(const std::string& workspacePath, const std::string& text,
                                    DiskPathResolver& resolver)
{
    workspaceName_ = workspacePath;
    projects_.append(workspacePath);
    const std::string folder = DiskPathResolver::folderOf(workspacePath);
    for (const std::string& written : workspaceProjectPaths(text))
    {
        ReaderProject* project = projects_.append(resolver.resolve(folder, written));
        if (!project)
            continue;
        if (!activeProject_)
            activeProject_ = project;
        std::string projectText;
        if (endsWithIgnoringCase(project->name(), PROJECT_SUFFIX) && readRegularFile(project->name(), projectText))
            listProjectFiles(*project, projectText, resolver);
    }
}

void WorkspaceReader::listProjectFiles(ReaderProject& project, const std::string& text, DiskPathResolver& resolver)
{
    const std::string folder = DiskPathResolver::folderOf(project.name());
    std::vector<std::string> paths;
    for (const std::string& written : projectSourcePaths(text))
        paths.push_back(resolver.resolve(folder, written));
    project.files().assign(paths);
}
