#pragma once

#include "Ui_Control.h"
#include "Ui_Dialog.h"
#include "Vantle_UpdateFunctor.h"

#include <optional>
#include <string>

// The modeless window of a run over many files: the stage of the current
// file, a bar over the file's stages, and Cancel. The caller creates it
// (Create, with its main window as the parent), shows it, and destroys it
// with the object when the run ends.
class FileProgressDlg : public Ui::Dialog
{
public:
    enum
    {
        IDD = 137,
        IDC_STATUS_TEXT = 1009,
        IDC_FILE_PROGRESS = 357,
    };

    // The engine's progress callback for one file: fills the stage texts
    // with the file's name, shows them, and cancels the engine once the
    // user pressed Cancel.
    class UpdateFunction : public Vantle::UpdateFunctor
    {
    public:
        // dialog may be null (nothing is shown and every call cancels); it
        // is not owned.
        UpdateFunction(FileProgressDlg* dialog, const std::string& fileName);
        ~UpdateFunction() override;

        // False when there is no dialog or Cancel was pressed; otherwise
        // shows format with the file name in place of its "%s", advances
        // the bar by one step and returns true.
        bool operator()(const std::string& format) override;

    private:
        FileProgressDlg* dialog;
        std::string fileName;
    };

    FileProgressDlg();

    static const Ui::DialogTemplate& dialogTemplate();

    // Centres the window, sets the caption to the product's name and the
    // bar to the five stages of a file (0..5, step 1).
    bool OnInitDialog() override;
    // Cancel, Escape and closing the window ask the run to stop; the
    // window stays until the run ends.
    void OnCancel() override;

    // Shows text (two lines fit) and, with step, advances the bar.
    void setStatus(const std::string& text, bool step);
    void showProgress(bool show);
    void resetProgress();
    bool isCancelled() const { return cancelled; }

private:
    std::optional<Ui::Control> progressBar;
    bool cancelled = false;
};
