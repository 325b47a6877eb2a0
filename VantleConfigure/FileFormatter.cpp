/*
 * Runs one file through reading, formatting and in-place replacement, and turns every outcome into
 * lines for the message sink. format wraps formatChecked so that any exception becomes a line and
 * the caller can go on to its next file. formatChecked polls for a Cancel, reads the file through
 * InPlaceFile, runs FormatEngine over its text, and then either replaces the file or passes on the
 * engine's diagnostics. A progress dialog, when given, both answers the Cancel checks and receives
 * each stage through an UpdateFunction bound to the path.
 */
#include "FileFormatter.h"

#include "AppSettings.h"
#include "Diagnostic.h"
#include "FileProgressDlg.h"
#include "FormatEngine.h"
#include "InPlaceFile.h"
#include "ProtectedRegions.h"
#include "StringUtil.h"
#include "Trn_Exception.h"
#include "Ui_Backend.h"
#include "Ui_Prompter.h"
#include "VantleMessages.h"

#include <new>
#include <sstream>

namespace
{
// These match severities 1 and 3 of MessageSink; this file passes 2 only as a diagnostic's own
// severity.
constexpr int INFORMATION = 1;
constexpr int ERROR_SEVERITY = 3;

const char* severityWord(int severity)
{
    switch (severity)
    {
    case 2: return "warning: ";
    case 3: return "error: ";
    // Any severity other than 2 or 3 is worded as information.
    default: return "information: ";
    }
}

// Whether the run may go on: always without a progress dialog; with one,
// once waiting events (a click on Cancel) are handled and no Cancel came.
bool goOn(FileProgressDlg* progress)
{
    if (progress == nullptr)
        return true;
    // Waiting events are pumped first, so that a queued click on Cancel reaches the dialog before
    // the flag is read.
    Ui::pumpMessages();
    return !progress->isCancelled();
}
} // namespace

FileFormatter::FileFormatter(MessageSink messageSink, bool makeBackups, const std::string& backupSuffix)
    : FileFormatter(std::move(messageSink), makeBackups, backupSuffix, Policy())
{
}

FileFormatter::FileFormatter(MessageSink messageSink, bool makeBackups, const std::string& backupSuffix,
                             Policy frontEndPolicy)
    : addMessage(std::move(messageSink)), createBackups(makeBackups), backupExtension(backupSuffix),
      policy(std::move(frontEndPolicy))
{
}

std::string FileFormatter::diagnosticLine(const std::string& path, int line, int column, int severity,
                                          const std::string& text)
{
    // For example, ("a.c", 12, 5, 3, "bad") gives "a.c(12) : error: col 5: bad".
    return path + "(" + std::to_string(line) + ") : " + severityWord(severity) + "col " + std::to_string(column) +
           ": " + text;
}

void FileFormatter::format(const std::string& path, const Vantle::PropertySet& scheme,
                           FileProgressDlg* progress) const
{
    try
    {
        formatChecked(path, scheme, progress);
    }
    catch (const Trn::Exception& failure)
    {
        // Each handler turns the failure into lines and swallows it.
        reportUnexpected(path, failure.message());
    }
    catch (const std::bad_alloc&)
    {
        if (policy.showOutOfMemory)
            Ui::Prompter::messageBox(MSG_OUT_OF_MEMORY, Ui::MessageButtons::ok, Ui::MessageIcon::stop);
        // The out-of-memory line carries no path.
        addMessage(MSG_OUT_OF_MEMORY, ERROR_SEVERITY);
    }
    catch (const std::exception& failure)
    {
        reportUnexpected(path, failure.what());
    }
    catch (...)
    {
        reportUnexpected(path, policy.unknownFailureDetail);
    }
}

void FileFormatter::formatChecked(const std::string& path, const Vantle::PropertySet& scheme,
                                  FileProgressDlg* progress) const
{
    if (!goOn(progress))
        return;
    // The bar is reset so that each file's stages fill it from zero.
    if (progress != nullptr)
        progress->resetProgress();
    // With no dialog, update shows nothing, returns false and stops no step.
    FileProgressDlg::UpdateFunction update(progress, path);
    update(MSG_OPENING_FILE);
    // The extension check comes after the first stage is shown, and a passed-over file gets no
    // line.
    if (policy.listedExtensions && !hasListedExtension(path, *policy.listedExtensions))
        return;
    addMessage(Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), path.c_str()), INFORMATION);

    InPlaceFile file(path);
    switch (file.read())
    {
    case InPlaceFile::ReadResult::Read: break;
    case InPlaceFile::ReadResult::Missing:
        addMessage(Base::formatString(MSG_FILE_NOT_FOUND.c_str(), path.c_str()), ERROR_SEVERITY);
        return;
    case InPlaceFile::ReadResult::NotReadWrite:
        addMessage(Base::formatString(MSG_FILE_NOT_READ_WRITE.c_str(), path.c_str()), ERROR_SEVERITY);
        return;
    case InPlaceFile::ReadResult::Empty:
        // Left as it is: no stage says it was formatted.
        return;
    case InPlaceFile::ReadResult::Unreadable:
    case InPlaceFile::ReadResult::Binary:
        // Text with NUL bytes (UTF-16, binary) would be corrupted by the
        // engine's single-byte edits: it is left as it is.
        reportUnreadable(path);
        return;
    }

    std::istringstream input(file.engineText());
    std::ostringstream output;
    Base::DiagnosticList diagnostics;
    const FormatSettings settings(scheme, getProtectedRegions());
    // This second Cancel check is the last one before the engine runs; a Cancel here also ends the
    // file without a line.
    if (!goOn(progress))
        return;
    Vantle::UpdateFunctor neverCancels;
    // Without a dialog, the engine gets a default-constructed functor rather than update.
    Vantle::UpdateFunctor& stages = progress != nullptr ? static_cast<Vantle::UpdateFunctor&>(update) : neverCancels;
    // A result of zero from the engine means success; any other value takes the failure path
    // below, and the file is left untouched.
    if (FormatEngine().format(settings, input, output, diagnostics, stages) == 0)
    {
        update(MSG_WRITING_FILE);
        // When backups are off, an empty extension is passed in.
        switch (file.replace(output.str(), createBackups ? backupExtension : std::string()))
        {
        case InPlaceFile::WriteResult::Written:
        // A file whose formatted text equals what was read counts as completed, just as a written
        // one does.
        case InPlaceFile::WriteResult::Unchanged: break;
        case InPlaceFile::WriteResult::BackupFailed:
            addMessage(Base::formatString(MSG_BACKUP_FAILED.c_str(), path.c_str()), ERROR_SEVERITY);
            return;
        case InPlaceFile::WriteResult::WriteBackFailed:
            addMessage(Base::formatString(MSG_WRITE_BACK_FAILED.c_str(), path.c_str()), ERROR_SEVERITY);
            return;
        }
        // Only a file that holds its formatted text is completed.
        update(MSG_COMPLETED_FILE);
        return;
    }
    update(MSG_FILE_NOT_FORMATTED);
    // Each diagnostic keeps the engine's own severity, both in its line and as the line's
    // severity.
    for (const Base::Diagnostic& diagnostic : diagnostics)
        addMessage(diagnosticLine(path, diagnostic.position().line(), diagnostic.position().column(),
                                  diagnostic.severity(), diagnostic.text()),
                   diagnostic.severity());
    // A cancelled file was not found wanting: unless the front end counts
    // a cancel as a failure, its diagnostic alone says why it stopped.
    if (policy.parseFailureAfterCancel || progress == nullptr || !progress->isCancelled())
        addMessage(Base::formatString(MSG_PARSE_FAILED.c_str(), path.c_str()), ERROR_SEVERITY);
}

void FileFormatter::reportUnreadable(const std::string& path) const
{
    const std::string text = Base::formatString(MSG_CANNOT_READ_FILE.c_str(), path.c_str());
    // The same text goes to the optional message box and to the sink.
    if (policy.showUnreadableFile)
        Ui::Prompter::messageBox(text, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    addMessage(text, ERROR_SEVERITY);
}

void FileFormatter::reportUnexpected(const std::string& path, const std::string& detail) const
{
    // The path is appended after the formatted message, so it names the file even when the message
    // cannot.
    addMessage(Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), detail.c_str()) + " The file \"" + path +
                   "\" will not be formatted.",
               ERROR_SEVERITY);
}
