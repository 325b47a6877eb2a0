#pragma once

// Asks the system's C++ compiler whether a text is a valid translation unit,
// for tests that show that formatting leaves a program as the compiler reads
// it. The compiler is "g++" from the PATH, run with -fsyntax-only and no
// warnings; a test skips these checks where it is not installed.

#include <optional>
#include <string>

// Whether g++ accepts source, compiled with the options given ("-std=c++17",
// "-trigraphs"); none when g++ cannot be run.
std::optional<bool> gxxAccepts(const std::string& source, const std::string& options);
