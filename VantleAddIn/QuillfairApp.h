#pragma once

#include "Com_ModuleInstance.h"

#include <string>

// The add-in module's application object: one global instance, set up
// when the shared library is loaded and torn down when it is unloaded.
class QuillfairApp
{
public:
    QuillfairApp();
    ~QuillfairApp();
    QuillfairApp(const QuillfairApp&) = delete;
    QuillfairApp& operator=(const QuillfairApp&) = delete;

    // Finds the module's resources and its own file. True when both are
    // known.
    bool InitInstance();
    // Unloads the workspace-reader plug-in, when a connection left it
    // loaded.
    int ExitInstance();

    // "Quillfair C++", the caption of the add-in's message boxes.
    const std::string& appName() const { return name; }
    HINSTANCE instance() const { return instanceHandle; }
    // The full path of the add-in's shared library.
    const std::string& modulePath() const { return path; }

private:
    std::string name;
    HINSTANCE instanceHandle = nullptr;
    std::string path;
};

extern QuillfairApp theApp;
