/*
 * Checks the user-facing message texts: how many %s placeholders each takes, what
 * Base::formatString produces once they are filled, and the exact wording of several fixed texts.
 * The local helper placeholders walks a format string and counts its placeholders, failing on any
 * other % sequence. The tables pair each message constant with its expected value. A changed
 * wording or argument count therefore shows up as one failing entry that names the text.
 */
#include "StringUtil.h"
#include "VantleMessages.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Counts each % and requires it to begin %s; the search resumes two characters on, past the s, so
// "a %s b %s" gives 2. A %% or a lone trailing % still adds one to the count but records a
// failure, since the two characters there are not %s.
int placeholders(const std::string& format)
{
    int count = 0;
    for (std::string::size_type at = format.find('%'); at != std::string::npos; at = format.find('%', at + 2))
    {
        EXPECT_EQ(format.compare(at, 2, "%s"), 0) << "only %s placeholders: " << format;
        ++count;
    }
    return count;
}

} // namespace

TEST(Messages, EachTextTakesItsArguments)
{
    // Each entry pairs a message with the number of strings its caller must supply; for instance
    // MSG_FORMATTING_PROJECT takes 2, the project and then the scheme, as the next test shows.
    const std::pair<const std::string*, int> messages[] = {
        {&MSG_FORMATTING_ACTIVE_FILE, 1},   {&MSG_FORMATTING_ACTIVE_PROJECT, 1}, {&MSG_FORMATTING_PROJECT, 2},
        {&MSG_FINISHED_PROJECT, 0},         {&MSG_FORMATTING_WORKSPACE, 2},      {&MSG_FINISHED_WORKSPACE, 0},
        {&MSG_FORMATTING_NAMED_FILE, 1},    {&MSG_FORMAT_SUCCESSFUL, 0},         {&MSG_FORMATTING_DIRECTORY, 2},
        {&MSG_FINISHED_DIRECTORY, 0},       {&MSG_CONFIRM_PROJECT, 1},           {&MSG_CONFIRM_WORKSPACE, 1},
        {&MSG_CONFIRM_DIRECTORY, 1},        {&MSG_BUILT_IN_SCHEME_MODIFIED, 0},  {&MSG_FORMAT_CANCELLED, 0},
        {&MSG_LISTING_DIRECTORY, 1},        {&MSG_FILE_NOT_FOUND, 1},            {&MSG_FILE_NOT_READ_WRITE, 1},
        {&MSG_EXTENSION_NOT_REGISTERED, 1}, {&MSG_OUT_OF_MEMORY, 0},             {&MSG_UNEXPECTED_ERROR, 1},
        {&MSG_SCHEME_READ_ERROR, 1},        {&MSG_SCHEME_WRITE_ERROR, 2},        {&MSG_FILE_READ_ONLY, 0},
        {&MSG_SAVE_UNSAVED_FILE, 0},        {&MSG_CANNOT_SAVE_FILE, 0},          {&MSG_CANNOT_GET_TEXT, 0},
        {&MSG_PARSE_FAILED, 1},             {&MSG_BACKUP_FAILED, 1},             {&MSG_WRITE_BACK_FAILED, 1},
        {&MSG_CANNOT_READ_FILE, 1},         {&MSG_COMPONENT_MISSING, 0},         {&MSG_NO_ACTIVE_FILE, 0},
        {&MSG_NO_ACTIVE_PROJECT, 0},        {&MSG_NO_WORKSPACE, 0},              {&MSG_NO_SCHEME_SELECTED, 0},
        {&MSG_REGISTRY_READ_FAILED, 0},     {&MSG_REGISTRY_WRITE_FAILED, 0},     {&MSG_APP_KEY_NOT_OPENED, 0},
        {&MSG_SCHEME_NOT_CONVERTED, 1},     {&MSG_SCHEMES_NOT_CONVERTED, 1},     {&MSG_HELP_NOT_SHOWN, 1},
        {&MSG_NO_HELP_AVAILABLE, 0},        {&MSG_INVALID_FILE_EXTENSION, 0},
    };
    for (const auto& message : messages)
        EXPECT_EQ(placeholders(*message.first), message.second) << *message.first;
}

TEST(Messages, FilledThroughFormatString)
{
    // Arguments fill the placeholders in order: the first %s takes a.dsp and the second takes
    // Mine, each inside the quotes the text itself supplies.
    EXPECT_EQ(Base::formatString(MSG_FORMATTING_PROJECT.c_str(), "a.dsp", "Mine"),
              "Formatting project \"a.dsp\" using scheme \"Mine\".");
    // The write error takes the file path first and its directory second, and the text quotes
    // both.
    EXPECT_EQ(Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), "/s/Mine.qfs", "/s/"),
              "Quillfair C++ encountered an error while trying to write the scheme file \"/s/Mine.qfs\". To correct "
              "the problem, ensure you have enough disk space and that the directory \"/s/\" is not marked "
              "read-only.");
    EXPECT_EQ(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), "/s/Bad.qfs"),
              "Quillfair C++ encountered an error while trying to read the scheme file \"/s/Bad.qfs\". To correct the "
              "problem, you should delete this file before restarting Quillfair C++ and attempting this operation "
              "again.");
    // The detail argument lands at the very end, after a colon and a blank, with nothing appended
    // to it.
    EXPECT_EQ(Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), "Invalid name for a Property."),
              "An unexpected error has occurred. The current Quillfair C++ operation has failed. Please contact "
              "Pellam Software Technical Support and report the following details: Invalid name for a Property.");
    // Here the path goes in without quotes.
    EXPECT_EQ(Base::formatString(MSG_PARSE_FAILED.c_str(), "/src/a.cpp"),
              "Quillfair C++ could not successfully parse the file /src/a.cpp. If the file contains only valid C/C++ "
              "then please check the Quillfair C++ FAQ at www.example.com to see if this is a known issue. "
              "Otherwise, please send an email to support@example.com. The file will not be formatted.");
    EXPECT_EQ(Base::formatString(MSG_SCHEME_NOT_CONVERTED.c_str(), "Classic"),
              "The scheme 'Classic' was created using a previous version of Quillfair C++. The file is marked "
              "read-only and so cannot be converted. Please ensure the file is read-write and run Quillfair C++ "
              "again. Once the scheme has been converted, the file can be set read-only again.");
}

TEST(Messages, SchemeListNoticePutsEachNameOnItsOwnLine)
{
    // The argument is inserted as given, with its own CRLF endings: the text before the
    // placeholder ends in CRLF, so Alpha starts a new line, and the list's trailing CRLF puts the
    // next sentence on a line of its own.
    EXPECT_EQ(Base::formatString(MSG_SCHEMES_NOT_CONVERTED.c_str(), "Alpha\r\nBeta\r\n"),
              "The following schemes were created using a previous version of Quillfair C++:\r\nAlpha\r\nBeta\r\nThe "
              "files are read-only and so cannot be converted. Please ensure that the scheme files listed are "
              "read-write and run Quillfair C++ again. Once the schemes have been converted, the files can be set "
              "read-only again.");
}

TEST(Messages, ComposedTextsNameTheProductWithExactSpacing)
{
    // Texts assembled from several literals are compared whole, so a missing or doubled blank
    // where pieces join fails here; three entries still hold an unfilled %s and are compared raw.
    const std::pair<const std::string*, std::string> texts[] = {
        {&MSG_OUT_OF_MEMORY, "Quillfair C++ is out of memory. Please try closing applications before attempting to "
                             "run this application again."},
        {&MSG_SAVE_UNSAVED_FILE, "The file you have chosen to reformat is unsaved. Would you like to save it before "
                                 "Quillfair C++ reformats it?"},
        {&MSG_CANNOT_SAVE_FILE, "Quillfair C++ was unable to save the file. The file will not be formatted."},
        {&MSG_CANNOT_GET_TEXT, "Quillfair C++ was unable to obtain the text of the active file from Visual Studio. "
                               "The file will not be formatted."},
        {&MSG_BACKUP_FAILED, "Quillfair C++ was unable to create a backup file for the file \"%s\". The file will "
                             "not be formatted."},
        {&MSG_WRITE_BACK_FAILED, "Quillfair C++ was unable to write the formatted text back to the file \"%s\". The "
                                 "file will not be formatted."},
        {&MSG_CANNOT_READ_FILE, "Quillfair C++ was unable to read the contents of the file \"%s\". The file will not "
                                "be formatted."},
        {&MSG_COMPONENT_MISSING, "Quillfair C++ was unable to load a component it needs for succesful operation. "
                                 "Quillfair C++ will not be available."},
        {&MSG_NO_ACTIVE_FILE, "Quillfair C++ was unable to find an active text file in the currently loaded "
                              "workspace. Please open a text file before trying this command again."},
        {&MSG_NO_ACTIVE_PROJECT, "Quillfair C++ was unable to find an active project in the currently loaded "
                                 "workspace. Please set a project to be active before trying this command again."},
        {&MSG_NO_SCHEME_SELECTED, "You have not selected a scheme to use when formatting. Please indicate via the "
                                  "Quillfair C++ Options dialog which Scheme you wish to use when formatting before "
                                  "attempting to format again."},
        {&MSG_REGISTRY_WRITE_FAILED, "Failed to create registry settings. Any options you set during this session "
                                     "will not be saved."},
    };
    for (const auto& text : texts)
        EXPECT_EQ(*text.first, text.second);
}
