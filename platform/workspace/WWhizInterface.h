#pragma once

#include <string>

// The interface of the workspace-reader plug-in, "WWhizInterface2.mod": a
// module loaded at run time that lists the projects and files of a Developer
// Studio workspace (.dsw) or project (.dsp). The programs see only these
// abstract classes and the module's two exports; every object they get back
// belongs to the module, so the destructors are protected: a caller never
// deletes one.
//
// Lifetime: the project list, its projects and their file lists stay valid
// until the next `load` or until the module is destroyed. `refresh` updates
// them in place (a project that is no longer listed keeps an empty file
// list), because a caller may hold a project across a `refresh` and then ask
// for its files. The files themselves are replaced by `load` and `refresh`.

class WorkspaceFile
{
public:
    // The file's resolved absolute path.
    virtual std::string fullPath() const = 0;

protected:
    ~WorkspaceFile() = default;
};

class WorkspaceFileList
{
public:
    virtual int count() const = 0;
    // The item at the index from 0, or null outside the list.
    virtual WorkspaceFile* item(int index) = 0;

protected:
    ~WorkspaceFileList() = default;
};

class WorkspaceProject
{
public:
    // The project file's resolved path; for the workspace's own entry, the
    // path of the .dsw.
    virtual const std::string& name() const = 0;
    // Never null; empty for the workspace's own entry and for a project that
    // is not a readable .dsp.
    virtual WorkspaceFileList* getFileList() = 0;

protected:
    ~WorkspaceProject() = default;
};

class WorkspaceProjectList
{
public:
    virtual int count() const = 0;
    // The item at the index from 0, or null outside the list.
    virtual WorkspaceProject* item(int index) = 0;

protected:
    ~WorkspaceProjectList() = default;
};

class WWhizInterface
{
public:
    // Called once after loading.
    virtual void initialise() = 0;
    // Never null. For a workspace, its own entry comes first, then one entry
    // per project in file order; for a project loaded alone, that project.
    virtual WorkspaceProjectList* getProjectList() = 0;
    // The loaded workspace's path, or "" when no workspace is loaded.
    virtual std::string getWorkspaceName() const = 0;
    // The loaded project, or the first project of the loaded workspace; null
    // when there is none.
    virtual WorkspaceProject* getActiveProject() = 0;
    // Reads the last loaded file again; the result is as for `load`.
    virtual bool refresh() = 0;
    // Reads a .dsw or .dsp. False when the file cannot be read or its name
    // does not end in ".dsw" or ".dsp"; the lists are empty then, and a
    // `refresh` tries the same file again.
    virtual bool load(const std::string& path) = 0;

protected:
    ~WWhizInterface() = default;
};

// The module's exports, with C linkage so that they are found by name.
// Create returns the module's one reader, made on the first call; it keeps
// the application object pointer (null from the desktop program). Destroy
// deletes the reader and every object it handed out.
using WWhizInterfaceCreateFunction = WWhizInterface* (*)(void* application);
using WWhizInterfaceDestroyFunction = void (*)();
