/*
 * Holds the one selected backend in a file-level pointer and forwards the free functions to it;
 * backend throws until setBackend has supplied one.
 */
#include "Ui_Backend.h"

#include "Ui_StatusBar.h"

#include <stdexcept>

namespace Ui
{

namespace
{
Backend* selectedBackend = nullptr;
}

Backend::~Backend() = default;

bool Backend::hasHelpPopups() const
{
    return true;
}

void setBackend(Backend* backend)
{
    selectedBackend = backend;
}

Backend& backend()
{
    if (selectedBackend == nullptr)
        throw std::logic_error("no dialog backend is selected");
    return *selectedBackend;
}

void pumpMessages()
{
    backend().pumpMessages();
}

void runIdleUpdates()
{
    // False makes panes without an update handler disabled.
    StatusBar::idleUpdateAll(false);
}

} // namespace Ui
