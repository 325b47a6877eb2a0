#pragma once

#include "SchemeFragment.h"
#include "Vantle_PropertySet.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Running whole texts through the formatting engine in tests; schemes come
// from SchemeFragment.h.

// base with the entries of more added (replacing entries of the same key
// and type).
Vantle::PropertySet withEntries(Vantle::PropertySet base, std::initializer_list<SchemeEntry> more);

// The built-in scheme of that name, as shipped in data/schemes.
Vantle::PropertySet builtInScheme(const std::string& name);

// Every scheme shipped in data/schemes, so that a scheme added there is
// covered too.
std::vector<Vantle::PropertySet> builtInSchemes();

// For every built-in scheme, line wrapping off and on: formats input (see
// formatted), expects formatting the output again to leave it unchanged,
// and hands the output to check; a failure's trace names the scheme and
// the mode.
void forEveryBuiltInLayout(const std::string& input, const std::function<void(const std::string& output)>& check);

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
