#pragma once

#include "QuillfairApp.h"

#include "Ui_Prompter.h"

#include <string>

// For the length of one call from the host into the add-in: the message
// boxes it shows carry the add-in's name. The dialog layer is shared with
// the host, so the host's caption comes back afterwards.
class ModuleStateScope
{
public:
    ModuleStateScope() : hostCaption(Ui::Prompter::caption()) { Ui::Prompter::setCaption(theApp.appName()); }
    ~ModuleStateScope() { Ui::Prompter::setCaption(hostCaption); }
    ModuleStateScope(const ModuleStateScope&) = delete;
    ModuleStateScope& operator=(const ModuleStateScope&) = delete;

private:
    std::string hostCaption;
};
