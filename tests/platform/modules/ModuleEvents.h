#pragma once

// What the recording reader module did, kept in the object that a loader
// test passes as the application object pointer.
struct ModuleEvents
{
    int created = 0;
    int destroyed = 0;
};
