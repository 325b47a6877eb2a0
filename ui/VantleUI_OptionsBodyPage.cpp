/*
 * Extends BodyBasePage with an optional paren setting, an optional comma setting and a PageOptions
 * table. globalsChanged, the body exchange and the transfer each call the base first, then paren,
 * then comma, and for exchange and transfer the table last. This fixes the order in which a page's
 * keys are read and written.
 */
#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

OptionsBodyPage::OptionsBodyPage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout,
                                 const PageIdentity& names, const BodyKeys& keys, std::vector<OptionControl> table,
                                 const SubSettingKeys& subSettings)
    : BodyBasePage(scheme, dialogLayout, names, keys), options(std::move(table))
{
    // Only afterOpenParen is tested, and beforeCloseParen is then dereferenced. A caller must
    // therefore give the two paren keys together.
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
    // Here the raw doNotFormat decides whether the table's keys are erased. A load that finds any
    // own key absent marks the page modified.
    if (options.transfer(*propertySet(), save, doNotFormat))
        notifyModified();
}

} // namespace VantleUI
