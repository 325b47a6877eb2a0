#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

OptionsBodyPage::OptionsBodyPage(Vantle::PropertySet* properties, const Ui::DialogTemplate& dialogTemplate,
                                 const PageIdentity& identity, const BodyKeys& bodyKeys,
                                 std::vector<OptionControl> options, const SubSettingKeys& subSettings)
    : BodyBasePage(properties, dialogTemplate, identity, bodyKeys), options(std::move(options))
{
    if (subSettings.afterOpenParen != nullptr)
        paren.emplace(*this, *subSettings.afterOpenParen, *subSettings.beforeCloseParen);
    if (subSettings.beforeComma != nullptr)
        comma.emplace(*this, *subSettings.beforeComma);
}

void OptionsBodyPage::globalsChanged()
{
    BodyBasePage::globalsChanged();
    if (paren)
        paren->globalsChanged();
    if (comma)
        comma->globalsChanged();
}

void OptionsBodyPage::doBodyDataExchange(Ui::DataExchange& dx)
{
    BodyBasePage::doBodyDataExchange(dx);
    if (paren)
        paren->doDataExchange(dx, doNotFormat);
    if (comma)
        comma->doDataExchange(dx, doNotFormat);
    options.exchange(dx);
}

void OptionsBodyPage::transferProperties(bool save)
{
    BodyBasePage::transferProperties(save);
    if (paren)
        paren->transfer(save, doNotFormat);
    if (comma)
        comma->transfer(save, doNotFormat);
    if (options.transfer(*propertySet(), save, doNotFormat))
        notifyModified();
}

} // namespace VantleUI
