/*
 * Runs the "Manage Schemes" dialog over its own copy of the scheme store, with the dialog template
 * built in code. The constructor picks the scheme to show. OnInitDialog places the sheet inside
 * the frame control, measures the wide and narrow layouts, gives every page a window and loads the
 * chosen scheme into the sheet. Choosing another scheme, Save As, Delete and OK each save the
 * pages into the sheet's scheme first, through DoDataExchange or updatePropertySet. Save As and OK
 * then copy that scheme into the store under a name. The preview formats the active page's sample,
 * read from the settings, with the sheet's scheme. It follows Session::showPreview, which every
 * opening in one run shares.
 */
#include "VantleUI_StylesDlg.h"

#include "VantleUI_DataExchange.h"
#include "VantleUI_SchemePreview.h"
#include "VantleUI_SchemeSaveAsDlg.h"

#include "AppSettings.h"
#include "ContextHelp.h"
#include "HtmlHelp.h"
#include "Pellam_WhiteSpaceMode.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"
#include "Ui_Prompter.h"

#include <algorithm>

namespace VantleUI
{

StylesDlg::Session StylesDlg::session;

namespace
{

// The help topic of the dialog when the active page has none.
const std::string FORMATTING_OPTIONS_TOPIC{"FormattingOptions.htm"};
// The largest preview font size taken from the settings, in points.
constexpr std::uint32_t MAX_PREVIEW_FONT_SIZE = 1000;

// Sizes are in dialog units, and each help id is derived from the template id and the control id
// by helpIdOf. The frame only marks where the sheet goes. The preview group's left edge later sets
// the narrow width, and the built-in label stays hidden until DoDataExchange shows it.
Ui::DialogTemplate manageSchemesTemplate()
{
    using Ui::ControlKind;
    using Ui::rectOf;
    constexpr int id = StylesDlg::TEMPLATE_ID;
    const auto help = [](int control) { return Ui::helpIdOf(id, control); };
    Ui::DialogTemplate dialog;
    dialog.id = id;
    dialog.caption = "Manage Schemes";
    dialog.width = 554;
    dialog.height = 311;
    dialog.style = Ui::modalFrame | Ui::contextHelp;
    dialog.controls = {
        {StylesDlg::IDC_SHEET_FRAME, ControlKind::frame, "", 0, 0, rectOf(5, 5, 294, 247)},
        {StylesDlg::IDC_TOGGLE_PREVIEW, ControlKind::button, "Hide &Preview <<", Ui::groupStart,
         help(StylesDlg::IDC_TOGGLE_PREVIEW), rectOf(5, 257, 70, 14)},
        {Ui::IDC_STATIC, ControlKind::staticText, "&Scheme:", 0, 0, rectOf(5, 278, 34, 8)},
        {StylesDlg::IDC_SCHEME_LIST, ControlKind::dropDownList, "", Ui::groupStart | Ui::sorted | Ui::scroll,
         help(StylesDlg::IDC_SCHEME_LIST), rectOf(40, 276, 150, 100)},
        {StylesDlg::IDC_SAVE_AS, ControlKind::button, "Save &As...", Ui::groupStart, help(StylesDlg::IDC_SAVE_AS),
         rectOf(195, 276, 50, 14)},
        {StylesDlg::IDC_DELETE, ControlKind::button, "&Delete", 0, help(StylesDlg::IDC_DELETE),
         rectOf(249, 276, 50, 14)},
        {StylesDlg::IDC_PREVIEW_GROUP, ControlKind::groupBox, "Preview:", 0, 0, rectOf(309, 1, 238, 283)},
        {StylesDlg::IDC_PREVIEW, ControlKind::edit, "", Ui::multiLine | Ui::readOnly | Ui::scroll,
         help(StylesDlg::IDC_PREVIEW), rectOf(315, 12, 226, 266)},
        {Ui::IDHELP, ControlKind::button, "&Help", Ui::groupStart, 0, rectOf(309, 292, 50, 14)},
        {Ui::IDOK, ControlKind::defaultButton, "OK", 0, 0, rectOf(441, 292, 50, 14)},
        {Ui::IDCANCEL, ControlKind::button, "Cancel", 0, 0, rectOf(497, 292, 50, 14)},
        // Above Save As: below it, OK lands on the label in the narrow layout.
        {StylesDlg::IDC_BUILT_IN_LABEL, ControlKind::staticText, "(built-in)", Ui::hidden, 0,
         rectOf(195, 260, 50, 8)},
    };
    return dialog;
}

// The application's "Options" settings, made when missing; closed when the
// settings cannot be opened, and then nothing is read or written.
RegistryKey optionsKey()
{
    return openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY);
}

// A new scheme with the few values the pages cannot default.
Vantle::PropertySet newScheme()
{
    Vantle::PropertySet scheme(NEW_SCHEME_NAME);
    scheme.setString(QUILLFAIR_VERSION, getVersion());
    scheme.setString(WS_AFTER_FN_DEFN_RETURN_TYPE, " ");
    scheme.setString(WS_AFTER_FN_DECL_RETURN_TYPE, " ");
    scheme.setString(WS_AFTER_DD_TYPE_ID, " ");
    scheme.setInt(TAB_SIZE, 4);
    scheme.setInt(CONVERT_WS, 0);
    return scheme;
}

// The rectangle of a control in the client coordinates of its window.
Ui::Rect clientRectOf(const Ui::Window& window, int id)
{
    return window.ScreenToClient(window.GetDlgItem(id).GetWindowRect());
}

void moveControlBy(Ui::Window& window, int id, int dx)
{
    // Only the horizontal position changes; width and vertical position are kept. For example,
    // left 441 and right 491 with dx 56 become 497 and 547.
    Ui::Rect placement = clientRectOf(window, id);
    placement.left += dx;
    placement.right += dx;
    window.GetDlgItem(id).MoveWindow(placement);
}

void moveControlTo(Ui::Window& window, int id, int left)
{
    // The shift is derived from the current left edge: a control at left 309 moved to 40 is
    // shifted by -269.
    moveControlBy(window, id, left - clientRectOf(window, id).left);
}

} // namespace

const Ui::DialogTemplate& StylesDlg::dialogTemplate()
{
    // Built on the first call and kept for the program's run; the constructor passes it to the
    // base Dialog.
    static const Ui::DialogTemplate manageSchemes = manageSchemesTemplate();
    return manageSchemes;
}

// The store is copied, so nothing the dialog does reaches the caller's store. The sheet gets this
// dialog as its parent, which is how StylesSheet finds the StylesDlg to notify.
StylesDlg::StylesDlg(const PropertySetStore& schemes, Ui::Window* parentWindow)
    : Dialog(dialogTemplate(), parentWindow), store(schemes), sheet(this, 0)
{
    onNotify(IDC_SCHEME_LIST, Ui::Notification::selectionChange, [this] { OnSelChangeScheme(); });
    onNotify(IDC_TOGGLE_PREVIEW, Ui::Notification::click, [this] { togglePreview(); });
    onNotify(IDC_SAVE_AS, Ui::Notification::click, [this] { saveAs(); });
    onNotify(IDC_DELETE, Ui::Notification::click, [this] { OnDelete(); });
    onNotify(Ui::IDHELP, Ui::Notification::click, [this] { OnHelp(); });
    selectInitialScheme();
    // Reached when the last confirmed name is missing or names no scheme in the copy; the store's
    // first entry in iteration order is chosen.
    if (currentName.empty() && !store.empty())
        currentName = store.begin()->set.name();
}

void StylesDlg::selectInitialScheme()
{
    std::string lastConfirmed;
    // A failed read or a name that is no longer in the store leaves currentName empty.
    if (optionsKey().getString(REGISTRY_CURRENT_PROPERTY_SET, lastConfirmed) == RegistryStatus::Success &&
        store.count(lastConfirmed) > 0)
        currentName = lastConfirmed;
    // An empty store gets the new scheme, and it is selected whatever was read above.
    if (store.empty())
    {
        store.insert(newScheme());
        currentName = NEW_SCHEME_NAME;
    }
}

bool StylesDlg::isBuiltIn(const std::string& name) const
{
    const auto entry = store.find(name);
    // A name not in the store counts as not built-in, so Save As accepts any new name.
    return entry != store.end() && entry->readOnly;
}

bool StylesDlg::OnInitDialog()
{
    // Without the sheet or its frame the dialog cannot work, so it closes as if cancelled.
    if (!sheet.Create(this) || !fitSheetIntoFrame())
    {
        EndDialog(Ui::IDCANCEL);
        return false;
    }

    // Start from the wide layout, measured above, and narrow it; the
    // preview comes back below if it was shown when the dialog last closed.
    const bool previewWasShown = session.showPreview;
    // togglePreview inverts the flag, so setting it to true first makes the call below narrow the
    // dialog to collapsedWidth.
    session.showPreview = true;
    togglePreview();

    // Every page gets its window now, so that each is loaded with the
    // scheme below and can be saved at OK without having been shown.
    for (int index = 0; index < sheet.GetPageCount(); ++index)
        sheet.SetActivePage(index);
    // Restores the page that was active at the last OK; on the first opening this is index 0.
    sheet.SetActivePage(session.activePageIndex);

    setPreviewFont();
    fillSchemeCombo();
    loadPreviewSamples();
    // Applies the initial 32 units (8 characters at 4 units each); updatePreview changes it later
    // to follow the scheme's TAB_SIZE.
    setTabStops(tabStops);

    // Cleared so that only page changes made after opening cause OK to store the scheme.
    modified = false;
    Dialog::OnInitDialog();
    // Every page has a window by now, so setPropertySet loads all of them.
    const auto entry = store.find(currentName);
    if (entry != store.end())
        sheet.setPropertySet(entry->set);
    updatePreview();

    if (session.showPreview != previewWasShown)
        togglePreview();
    return true;
}

// The sheet takes the frame's rectangle, and the tab control keeps the same margins to the sheet
// as before. For example, a 300×250 sheet holding 290×230 tabs has margins of 10 and 20, so a
// 294×247 frame gives tabs of 284×227.
bool StylesDlg::fitSheetIntoFrame()
{
    if (!GetDlgItem(IDC_SHEET_FRAME).exists())
        return false;
    const Ui::Rect frame = clientRectOf(*this, IDC_SHEET_FRAME);
    const Ui::Rect sheetBefore = sheet.GetWindowRect();
    const Ui::Rect tabsBefore = sheet.GetTabControlRect();
    sheet.MoveWindow(frame);
    // Measured while the dialog still has the template's full width, so expandedWidth is the wide
    // layout.
    computeLayout();
    Ui::Rect tabs = tabsBefore;
    tabs.right = tabs.left + frame.Width() - (sheetBefore.Width() - tabsBefore.Width());
    tabs.bottom = tabs.top + frame.Height() - (sheetBefore.Height() - tabsBefore.Height());
    sheet.MoveTabControl(tabs);
    return true;
}

void StylesDlg::computeLayout()
{
    const Ui::Rect window = GetWindowRect();
    expandedWidth = window.Width();
    // The narrow dialog ends where the preview group begins.
    collapsedWidth = GetDlgItem(IDC_PREVIEW_GROUP).GetWindowRect().left - window.left;
    // In template units, Delete ends at 299 and Cancel at 547, a shift of 248. The narrow layout
    // moves OK and Cancel left by this amount, so Cancel ends where Delete ends.
    buttonShift = clientRectOf(*this, Ui::IDCANCEL).right - clientRectOf(*this, IDC_DELETE).right;
}

void StylesDlg::togglePreview()
{
    const bool show = !session.showPreview;
    Ui::Rect window = GetWindowRect();
    window.right = window.left + (show ? expandedWidth : collapsedWidth);
    MoveWindow(window);
    const int shift = show ? buttonShift : -buttonShift;
    moveControlBy(*this, Ui::IDOK, shift);
    moveControlBy(*this, Ui::IDCANCEL, shift);
    // Help sits at the preview group's left edge when wide and at the scheme list's left edge when
    // narrow; in template units that is 309 or 40.
    moveControlTo(*this, Ui::IDHELP, clientRectOf(*this, show ? IDC_PREVIEW_GROUP : IDC_SCHEME_LIST).left);
    GetDlgItem(IDC_TOGGLE_PREVIEW).SetWindowText(show ? "Hide &Preview <<" : "Show &Preview >>");
    session.showPreview = show;
    updatePreview();
}

void StylesDlg::setPreviewFont()
{
    // The defaults stand unless the editor settings give a non-empty face, or a size from 1 to
    // MAX_PREVIEW_FONT_SIZE points.
    Ui::Font font{DEFAULT_PREVIEW_FONT_FACE, DEFAULT_PREVIEW_FONT_SIZE, true};
    const RegistryKey editor = RegistryKey::currentUser().createSubKey(DEVSTUDIO_SOURCE_WINDOW_KEY);
    std::string face;
    if (editor.getString(REGISTRY_FONT_FACE, face) == RegistryStatus::Success && !face.empty())
        font.face = face;
    std::uint32_t points = 0;
    if (editor.getNumber(REGISTRY_FONT_SIZE, points) == RegistryStatus::Success && points > 0 &&
        points <= MAX_PREVIEW_FONT_SIZE)
        font.points = static_cast<int>(points);
    GetDlgItem(IDC_PREVIEW).SetFont(font);
}

void StylesDlg::fillSchemeCombo()
{
    Ui::Control list = GetDlgItem(IDC_SCHEME_LIST);
    // The list has the sorted style, so the names appear in sorted order whatever the store's
    // order is.
    list.ResetContent();
    for (const StoreEntry& entry : store)
        list.AddString(entry.set.name());
}

void StylesDlg::loadPreviewSamples()
{
    RegistryKey options = optionsKey();
    // Without the settings no sample is loaded, and updatePreview then shows
    // MSG_PREVIEW_NOT_AVAILABLE.
    if (!options)
        return;
    for (const PreviewSample& sample : PREVIEW_SAMPLES)
    {
        std::string text;
        const RegistryStatus read = options.getString(sample.name, text);
        if (read == RegistryStatus::Success)
        {
            // Samples are kept escaped in the settings. The default is written escaped below, so
            // the next read unescapes it back to the same text.
            Base::unescape(text);
            previewSamples[sample.name] = text;
            continue;
        }
        previewSamples[sample.name] = sample.defaultText;
        // A value of the other type is replaced as a missing one is; a
        // store that could not be read is left alone.
        if (read == RegistryStatus::NotFound || read == RegistryStatus::WrongType)
        {
            std::string escaped = sample.defaultText;
            Base::escape(escaped);
            options.setString(sample.name, escaped);
        }
    }
}

void StylesDlg::setTabStops(int dialogUnits)
{
    // Kept so that updatePreview resets the control only when the width actually changes.
    tabStops = dialogUnits;
    GetDlgItem(IDC_PREVIEW).SetTabStops(dialogUnits);
}

StylesBasePage* StylesDlg::activePage() const
{
    // Null when no page is active or the active page is not a StylesBasePage.
    return dynamic_cast<StylesBasePage*>(sheet.GetActivePage());
}

void StylesDlg::onPageActivated(int)
{
    updatePreview();
}

void StylesDlg::onPageModified()
{
    modified = true;
    updatePreview();
}

void StylesDlg::updatePreview()
{
    const StylesBasePage* page = activePage();
    // Nothing is done while the preview is hidden, when no page is active, or before the dialog's
    // window exists.
    if (!session.showPreview || page == nullptr || !IsWindow())
        return;
    Ui::Control preview = GetDlgItem(IDC_PREVIEW);
    bool leftAsIs = false;
    // The page's scheme is the sheet's scheme. A missing key leaves leftAsIs false, and a page set
    // to do-not-format shows a fixed message instead of a formatted sample.
    page->propertySet()->getBool(page->doNotFormatKey(), leftAsIs);
    if (leftAsIs)
    {
        preview.SetWindowText(MSG_PREVIEW_LEFT_AS_IS);
        return;
    }
    const Vantle::PropertySet scheme = sheet.getPropertySet();
    int tabSize = 0;
    // The engine reads a size below 1 as 1; the preview's columns follow it.
    if (scheme.getInt(TAB_SIZE, tabSize) && 4 * Pellam::checkedTabSize(tabSize) != tabStops)
        setTabStops(4 * Pellam::checkedTabSize(tabSize));
    // A page whose previewName is not among the loaded samples gets the not-available message.
    const auto sample = previewSamples.find(page->previewName());
    preview.SetWindowText(sample == previewSamples.end() ? MSG_PREVIEW_NOT_AVAILABLE
                                                         : formatSchemePreview(scheme, sample->second));
}

void StylesDlg::DoDataExchange(Ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    // The pages first: a page that cannot be saved keeps the scheme shown,
    // and the list goes back to it.
    if (dx.m_bSaveAndValidate && !sheet.updatePropertySet())
    {
        // The user's choice has already changed the list, so a loading exchange writes currentName
        // back into it.
        Ui::DataExchange reselect(*this, false);
        DDX_StringCBExact(&reselect, IDC_SCHEME_LIST, currentName);
        // No control of the dialog is prepared, so the focus stays in the
        // page's control that failed.
        dx.Fail();
    }
    // When loading, the label follows the name about to be selected. When saving, it is updated
    // below, after the list has put the newly chosen name into currentName.
    if (!dx.m_bSaveAndValidate)
        GetDlgItem(IDC_BUILT_IN_LABEL).ShowWindow(isBuiltIn(currentName));
    DDX_StringCBExact(&dx, IDC_SCHEME_LIST, currentName);
    if (dx.m_bSaveAndValidate)
        GetDlgItem(IDC_BUILT_IN_LABEL).ShowWindow(isBuiltIn(currentName));
}

void StylesDlg::OnSelChangeScheme()
{
    // UpdateData saves the pages and reads the new name; if a page fails, the list is already
    // reset and nothing is loaded. The sheet's scheme is then replaced by the store's copy of the
    // new choice. Only Save As and OK copy the sheet's scheme into the store.
    if (!UpdateData(true))
        return;
    const auto entry = store.find(currentName);
    if (entry != store.end())
        sheet.setPropertySet(entry->set);
    updatePreview();
}

bool StylesDlg::saveAs()
{
    // If a page fails, that page is left active and no name is asked for.
    if (!sheet.updatePropertySet())
        return false;
    std::string proposal = currentName + MODIFIED_SCHEME_SUFFIX;
    std::string name;
    // Repeats until the user cancels or gives a name that is not built-in. A built-in name brings
    // a message and is offered again as the proposal.
    for (;;)
    {
        SchemeSaveAsDlg ask(proposal);
        if (ask.DoModal() != Ui::IDOK)
            return false;
        name = ask.name();
        if (!isBuiltIn(name))
            break;
        Ui::Prompter::messageBox(Base::formatString(MSG_SCHEME_BUILT_IN_NOT_REPLACED.c_str(), name.c_str()),
                                 Ui::MessageButtons::ok, Ui::MessageIcon::information);
        proposal = name;
    }
    Vantle::PropertySet saved = sheet.getPropertySet();
    saved.setName(name);
    // An existing scheme of that name is erased and replaced by the sheet's copy.
    store.erase(name);
    store.insert(saved);
    // The placeholder new scheme is dropped once it has been saved under another name. Saving it
    // as NEW_SCHEME_NAME itself keeps it.
    if (currentName == NEW_SCHEME_NAME && name != NEW_SCHEME_NAME)
        store.erase(NEW_SCHEME_NAME);
    currentName = name;
    fillSchemeCombo();
    // Selects the new name in the refilled list and updates the built-in label.
    UpdateData(false);
    return true;
}

void StylesDlg::OnDelete()
{
    if (store.count(currentName) == 0)
        return;
    // Built-in schemes cannot be deleted.
    if (isBuiltIn(currentName))
    {
        Ui::Prompter::messageBox(MSG_SCHEME_BUILT_IN_NOT_DELETED, Ui::MessageButtons::ok,
                                 Ui::MessageIcon::information);
        return;
    }
    if (Ui::Prompter::messageBox(MSG_CONFIRM_DELETE_SCHEME, Ui::MessageButtons::yesNo, Ui::MessageIcon::question) !=
        Ui::IDYES)
        return;
    store.erase(currentName);
    fillSchemeCombo();
    // When the last scheme is deleted, the list stays empty and currentName still holds the
    // deleted name, so OK stores nothing.
    if (store.empty())
        return;
    currentName = store.begin()->set.name();
    Ui::DataExchange select(*this, false);
    // The name is written into the list first, because OnSelChangeScheme reads it back through
    // UpdateData before loading that scheme.
    DDX_StringCBExact(&select, IDC_SCHEME_LIST, currentName);
    OnSelChangeScheme();
}

void StylesDlg::OnOK()
{
    // A page that cannot be saved keeps the dialog open.
    if (!UpdateData(true))
        return;
    if (modified && store.count(currentName) > 0)
    {
        bool storeScheme = true;
        // Yes saves under a new name; currentName is then that name, so the code below stores the
        // same scheme under it again. No closes without storing the edits, and Cancel keeps the
        // dialog open.
        if (isBuiltIn(currentName))
        {
            switch (Ui::Prompter::messageBox(MSG_BUILT_IN_SCHEME_MODIFIED, Ui::MessageButtons::yesNoCancel,
                                             Ui::MessageIcon::question))
            {
            case Ui::IDYES:
                // Cancel in Save Scheme returns here, as the question's
                // Cancel does, with the edits still on the pages.
                if (!saveAs())
                    return;
                break;
            case Ui::IDNO:
                storeScheme = false;
                break;
            default:
                return;
            }
        }
        if (storeScheme)
        {
            Vantle::PropertySet edited = sheet.getPropertySet();
            edited.setName(currentName);
            store.erase(currentName);
            store.insert(edited);
        }
    }
    EndDialog(Ui::IDOK);
    // The name is confirmed, and the page index kept, even when nothing was modified.
    optionsKey().setString(REGISTRY_CURRENT_PROPERTY_SET, currentName);
    session.activePageIndex = sheet.GetActiveIndex();
}

void StylesDlg::OnHelp()
{
    const StylesBasePage* page = activePage();
    // An empty topic from the page also falls back to the dialog's topic.
    const std::string topic = page != nullptr && !page->helpTopic().empty() ? page->helpTopic()
                                                                           : FORMATTING_OPTIONS_TOPIC;
    showHelpTopic(getHelpFilePath() + "::/" + topic);
}

bool StylesDlg::OnHelpInfo(const Ui::HelpInfo& info)
{
    return answerHelpInfo(info, HelpInfoVariant::popupFirst, [this] { OnHelp(); });
}

} // namespace VantleUI
