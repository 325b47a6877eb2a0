/*
 * Keeps an unowned list of pages and the active index, and moves activation between them. Create
 * makes the backend sheet, adds a tab per page and activates the start page. SetActivePage runs
 * the old page's OnKillActive, makes the new page's window when first needed, runs its OnSetActive
 * and then swaps visibility and the selected tab. Before the window exists, activeIndex only
 * records the requested page. Sheet and pages point at each other, and each destructor clears the
 * other side's link.
 */
#include "Ui_PropertySheet.h"

#include "Ui_Backend.h"
#include "Ui_PropertyPage.h"

#include <stdexcept>

namespace Ui
{

PropertySheet::PropertySheet(const std::string& caption, Window* parentWindow, int selectPage)
    : Window(parentWindow), caption_(caption), activeIndex(selectPage)
{
}

PropertySheet::~PropertySheet()
{
    DestroyWindow();
    // Pages may outlive the sheet; clearing their back-pointer stops their destructors from
    // calling removePage on a destroyed sheet.
    for (PropertyPage* page : pages)
        page->sheet_ = nullptr;
}

void PropertySheet::removePage(PropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index < 0)
        return;
    pages.erase(pages.begin() + index);
    // Later indexes shift down by one: with page 3 active, removing page 1 makes the active index
    // 2; removing the active page leaves none active (-1).
    if (activeIndex == index)
        activeIndex = -1;
    else if (activeIndex > index)
        --activeIndex;
}

void PropertySheet::AddPage(PropertyPage* page)
{
    pages.push_back(page);
    page->sheet_ = this;
    // Before Create there is no tab to add; Create adds one for each page then.
    if (IsWindow())
        sheetPeer()->addTab(page->caption());
}

bool PropertySheet::Create(Window* newParent)
{
    if (newParent != nullptr)
        setParentWindow(newParent);
    WindowPeer* parentWindow = parentPeer();
    if (parentWindow == nullptr)
        throw std::logic_error("property sheet \"" + caption_ + "\" without a parent window");
    attachPeer(backend().createSheet(*this, caption_, *parentWindow));
    if (!IsWindow())
        return false;
    for (PropertyPage* page : pages)
        sheetPeer()->addTab(page->caption());
    if (pages.empty())
        return true;
    // A selectPage outside the pages falls back to page 0. activeIndex is reset to -1 so that
    // SetActivePage does not take the start page as already active and skip making its window.
    const int start = activeIndex >= 0 && activeIndex < GetPageCount() ? activeIndex : 0;
    activeIndex = -1;
    return SetActivePage(start);
}

bool PropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    // Without a window only the choice is recorded, for Create to use.
    if (!IsWindow())
    {
        activeIndex = index;
        return true;
    }
    if (index == activeIndex)
        return true;
    PropertyPage* previous = GetActivePage();
    // A page that refuses to be left keeps the activation.
    if (previous != nullptr && !previous->OnKillActive())
        return false;
    PropertyPage* next = pages[static_cast<std::size_t>(index)];
    if (!next->IsWindow() && !next->createInSheet(*this))
        return false;
    const int previousIndex = activeIndex;
    // Set before OnSetActive so GetActivePage already returns the new page during it; restored if
    // the page refuses, with the previous page still shown.
    activeIndex = index;
    if (!next->OnSetActive())
    {
        activeIndex = previousIndex;
        return false;
    }
    // The old page is hidden only once the new one has accepted.
    if (previous != nullptr && previous->IsWindow())
        previous->ShowWindow(false);
    next->ShowWindow(true);
    sheetPeer()->selectTab(index);
    return true;
}

bool PropertySheet::SetActivePage(PropertyPage* page)
{
    return SetActivePage(GetPageIndex(page));
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return pages[static_cast<std::size_t>(index)];
}

int PropertySheet::GetPageIndex(const PropertyPage* page) const
{
    for (std::size_t index = 0; index < pages.size(); ++index)
        if (pages[index] == page)
            return static_cast<int>(index);
    return -1;
}

PropertyPage* PropertySheet::GetActivePage() const
{
    return IsWindow() ? GetPage(activeIndex) : nullptr;
}

Rect PropertySheet::GetTabControlRect() const
{
    return sheetPeer()->tabControlRect();
}

void PropertySheet::MoveTabControl(const Rect& placement)
{
    sheetPeer()->moveTabControl(placement);
}

bool PropertySheet::OnHelpInfo(const HelpInfo& info)
{
    return GetParent() != nullptr && GetParent()->dispatchHelp(info);
}

SheetPeer* PropertySheet::sheetPeer() const
{
    // Null when the backend's peer is no SheetPeer.
    return dynamic_cast<SheetPeer*>(&nativeWindow());
}

} // namespace Ui
