#pragma once

#include "Ui_Dialog.h"

#include <string>

namespace VantleUI
{

// "Save Scheme": asks for the name under which the scheme manager saves the
// edited scheme, proposing one. OK refuses a name the scheme store could
// not hold: a blank one, and one with a line break or a NUL (pasted into
// the edit), which no scheme file can carry. The name is not trimmed:
// blanks at its ends are part of it.
class SchemeSaveAsDlg : public Ui::Dialog
{
public:
    enum ControlId : int
    {
        IDC_SCHEME_NAME = 304,
    };
    static constexpr int TEMPLATE_ID = 285;
    static const Ui::DialogTemplate& dialogTemplate();

    explicit SchemeSaveAsDlg(const std::string& proposedName, Ui::Window* parentWindow = nullptr);

    // The proposal until OK, then the name entered.
    std::string name() const { return schemeName; }

    void DoDataExchange(Ui::DataExchange& dx) override;
    // Every control gets the What's-This popup, one without context help
    // too: the dialog has no help topic of its own.
    bool OnHelpInfo(const Ui::HelpInfo& info) override;

private:
    std::string schemeName;
};

} // namespace VantleUI
