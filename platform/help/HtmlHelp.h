#pragma once

#include <string>

// Help topics, standing in for the platform's compiled HTML help: a topic
// is a page of the help folder (HelpFolder.h), shown with the desktop's
// browser through the dialog layer's backend.

// The page a help path names: "<dir>/Quillfair.chm::/Classes.htm" the page
// Classes.htm of the help folder, "<dir>/Quillfair.chm" alone its first
// page, index.htm.
std::string helpTopicPage(const std::string& helpPath);

// Shows the page of helpPath in the browser. A page that is missing, or
// that no browser could be started for, is reported in a message box
// naming the file, as the platform's help viewer reports a missing file.
void showHelpTopic(const std::string& helpPath);
