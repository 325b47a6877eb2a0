#pragma once

#include "Vantle_PropertySet.h"

#include <string>
#include <vector>

// The whole source files the end-to-end tests run through the engine (the
// sample corpus of data/samples) and the built-in schemes of data/schemes.
// The folders are the lists: a file added there is taken up by every test
// that reads them.

struct CorpusFile
{
    std::string name; // the file's name within its folder
    std::string text; // its bytes as they lie on disk
};

// Every file of the folder but hidden ones, sorted by name; fails the test
// for a file that cannot be read. None for a folder that does not exist.
std::vector<CorpusFile> filesOf(const std::string& folder);

// The files of data/samples, read once.
const std::vector<CorpusFile>& sampleCorpus();

// Every whole input of the golden test: the files of data/samples, then
// those of tests/golden/fixtures, named "fixtures/" and their file name.
std::vector<CorpusFile> samplesAndFixtures();

// The names of the built-in schemes (their file names without ".qfs"),
// sorted.
std::vector<std::string> builtInSchemeNames();

// The built-in scheme of that name with LINE_WRAP set to lineWrap; fails
// the test when its file does not read.
Vantle::PropertySet builtInScheme(const std::string& name, bool lineWrap);

// The same with RIGHT_MARGIN set to margin.
Vantle::PropertySet builtInScheme(const std::string& name, bool lineWrap, int margin);
