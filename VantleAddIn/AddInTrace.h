#pragma once

// The trace switch of the add-in: on from a connection until its
// disconnection, so that the trace lines of its calls reach the standard
// error stream.
void enableTrace();
void disableTrace();
