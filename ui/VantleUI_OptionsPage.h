#pragma once

#include "VantleUI_CommaSpacingSetting.h"
#include "VantleUI_PageOptions.h"
#include "VantleUI_ParenSpacingSetting.h"
#include "VantleUI_StylesBasePage.h"
#include "VantleUI_SubSettingKeys.h"

#include <optional>
#include <vector>

namespace VantleUI
{

// A page without a body whose settings are its table of options, and
// perhaps the paren and comma sub-settings: loaded from the scheme first,
// then the do-not-format switch, the page's controls in table order, the
// sub-settings, and saved into the scheme last.
class OptionsPage : public StylesBasePage
{
public:
    OptionsPage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout, const PageIdentity& names,
                std::vector<OptionControl> table, const SubSettingKeys& subSettings = {});

    // The sub-settings' (paren, then comma).
    void globalsChanged() override;
    void DoDataExchange(Ui::DataExchange& dx) override;

protected:
    // The sub-settings', then the page's own keys; an absent own key marks
    // the page modified.
    virtual void transferProperties(bool save);
    // Whether "Do not format" erases the page's keys on save.
    virtual bool erasesKeysWhenNotFormatting() const { return true; }
    // After the controls were saved, before the transfer.
    virtual void beforeSave() {}
    // Last, in both directions.
    virtual void afterExchange(bool saved) { (void)saved; }

    PageOptions options;

private:
    std::optional<ParenSpacingSetting> paren;
    std::optional<CommaSpacingSetting> comma;
};

} // namespace VantleUI
