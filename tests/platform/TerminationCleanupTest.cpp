#include "TerminationCleanup.h"

#include "FileSystem.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs body in a child process and returns its wait status: the handlers
// are installed for good and the child may end by a signal, neither of
// which the test process itself must suffer.
template <typename Body>
int waitStatusOfChild(Body body)
{
    const pid_t child = fork();
    if (child == 0)
    {
        body();
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            ADD_FAILURE() << "cannot wait for the child";
    return status;
}

} // namespace

TEST(TerminationCleanup, ATerminatingSignalRemovesTheWatchedFileAndStillEndsTheProgram)
{
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
    {
        TemporaryFolder folder;
        const std::string temporary = folder.path() + "/.pending.tmp";
        writeTextFile(temporary, "half written");
        // A run started under nohup or in the background inherits some of
        // these signals ignored, and an ignored signal stays ignored.
        struct sigaction current = {};
        if (sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        const int status = waitStatusOfChild([&] {
            watchTemporaryFile(temporary);
            raise(signalNumber);
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << signalNumber;
        EXPECT_FALSE(pathExists(temporary)) << signalNumber;
    }
}

TEST(TerminationCleanup, ASignalHeldBackArrivesAfterTheFileIsNoLongerWatched)
{
    TemporaryFolder folder;
    const std::string finished = folder.path() + "/finished";
    writeTextFile(finished, "renamed into place");
    const int status = waitStatusOfChild([&] {
        const TerminationSignalsHeld held;
        watchTemporaryFile(finished);
        raise(SIGTERM); // held back: the program goes on
        unwatchTemporaryFile();
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_TRUE(pathExists(finished));
}

TEST(TerminationCleanup, AnIgnoredSignalStaysIgnored)
{
    TemporaryFolder folder;
    const std::string temporary = folder.path() + "/.pending.tmp";
    writeTextFile(temporary, "x");
    const int status = waitStatusOfChild([&] {
        signal(SIGHUP, SIG_IGN); // as under nohup
        watchTemporaryFile(temporary);
        raise(SIGHUP);
        unwatchTemporaryFile();
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(pathExists(temporary));
}
