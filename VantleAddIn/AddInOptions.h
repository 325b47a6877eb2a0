#pragma once

#include "OwnedPtr.h"
#include "VantleConstants.h"
#include "VantleUI_PropertySetStore.h"
#include "Vantle_PropertySet.h"

#include <string>
#include <vector>

// The add-in's options: the schemes of its Format commands and of the
// document events, which files it formats and how, and which messages
// reach the Output window. They live in the "Options" subkey of the
// application key: read once when the add-in connects, edited in the
// Options dialog (dialog 287) and written back after its OK. Between the
// two they are the add-in's working copy; nothing reads the registry again.
class AddInOptions
{
public:
    // Severities of the add-in's messages.
    enum Severity : int
    {
        information = 1,
        warning = 2,
        error = 3,
    };

    // Own copies of the schemes chosen (null: none), independent of the
    // store they were taken from.
    OwnedPtr<Vantle::PropertySet> onFormatScheme;
    OwnedPtr<Vantle::PropertySet> onOpenScheme;
    OwnedPtr<Vantle::PropertySet> onCloseScheme;
    // Extensions, without dot, of the files that may be formatted.
    std::vector<std::string> fileExtensions;
    bool promptUnsaved = true;
    bool createBackups = true;
    std::string backupExtension{DEFAULT_BACKUP_EXTENSION};
    // The lowest severity shown: 0 none, 1 to 3 that severity and higher,
    // anything else every message.
    int messagesThreshold = 0;

    // Reads every value of the "Options" subkey, each whole, whatever its
    // length. A scheme value takes effect only when it names a scheme of
    // the store; a value that is missing or of the wrong type takes its
    // default (threshold 1, the default extension list, "bak", both flags
    // on). When the key cannot be opened or created, the failure is shown
    // in a message box (and, when the application key itself failed, that
    // first) and every value but the schemes takes its default.
    void read(const VantleUI::PropertySetStore& store);
    // Writes every value; a value that cannot be written is skipped. When
    // the key cannot be opened or created the failure is shown and nothing
    // is written.
    void write() const;

    // Whether a message of that severity reaches the Output window.
    bool shows(int severity) const;

    // Runs the Options dialog on the options and on the store. After OK the
    // dialog's store, kept on the store's folder, is written (a
    // PropertySetStore::WriteError passes out, with the new store in memory
    // and the options unchanged), then the options take the dialog's
    // values; true then, for the caller to write them. False after Cancel,
    // with nothing changed.
    bool edit(VantleUI::PropertySetStore& store);

private:
    void takeDefaults();
};
