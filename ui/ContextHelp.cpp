#include "ContextHelp.h"

#include "ContextHelpPopup.h"

#include <algorithm>
#include <iterator>

namespace VantleUI
{

namespace
{

// The controls 209, 210, 211, 213 and 1029 of the Classes page (dialog
// 107) and 318 and 319 of the Control Statements page (dialog 286), which
// other pages carry with those pages' help ids.
constexpr std::uint32_t SHARED_HELP_IDS[] = {0x806B00D1, 0x806B00D2, 0x806B00D3, 0x806B00D5,
                                             0x806B0405, 0x811E013E, 0x811E013F};
constexpr std::uint32_t HELP_ID_NUMBER_BITS = 0x0FFFFFFF;

// A dialog that forgot its help action answers as if it had shown it,
// rather than throwing out of the event loop.
bool runHelpAction(const std::function<void()>& helpAction)
{
    if (helpAction)
        helpAction();
    return true;
}

} // namespace

std::uint32_t remapSharedHelpId(std::uint32_t id, std::uint32_t helpContextBase)
{
    const auto* const sharedEnd = std::end(SHARED_HELP_IDS);
    const bool shared = std::find(std::begin(SHARED_HELP_IDS), sharedEnd, id) != sharedEnd;
    if (helpContextBase == 0 || !shared)
        return id;
    return (id & HELP_ID_NUMBER_BITS) | helpContextBase;
}

bool answerHelpInfo(const Ui::HelpInfo& info, HelpInfoVariant variant, const std::function<void()>& helpAction,
                    std::uint32_t helpContextBase, const std::string& contextHelpFile)
{
    if (info.contextType != Ui::HelpInfo::ContextType::window)
        return true;
    const std::uint32_t id = remapSharedHelpId(info.helpId, helpContextBase);
    if (variant == HelpInfoVariant::contextIdFirst && id == 0)
        return runHelpAction(helpAction);
    const std::optional<ContextHelpPopup> popup = ContextHelpPopup::create();
    if (!popup || !info.itemRect)
        return false;
    if (variant == HelpInfoVariant::popupFirst && id == 0)
        return runHelpAction(helpAction);
    const Ui::Rect& rect = *info.itemRect;
    popup->show(id, contextHelpFile, rect.left + rect.Width() / 4, rect.top + rect.Height() / 4);
    return true;
}

} // namespace VantleUI
