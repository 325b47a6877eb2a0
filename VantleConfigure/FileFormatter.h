#pragma once

#include "Vantle_PropertySet.h"

#include <functional>
#include <string>

class FileProgressDlg;

// Formats one source file in place for the desktop program's commands and
// reports each step as a line of its message window: the file is read
// once, formatted with the scheme, and replaced through InPlaceFile (a
// backup of the bytes read first, when backups are on), so that a failure
// never loses or half-writes it. Nothing reports success.
class FileFormatter
{
public:
    // A line for the message window and its severity (1 information, 2
    // warning, 3 error).
    using MessageSink = std::function<void(const std::string& text, int severity)>;

    // backupExtension is used only when createBackups is set.
    FileFormatter(MessageSink addMessage, bool createBackups, const std::string& backupExtension);

    // With a progress dialog, waiting events are dispatched at the start
    // and again just before the engine runs, and a Cancel seen there ends
    // the file without a line; the stages show in the dialog. Every
    // failure, exceptions included, becomes lines, and the caller goes on
    // with its next file.
    void format(const std::string& path, const Vantle::PropertySet& scheme, FileProgressDlg* progress) const;

    // "<path>(<line>) : <severity word>col <column>: <text>".
    static std::string diagnosticLine(const std::string& path, int line, int column, int severity,
                                      const std::string& text);

private:
    void formatChecked(const std::string& path, const Vantle::PropertySet& scheme, FileProgressDlg* progress) const;
    void reportUnexpected(const std::string& path, const std::string& detail) const;

    MessageSink addMessage;
    bool createBackups;
    std::string backupExtension;
};
