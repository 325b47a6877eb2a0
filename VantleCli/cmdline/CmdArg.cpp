/*
 * Turns an argument's declared texts into its stored fields and settles its syntax bits. Each
 * constructor copies the names. takeDescription then strips a leading ";", which hides the
 * argument, and takeValueName reads brackets and "..." from the value name. adjustSyntax runs last
 * to resolve conflicting or missing bits. Declaration errors go to standard error and do not stop
 * construction.
 */
#include "CmdArg.h"

#include <cctype>
#include <iostream>
#include <string_view>

namespace {

bool isSpace(char c)
{
    // The cast keeps negative chars, such as bytes above 0x7F, out of isspace, where passing them
    // would be undefined.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::size_t skipSpace(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isSpace(text[pos]))
        ++pos;
    return pos;
}

std::string_view trimTrailingSpace(std::string_view text)
{
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void reportConstructorError(const std::string& what)
{
    std::cerr << what << "\n\t(error occurred in CmdArg constructor)\n";
}

} // namespace

CmdArg::CmdArg(char charName, const char* keyword, const char* valueName, const char* description,
               unsigned syntax)
    : syntax_(syntax), charName_(charName), keywordName_(keyword ? keyword : "")
{
    takeDescription(description);
    takeValueName(valueName);
    adjustSyntax();
}

// No value name is read here, so a value declared only in the syntax bits gets the name "value"
// from adjustSyntax.
CmdArg::CmdArg(char charName, const char* keyword, const char* description, unsigned syntax)
    : syntax_(syntax), charName_(charName), keywordName_(keyword ? keyword : "")
{
    takeDescription(description);
    adjustSyntax();
}

// With no character and no keyword, adjustSyntax makes the argument positional whenever it takes a
// value, even if the syntax leaves that bit out.
CmdArg::CmdArg(const char* valueName, const char* description, unsigned syntax)
    : syntax_(syntax), charName_(0)
{
    takeDescription(description);
    takeValueName(valueName);
    adjustSyntax();
}

// A description that starts with ";" hides the argument from the usage;
// the ";" and the blanks around it are not part of the stored text.
void CmdArg::takeDescription(const char* description)
{
    // Example: "  ; debug only" sets SYN_HIDDEN and stores "debug only"; trailing blanks are kept.
    std::string_view text(description ? description : "");
    std::size_t pos = skipSpace(text, 0);
    if (pos < text.size() && text[pos] == ';')
    {
        syntax_ |= SYN_HIDDEN;
        pos = skipSpace(text, pos + 1);
    }
    description_ = std::string(text.substr(pos));
}

// Reads "name", "[name]", "name ..." or "[name ...]": brackets make the
// value optional, "..." makes a list. A malformed text is reported and the
// argument is built from what could be read.
void CmdArg::takeValueName(const char* declared)
{
    if (!declared)
        return;
    const std::string_view text(declared);
    bool bracketOpen = false;
    bool malformed = false;

    std::size_t pos = skipSpace(text, 0);
    if (pos < text.size() && text[pos] == '[')
    {
        bracketOpen = true;
        pos = skipSpace(text, pos + 1);
        // An opening bracket turns a required value into an optional one, whatever the declared
        // bits said.
        syntax_ = (syntax_ & ~SYN_VALUE_REQUIRED) | SYN_VALUE_OPTIONAL;
    }

    const std::size_t nameStart = pos;
    // The name stops at a blank, a dot or "]", so "file..." gives "file" and then the list marker.
    while (pos < text.size() && !isSpace(text[pos]) && text[pos] != '.' && text[pos] != ']')
        ++pos;
    valueName_ = std::string(text.substr(nameStart, pos - nameStart));

    if (pos < text.size() && text[pos] == ']')
    {
        if (bracketOpen)
        {
            bracketOpen = false;
        }
        else
        {
            std::cerr << "Error: unmatched ']'.\n";
            malformed = true;
            // A stray "]" still makes the value optional, as if its "[" had been present.
            syntax_ = (syntax_ & ~SYN_VALUE_REQUIRED) | SYN_VALUE_OPTIONAL;
        }
        ++pos;
    }

    pos = skipSpace(text, pos);
    // Here pos never exceeds the size, so compare returns non-zero at the end instead of throwing.
    if (text.compare(pos, 3, "...") == 0)
    {
        syntax_ |= SYN_LIST;
        pos = skipSpace(text, pos + 3);
        // This closes "[name ...]". For example, "[file ...]" gives an optional list value named
        // "file", with both brackets matched.
        if (bracketOpen && pos < text.size() && text[pos] == ']')
        {
            bracketOpen = false;
            pos = skipSpace(text, pos + 1);
        }
    }
    if (pos < text.size())
    {
        std::cerr << "Error: unexpected token \"" << trimTrailingSpace(text.substr(pos)) << "\".\n";
        malformed = true;
    }
    if (bracketOpen)
    {
        std::cerr << "Error: unmatched '['.\n";
        malformed = true;
    }
    if (malformed)
        reportConstructorError("*** Syntax error in value \"" + std::string(text) + "\".");
}

void CmdArg::adjustSyntax()
{
    // A value both required and optional stays required; sticky and separate together clear both
    // bits.
    if ((syntax_ & SYN_VALUE_REQUIRED) && (syntax_ & SYN_VALUE_OPTIONAL))
        syntax_ &= ~SYN_VALUE_OPTIONAL;
    if ((syntax_ & SYN_VALUE_STICKY) && (syntax_ & SYN_VALUE_SEPARATE))
        syntax_ &= ~(SYN_VALUE_STICKY | SYN_VALUE_SEPARATE);
    // A named value with no value bit becomes required.
    if (!valueName_.empty() && !takesValue())
        syntax_ |= SYN_VALUE_REQUIRED;
    // A positional argument is required exactly when its value is.
    if ((syntax_ & SYN_POSITIONAL) && takesValue())
    {
        if (syntax_ & SYN_VALUE_REQUIRED)
            syntax_ |= SYN_REQUIRED;
        else
            syntax_ &= ~SYN_REQUIRED;
    }
    if (takesValue() && valueName_.empty())
        valueName_ = "value";
    // An argument with no character, keyword or position becomes positional if it takes a value;
    // otherwise it cannot be written at all, and that is reported.
    if (charName_ == 0 && keywordName_.empty() && !(syntax_ & SYN_POSITIONAL))
    {
        if (takesValue())
            syntax_ |= SYN_POSITIONAL;
        else
            reportConstructorError("*** Error: non-positional CmdArg has no character or keyword name!");
    }
}
