#pragma once

#include "Ui_Export.h"
#include "Ui_MessageBoxStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace Ui
{

// One file-type filter of a file chooser: "C/C++ files" with "*.cpp;*.h".
struct FileFilter
{
    std::string description;
    // Patterns separated by ';'.
    std::string patterns;
};

struct FileChooser
{
    std::string title;
    // Where the chooser opens; empty for the backend's choice.
    std::string initialFolder;
    std::vector<FileFilter> filters;
    bool multiSelect = false;
};

struct FolderChooser
{
    std::string title;
    std::string initialFolder;
};

// Asks the user: message boxes, and file and folder choosers, through the
// selected backend. Every message box carries the program's caption, which
// the program sets once at start (the product's display name); the layer
// links no core code to find it.
class QF_UI_API Prompter
{
public:
    static void setCaption(const std::string& caption);
    static const std::string& caption();

    // Returns IDOK, IDYES, IDNO or IDCANCEL.
    static int messageBox(const std::string& text, MessageButtons buttons = MessageButtons::ok,
                          MessageIcon icon = MessageIcon::exclamation);
    // Full paths of the chosen files; empty when cancelled.
    static std::vector<std::string> chooseFiles(const FileChooser& chooser);
    static std::optional<std::string> chooseFolder(const FolderChooser& chooser);
};

} // namespace Ui
