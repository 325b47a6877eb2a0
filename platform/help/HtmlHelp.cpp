#include "HtmlHelp.h"

#include "FileSystem.h"
#include "HelpFolder.h"
#include "StringUtil.h"
#include "Ui_HelpDisplay.h"
#include "Ui_Prompter.h"
#include "VantleMessages.h"

namespace
{

// Between the help file and the topic of a help path.
const std::string TOPIC_SEPARATOR{"::/"};
const std::string FIRST_PAGE{"index.htm"};

} // namespace

std::string helpTopicPage(const std::string& helpPath)
{
    const std::string::size_type separator = helpPath.find(TOPIC_SEPARATOR);
    if (separator == std::string::npos)
        return helpFolderFile(helpPath, FIRST_PAGE);
    const std::string topic = helpPath.substr(separator + TOPIC_SEPARATOR.size());
    // "x.chm::/" has an empty topic, so it also falls back to index.htm.
    return helpFolderFile(helpPath.substr(0, separator), topic.empty() ? FIRST_PAGE : topic);
}

void showHelpTopic(const std::string& helpPath)
{
    const std::string page = helpTopicPage(helpPath);
    // The file check runs first, so a missing page never reaches the browser.
    if (!fileStatus(page).regularFile || !Ui::HelpDisplay::openPage(page))
        Ui::Prompter::messageBox(Base::formatString(MSG_HELP_NOT_SHOWN.c_str(), page.c_str()));
}
