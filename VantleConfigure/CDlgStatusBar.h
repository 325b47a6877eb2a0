#pragma once

#include "Ui_StatusBar.h"

// A status bar that lives in a dialog rather than a frame window: the idle
// pass brings its panes up to date against the dialog, whose update
// handlers say what each pane shows. A pane the dialog has no handler for
// keeps its text (the idle pass does not disable such panes).
class CDlgStatusBar : public Ui::StatusBar
{
public:
    // Only while the bar is shown and has its dialog.
    void OnIdleUpdateCmdUI(bool disableIfNoHandler) override;
};
