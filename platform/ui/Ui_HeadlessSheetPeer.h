#pragma once

#include "Ui_HeadlessWindowPeer.h"
#include "Ui_SheetPeer.h"

#include <string>
#include <vector>

namespace Ui
{

// A property sheet of the headless backend: it starts over its parent's
// whole client area, its tab control filling it, and places each page below
// the tabs.
class HeadlessSheetPeer : public SheetPeer, public HeadlessWindowPeer
{
public:
    HeadlessSheetPeer(Window& owner, const std::string& caption, HeadlessWindowPeer& parent);

    // Where a page window goes, in the sheet's client coordinates.
    Rect pageArea() const;

    void addTab(const std::string& caption) override;
    void selectTab(int index) override;
    Rect tabControlRect() const override;
    void moveTabControl(const Rect& placement) override;

private:
    std::vector<std::string> tabs;
    int selectedTab = -1;
    Rect tabControl;
};

} // namespace Ui
