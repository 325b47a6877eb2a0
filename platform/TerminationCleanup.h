#pragma once

#include <csignal>
#include <string>

// Removal of a temporary file when SIGINT, SIGTERM or SIGHUP ends the
// program while the file exists: a file replaced through a temporary file
// must leave nothing behind when the user presses Ctrl+C, closes the
// terminal or a build tool stops the run.
//
// The handlers do only what is safe inside a signal handler: unlink() of a
// path prepared before, then the signal raised again with its default
// action, so the program still ends as that signal ends it. They are
// installed on first use, and only for signals whose action is the default:
// a SIGHUP ignored under nohup stays ignored, a handler of the program's own
// stays in place. One temporary file is watched at a time; the programs
// write their files one after the other, on one thread.

// Holds SIGINT, SIGTERM and SIGHUP back for the life of the object; one that
// arrives meanwhile is delivered at its end. Creating or renaming the file
// and setting or clearing the watched path happen together under it, so a
// signal never finds a file that is not watched yet, nor a path that names
// a file already renamed into place.
class TerminationSignalsHeld
{
public:
    TerminationSignalsHeld();
    ~TerminationSignalsHeld();
    TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
    TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// The file that a terminating signal removes from now on (path is copied).
void watchTemporaryFile(const std::string& path);

// No file is removed by a signal any more.
void unwatchTemporaryFile();
