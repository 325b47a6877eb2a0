#pragma once

#include "platform/ui/HeadlessUi.h"

#include "Ui_Dialog.h"
#include "support/SettingsSandbox.h"

#include "DevStudio_AddInDriver.h"
#include "DevStudio_Application.h"

#include <string>

// The built add-in module in the stand-in host, on the headless backend
// and temporary settings folders: the tests load it, run its commands and
// answer its message boxes and dialogs as the user would.
class AddInHost : public HeadlessUi
{
protected:
    ~AddInHost() override
    {
        if (driver.isLoaded())
            driver.unload();
    }

    // Loads and connects the module (by default the one built), the
    // connection flag preset to presetFlag; returns the load's result.
    HRESULT load(VARIANT_BOOL firstTime = VARIANT_TRUE, const std::string& module = QF_ADDIN_MODULE)
    {
        connectionFlag = presetFlag;
        return driver.load(module, firstTime, connectionFlag);
    }

    // The settings and scheme folders of the test.
    SettingsSandbox sandbox;
    Com::Ptr<DevStudio::Application> application = DevStudio::Application::create();
    DevStudio::AddInDriver driver{*application};
    static constexpr VARIANT_BOOL presetFlag = 5;
    VARIANT_BOOL connectionFlag = presetFlag;
};
