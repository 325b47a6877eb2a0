/*
 * Builds the Save Scheme template once and shows the proposed name. On OK, it refuses a blank
 * name, or one with a line break or NUL, with a message box and a failed exchange.
 */
#include "VantleUI_SchemeSaveAsDlg.h"

#include "CharClass.h"
#include "ContextHelp.h"
#include "VantleMessages.h"
#include "VantleUI_DataExchange.h"

#include "Ui_Ids.h"
#include "Ui_Prompter.h"

namespace VantleUI
{

namespace
{

Ui::DialogTemplate saveAsTemplate()
{
    using Ui::ControlKind;
    using Ui::rectOf;
    const int id = SchemeSaveAsDlg::TEMPLATE_ID;
    Ui::DialogTemplate dialog;
    dialog.id = id;
    dialog.caption = "Save Scheme";
    dialog.width = 186;
    dialog.height = 60;
    dialog.style = Ui::modalFrame | Ui::contextHelp;
    // The name edit is the only control with a help id; the static text and both buttons carry 0.
    dialog.controls = {
        {Ui::IDC_STATIC, ControlKind::staticText, "Save this formatting scheme as:", 0, 0, rectOf(7, 7, 172, 8)},
        {SchemeSaveAsDlg::IDC_SCHEME_NAME, ControlKind::edit, "", Ui::scroll,
         Ui::helpIdOf(id, SchemeSaveAsDlg::IDC_SCHEME_NAME), rectOf(7, 18, 172, 14)},
        {Ui::IDOK, ControlKind::defaultButton, "OK", Ui::groupStart, 0, rectOf(75, 39, 50, 14)},
        {Ui::IDCANCEL, ControlKind::button, "Cancel", 0, 0, rectOf(129, 39, 50, 14)},
    };
    return dialog;
}

// What a scheme file cannot hold in a name.
bool holdsLineBreakOrNul(const std::string& name)
{
    // The set is built with length 3 so that the NUL is part of it; the literal alone would end at
    // the NUL.
    return name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

} // namespace

const Ui::DialogTemplate& SchemeSaveAsDlg::dialogTemplate()
{
    static const Ui::DialogTemplate saveAs = saveAsTemplate();
    return saveAs;
}

SchemeSaveAsDlg::SchemeSaveAsDlg(const std::string& proposedName, Ui::Window* parentWindow)
    : Dialog(dialogTemplate(), parentWindow), schemeName(proposedName)
{
}

void SchemeSaveAsDlg::DoDataExchange(Ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    DDX_StringText(&dx, IDC_SCHEME_NAME, schemeName);
    if (!dx.m_bSaveAndValidate)
        return;
    // A blank name is checked first, so an empty one gets the missing-name message; line breaks
    // and NULs are checked only after that.
    const std::string* refusal = Base::isWhiteSpaceOnly(schemeName)      ? &MSG_SCHEME_NAME_MISSING
                                 : holdsLineBreakOrNul(schemeName) ? &MSG_SCHEME_NAME_LINE_BREAK
                                                                   : nullptr;
    if (refusal == nullptr)
        return;
    Ui::Prompter::messageBox(*refusal, Ui::MessageButtons::ok, Ui::MessageIcon::information);
    // The exchange fails after the message, so OK does not succeed with this name.
    dx.Fail();
}

bool SchemeSaveAsDlg::OnHelpInfo(const Ui::HelpInfo& info)
{
    return answerHelpInfo(info, HelpInfoVariant::popupAlways);
}

} // namespace VantleUI
