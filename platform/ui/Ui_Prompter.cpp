/*
 * Holds the program's caption in a function-local static, made on first use, and hands every
 * prompt to the selected backend.
 */
#include "Ui_Prompter.h"

#include "Ui_Backend.h"

namespace Ui
{

namespace
{
std::string& programCaption()
{
    static std::string caption;
    return caption;
}
} // namespace

void Prompter::setCaption(const std::string& caption)
{
    programCaption() = caption;
}

const std::string& Prompter::caption()
{
    return programCaption();
}

int Prompter::messageBox(const std::string& text, MessageButtons buttons, MessageIcon icon)
{
    // The caption is read at each call, so each box shows the latest setCaption.
    return backend().messageBox(text, caption(), buttons, icon);
}

std::vector<std::string> Prompter::chooseFiles(const FileChooser& chooser)
{
    return backend().chooseFiles(chooser);
}

std::optional<std::string> Prompter::chooseFolder(const FolderChooser& chooser)
{
    return backend().chooseFolder(chooser);
}

} // namespace Ui
