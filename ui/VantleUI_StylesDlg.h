#pragma once

#include "VantleUI_PropertySetStore.h"
#include "VantleUI_StylesSheet.h"

#include "Ui_Dialog.h"

#include <map>
#include <string>

namespace VantleUI
{

class StylesBasePage;

// "Manage Schemes": the user chooses a scheme of the store, edits it on the
// pages of the scheme sheet, saves it under a new name or deletes it, and
// sees the active page's sample formatted by the engine with the scheme as
// it stands on the pages. The dialog works on its own copy of the store;
// only OK stores the edited scheme in that copy, which the caller then
// takes with getPropertySetStore. Nothing is written to scheme files here.
//
// The samples and the name of the scheme last confirmed live in the
// application's "Options" settings; the preview font is that of the
// Developer Studio editor settings.
class StylesDlg : public Ui::Dialog
{
public:
    enum ControlId : int
    {
        IDC_SHEET_FRAME = 297,
        IDC_SCHEME_LIST = 298,
        IDC_SAVE_AS = 299,
        IDC_DELETE = 300,
        IDC_TOGGLE_PREVIEW = 301,
        IDC_PREVIEW_GROUP = 302,
        IDC_PREVIEW = 303,
        IDC_BUILT_IN_LABEL = 1014,
    };
    static constexpr int TEMPLATE_ID = 283;
    static const Ui::DialogTemplate& dialogTemplate();

    // Shared by every opening within one run of the program, never stored:
    // whether the preview is shown, and the page that was active when the
    // last opening ended with OK.
    struct Session
    {
        bool showPreview = true;
        int activePageIndex = 0;
    };
    static Session session;

    // Selects the scheme last confirmed, or else the store's first; an
    // empty store gets a new scheme, NEW_SCHEME_NAME, which the caller
    // receives after OK.
    explicit StylesDlg(const PropertySetStore& schemes, Ui::Window* parentWindow = nullptr);

    PropertySetStore getPropertySetStore() const { return store; }
    const std::string& currentSchemeName() const { return currentName; }
    StylesSheet& schemeSheet() { return sheet; }
    bool isModified() const { return modified; }

    // From the sheet: the preview follows the active page and every change.
    void onPageActivated(int pageIndex);
    void onPageModified();
    void updatePreview();

    bool OnInitDialog() override;
    void DoDataExchange(Ui::DataExchange& dx) override;
    void OnOK() override;
    // F1 on a control: its What's-This text; a control without context
    // help shows the help topic, as Help does.
    bool OnHelpInfo(const Ui::HelpInfo& info) override;

private:
    void selectInitialScheme();
    bool isBuiltIn(const std::string& name) const;
    bool fitSheetIntoFrame();
    void computeLayout();
    void togglePreview();
    void setPreviewFont();
    void fillSchemeCombo();
    void loadPreviewSamples();
    void setTabStops(int dialogUnits);
    StylesBasePage* activePage() const;

    void OnSelChangeScheme();
    // Save As: true when the scheme was stored under a new name.
    bool saveAs();
    void OnDelete();
    // The active page's help topic, or the dialog's own when it has none.
    void OnHelp();

    bool modified = false;
    PropertySetStore store;
    StylesSheet sheet;
    std::string currentName;
    std::map<std::string, std::string> previewSamples;
    int expandedWidth = 0;
    int collapsedWidth = 0;
    int buttonShift = 0;
    // The preview's tab stop in dialog units: 4 per character of TAB_SIZE.
    int tabStops = 32;
};

} // namespace VantleUI
