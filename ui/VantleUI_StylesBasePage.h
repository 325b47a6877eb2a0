#pragma once

#include "Ui_PropertyPage.h"

#include <cstdint>
#include <string>

namespace Vantle
{
class PropertySet;
}

namespace VantleUI
{

class StylesPageHost;

// What names a page outside its controls: its preview sample (also the
// settings value that holds the sample), its help topic, its two switch
// keys ("" for none) and its context-help base (0 for none).
struct PageIdentity
{
    std::string previewName;
    std::string helpTopic;
    std::string useGlobalSettingsKey;
    std::string doNotFormatKey;
    std::uint32_t helpContextBase = 0;
};

// The base of the scheme editor's option pages. Every page of a sheet edits
// the same scheme, the sheet's: a load reads the scheme into the page's
// members and from there into its controls, a save the other way. The
// members are only a cache of the scheme.
//
// This base handles the page's "Do not format" check box (347): loading
// reads the page's do-not-format key, saving writes it, and while it is set
// every control but 347 is disabled and the page's keys are erased on save.
class StylesBasePage : public Ui::PropertyPage
{
public:
    // The scheme is not owned; the tab caption is the template's caption.
    StylesBasePage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout, const PageIdentity& names);

    virtual std::string previewName() const;
    virtual std::string helpTopic() const;
    virtual std::string useGlobalSettingsKey() const;
    virtual std::string doNotFormatKey() const;
    // Re-copies the global values after the Global Settings page changed
    // them (into the scheme only; the page shows them at its next load).
    virtual void globalsChanged() = 0;
    virtual std::uint32_t helpContextBase() const;

    Vantle::PropertySet* propertySet() const { return scheme_; }
    // The sheet as the host of the page; null outside a scheme sheet.
    StylesPageHost* getSheet() const;
    // Enables or disables every control of the page but 347, its labels
    // and group boxes included.
    void enableControls(bool enable);
    bool isDoNotFormat() const { return doNotFormat; }

    // Loading: the do-not-format key into the member and 347, and the
    // controls enabled accordingly; saving: 347 into the key.
    void DoDataExchange(Ui::DataExchange& dx) override;
    // Reloads (but at the first activation) and tells the sheet.
    bool OnSetActive() override;
    // F1 on a control: its What's-This text, where a control that several
    // pages share takes this page's own text (helpContextBase); a control
    // without context help shows the page's topic.
    bool OnHelpInfo(const Ui::HelpInfo& info) override;
    // Shows the page's help topic.
    void OnHelp() const;
    // Fills every indent unit list with "spaces" and "tabs", then loads.
    bool OnInitDialog() override;

    // The page marks itself modified and tells the sheet.
    void notifyModified();

protected:
    // A control changed (every visible edit, list, check box and radio
    // button of the template but the switches): the page is saved and, when that succeeds,
    // reported modified.
    void OnControlChanged();
    // A switch (do-not-format, use-global-settings) was clicked: the page
    // is saved and, when that succeeds, loaded again at once, so that the
    // erased or copied values and the enabled states show.
    void OnSwitchChanged();

    bool doNotFormat = false;

private:
    Vantle::PropertySet* scheme_;
    PageIdentity names_;
};

} // namespace VantleUI
