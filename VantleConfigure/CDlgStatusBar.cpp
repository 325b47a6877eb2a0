/*
 * Brings the bar's panes up to date against its parent dialog, but only while the bar is shown.
 */
#include "CDlgStatusBar.h"

void CDlgStatusBar::OnIdleUpdateCmdUI(bool disableIfNoHandler)
{
    Ui::Window* dialog = GetParent();
    if (IsWindowVisible() && dialog != nullptr)
        UpdateCmdUI(*dialog, disableIfNoHandler);
}
