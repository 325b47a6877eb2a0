#pragma once

#include "VantleUI_ClassesPage.h"
#include "VantleUI_ControlStatementsPage.h"
#include "VantleUI_DataPage.h"
#include "VantleUI_EnumsPage.h"
#include "VantleUI_ExpressionsPage.h"
#include "VantleUI_FunctionsPage.h"
#include "VantleUI_GlobalsPage.h"
#include "VantleUI_LineWrappingPage.h"
#include "VantleUI_MemberInitsPage.h"
#include "VantleUI_NamespacesPage.h"
#include "VantleUI_PointersRefsPage.h"
#include "VantleUI_PreprocessorPage.h"
#include "VantleUI_StylesPageHost.h"
#include "VantleUI_TemplatesPage.h"

#include "Ui_PropertySheet.h"
#include "Vantle_PropertySet.h"

#include <array>

namespace VantleUI
{

// The scheme being edited and the thirteen option pages that edit it, as a
// sheet that the scheme manager places on its dialog. Every page works on
// the sheet's own copy of the scheme. The Global Settings page is loaded
// and saved before the others, and each of its saves is passed on to the
// pages that use the global values, so that they never show stale copies.
class StylesSheet : public Ui::PropertySheet, public StylesPageHost
{
public:
    // Sets a flag for its lifetime. Nested guards leave it set until the
    // outermost one ends, so that a load inside a save still counts as busy.
    class ScopedFlag
    {
    public:
        explicit ScopedFlag(bool& guarded) : flag(guarded), wasClear(!guarded) { flag = true; }
        ~ScopedFlag()
        {
            if (wasClear)
                flag = false;
        }
        ScopedFlag(const ScopedFlag&) = delete;
        ScopedFlag& operator=(const ScopedFlag&) = delete;

    private:
        bool& flag;
        bool wasClear;
    };

    static constexpr int PAGE_COUNT = 13;

    // The pages in tab order; selectPage is activated first when the
    // sheet's window is made. The pages' notifications reach parentWindow
    // when it is a StylesDlg.
    StylesSheet(Ui::Window* parentWindow, int selectPage);

    // A copy of the scheme as the pages last saved it.
    Vantle::PropertySet getPropertySet() const { return scheme; }
    // Installs a copy of the scheme and loads every page that has its
    // window (the others load it when they are first shown); no page is
    // left marked modified.
    void setPropertySet(const Vantle::PropertySet& newScheme);
    // Saves every page into the scheme, the Global Settings page first.
    // Every page is saved even when one fails (each failure shows its own
    // message); false when any failed, with the first page that failed
    // made the active one, so that the user sees what to correct.
    bool updatePropertySet();

    // StylesPageHost: forwarded to the scheme manager, and the globals
    // passed on to every page but the Global Settings page, unless the
    // sheet is loading or saving all pages itself.
    void pageActivated(int pageIndex) override;
    void pageModified() override;
    void propagateGlobals() override;

    GlobalsPage& globalsPage() { return globals; }
    // The page of that tab index.
    StylesBasePage& page(int index) const { return *tabOrder.at(static_cast<std::size_t>(index)); }

private:
    Vantle::PropertySet scheme;
    GlobalsPage globals{&scheme};
    NamespacesPage namespaces{&scheme};
    ClassesPage classes{&scheme};
    EnumsPage enums{&scheme};
    FunctionsPage functions{&scheme};
    MemberInitsPage memberInits{&scheme};
    DataPage data{&scheme};
    ControlStatementsPage controlStatements{&scheme};
    PreprocessorPage preprocessor{&scheme};
    ExpressionsPage expressions{&scheme};
    PointersRefsPage pointersRefs{&scheme};
    TemplatesPage templates{&scheme};
    LineWrappingPage lineWrapping{&scheme};
    // The pages in tab order, which is not the order above: Global
    // Settings first, and the constructs roughly from the outside in.
    const std::array<StylesBasePage*, PAGE_COUNT> tabOrder;
    bool busy = false;
};

} // namespace VantleUI
