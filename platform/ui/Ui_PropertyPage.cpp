#include "Ui_PropertyPage.h"

#include "Ui_PropertySheet.h"

namespace Ui
{

PropertyPage::PropertyPage(const DialogTemplate& layout) : Dialog(layout)
{
}

PropertyPage::~PropertyPage()
{
    DestroyWindow();
    if (sheet_ != nullptr)
        sheet_->removePage(this);
}

bool PropertyPage::createInSheet(PropertySheet& owner)
{
    sheet_ = &owner;
    setParentWindow(&owner);
    firstActivation = true;
    return createWindow(owner.peer(), WindowRole::page);
}

bool PropertyPage::OnSetActive()
{
    // The first activation follows the window's making, whose
    // OnInitDialog has just loaded the page.
    if (firstActivation)
        firstActivation = false;
    else
        UpdateData(false);
    return true;
}

bool PropertyPage::OnKillActive()
{
    return UpdateData(true);
}

} // namespace Ui
