#pragma once

#include "Registry.h"

#include <filesystem>

// Points the settings at the workspace reader built beside the programs:
// the main window loads it as it opens, and says so in a message box when
// it cannot.
inline void useBuiltWorkspaceReader()
{
    RegistryKey::localMachine()
        .createSubKey("SOFTWARE\\WWhizInterface")
        .setString("Path", std::filesystem::path(QF_READER_MODULE).parent_path().string());
}
