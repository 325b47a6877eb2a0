#pragma once

#include "Com_Guid.h"
#include "Com_Types.h"

// The add-in's type library QuillfairLib 1.0: the identifiers of its
// library, class and command interface, and the command interface's
// methods with their dispatch numbers and help strings. The dispatch
// table of the add-in object and the registration are built from these.
namespace QuillfairLib
{

// {9FE9CF81-49A6-4B7D-9F31-B6DCDC5F280F}
inline constexpr GUID LIBID = {0x9FE9CF81, 0x49A6, 0x4B7D, {0x9F, 0x31, 0xB6, 0xDC, 0xDC, 0x5F, 0x28, 0x0F}};
// {9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}
inline constexpr CLSID CLSID_Quillfair = {0x9FE9CF94, 0x49A6, 0x4B7D, {0x9F, 0x31, 0xB6, 0xDC, 0xDC, 0x5F, 0x28, 0x0F}};

inline constexpr char VERSION[] = "1.0";
inline constexpr LCID LOCALE = 0x409;
inline constexpr char HELP_STRING[] = "Quillfair 1.0 Type Library";
inline constexpr char INTERFACE_NAME[] = "IQuillfair";
inline constexpr char INTERFACE_HELP_STRING[] = "IQuillfair Interface";
inline constexpr char CLASS_NAME[] = "Quillfair";
inline constexpr char CLASS_HELP_STRING[] = "Quillfair";

struct Method
{
    DISPID id;
    const char* name;
    const char* helpString;
};

inline constexpr Method METHODS[] = {
    {1, "FormatActiveDocument", "Formats the current Developer Studio editor window."},
    {2, "FormatActiveProject", "Formats the active Developer Studio Project."},
    {3, "FormatActiveWorkspace", "Formats the current Developer Studio Workspace."},
    {4, "ShowOptions", "Displays the Quillfair Options dialog box."},
    {5, "ShowMessages", "Toggles display of the Quillfair Messages window."},
    {6, "ShowHelp", "Displays the Quillfair Help window."},
};

} // namespace QuillfairLib
