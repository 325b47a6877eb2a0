#pragma once

#include "Ui_Dialog.h"

namespace VantleUI
{

// The modal About box of the desktop program and the add-in: the product's
// name and version, and OK.
class AboutDlg : public Ui::Dialog
{
public:
    enum
    {
        IDD = 349,
        IDC_ABOUT_GROUP = 1005,
        IDC_ABOUT_TEXT = 1000,
    };

    explicit AboutDlg(Ui::Window* parent = nullptr);

    static const Ui::DialogTemplate& dialogTemplate();

    // Shows the running version: the template's text would go stale with
    // every release.
    bool OnInitDialog() override;
    // Every control gets the popup, one without a context id too.
    bool OnHelpInfo(const Ui::HelpInfo& info) override;
};

} // namespace VantleUI
