/*
 * Adds a CSS provider for the default screen through GTK calls found by name, so no GTK headers
 * are needed. It returns false when any call or the screen is missing, or when the sheet does not
 * load.
 */
#include "Ui_GtkStyleSheet.h"

#include "Ui_GtkFunction.h"

#include <cstring>

namespace Ui
{

namespace
{
// GTK_STYLE_PROVIDER_PRIORITY_APPLICATION: above the theme, below the
// user's own style sheet.
constexpr unsigned applicationPriority = 600;
} // namespace

bool GtkStyleSheet::applyToApplication(const char* css)
{
    using DefaultScreen = void* (*)();
    using NewProvider = void* (*)();
    using LoadProvider = int (*)(void* provider, const char* data, long length, void** error);
    using AddProvider = void (*)(void* screen, void* provider, unsigned priority);
    using Unref = void (*)(void* object);
    const auto defaultScreen = gtkFunction<DefaultScreen>("gdk_screen_get_default");
    const auto newProvider = gtkFunction<NewProvider>("gtk_css_provider_new");
    const auto loadProvider = gtkFunction<LoadProvider>("gtk_css_provider_load_from_data");
    const auto addProvider = gtkFunction<AddProvider>("gtk_style_context_add_provider_for_screen");
    const auto unref = gtkFunction<Unref>("g_object_unref");
    if (defaultScreen == nullptr || newProvider == nullptr || loadProvider == nullptr || addProvider == nullptr ||
        unref == nullptr)
        return false;
    void* screen = defaultScreen();
    if (screen == nullptr)
        return false;
    void* provider = newProvider();
    // The length comes from strlen, so css must end with a null. No error object is requested, so
    // a bad sheet shows only as a false result.
    const bool loaded = loadProvider(provider, css, static_cast<long>(std::strlen(css)), nullptr) != 0;
    if (loaded)
        addProvider(screen, provider, applicationPriority);
    // The screen keeps the sheet it took.
    unref(provider);
    return loaded;
}

} // namespace Ui
