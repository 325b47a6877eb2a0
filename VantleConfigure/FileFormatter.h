#pragma once

#include "Vantle_PropertySet.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FileProgressDlg;

// Formats one source file in place for the desktop program's commands and
// the add-in's, and reports each step as a line of the front end's message
// window (the add-in's Output window): the file is read once, formatted
// with the scheme, and replaced through InPlaceFile (a backup of the bytes
// read first, when backups are on), so that a failure never loses or
// half-writes it. Nothing reports success.
class FileFormatter
{
public:
    // A line for the message window and its severity (1 information, 2
    // warning, 3 error).
    using MessageSink = std::function<void(const std::string& text, int severity)>;

    // What the desktop program and the add-in do differently around the
    // same steps; the defaults are the desktop program's.
    struct Policy
    {
        // When given, a file whose extension is not in the list is passed
        // over without a line, after the waiting events and the file's
        // first stage (the desktop program's callers ask the user instead).
        std::optional<std::vector<std::string>> listedExtensions;
        // A file that cannot be read is also shown in a message box.
        bool showUnreadableFile = false;
        // Running out of memory is also shown in a message box.
        bool showOutOfMemory = true;
        // A cancel inside the engine ends with the parse-failure line, as
        // a failure does; otherwise the engine's own diagnostic says why.
        bool parseFailureAfterCancel = false;
        // The detail of an exception that tells nothing of itself.
        std::string unknownFailureDetail;
    };

    // backupExtension is used only when createBackups is set. Without a
    // policy, the desktop program's.
    FileFormatter(MessageSink addMessage, bool createBackups, const std::string& backupExtension);
    FileFormatter(MessageSink addMessage, bool createBackups, const std::string& backupExtension, Policy policy);

    // With a progress dialog, waiting events are dispatched at the start
    // and again just before the engine runs, and a Cancel seen there ends
    // the file without a line; the stages show in the dialog, the last
    // one "Completed file" only for a file that now holds its formatted
    // text (not an empty one, nor one that could not be written). Every
    // failure, exceptions included, becomes lines, and the caller goes on
    // with its next file.
    void format(const std::string& path, const Vantle::PropertySet& scheme, FileProgressDlg* progress) const;

    // "<path>(<line>) : <severity word>col <column>: <text>".
    static std::string diagnosticLine(const std::string& path, int line, int column, int severity,
                                      const std::string& text);

private:
    void formatChecked(const std::string& path, const Vantle::PropertySet& scheme, FileProgressDlg* progress) const;
    void reportUnreadable(const std::string& path) const;
    void reportUnexpected(const std::string& path, const std::string& detail) const;

    MessageSink addMessage;
    bool createBackups;
    std::string backupExtension;
    Policy policy;
};
