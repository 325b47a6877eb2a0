#pragma once

#include "Vantle_PropertySet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Building schemes and running whole texts through the formatting engine in
// tests.

// One property of a test scheme: a white-space text, a flag or a number.
struct SchemeSetting
{
    enum class Type
    {
        WhiteSpace,
        Flag,
        Number
    };

    std::string key;
    Type type;
    std::string text;
    int number;
};

SchemeSetting ws(const std::string& key, const std::string& text);
SchemeSetting flag(const std::string& key, bool value = true);
SchemeSetting number(const std::string& key, int value);

// A scheme named "Test" that holds exactly the settings given.
Vantle::PropertySet scheme(std::initializer_list<SchemeSetting> settings);

// Formats input end to end with scheme and the engine's protected regions.
// Fails the test when the run does not succeed or when the output breaks
// one of the formatter's invariants (see keepsInvariants).
std::string formatted(const std::string& input, const Vantle::PropertySet& scheme);

// The invariants of every formatting pass between an input and its output:
// the same tokens in the same order, only white space changed between them
// (so a "//" comment and a preprocessor line still end their lines, their
// line ends being part of their tokens), and every preprocessor line still
// at the start of its line.
::testing::AssertionResult keepsInvariants(const std::string& input, const std::string& output);
