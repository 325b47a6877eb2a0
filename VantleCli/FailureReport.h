#pragma once

#include <functional>
#include <iosfwd>

// Runs the program's work and turns every failure it throws into one
// message line on err and status 1: a scheme file that cannot be read or
// written, an internal error, running out of memory, or anything else.
// Otherwise returns what the work returns.
int runReportingFailures(std::ostream& err, const std::function<int()>& work);
