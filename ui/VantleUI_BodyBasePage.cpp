/*
 * Gives every page of a braced construct its body settings, under key names each page passes in.
 * On loading, the scheme is copied into the members before the controls are filled from them. On
 * saving, the members are written to the scheme only after the controls have been read and
 * checked. While "Use global settings" is on, a save or a change of the globals copies the four
 * global body values into the page's own keys, and the body controls stay disabled.
 */
#include "VantleUI_BodyBasePage.h"

#include "VantleConstants.h"
#include "VantleUI_DataExchange.h"
#include "VantleUI_GlobalLink.h"
#include "VantleUI_Indent.h"
#include "VantleUI_PageControls.h"

#include "Ui_Control.h"
#include "Ui_DataExchangeFunctions.h"
#include "Vantle_PropertySet.h"

namespace VantleUI
{

namespace
{

// The accepted indent counts: those of the engine's tab sizes, so that a
// typed count cannot make a huge indent string.
void validateIndentCount(Ui::DataExchange& dx, int count)
{
    // The allowed range comes from the global indent key's option info, so every body page accepts
    // the same counts as the Global Settings page.
    const OptionRange range = optionKeyInfo(GLOBAL_INDENT_CONTENT).pageRange;
    Ui::DDV_MinMaxInt(&dx, count, range.minimum, range.maximum);
}

} // namespace

BodyBasePage::BodyBasePage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout,
                           const PageIdentity& names, const BodyKeys& keys)
    : StylesBasePage(scheme, dialogLayout, names), bodyKeyNames(keys)
{
    // A click on the check box goes to OnSwitchChanged at once, without waiting for a full
    // exchange.
    onNotify(IDC_USE_GLOBAL_SETTINGS, Ui::Notification::click, [this] { OnSwitchChanged(); });
}

// The four key getters return the names given at construction; they are virtual, so a derived page
// can answer with other keys.
std::string BodyBasePage::wsBeforeOpenBraceKey() const
{
    return bodyKeyNames.wsBeforeOpenBraceKey;
}

std::string BodyBasePage::wsAfterOpenBraceKey() const
{
    return bodyKeyNames.wsAfterOpenBraceKey;
}

std::string BodyBasePage::wsBeforeCloseBraceKey() const
{
    return bodyKeyNames.wsBeforeCloseBraceKey;
}

std::string BodyBasePage::indentContentKey() const
{
    return bodyKeyNames.indentContentKey;
}

void BodyBasePage::globalsChanged()
{
    // Only state 1 links the page; 0 or any other state of the check box leaves the page's keys as
    // they are.
    if (useGlobalSettings != 1)
        return;
    const std::string indent = indentContentKey();
    const std::string beforeOpen = wsBeforeOpenBraceKey();
    const std::string afterOpen = wsAfterOpenBraceKey();
    const std::string beforeClose = wsBeforeCloseBraceKey();
    bool changed = false;
    // The call is placed before "|| changed" so that short-circuiting never skips a link; if the
    // first link changes, the other three are still followed.
    for (const GlobalLink& link : {GlobalLink{indent, GLOBAL_INDENT_CONTENT},
                                   GlobalLink{beforeOpen, GLOBAL_WS_BEFORE_OPEN_BRACE},
                                   GlobalLink{afterOpen, GLOBAL_WS_AFTER_OPEN_BRACE},
                                   GlobalLink{beforeClose, GLOBAL_WS_BEFORE_CLOSE_BRACE}})
        changed = followGlobal(*propertySet(), link) || changed;
    // Whether one key changed or all four, the page reports a single modification.
    if (changed)
        notifyModified();
}

void BodyBasePage::DoDataExchange(Ui::DataExchange& dx)
{
    // Loading reads the scheme first, so the controls below show its current values rather than
    // stale members.
    if (!dx.m_bSaveAndValidate)
        transferProperties(false);
    StylesBasePage::DoDataExchange(dx);
    doBodyDataExchange(dx);
    if (dx.m_bSaveAndValidate)
        transferProperties(true);
    // Runs on both loading and saving; the controls are enabled only when the page formats and is
    // not linked to the globals.
    enableBodyControls(!doNotFormat && useGlobalSettings == 0);
}

void BodyBasePage::doBodyDataExchange(Ui::DataExchange& dx)
{
    Ui::DDX_Check(&dx, IDC_USE_GLOBAL_SETTINGS, useGlobalSettings);
    for (const auto& [id, value] : {std::pair<int, std::string*>{IDC_WS_BEFORE_OPEN_BRACE, &wsBeforeOpenBrace},
                                    {IDC_WS_AFTER_OPEN_BRACE, &wsAfterOpenBrace},
                                    {IDC_WS_BEFORE_CLOSE_BRACE, &wsBeforeCloseBrace}})
    {
        DDX_WhiteSpaceText(&dx, id, *value);
        DDV_WhiteSpace(&dx, *value);
    }
    Ui::DDX_Text(&dx, IDC_BODY_INDENT, indentCount);
    // Checked right after its own exchange, so a failure leaves the focus on the indent count
    // edit.
    validateIndentCount(dx, indentCount);
    Ui::DDX_CBIndex(&dx, IDC_BODY_INDENT_UNIT, indentType);
}

void BodyBasePage::enableBodyControls(bool enable)
{
    for (int id : {IDC_BODY_INDENT, IDC_BODY_INDENT_UNIT, IDC_WS_BEFORE_OPEN_BRACE, IDC_WS_AFTER_OPEN_BRACE,
                   IDC_WS_BEFORE_CLOSE_BRACE})
        GetDlgItem(id).EnableWindow(enable);
}

void BodyBasePage::transferProperties(bool save)
{
    Vantle::PropertySet& scheme = *propertySet();
    const std::string indentKey = indentContentKey();
    const std::pair<std::string, std::string*> braces[] = {{wsBeforeOpenBraceKey(), &wsBeforeOpenBrace},
                                                           {wsAfterOpenBraceKey(), &wsAfterOpenBrace},
                                                           {wsBeforeCloseBraceKey(), &wsBeforeCloseBrace}};
    if (!save)
    {
        useGlobalSettings = readUseGlobalSettings(scheme, useGlobalSettingsKey());
        std::string indent;
        // When the scheme has no indent key, count and unit both fall back to 0.
        if (scheme.getString(indentKey, indent))
            parseIndent(indentCount, indentType, indent);
        else
            indentCount = indentType = 0;
        for (const auto& [key, value] : braces)
        {
            // Cleared first, so the member ends up "" unless getString fills it.
            value->clear();
            scheme.getString(key, *value);
        }
        return;
    }
    // Do-not-format removes the four body keys and resets the members, and leaves the "Use global
    // settings" key alone.
    if (doNotFormat)
    {
        scheme.erase(indentKey);
        for (const auto& [key, value] : braces)
        {
            scheme.erase(key);
            value->clear();
        }
        indentCount = indentType = 0;
        return;
    }
    // Stored as a bool, so only check state 1 is saved as true.
    scheme.setBool(useGlobalSettingsKey(), useGlobalSettings == 1);
    if (useGlobalSettings == 1)
    {
        // The members keep what the user saw; the next load shows the
        // copied values.
        scheme.setString(indentKey, globalValue(scheme, GLOBAL_INDENT_CONTENT));
        const std::string* globals[] = {&GLOBAL_WS_BEFORE_OPEN_BRACE, &GLOBAL_WS_AFTER_OPEN_BRACE,
                                        &GLOBAL_WS_BEFORE_CLOSE_BRACE};
        // braces and globals list the same three positions in the same order (before open, after
        // open, before close), so entry i of one pairs with entry i of the other.
        for (std::size_t i = 0; i < 3; ++i)
            scheme.setString(braces[i].first, globalValue(scheme, *globals[i]));
        return;
    }
    std::string indent;
    // formatIndent turns the count and unit into the single string stored under the indent key.
    formatIndent(indentCount, indentType, indent);
    scheme.setString(indentKey, indent);
    for (const auto& [key, value] : braces)
        scheme.setString(key, *value);
}

} // namespace VantleUI
