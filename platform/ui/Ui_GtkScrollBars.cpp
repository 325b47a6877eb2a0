/*
 * Shows both scroll bars of a GTK scrolled window, looking up each GTK call by name in the running
 * process. If any call is missing or the window is of another type, it returns false and leaves
 * the window untouched.
 */
#include "Ui_GtkScrollBars.h"

#include "Ui_GtkFunction.h"

namespace Ui
{

namespace
{
using IsA = int (*)(void* instance, unsigned long type);
using TypeOf = unsigned long (*)();
using SetPolicy = void (*)(void* window, int horizontal, int vertical);
using SetOverlay = void (*)(void* window, int overlay);

// GTK_POLICY_ALWAYS.
constexpr int ALWAYS = 0;

bool isScrolledWindow(void* window)
{
    const auto isA = gtkFunction<IsA>("g_type_check_instance_is_a");
    const auto scrolledWindowType = gtkFunction<TypeOf>("gtk_scrolled_window_get_type");
    return window != nullptr && isA != nullptr && scrolledWindowType != nullptr &&
           isA(window, scrolledWindowType()) != 0;
}
} // namespace

bool GtkScrollBars::showBoth(void* scrolledWindow)
{
    const auto setPolicy = gtkFunction<SetPolicy>("gtk_scrolled_window_set_policy");
    const auto setOverlay = gtkFunction<SetOverlay>("gtk_scrolled_window_set_overlay_scrolling");
    if (!isScrolledWindow(scrolledWindow) || setPolicy == nullptr || setOverlay == nullptr)
        return false;
    // Overlay scrolling is turned off before the policy is set, so the bars take space beside the
    // content.
    setOverlay(scrolledWindow, 0);
    setPolicy(scrolledWindow, ALWAYS, ALWAYS);
    return true;
}

} // namespace Ui
