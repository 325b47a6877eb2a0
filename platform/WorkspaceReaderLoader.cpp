/*
 * Finds the workspace-reader plug-in, opens it with dlopen, resolves its create and destroy
 * exports, and keeps the handle, interface and destroy function in one file-level object.
 * loadWorkspaceReader fills that object once and returns the stored interface on later calls.
 * unloadWorkspaceReader destroys the interface, closes the module and clears the object; the
 * object's destructor calls it during static destruction.
 */
#include "WorkspaceReaderLoader.h"

#include "FunctionTrace.h"
#include "Registry.h"

#include <dlfcn.h>

namespace {

const char MODULE_FILE_NAME[] = "WWhizInterface2.mod";
const char INSTALLED_FOLDER_FROM_PROGRAM[] = "../lib/quillfair";
const char READER_SETTINGS_KEY[] = "SOFTWARE\\WWhizInterface";
const char READER_PATH_VALUE[] = "Path";
const char CREATE_EXPORT[] = "WWhizInterfaceCreate";
const char DESTROY_EXPORT[] = "WWhizInterfaceDestroy";

// The loaded module of this process. Its destructor unloads it at process
// exit (or when the image that holds the core is unloaded).
struct LoadedReader
{
    void* handle = nullptr;
    WWhizInterface* reader = nullptr;
    WWhizInterfaceDestroyFunction destroy = nullptr;

    ~LoadedReader() { unloadWorkspaceReader(); }
};

LoadedReader loaded;

std::string lastLoadError()
{
    const char* error = dlerror();
    return error ? error : "unknown error";
}

// folder must not be empty, since back() is read; openModule passes only non-empty folders.
std::string joinedPath(const std::string& folder, const std::string& name)
{
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string settingsFolder()
{
    std::string folder;
    RegistryKey key = RegistryKey::localMachine().openSubKey(READER_SETTINGS_KEY);
    if (key)
        key.getString(READER_PATH_VALUE, folder);
    return folder;
}

// Opens the first module of the search order, or returns null.
void* openModule(const std::string& moduleFolder, Base::FunctionTrace& trace)
{
    // All candidates are computed before the loop, so the settings store is read even when the
    // first folder holds the module.
    const std::string folders[] = {
        moduleFolder,
        moduleFolder.empty() ? std::string() : joinedPath(moduleFolder, INSTALLED_FOLDER_FROM_PROGRAM),
        settingsFolder(),
    };
    for (const std::string& folder : folders)
    {
        if (folder.empty())
            continue;
        if (folder[0] != '/')
        {
            trace << "Not an absolute folder: " << folder << '\n';
            continue;
        }
        const std::string path = joinedPath(folder, MODULE_FILE_NAME);
        // RTLD_NOW resolves every symbol at load, so a module with an unresolved symbol fails here
        // and the next folder is tried.
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        trace << lastLoadError() << '\n';
    }
    return nullptr;
}

} // namespace

WWhizInterface* loadWorkspaceReader(const std::string& moduleFolder, void* application)
{
    Base::FunctionTrace trace("loadWorkspaceReader");
    if (loaded.reader)
        return loaded.reader;

    void* handle = openModule(moduleFolder, trace);
    if (!handle)
        return nullptr;
    // Clears any earlier error, so that a failing dlsym is what lastLoadError reports.
    dlerror();
    const auto create = reinterpret_cast<WWhizInterfaceCreateFunction>(dlsym(handle, CREATE_EXPORT));
    WWhizInterface* reader = create ? create(application) : nullptr;
    if (!reader)
    {
        trace << (create ? std::string(CREATE_EXPORT) + " gave no interface" : lastLoadError()) << '\n';
        dlclose(handle);
        return nullptr;
    }
    loaded.handle = handle;
    loaded.reader = reader;
    loaded.destroy = reinterpret_cast<WWhizInterfaceDestroyFunction>(dlsym(handle, DESTROY_EXPORT));
    return reader;
}

void unloadWorkspaceReader()
{
    if (!loaded.handle)
        return;
    Base::FunctionTrace trace("unloadWorkspaceReader");
    // The interface is destroyed before dlclose, while the module's code is still mapped.
    if (loaded.destroy)
        loaded.destroy();
    dlclose(loaded.handle);
    loaded.handle = nullptr;
    loaded.reader = nullptr;
    loaded.destroy = nullptr;
}
