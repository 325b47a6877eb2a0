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

#include "Ui_Dialog.h"
#include "Ui_PropertySheet.h"
#include "Vantle_PropertySet.h"

#include <vector>

// The thirteen option pages in a sheet of the tests' own, in the scheme
// editor's tab order, answering the pages as the scheme sheet does: it
// loads and saves the Global Settings page first, passes a change of the
// globals on to the other pages except while it loads or saves them all,
// and counts what the pages tell it.
class PageSheet : public Ui::PropertySheet, public VantleUI::StylesPageHost
{
public:
    explicit PageSheet(Ui::Window* host) : PropertySheet("Styles", host)
    {
        for (VantleUI::StylesBasePage* page : pages)
            AddPage(page);
    }

    void pageActivated(int pageIndex) override { activated.push_back(pageIndex); }
    void pageModified() override { ++modifications; }
    void propagateGlobals() override
    {
        if (busy)
            return;
        for (std::size_t i = 1; i < pages.size(); ++i)
            pages[i]->globalsChanged();
    }

    void setPropertySet(const Vantle::PropertySet& properties)
    {
        busy = true;
        scheme = properties;
        for (VantleUI::StylesBasePage* page : pages)
        {
            page->UpdateData(false);
            page->SetModified(false);
        }
        busy = false;
    }

    bool updatePropertySet()
    {
        busy = true;
        bool saved = true;
        for (VantleUI::StylesBasePage* page : pages)
        {
            saved = page->UpdateData(true) && saved;
            page->SetModified(false);
        }
        busy = false;
        return saved;
    }

    Vantle::PropertySet scheme;
    VantleUI::GlobalsPage globals{&scheme};
    VantleUI::ClassesPage classes{&scheme};
    VantleUI::EnumsPage enums{&scheme};
    VantleUI::NamespacesPage namespaces{&scheme};
    VantleUI::FunctionsPage functions{&scheme};
    VantleUI::MemberInitsPage memberInits{&scheme};
    VantleUI::DataPage data{&scheme};
    VantleUI::ControlStatementsPage controlStatements{&scheme};
    VantleUI::PreprocessorPage preprocessor{&scheme};
    VantleUI::ExpressionsPage expressions{&scheme};
    VantleUI::PointersRefsPage pointersRefs{&scheme};
    VantleUI::TemplatesPage templates{&scheme};
    VantleUI::LineWrappingPage lineWrapping{&scheme};
    const std::vector<VantleUI::StylesBasePage*> pages{&globals, &classes, &enums, &namespaces, &functions,
                                                       &memberInits, &data, &controlStatements, &preprocessor,
                                                       &expressions, &pointersRefs, &templates, &lineWrapping};

    bool busy = false;
    int modifications = 0;
    std::vector<int> activated;
};
