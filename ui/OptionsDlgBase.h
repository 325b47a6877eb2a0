#pragma once

#include "VantleUI_PropertySetStore.h"

#include "Ui_DataExchange.h"
#include "Ui_Dialog.h"

#include <string>

// What the Options dialogs of the desktop program and of the add-in share:
// a copy of the caller's scheme store, which the scheme manager edits; the
// scheme lists, "<No Formatting>" first; the list of message thresholds;
// the check of the extensions typed; and the Options help page. Each
// dialog adds its own template, members and exchange.
class OptionsDlgBase : public Ui::Dialog
{
public:
    // The store as the scheme manager left it, for the caller after OK.
    VantleUI::PropertySetStore getPropertySetStore() const { return store; }

protected:
    OptionsDlgBase(const Ui::DialogTemplate& layout, const VantleUI::PropertySetStore& schemes,
                   Ui::Window* parentWindow);

    // Empties every list of the dialog and fills it again: at start, and
    // when the scheme manager has changed the store.
    virtual void fillCombos() = 0;
    // "<No Formatting>" and every scheme of the store.
    void fillSchemeCombo(int listId);
    // The four thresholds in order, so that an item's index is its
    // threshold.
    void fillThresholdCombo(int listId);

    // The scheme name "" is shown as "<No Formatting>" and saved back as "".
    static void exchangeSchemeName(Ui::DataExchange& dx, int listId, std::string& name);
    // A threshold outside the list selects nothing; saving with nothing
    // selected keeps the threshold as it was.
    static void exchangeThreshold(Ui::DataExchange& dx, int listId, int& threshold);
    // When saving: an extension list or backup extension holding a
    // character no file name may carry is reported in a message box, and
    // the exchange fails, leaving the focus on the last control exchanged.
    static void validateExtensions(Ui::DataExchange& dx, const std::string& extensions,
                                   const std::string& backupExtension);

    // Saves what was typed, then runs the scheme manager on the store; after
    // its OK the lists are filled again and the controls reloaded.
    void OnManageSchemes();
    // The Options page of the help.
    void OnHelp();

    VantleUI::PropertySetStore store;
};
