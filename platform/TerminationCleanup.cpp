#include "TerminationCleanup.h"

#include <atomic>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace {

const int TERMINATION_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// The watched path, in memory of its own that stays in place while it is
// watched; null when no file is watched. The handler only reads it.
std::atomic<char*> watchedPath{nullptr};
static_assert(std::atomic<char*>::is_always_lock_free, "the signal handler reads the path without a lock");

extern "C" void removeWatchedFileAndEnd(int signalNumber)
{
    if (const char* path = watchedPath.load())
        unlink(path);
    // SA_RESETHAND has put the default action back: the signal ends the
    // program as it would have without this handler.
    raise(signalNumber);
}

void installHandlersOnce()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const int signalNumber : TERMINATION_SIGNALS)
    {
        struct sigaction current;
        if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = removeWatchedFileAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace

TerminationSignalsHeld::TerminationSignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signalNumber : TERMINATION_SIGNALS)
        sigaddset(&held, signalNumber);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

TerminationSignalsHeld::~TerminationSignalsHeld()
{
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void watchTemporaryFile(const std::string& path)
{
    installHandlersOnce();
    char* copy = new char[path.size() + 1];
    std::memcpy(copy, path.c_str(), path.size() + 1);
    // Held back, no handler can be reading the old path while it is freed.
    const TerminationSignalsHeld held;
    delete[] watchedPath.exchange(copy);
}

void unwatchTemporaryFile()
{
    const TerminationSignalsHeld held;
    delete[] watchedPath.exchange(nullptr);
}
