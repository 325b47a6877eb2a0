#pragma once

#include "Com_Ptr.h"
#include "DevStudio_ObjectModel.h"
#include "Vantle_PropertySet.h"

#include <functional>
#include <string>

class AddInOptions;
class FileProgressDlg;

// Formats the whole text of one editor document in the host: checks the
// document can be changed (read-only, extension, unsaved), takes its text
// through the editor's selection, formats it with the scheme and puts the
// result back as one edit with the caret where it was, after backing up
// the document's file on disk. Each step that stops reports itself on the
// Output window (and in a message box where the user must know); the text
// goes back with the line ends it had, and a text holding a NUL byte, or
// one the scheme leaves as it is, is not touched.
class DocumentFormatter
{
public:
    using MessageSink = std::function<void(const std::string& text, int severity)>;

    DocumentFormatter(MessageSink addMessage, const AddInOptions& options);

    // Exceptions pass out to the caller's handler.
    void format(ITextDocument& document, const Vantle::PropertySet& scheme, FileProgressDlg* progress) const;

private:
    // False, after reporting why, when the document is not to be formatted.
    bool mayFormat(ITextDocument& document, const std::string& name) const;
    void reportNoText() const;

    MessageSink addMessage;
    const AddInOptions& options;
};
