/*
 * Holds the scheme copy and the thirteen pages in tab order, and loads or saves all of them under
 * the busy flag so that saves of the Global Settings page are not passed on meanwhile. Page
 * notifications go to the parent dialog only when it is a StylesDlg.
 */
#include "VantleUI_StylesSheet.h"

#include "VantleUI_StylesDlg.h"

namespace VantleUI
{

StylesSheet::StylesSheet(Ui::Window* parentWindow, int selectPage)
    : PropertySheet("Styles", parentWindow, selectPage),
      tabOrder{&globals, &classes,  &enums,       &namespaces,   &functions, &memberInits,  &data,
               &controlStatements,  &preprocessor, &expressions, &pointersRefs, &templates, &lineWrapping}
{
    // Pages are added in tabOrder order, so a tab index and page(index) name the same page.
    for (StylesBasePage* tab : tabOrder)
        AddPage(tab);
}

void StylesSheet::setPropertySet(const Vantle::PropertySet& newScheme)
{
    ScopedFlag loading(busy);
    scheme = newScheme;
    for (StylesBasePage* tab : tabOrder)
    {
        // Pages without a window are skipped; they read the scheme when first shown.
        if (tab->IsWindow())
            tab->UpdateData(false);
        tab->SetModified(false);
    }
}

bool StylesSheet::updatePropertySet()
{
    StylesBasePage* firstFailure = nullptr;
    {
        ScopedFlag saving(busy);
        for (StylesBasePage* tab : tabOrder)
        {
            // Every page is saved even after a failure; only the first failure is remembered.
            if (tab->IsWindow() && !tab->UpdateData(true) && firstFailure == nullptr)
                firstFailure = tab;
            tab->SetModified(false);
        }
    }
    if (firstFailure == nullptr)
        return true;
    // Done after busy is cleared, so the switch of page runs outside the guard.
    SetActivePage(firstFailure);
    return false;
}

void StylesSheet::pageActivated(int pageIndex)
{
    // A parent that is missing or is some other window gets no notification.
    if (auto* manager = dynamic_cast<StylesDlg*>(GetParent()))
        manager->onPageActivated(pageIndex);
}

void StylesSheet::pageModified()
{
    if (auto* manager = dynamic_cast<StylesDlg*>(GetParent()))
        manager->onPageModified();
}

void StylesSheet::propagateGlobals()
{
    if (busy)
        return;
    for (StylesBasePage* tab : tabOrder)
        if (tab != &globals)
            tab->globalsChanged();
}

} // namespace VantleUI
