#pragma once

#include "platform/ui/HeadlessUi.h"

#include "Ui_Dialog.h"
#include "support/SettingsSandbox.h"

#include "DevStudio_AddInDriver.h"
#include "DevStudio_Application.h"

#include <string>
#include <vector>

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

    // A member of a dispatch interface looked up by name as a late-bound
    // caller does; DISPID_UNKNOWN when the interface does not know it.
    static DISPID dispatchIdOf(IDispatch& part, std::string name)
    {
        LPOLESTR names[] = {&name[0]};
        DISPID id = DISPID_UNKNOWN;
        part.GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        return id;
    }

    // Calls the member late-bound with the arguments, the last first.
    static HRESULT invokeLateBound(IDispatch& part, DISPID id, std::vector<VARIANT> arguments = {})
    {
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<unsigned>(arguments.size()), 0};
        return part.Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr);
    }

    // A variant that lends the object to a call, without a reference of
    // its own.
    static VARIANT lent(IDispatch* object)
    {
        VARIANT value;
        value.vt = VT_DISPATCH;
        value.pdispVal = object;
        return value;
    }

    // The settings and scheme folders of the test.
    SettingsSandbox sandbox;
    Com::Ptr<DevStudio::Application> application = DevStudio::Application::create();
    DevStudio::AddInDriver driver{*application};
    static constexpr VARIANT_BOOL presetFlag = 5;
    VARIANT_BOOL connectionFlag = presetFlag;
};
