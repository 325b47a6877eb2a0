#pragma once

// What an option page tells the sheet that holds it. The scheme sheet
// implements it; a page finds it as its sheet by a checked down-cast, and
// a page outside such a sheet tells nobody.
namespace VantleUI
{

class StylesPageHost
{
public:
    virtual ~StylesPageHost() = default;

    // The page of that index in the sheet became the active one.
    virtual void pageActivated(int pageIndex) = 0;
    // A page changed the scheme (or will, at its next save).
    virtual void pageModified() = 0;
    // The Global Settings page saved its keys: every other page re-copies
    // the global values it uses. The sheet does nothing while it loads or
    // saves all pages itself, since the pages then read the globals on
    // their own.
    virtual void propagateGlobals() = 0;

protected:
    StylesPageHost() = default;
    StylesPageHost(const StylesPageHost&) = default;
    StylesPageHost& operator=(const StylesPageHost&) = default;
};

} // namespace VantleUI
