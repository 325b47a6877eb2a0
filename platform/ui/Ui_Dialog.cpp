/*
 * Builds a template dialog on the backend: createWindow makes the native window, then OnInitDialog
 * loads the controls and may place the focus. DoModal and EndDialog share modalRunning,
 * inModalLoop and modalResult. With this state, an EndDialog called before the backend's loop
 * starts still ends the dialog with its result.
 */
#include "Ui_Dialog.h"

#include "Ui_Ids.h"

namespace Ui
{

namespace
{
// Static text, group boxes, frames and progress bars never take the focus; every other kind does.
bool takesFocus(const ControlTemplate& control)
{
    switch (control.kind)
    {
    case ControlKind::staticText:
    case ControlKind::groupBox:
    case ControlKind::frame:
    case ControlKind::progressBar:
        return false;
    default:
        return true;
    }
}

// The first control in tab order that is visible, enabled and takes the
// focus gets it, as a dialog does when it opens.
void focusFirstControl(WindowPeer& peer)
{
    for (int id : peer.controlIds())
        if (takesFocus(*peer.findControl(id)) && peer.isVisible(id) && peer.isEnabled(id))
        {
            peer.setFocus(id);
            return;
        }
}
} // namespace

Dialog::Dialog(const DialogTemplate& layout, Window* parentWindow)
    : Window(parentWindow), dialogTemplate(layout)
{
}

Dialog::~Dialog() = default;

bool Dialog::createWindow(WindowPeer* parentWindow, WindowRole role)
{
    attachPeer(backend().createDialog(*this, dialogTemplate, parentWindow, role));
    if (!IsWindow())
        return false;
    // OnInitDialog may end or destroy the window, so the window is checked again before it is
    // focused.
    if (OnInitDialog() && IsWindow())
        focusFirstControl(*peer());
    return true;
}

int Dialog::DoModal()
{
    // This is set before the window exists, so that an EndDialog from OnInitDialog records its
    // result, clears the flag and keeps the loop from running.
    modalRunning = true;
    if (!createWindow(parentPeer(), WindowRole::modalDialog))
    {
        modalRunning = false;
        return -1;
    }
    if (modalRunning)
    {
        inModalLoop = true;
        modalResult = backend().runModal(*this);
        inModalLoop = false;
        modalRunning = false;
    }
    DestroyWindow();
    return modalResult;
}

bool Dialog::Create(Window* newParent)
{
    if (newParent != nullptr)
        setParentWindow(newParent);
    return createWindow(parentPeer(), WindowRole::modelessDialog);
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void Dialog::EndDialog(int result)
{
    // Before the loop starts, only the result is stored; DoModal returns it after DestroyWindow.
    if (modalRunning)
    {
        modalRunning = false;
        modalResult = result;
        if (inModalLoop)
            backend().endModal(*this, result);
    }
    else if (IsWindow())
    {
        ShowWindow(false);
    }
}

void Dialog::OnUnhandledNotification(int controlId, Notification notification)
{
    if (notification != Notification::click)
        return;
    if (controlId == IDOK)
        OnOK();
    else if (controlId == IDCANCEL)
        OnCancel();
}

} // namespace Ui
