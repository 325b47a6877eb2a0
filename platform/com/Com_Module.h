#pragma once

namespace Com
{

// The lock count of the module this code is linked into: a server module
// (the add-in's shared library) may be unloaded only while it is 0, which
// its DllCanUnloadNow reports. Every component object holds a lock while it
// lives (a Module::Lock member), and IClassFactory::LockServer adds and
// removes locks, so that a host can keep the module loaded without an
// object.
//
// Each module that links the component library has a count of its own: a
// shared library keeps the library's symbols local (version script), so
// the host's count and the add-in's never mix.
class Module
{
public:
    static void lock();
    static void unlock();
    static long lockCount();

    // One module lock for the life of the object.
    class Lock
    {
    public:
        Lock() { Module::lock(); }
        ~Lock() { Module::unlock(); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };
};

} // namespace Com
