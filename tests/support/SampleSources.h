#pragma once

#include <string>
#include <vector>

// Small whole source files, each with a name, that between them hold every
// construct the formatter lays out, with comments and preprocessor lines in
// the places where they can stand.
struct SampleSource
{
    const char* name;
    std::string text;
};

const std::vector<SampleSource>& sampleSources();
