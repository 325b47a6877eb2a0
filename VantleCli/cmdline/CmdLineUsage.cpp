// Usage printing of CmdLine: the synopsis, the argument table and the
// description, wrapped to the width of a terminal.
#include "CmdLine.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Every usage line is wrapped to this many columns; TABLE_MARGIN is how far the argument table and
// the description are indented from the left edge.
const std::size_t USAGE_COLUMNS = 79;
const std::size_t TABLE_MARGIN = 8;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

// The width an argument's verbose form takes in the table, where it is
// shown without " ..." and without the brackets of an optional argument.
std::size_t tableWidth(const CmdArg& arg, std::size_t formLength)
{
    // The table shows the terse form, which has no brackets and no " ...". For example, the
    // synopsis form "[-f file ...]" of an optional list argument is 13 characters; taking away 4
    // and 2 leaves 7, the width of "-f file".
    std::size_t decoration = 0;
    if (arg.isList())
        decoration += 4;
    if (!arg.isRequired())
        decoration += 2;
    // This guard keeps the unsigned subtraction from wrapping round when a form is shorter than
    // its decoration.
    return formLength > decoration ? formLength - decoration : 0;
}

} // namespace

void CmdLine::usage(std::ostream& os, UsageLevel level) const
{
    // USAGE_DEFAULT defers to the environment through usageLevel. Terse stops after the synopsis;
    // verbose adds the table and the description.
    if (level == USAGE_DEFAULT)
        level = usageLevel();
    if (level == USAGE_NONE)
        return;
    const UsageSyntax style = usageSyntax();
    // The synopsis goes first because it also measures the widest table entry, and the table needs
    // that width to line up its descriptions.
    const std::size_t width = printSynopsis(style, os, USAGE_COLUMNS);
    if (level == USAGE_TERSE)
        return;
    os << '\n';
    printArgumentTable(style, os, USAGE_COLUMNS, width);
    if (!description_.empty())
    {
        os << "\nDescription:\n";
        // The description gets the table's margin, an empty title and no extra indent.
        writeIndented(os, USAGE_COLUMNS, TABLE_MARGIN, "", 0, description_);
    }
}

void CmdLine::printUsage(UsageLevel level) const
{
    usage(errorStream_ ? *errorStream_ : std::cerr, level);
}

// "USAGE_LEVEL" unset or not a number: verbose; empty or 0: none; 1: terse.
// The number may be decimal, hexadecimal (0x) or octal (leading 0).
CmdLine::UsageLevel CmdLine::usageLevel()
{
    const char* text = std::getenv("USAGE_LEVEL");
    if (!text)
        return USAGE_VERBOSE;
    if (!*text)
        return USAGE_NONE;
    char* end = nullptr;
    // Base 0 lets strtol choose decimal, hexadecimal or octal from the prefix, and text after the
    // number is ignored. So "1abc" gives terse, "0x1" gives terse, "010" is octal 8 and gives
    // verbose, and "-1" gives verbose.
    const long level = std::strtol(text, &end, 0);
    if (end == text)
        return USAGE_VERBOSE;
    if (level == 0)
        return USAGE_NONE;
    if (level == 1)
        return USAGE_TERSE;
    return USAGE_VERBOSE;
}

CmdLine::UsageSyntax CmdLine::usageSyntax() const
{
    // The flags win over what was used, and keywords-only wins when both flags are set. With
    // neither flag and nothing used yet, the result is options.
    if (flags_ & FLAG_KEYWORDS_ONLY)
        return SYNTAX_KEYWORDS;
    if (flags_ & FLAG_OPTIONS_ONLY)
        return SYNTAX_OPTIONS;
    const bool optionsUsed = (state_ & STATE_OPTIONS_USED) != 0;
    const bool keywordsUsed = (state_ & STATE_KEYWORDS_USED) != 0;
    if (optionsUsed && keywordsUsed)
        return SYNTAX_BOTH;
    return keywordsUsed ? SYNTAX_KEYWORDS : SYNTAX_OPTIONS;
}

// "Usage: " and the program name, then the options and the positional
// arguments, each line filled up to the columns. Returns the widest
// argument as the table will show it.
std::size_t CmdLine::printSynopsis(UsageSyntax style, std::ostream& os, std::size_t columns) const
{
    os << "Usage: " << name_;
    // "Usage: " is 7 characters. With the name "prog", column is 11, and continuation lines get 12
    // spaces, so their forms line up under the first form after the name.
    std::size_t column = name_.size() + 7;
    const std::size_t continuationMargin = column + 1;
    std::size_t widest = 0;
    // The first pass writes options and the second writes positional arguments, so options always
    // come first whatever order forEachArg gives.
    for (const bool positionalPass : {false, true})
    {
        bool firstOfPass = true;
        forEachArg([&](const CmdArg& arg) {
            if (arg.isHidden() || arg.isPositional() != positionalPass)
                return;
            const std::string form = formatArgument(arg, style, USAGE_VERBOSE);
            if (form.empty())
                return;
            // The width is taken over every shown argument, including those the table later drops
            // for having no description.
            widest = std::max(widest, tableWidth(arg, form.size()));
            // The first form of each pass is allowed one column less than the rest.
            const std::size_t limit = firstOfPass ? columns - 1 : columns;
            // The form fits if its leading space and its text stay within the limit. For example,
            // with 79 columns, column 70 and a form of 8 characters, 70+8+1 is 79, so it stays on
            // the line unless it is the first form of its pass.
            if (column + form.size() + 1 <= limit)
            {
                os << ' ';
                ++column;
            }
            else
            {
                os << '\n' << std::string(continuationMargin, ' ');
                column = continuationMargin;
            }
            os << form;
            column += form.size();
            firstOfPass = false;
        });
    }
    os << '\n';
    return widest;
}

void CmdLine::printArgumentTable(UsageSyntax style, std::ostream& os, std::size_t columns,
                                 std::size_t width) const
{
    // The heading is written only once, before the first entry that is actually printed; with no
    // described arguments, the table prints nothing at all.
    bool headingWritten = false;
    for (const bool positionalPass : {false, true})
    {
        forEachArg([&](const CmdArg& arg) {
            if (arg.isHidden() || arg.isPositional() != positionalPass)
                return;
            const std::string form = formatArgument(arg, style, USAGE_TERSE);
            if (form.empty() || arg.description().empty())
                return;
            if (!headingWritten)
            {
                os << "Options/Arguments:\n";
                headingWritten = true;
            }
            // An indent of width+2 puts every description two columns past the widest form,
            // because no form is longer than width.
            writeIndented(os, columns, TABLE_MARGIN, form, width + 2, arg.description());
        });
    }
}

std::string CmdLine::formatArgument(const CmdArg& arg, UsageSyntax style, UsageLevel level) const
{
    const unsigned syntax = arg.syntax();
    const bool positional = arg.isPositional();
    if (!positional)
    {
        // An argument with only one kind of name is shown in that kind's style. If the flags allow
        // only the other kind and forbid trying it, the form is empty, and both callers skip an
        // empty form.
        const bool hasKeyword = !arg.keywordName().empty();
        const bool hasChar = arg.charName() != 0;
        if (!hasKeyword && !hasChar)
            return std::string();
        if (!hasKeyword)
        {
            if ((flags_ & FLAG_KEYWORDS_ONLY) && (flags_ & FLAG_NO_TRY_OTHER))
                return std::string();
            style = SYNTAX_OPTIONS;
        }
        else if (!hasChar)
        {
            if ((flags_ & FLAG_OPTIONS_ONLY) && (flags_ & FLAG_NO_TRY_OTHER))
                return std::string();
            style = SYNTAX_KEYWORDS;
        }
    }

    const bool verbose = level == USAGE_VERBOSE;
    const bool optionalArg = !arg.isRequired();
    const bool takesValue = arg.takesValue();
    const bool sticky = takesValue && (syntax & CmdArg::SYN_VALUE_STICKY);
    const bool optionalValue = (syntax & CmdArg::SYN_VALUE_OPTIONAL) != 0;
    const std::string& valueName = arg.valueName();
    const std::string option = std::string("-") + arg.charName();
    const std::string keyword = keywordPrefix() + arg.keywordName();

    std::string form;
    if (verbose && optionalArg)
        form += '[';

    // Here a sticky value is written against both names. For example, with char 'o', keyword "out"
    // and value "file", the result is "-ofile|" followed by keywordPrefix() and "out=file". An
    // optional value gets brackets instead: "-o[file]|...out[=file]".
    if (style == SYNTAX_BOTH && !positional && sticky)
    {
        if (optionalValue)
            form += option + "[" + valueName + "]|" + keyword + "[=" + valueName + "]";
        else
            form += option + valueName + "|" + keyword + "=" + valueName;
        if (verbose && arg.isList())
            form += " ...";
        if (verbose && optionalArg)
            form += ']';
        return form;
    }

    if (!positional)
    {
        switch (style)
        {
        case SYNTAX_OPTIONS: form += option; break;
        case SYNTAX_KEYWORDS: form += keyword; break;
        case SYNTAX_BOTH: form += option + "|" + keyword; break;
        default:
            internalError("unknown CmdLineSyntax value (" + std::to_string(static_cast<int>(style))
                          + ").");
        }
        // A value that is not sticky is separated by a space, as in "-f file"; a sticky one is
        // glued on, as in "-ffile".
        if (takesValue && !sticky)
            form += ' ';
    }
    if (takesValue)
    {
        // A positional value is never bracketed as optional here; only the whole-argument brackets
        // of the verbose form apply to it.
        const bool bracketed = optionalValue && !positional;
        if (bracketed)
            form += '[';
        if (sticky && style == SYNTAX_KEYWORDS)
            form += '=';
        form += valueName;
        if (verbose && arg.isList())
            form += " ...";
        if (bracketed)
            form += ']';
    }
    if (verbose && optionalArg)
        form += ']';
    return form;
}

void CmdLine::writeIndented(std::ostream& os, std::size_t columns, std::size_t margin,
                            const std::string& title, std::size_t indent, const std::string& text)
{
    // A margin wider than the page is dropped. An indent that would leave no room for text becomes
    // 1.
    if (margin > columns)
        margin = 0;
    if (indent + margin >= columns)
        indent = 1;
    os << std::string(margin, ' ') << title;
    if (text.empty())
    {
        os << '\n';
        return;
    }
    const std::size_t textColumn = margin + indent;
    // A title shorter than the indent is padded up to the text column. A longer title puts the
    // text on the next line at the text column.
    if (title.size() < indent)
        os << std::string(indent - title.size(), ' ');
    else if (title.size() > indent)
        os << '\n' << std::string(textColumn, ' ');

    const std::string indentation(textColumn, ' ');
    const std::size_t size = text.size();
    std::size_t lineStart = 0;
    std::size_t pos = 0;
    // count is the 1-based column the next character would take. With 79 columns and text column
    // 8, count starts at 9, so the 71st character of a line triggers a wrap.
    std::size_t count = textColumn + 1;
    std::size_t lastBreak = std::string::npos;
    auto startLine = [&](std::size_t next) {
        lineStart = pos = next;
        count = textColumn + 1;
        lastBreak = std::string::npos;
        // An empty line gets no indentation, so no line ends in blanks.
        if (next < size && !isLineEnd(text[next]))
            os << indentation;
    };

    while (pos < size)
    {
        const char c = text[pos];
        if (isLineEnd(c))
        {
            os.write(text.data() + lineStart, static_cast<std::streamsize>(pos - lineStart));
            std::size_t next = pos + 1;
            if (c == '\f')
            {
                os << '\f';
            }
            else
            {
                // A carriage return, alone or before a line feed, is written
                // as one line feed: the usage never carries a stray "\r".
                os << '\n';
                // "\r\n" is consumed as a single line end.
                if (c == '\r' && next < size && text[next] == '\n')
                    ++next;
            }
            startLine(next);
            continue;
        }
        if (isBlank(c))
        {
            // A tab counts as 8 columns wherever it falls; tab stops are not computed.
            count += c == '\t' ? 8 : 1;
            // A blank at the very start of a line is never a break point, so a wrap cannot produce
            // an empty line.
            if (pos != lineStart)
                lastBreak = pos;
        }
        else
        {
            ++count;
        }
        if (count > columns)
        {
            std::size_t next = 0;
            if (lastBreak != std::string::npos)
            {
                // Cut before the run of blanks that holds the break point.
                std::size_t end = lastBreak;
                // Blanks before the break point are trimmed, so no wrapped line ends in blanks.
                while (end > lineStart && isBlank(text[end - 1]))
                    --end;
                os.write(text.data() + lineStart, static_cast<std::streamsize>(end - lineStart));
                next = lastBreak;
                // Blanks after the break point are skipped, so the next line starts with a word.
                while (next < size && isBlank(text[next]))
                    ++next;
            }
            else
            {
                // With no blank to break at, the word is cut hard and the current character is
                // kept, so every line makes progress.
                os.write(text.data() + lineStart, static_cast<std::streamsize>(pos + 1 - lineStart));
                next = pos + 1;
            }
            os << '\n';
            // Line ends that come right after a wrap are swallowed, so a wrap that falls just
            // before a newline does not leave an empty line.
            while (next < size && isLineEnd(text[next]))
                ++next;
            startLine(next);
            continue;
        }
        ++pos;
    }
    // Text that does not end in a line end still gets its last line and a newline; text that does
    // end in one gets nothing extra.
    if (lineStart < size)
    {
        os.write(text.data() + lineStart, static_cast<std::streamsize>(size - lineStart));
        os << '\n';
    }
}
