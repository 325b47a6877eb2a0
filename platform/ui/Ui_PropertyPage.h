#pragma once

#include "Ui_Dialog.h"
#include "Ui_Export.h"

#include <string>

namespace Ui
{

class PropertySheet;

// One page of a property sheet (CPropertyPage). Its tab caption is its
// template's caption; its window is made the first time the sheet
// activates it, as a child of the sheet.
class QF_UI_API PropertyPage : public Dialog
{
public:
    explicit PropertyPage(const DialogTemplate& dialogTemplate);
    // Leaves its sheet, which may outlive it.
    ~PropertyPage() override;

    // The page becomes the active one. The base reloads the controls
    // (UpdateData(false)) on every activation but the first, whose load is
    // OnInitDialog's; false refuses the activation.
    virtual bool OnSetActive();
    // The page is about to be left: the base saves it (UpdateData(true));
    // false keeps the page active.
    virtual bool OnKillActive();

    void SetModified(bool modified = true) { modified_ = modified; }
    bool isModified() const { return modified_; }

    std::string caption() const { return GetTemplate().caption; }
    PropertySheet* sheet() const { return sheet_; }

private:
    friend class PropertySheet;
    // Made by the sheet at the page's first activation.
    bool createInSheet(PropertySheet& owner);

    PropertySheet* sheet_ = nullptr;
    bool firstActivation = true;
    bool modified_ = false;
};

} // namespace Ui
