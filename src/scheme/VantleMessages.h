#pragma once

// The texts the programs show the user in message boxes, questions and
// message windows, so that every front end words a situation alike. Texts
// holding "%s" are printf formats, filled with formatString in the order in
// which the text names its arguments. Texts that name the product are
// composed from PRODUCT_DISPLAY_NAME.

#include "VantleConstants.h"

#include <string>

// Progress of one file through a format run, handed to the progress
// callback; "%s" takes the file's name. The engine itself passes the
// analyzing and formatting texts, the front ends the others.
inline const std::string MSG_OPENING_FILE{"Opening file:\n%s"};
inline const std::string MSG_ANALYZING_FILE{"Analyzing file:\n%s"};
inline const std::string MSG_FORMATTING_FILE{"Formatting file:\n%s"};
inline const std::string MSG_WRITING_FILE{"Writing file:\n%s"};
inline const std::string MSG_COMPLETED_FILE{"Completed file:\n%s"};
inline const std::string MSG_FILE_NOT_FORMATTED{"The file will not be formatted:\n%s"};
// The place of a file in a run over several files: its position and the total.
inline const std::string MSG_FILE_N_OF_M{"Formatting file %d of %d"};

// Progress of the format runs and their confirmations.
inline const std::string MSG_FORMATTING_ACTIVE_FILE{"Formatting active file using scheme \"%s\"."};
inline const std::string MSG_FORMATTING_ACTIVE_PROJECT{"Formatting active project using scheme \"%s\"."};
inline const std::string MSG_FORMATTING_PROJECT{"Formatting project \"%s\" using scheme \"%s\"."};
inline const std::string MSG_FINISHED_PROJECT{"Finished formatting project."};
inline const std::string MSG_FORMATTING_WORKSPACE{"Formatting workspace \"%s\" using scheme \"%s\"."};
inline const std::string MSG_FINISHED_WORKSPACE{"Finished formatting workspace."};
inline const std::string MSG_FORMATTING_NAMED_FILE{"Formatting \"%s\"."};
inline const std::string MSG_FORMAT_SUCCESSFUL{"Format successful."};
inline const std::string MSG_FORMATTING_DIRECTORY{"Formatting files under directory \"%s\" using scheme \"%s\"."};
inline const std::string MSG_FINISHED_DIRECTORY{"Finished formatting directory tree."};
inline const std::string MSG_CONFIRM_PROJECT{
    "You have chosen to format all C/C++ files in the project \"%s\". Are you sure you wish to continue?"};
inline const std::string MSG_CONFIRM_WORKSPACE{
    "You have chosen to format all C/C++ files in the workspace \"%s\". Are you sure you wish to continue?"};
inline const std::string MSG_CONFIRM_DIRECTORY{
    "You have chosen to format all C/C++ files under the directory tree \"%s\". Are you sure you wish to continue?"};
inline const std::string MSG_BUILT_IN_SCHEME_MODIFIED{
    "You have modified a built-in scheme that is read only. Choose Yes to save the changes to a new scheme, No to "
    "discard the changes and Cancel to return to the Manage Schemes dialog."};
// A white-space edit of the scheme editor holds something else.
inline const std::string MSG_WHITE_SPACE_ONLY{
    "Please only enter white space.\nValid entries are: \\n (newline)  \\t (tab)  or  \\s (space)"};
// An options dialog's extension list or backup extension holds a character
// that no file name may carry.
inline const std::string MSG_INVALID_FILE_EXTENSION{
    "Error: Invalid file extension entered. File extensions may not contain any of the following characters: \"" +
    FORBIDDEN_EXTENSION_CHARACTERS + "\""};
// The scheme manager and its save-scheme dialog.
inline const std::string MSG_SCHEME_BUILT_IN_NOT_DELETED{"This scheme is built-in and cannot be deleted."};
inline const std::string MSG_CONFIRM_DELETE_SCHEME{"Are you sure you wish to delete this scheme?"};
inline const std::string MSG_SCHEME_NAME_MISSING{"You must enter a name for the scheme."};
// A name pasted with a line break (or holding a NUL) cannot be written to a
// scheme file: it is refused before it reaches the store.
inline const std::string MSG_SCHEME_NAME_LINE_BREAK{"A scheme name cannot contain line breaks."};
// Save As may not aim at a built-in scheme, which the store never replaces.
inline const std::string MSG_SCHEME_BUILT_IN_NOT_REPLACED{
    "The scheme \"%s\" is built-in and cannot be replaced. Please choose another name."};
// What the preview shows when the page's constructs are left unformatted,
// and when the page has no sample.
inline const std::string MSG_PREVIEW_LEFT_AS_IS{"Code will be left as is"};
inline const std::string MSG_PREVIEW_NOT_AVAILABLE{"No Preview Available"};
inline const std::string MSG_FORMAT_CANCELLED{"Format operation cancelled at user's request."};
inline const std::string MSG_LISTING_DIRECTORY{"Creating the list of C/C++ files in the directory tree %s"};
// A folder run's list in the making: each file as it joins the list.
inline const std::string MSG_ADDING_FILE{"Adding %s"};
// The desktop program's choosers: the File command's filter, the project
// and workspace filters, and the folder chooser's title.
inline const std::string MSG_SOURCE_FILES_FILTER{"C++ Source Files"};
inline const std::string MSG_PROJECT_FILES_FILTER{"MS Visual Studio Project Files (*.dsp)"};
inline const std::string MSG_WORKSPACE_FILES_FILTER{"MS Visual Studio Workspace Files (*.dsw)"};
inline const std::string MSG_SELECT_FOLDER{"Select folder for formatting..."};
inline const std::string MSG_FILE_NOT_FOUND{"The file \"%s\" cannot be found."};
inline const std::string MSG_FILE_NOT_READ_WRITE{
    "The file \"%s\" does not have read/write permissions and cannot be formatted."};
inline const std::string MSG_EXTENSION_NOT_REGISTERED{
    "The file \"%s\" does not have a file extension registered with Quillfair as valid for formatting. Format the "
    "file anyway?"};

// Errors and notices.
inline const std::string MSG_OUT_OF_MEMORY{
    PRODUCT_DISPLAY_NAME +
    " is out of memory. Please try closing applications before attempting to run this application again."};
inline const std::string MSG_UNEXPECTED_ERROR{
    "An unexpected error has occurred. The current " + PRODUCT_DISPLAY_NAME + " operation has failed. Please contact " +
    COMPANY_NAME + " Technical Support and report the following details: %s"};
inline const std::string MSG_SCHEME_READ_ERROR{
    PRODUCT_DISPLAY_NAME +
    " encountered an error while trying to read the scheme file \"%s\". To correct the problem, you should delete "
    "this file before restarting " +
    PRODUCT_DISPLAY_NAME + " and attempting this operation again."};
inline const std::string MSG_SCHEME_WRITE_ERROR{
    PRODUCT_DISPLAY_NAME +
    " encountered an error while trying to write the scheme file \"%s\". To correct the problem, ensure you have "
    "enough disk space and that the directory \"%s\" is not marked read-only."};
inline const std::string MSG_FILE_READ_ONLY{
    "The file you are attempting to format is read only and cannot be formatted."};
inline const std::string MSG_SAVE_UNSAVED_FILE{
    "The file you have chosen to reformat is unsaved. Would you like to save it before " + PRODUCT_DISPLAY_NAME +
    " reformats it?"};
inline const std::string MSG_CANNOT_SAVE_FILE{PRODUCT_DISPLAY_NAME +
                                              " was unable to save the file. The file will not be formatted."};
inline const std::string MSG_CANNOT_GET_TEXT{
    PRODUCT_DISPLAY_NAME +
    " was unable to obtain the text of the active file from Visual Studio. The file will not be formatted."};
inline const std::string MSG_PARSE_FAILED{
    PRODUCT_DISPLAY_NAME +
    " could not successfully parse the file %s. If the file contains only valid C/C++ then please check the " +
    PRODUCT_DISPLAY_NAME + " FAQ at " + MAKER_WEB_ADDRESS +
    " to see if this is a known issue. Otherwise, please send an email to " + MAKER_SUPPORT_EMAIL +
    ". The file will not be formatted."};
inline const std::string MSG_BACKUP_FAILED{
    PRODUCT_DISPLAY_NAME +
    " was unable to create a backup file for the file \"%s\". The file will not be formatted."};
inline const std::string MSG_WRITE_BACK_FAILED{
    PRODUCT_DISPLAY_NAME +
    " was unable to write the formatted text back to the file \"%s\". The file will not be formatted."};
inline const std::string MSG_CANNOT_READ_FILE{
    PRODUCT_DISPLAY_NAME + " was unable to read the contents of the file \"%s\". The file will not be formatted."};
// "succesful" is the program's established wording.
inline const std::string MSG_COMPONENT_MISSING{PRODUCT_DISPLAY_NAME +
                                               " was unable to load a component it needs for succesful operation. " +
                                               PRODUCT_DISPLAY_NAME + " will not be available."};
inline const std::string MSG_NO_ACTIVE_FILE{
    PRODUCT_DISPLAY_NAME +
    " was unable to find an active text file in the currently loaded workspace. Please open a text file before "
    "trying this command again."};
inline const std::string MSG_NO_ACTIVE_PROJECT{
    PRODUCT_DISPLAY_NAME +
    " was unable to find an active project in the currently loaded workspace. Please set a project to be active "
    "before trying this command again."};
inline const std::string MSG_NO_WORKSPACE{
    "No workspace is currently loaded. Please open a workspace before trying this command again."};
inline const std::string MSG_NO_SCHEME_SELECTED{
    "You have not selected a scheme to use when formatting. Please indicate via the " + PRODUCT_DISPLAY_NAME +
    " Options dialog which Scheme you wish to use when formatting before attempting to format again."};
inline const std::string MSG_REGISTRY_READ_FAILED{
    "Failed to create registry settings. Any options you set during this session will not be saved."};
// The same words for the other direction, kept as a name of its own.
inline const std::string MSG_REGISTRY_WRITE_FAILED{MSG_REGISTRY_READ_FAILED};
// Shown by the desktop programs when the application key cannot be opened.
inline const std::string MSG_APP_KEY_NOT_OPENED{
    "Could not open application registry key. Any options you set during this session will not be saved."};
// Help: a page that cannot be shown (missing, or no browser to show it),
// and a control without a What's-This text.
inline const std::string MSG_HELP_NOT_SHOWN{"The help file \"%s\" could not be opened."};
inline const std::string MSG_NO_HELP_AVAILABLE{"No help is available for this item."};
inline const std::string MSG_SCHEME_NOT_CONVERTED{
    "The scheme '%s' was created using a previous version of " + PRODUCT_DISPLAY_NAME +
    ". The file is marked read-only and so cannot be converted. Please ensure the file is read-write and run " +
    PRODUCT_DISPLAY_NAME + " again. Once the scheme has been converted, the file can be set read-only again."};
// The placeholder takes the scheme names, each followed by "\r\n".
inline const std::string MSG_SCHEMES_NOT_CONVERTED{
    "The following schemes were created using a previous version of " + PRODUCT_DISPLAY_NAME +
    ":\r\n%sThe files are read-only and so cannot be converted. Please ensure that the scheme files listed are "
    "read-write and run " +
    PRODUCT_DISPLAY_NAME + " again. Once the schemes have been converted, the files can be set read-only again."};
// The add-in's event lines, each followed by the name of the scheme the
// event formats with.
inline const std::string MSG_ON_OPEN_FORMATTING{"OnOpen: formatting using scheme "};
inline const std::string MSG_ON_CLOSE_FORMATTING{"OnClose: formatting using scheme "};
// The name of a document whose full name the host did not give.
inline const std::string MSG_UNKNOWN_DOCUMENT_NAME{"<Unknown>"};
// The name the add-in's progress texts give an editor document.
inline const std::string MSG_ACTIVE_DOCUMENT{"active document"};
