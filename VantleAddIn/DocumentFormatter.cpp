#include "DocumentFormatter.h"

#include "AddInOptions.h"
#include "AppSettings.h"
#include "Com_Bstr.h"
#include "Com_Variant.h"
#include "Diagnostic.h"
#include "FileFormatter.h"
#include "FileProgressDlg.h"
#include "FormatEngine.h"
#include "InPlaceFile.h"
#include "ProtectedRegions.h"
#include "StringUtil.h"
#include "TextFileForm.h"
#include "Ui_Backend.h"
#include "Ui_Ids.h"
#include "Ui_Prompter.h"
#include "VantleMessages.h"

#include <sstream>

namespace
{

// Whether the run may go on: always without a progress dialog; with one,
// once waiting events (a click on Cancel) are handled and no Cancel came.
bool goOn(FileProgressDlg* progress)
{
    if (progress == nullptr)
        return true;
    Ui::pumpMessages();
    return !progress->isCancelled();
}

// The document's full name; "<Unknown>" when the host does not give it.
std::string nameOf(ITextDocument& document)
{
    Com::Bstr name;
    if (FAILED(document.get_FullName(name.out())) || !name.get())
        return MSG_UNKNOWN_DOCUMENT_NAME;
    return name.str();
}

// The file on disk backed up as it was last saved: an editor's unsaved
// text is not what the user could go back to.
bool backUpDiskFile(const std::string& name, const std::string& backupExtension)
{
    InPlaceFile file(name);
    const InPlaceFile::ReadResult read = file.read();
    return (read == InPlaceFile::ReadResult::Read || read == InPlaceFile::ReadResult::Empty) &&
           file.writeBackup(backupExtension);
}

// Puts the caret back where it was when it goes, whatever ended the run:
// taking the text selects all of it.
class CaretKeeper
{
public:
    explicit CaretKeeper(ITextSelection& selection) : kept(selection)
    {
        kept.get_CurrentLine(&line);
        kept.get_CurrentColumn(&column);
    }
    ~CaretKeeper() { kept.MoveTo(line, column, Com::Variant(std::int32_t(0)).get()); }
    CaretKeeper(const CaretKeeper&) = delete;
    CaretKeeper& operator=(const CaretKeeper&) = delete;

private:
    ITextSelection& kept;
    // 0 when the host does not tell.
    long line = 0;
    long column = 0;
};

} // namespace

DocumentFormatter::DocumentFormatter(MessageSink messageSink, const AddInOptions& addInOptions)
    : addMessage(std::move(messageSink)), options(addInOptions)
{
}

void DocumentFormatter::reportNoText() const
{
    Ui::Prompter::messageBox(MSG_CANNOT_GET_TEXT, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    addMessage(MSG_CANNOT_GET_TEXT, AddInOptions::error);
}

bool DocumentFormatter::mayFormat(ITextDocument& document, const std::string& name) const
{
    if (!hasListedExtension(name, options.fileExtensions))
    {
        const std::string question = Base::formatString(MSG_EXTENSION_NOT_REGISTERED.c_str(), name.c_str());
        if (Ui::Prompter::messageBox(question, Ui::MessageButtons::yesNoCancel, Ui::MessageIcon::question) != Ui::IDYES)
        {
            addMessage(question, AddInOptions::error);
            return false;
        }
    }
    if (!options.promptUnsaved)
        return true;
    VARIANT_BOOL saved = VARIANT_FALSE;
    if (SUCCEEDED(document.get_Saved(&saved)) && saved != VARIANT_FALSE)
        return true;
    switch (Ui::Prompter::messageBox(MSG_SAVE_UNSAVED_FILE, Ui::MessageButtons::yesNoCancel,
                                     Ui::MessageIcon::question))
    {
    case Ui::IDYES:
    {
        long status = 0;
        if (document.Save(Com::Variant(name).get(), Com::Variant(std::int16_t(0)).get(), &status) == S_OK &&
            status == 1)
            return true;
        Ui::Prompter::messageBox(MSG_CANNOT_SAVE_FILE, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
        addMessage(MSG_CANNOT_SAVE_FILE, AddInOptions::error);
        return false;
    }
    case Ui::IDNO: return true;
    default: return false;
    }
}

void DocumentFormatter::format(ITextDocument& document, const Vantle::PropertySet& scheme,
                               FileProgressDlg* progress) const
{
    if (!goOn(progress))
        return;
    if (progress != nullptr)
        progress->resetProgress();
    FileProgressDlg::UpdateFunction update(progress, MSG_ACTIVE_DOCUMENT);
    update(MSG_OPENING_FILE);

    VARIANT_BOOL readOnly = VARIANT_TRUE;
    if (FAILED(document.get_ReadOnly(&readOnly)) || readOnly != VARIANT_FALSE)
    {
        addMessage(MSG_FILE_READ_ONLY, AddInOptions::information);
        return;
    }
    const std::string name = nameOf(document);
    if (!mayFormat(document, name))
        return;

    Com::Ptr<IDispatch> selectionDispatch;
    Com::Ptr<ITextSelection> selection;
    if (FAILED(document.get_Selection(selectionDispatch.out())) ||
        FAILED(selection.queryFrom(selectionDispatch.get())))
    {
        reportNoText();
        return;
    }
    const CaretKeeper caret(*selection);
    selection->SelectAll();
    Com::Bstr selected;
    if (FAILED(selection->get_Text(selected.out())))
    {
        reportNoText();
        return;
    }
    const std::string text = selected.str();
    // A NUL byte means UTF-16 or binary data, which byte-wise formatting
    // would corrupt.
    if (Pellam::isBinaryText(text))
    {
        reportNoText();
        return;
    }

    std::istringstream input(Pellam::withLfLineEnds(text));
    std::ostringstream output;
    Base::DiagnosticList diagnostics;
    const FormatSettings settings(scheme, getProtectedRegions());
    if (!goOn(progress))
        return;
    Vantle::UpdateFunctor neverCancels;
    Vantle::UpdateFunctor& stages = progress != nullptr ? static_cast<Vantle::UpdateFunctor&>(update) : neverCancels;
    if (FormatEngine().format(settings, input, output, diagnostics, stages) != 0)
    {
        update(MSG_FILE_NOT_FORMATTED);
        for (const Base::Diagnostic& diagnostic : diagnostics)
            addMessage(FileFormatter::diagnosticLine(name, diagnostic.position().line(),
                                                     diagnostic.position().column(), diagnostic.severity(),
                                                     diagnostic.text()),
                       diagnostic.severity());
        addMessage(Base::formatString(MSG_PARSE_FAILED.c_str(), name.c_str()), AddInOptions::error);
        return;
    }

    update(MSG_WRITING_FILE);
    const std::string formatted = Pellam::withLineEnd(output.str(), Pellam::dominantLineEnd(text));
    // An equal text would only cost an undo step and the saved state, and
    // overwrite the backup of an earlier run.
    if (formatted != text)
    {
        if (options.createBackups && !backUpDiskFile(name, options.backupExtension))
        {
            addMessage(Base::formatString(MSG_BACKUP_FAILED.c_str(), name.c_str()), AddInOptions::error);
            return;
        }
        if (FAILED(selection->put_Text(Com::Bstr(formatted).get())))
        {
            addMessage(Base::formatString(MSG_WRITE_BACK_FAILED.c_str(), name.c_str()), AddInOptions::error);
            return;
        }
    }
    update(MSG_COMPLETED_FILE);
}
