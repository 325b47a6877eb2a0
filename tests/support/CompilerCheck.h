#pragma once

#include <map>
#include <optional>
#include <utility>
#include <string>
#include <vector>

// Whether the system's g++ accepts a source, compiled with -fsyntax-only
// and the options given (a "-std=" value, "-DNAME"); nullopt when no g++
// can be run, so that a test can skip instead of failing. Layout must never
// change whether a source compiles: tests ask this of an input and of its
// formatted output.
std::optional<bool> gxxAccepts(const std::string& source, const std::vector<std::string>& options);

// gxxAccepts with the answers kept: a test that formats one input many ways
// compiles the input, and each output that comes out alike, once.
class CompilerVerdicts
{
public:
    std::optional<bool> accepts(const std::string& source, const std::vector<std::string>& options);

private:
    std::map<std::pair<std::string, std::vector<std::string>>, std::optional<bool>> verdicts_;
};
