/*
 * Defines the module's global application object; its construction runs InitInstance and its
 * destruction runs ExitInstance.
 */
#include "QuillfairApp.h"

#include "AddInResources.h"

#include "PlatformPaths.h"
#include "VantleConstants.h"
#include "WorkspaceReaderLoader.h"

QuillfairApp theApp;

QuillfairApp::QuillfairApp() : name(PRODUCT_DISPLAY_NAME)
{
    InitInstance();
}

QuillfairApp::~QuillfairApp()
{
    ExitInstance();
}

bool QuillfairApp::InitInstance()
{
    instanceHandle = AddInResources::instance();
    path = imagePathOf(this);
    // The constructor discards this result.
    return instanceHandle && !path.empty();
}

int QuillfairApp::ExitInstance()
{
    unloadWorkspaceReader();
    return 0;
}
