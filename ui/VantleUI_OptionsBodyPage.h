#pragma once

#include "VantleUI_BodyBasePage.h"
#include "VantleUI_CommaSpacingSetting.h"
#include "VantleUI_PageOptions.h"
#include "VantleUI_ParenSpacingSetting.h"
#include "VantleUI_SubSettingKeys.h"

#include <optional>
#include <vector>

namespace VantleUI
{

// A body page with controls of its own: the body, then the sub-settings
// (paren before comma), then its table of options, in exchange and in
// transfer alike.
class OptionsBodyPage : public BodyBasePage
{
public:
    OptionsBodyPage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout, const PageIdentity& names,
                    const BodyKeys& keys, std::vector<OptionControl> table, const SubSettingKeys& subSettings = {});

    // The body's, then the sub-settings'.
    void globalsChanged() override;

protected:
    void doBodyDataExchange(Ui::DataExchange& dx) override;
    void transferProperties(bool save) override;

private:
    PageOptions options;
    std::optional<ParenSpacingSetting> paren;
    std::optional<CommaSpacingSetting> comma;
};

} // namespace VantleUI
