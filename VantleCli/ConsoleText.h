#pragma once

#include <string>

// The text with every carriage return, alone or before a line feed, turned
// into one line feed: some message texts break their lines the Windows way,
// and a terminal or a log file on this system wants line feeds only.
std::string consoleText(const std::string& text);
