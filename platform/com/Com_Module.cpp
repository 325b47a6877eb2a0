/*
 * An atomic count, so that locks and unlocks from several threads are never lost.
 */
#include "Com_Module.h"

#include <atomic>

namespace {

std::atomic<long> moduleLockCount{0};

} // namespace

namespace Com
{

void Module::lock()
{
    ++moduleLockCount;
}

void Module::unlock()
{
    --moduleLockCount;
}

long Module::lockCount()
{
    return moduleLockCount;
}

} // namespace Com
