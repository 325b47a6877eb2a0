#pragma once

#include "Ui_HeadlessWindowPeer.h"
#include "Ui_StatusBarPeer.h"

#include <vector>

namespace Ui
{

// A status bar of the headless backend: 20 pixels high along the bottom of
// its parent's client area, its panes side by side from the left, the
// stretching ones sharing what the fixed ones leave.
class HeadlessStatusBarPeer : public StatusBarPeer, public HeadlessWindowPeer
{
public:
    HeadlessStatusBarPeer(Window& owner, HeadlessWindowPeer& parent);

    void setPaneCount(int count) override;
    int paneCount() const override;
    void setPaneStyle(int index, unsigned style, int width) override;
    void setPaneText(int index, const std::string& text) override;
    void setPaneIcon(int index, const Icon& icon) override;
    int textWidth(const std::string& text) const override;
    Rect paneRect(int index) const override;

protected:
    Rect placement() const override;

private:
    struct Pane
    {
        unsigned style = 0;
        int width = 0;
    };

    std::vector<Pane> panes;
};

} // namespace Ui
