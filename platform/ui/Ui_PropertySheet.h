#pragma once

#include "Ui_Export.h"
#include "Ui_Geometry.h"
#include "Ui_SheetPeer.h"
#include "Ui_Window.h"

#include <string>
#include <vector>

namespace Ui
{

class PropertyPage;

// A property sheet (CPropertySheet): pages in the order they were added,
// one active at a time. The sheet is a child window of a dialog (placed,
// for example, on a frame control of the dialog's template).
class QF_UI_API PropertySheet : public Window
{
public:
    PropertySheet(const std::string& caption, Window* parent, int selectPage = 0);
    ~PropertySheet() override;

    // The page is not owned; a page destroyed first leaves the sheet.
    void AddPage(PropertyPage* page);

    // Makes the sheet's window as a child of parent (null: the
    // constructor's parent), with a tab per page, and activates the page
    // chosen at construction. False when the window could not be made.
    bool Create(Window* parent = nullptr);

    // Leaves the active page (its OnKillActive; false when it refuses, and
    // the page stays active), makes the new page's window at its first
    // activation, and activates it (OnSetActive). A tab click from the
    // user comes here too. Activating the active page changes nothing.
    bool SetActivePage(int index);
    bool SetActivePage(PropertyPage* page);

    int GetPageCount() const { return static_cast<int>(pages.size()); }
    PropertyPage* GetPage(int index) const;
    // -1 when the page is not in the sheet.
    int GetPageIndex(const PropertyPage* page) const;
    // Null before the sheet's window is made.
    PropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return activeIndex; }

    const std::string& caption() const { return caption_; }
    // The tab control, in the sheet's client coordinates.
    Rect GetTabControlRect() const;
    void MoveTabControl(const Rect& placement);

    SheetPeer* sheetPeer() const;

    // The sheet has no help of its own: a request for it (its tabs) goes to
    // its parent.
    bool OnHelpInfo(const HelpInfo& info) override;

private:
    friend class PropertyPage;
    void removePage(PropertyPage* page);

    std::string caption_;
    std::vector<PropertyPage*> pages;
    int activeIndex;
};

} // namespace Ui
