/*
 * A modal dialog that shows the stage a file is at, steps a progress bar once per stage, and
 * records a click on Cancel. UpdateFunction binds a file name to the dialog: each call fills a
 * stage message with the name, shows it, steps the bar, and returns false once the dialog is
 * missing or cancelled. resetProgress starts each file's five steps from zero, and the bar can be
 * used only after OnInitDialog has looked it up.
 */
#include "FileProgressDlg.h"

#include "StringUtil.h"
#include "Ui_Ids.h"
#include "VantleConstants.h"

namespace
{
// The stages a file goes through: opening, analyzing, formatting, writing,
// completed.
constexpr int FILE_STAGES = 5;
} // namespace

FileProgressDlg::UpdateFunction::UpdateFunction(FileProgressDlg* progressDialog, const std::string& name)
    : dialog(progressDialog), fileName(name)
{
}

FileProgressDlg::UpdateFunction::~UpdateFunction() = default;

bool FileProgressDlg::UpdateFunction::operator()(const std::string& format)
{
    // Returning false is how the caller learns to stop, and nothing is shown after a Cancel.
    if (dialog == nullptr || dialog->isCancelled())
        return false;
    // The name is an argument, never part of the format: a name holding
    // "%" comes out as it is.
    dialog->setStatus(Base::formatString(format.c_str(), fileName.c_str()), true);
    return true;
}

FileProgressDlg::FileProgressDlg() : Ui::Dialog(dialogTemplate())
{
}

const Ui::DialogTemplate& FileProgressDlg::dialogTemplate()
{
    // The template is built once, on the first call, and shared by every dialog.
    static const Ui::DialogTemplate progress = [] {
        Ui::DialogTemplate made;
        made.id = IDD;
        made.width = 253;
        made.height = 95;
        made.style = Ui::modalFrame;
        made.controls = {
            {IDC_STATUS_TEXT, Ui::ControlKind::staticText, "", 0, 0, Ui::rectOf(7, 9, 239, 27)},
            {IDC_FILE_PROGRESS, Ui::ControlKind::progressBar, "", 0, 0, Ui::rectOf(7, 44, 239, 12)},
            {Ui::IDCANCEL, Ui::ControlKind::defaultButton, "Cancel", Ui::groupStart, 0, Ui::rectOf(101, 65, 50, 14)},
        };
        return made;
    }();
    return progress;
}

bool FileProgressDlg::OnInitDialog()
{
    Ui::Dialog::OnInitDialog();
    CenterWindow();
    SetWindowText(PRODUCT_DISPLAY_NAME);
    progressBar = GetDlgItem(IDC_FILE_PROGRESS);
    // With a range of 0 to 5 and a step of 1, each stage moves the bar a fifth of the way.
    progressBar->SetRange(0, FILE_STAGES);
    progressBar->SetStep(1);
    return true;
}

void FileProgressDlg::OnCancel()
{
    // Only the flag is set and the dialog stays open; the formatter sees the Cancel the next time
    // it polls isCancelled.
    cancelled = true;
}

void FileProgressDlg::setStatus(const std::string& text, bool step)
{
    // Every status update also puts the Cancel button's caption back to "Cancel".
    GetDlgItem(Ui::IDCANCEL).SetWindowText("Cancel");
    GetDlgItem(IDC_STATUS_TEXT).SetWindowText(text);
    // progressBar is null until OnInitDialog has run, and then the text alone is shown.
    if (step && progressBar)
        progressBar->StepIt();
}

void FileProgressDlg::showProgress(bool show)
{
    GetDlgItem(IDC_FILE_PROGRESS).ShowWindow(show);
}

void FileProgressDlg::resetProgress()
{
    // Before OnInitDialog there is no bar, so this does nothing.
    if (progressBar)
        progressBar->SetPos(0);
}
