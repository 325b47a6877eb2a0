#pragma once

#include "Ui_Backend.h"
#include "Ui_DialogTemplate.h"
#include "Ui_Export.h"
#include "Ui_Window.h"

namespace Ui
{

// A dialog made from a template (CDialog): modal with DoModal, or modeless
// with Create and DestroyWindow.
class QF_UI_API Dialog : public Window
{
public:
    explicit Dialog(const DialogTemplate& dialogTemplate, Window* parent = nullptr);
    ~Dialog() override;

    // Makes the window, runs OnInitDialog, shows it and runs it until
    // EndDialog (an EndDialog from OnInitDialog ends it before it shows);
    // returns EndDialog's result. The window is destroyed
    // before it returns. -1 when the window could not be made.
    virtual int DoModal();
    // Makes the modeless window (hidden until ShowWindow) and runs
    // OnInitDialog; false when the window could not be made. parent null:
    // the constructor's parent.
    bool Create(Window* parent = nullptr);

    // Loads the controls (UpdateData(false)); returns true. True asks for
    // the focus on the first control that takes it; false says the dialog
    // has placed the focus itself (the window is made either way).
    virtual bool OnInitDialog();
    // Saves the controls; when that succeeds, EndDialog(IDOK).
    virtual void OnOK();
    // EndDialog(IDCANCEL).
    virtual void OnCancel();
    // Ends a modal dialog with the result; hides a modeless one.
    void EndDialog(int result);

    const DialogTemplate& GetTemplate() const { return dialogTemplate; }
    // Whether DoModal runs and EndDialog has not yet been called.
    bool isModalRunning() const { return modalRunning; }

protected:
    // A click on IDOK runs OnOK, on IDCANCEL OnCancel (the backend sends a
    // click on IDCANCEL for Escape and the close request too, and one on
    // IDOK for Enter).
    void OnUnhandledNotification(int controlId, Notification notification) override;
    // Makes the window in the role and runs OnInitDialog; false when the
    // backend could not make it.
    bool createWindow(WindowPeer* parentPeer, WindowRole role);

private:
    DialogTemplate dialogTemplate;
    bool modalRunning = false;
    // Whether the backend's modal loop runs (EndDialog from OnInitDialog
    // comes before it and keeps it from starting).
    bool inModalLoop = false;
    int modalResult = 0;
};

} // namespace Ui
