#include "Vantle_ListElementWriter.h"

#include "CharClass.h"
#include "EngineText.h"

#include <algorithm>
#include <climits>

namespace Vantle {

namespace {

} // namespace

ListElementWriter::ListElementWriter(Pellam::OIndentStream& out, int textColumn, ElementShift* element)
    : out_(out), textColumn_(textColumn), element_(element), indentWidth_(columnAfter(out.indent(), 0, out.tabSize()))
{
}

void ListElementWriter::write(const std::string& text)
{
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t lineEnd = text.find('\n', start);
        const std::size_t end = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        std::size_t content = start;
        while (content < end && Base::isBlankInLine(text[content]))
            ++content;
        const bool hasContent = content < end && text[content] != '\n';
        // A line that a literal or a splice carries on goes on as written:
        // its blanks belong to the token.
        if (hasContent && !out_.continuesLine() && (firstColumn_ < 0 || atLineStart()))
        {
            writeLineHead(text.substr(start, content - start), text[content]);
            start = content + 1;
        }
        writePlain(text.substr(start, end - start));
        start = end;
    }
}

void ListElementWriter::passDirective(const std::string& text)
{
    pass(text);
    afterLineEnder_ = true;
}

void ListElementWriter::writeThroughLineComment(const std::string& text)
{
    write(text);
    afterLineEnder_ = true;
}

void ListElementWriter::writeLeadingLineComment(const std::string& text)
{
    writingLeadingComment_ = true;
    write(text);
    writingLeadingComment_ = false;
}

void ListElementWriter::pass(const std::string& text)
{
    textColumn_ = columnAfterLines(text, textColumn_, out_.tabSize());
}

bool ListElementWriter::atLineStart() const
{
    return out_.column() == 0 && textColumn_ == 0;
}

void ListElementWriter::writeLineHead(const std::string& blanks, char first)
{
    const int width = columnAfter(blanks, 0, out_.tabSize());
    const bool continuesAfterLineEnder = afterLineEnder_;
    afterLineEnder_ = false;
    if (element_ != nullptr && atLineStart() && element_->known && width <= indentWidth_ && continuesAfterLineEnder
        && element_->startColumn >= 0)
    {
        // The element goes on after a preprocessor line or a "//" comment:
        // in its own column.
        out_ << Verbatim(indentString(out_, element_->startColumn));
    }
    else if (element_ != nullptr && atLineStart() && element_->known
             && (width > indentWidth_ || width == element_->startColumn - element_->columns))
    {
        // A continuation line that lines up with something on the element's
        // lines, or with the element's own start, moves with the element; one
        // left of where the element stood lines up with something before it
        // and stays, as the line wrapper leaves it.
        const bool movesWithElement = width >= element_->startColumn - element_->columns;
        const long long column = static_cast<long long>(width) + (movesWithElement ? element_->columns : 0);
        out_ << Verbatim(indentString(out_, static_cast<int>(std::clamp<long long>(column, 0, INT_MAX))));
    }
    else if (element_ != nullptr && atLineStart() && !element_->known && element_->startColumn >= 0)
    {
        // An element after a "//" comment or a directive starts its own line
        // under the first element.
        out_ << Verbatim(indentString(out_, element_->startColumn));
    }
    else if (atLineStart() && out_.keepLeadingBlanks())
    {
        // The blanks already reach the line's column where the stream
        // starts; its indent must not come on top of them.
        out_ << Verbatim(blanks);
    }
    else
    {
        out_ << blanks;
    }
    pass(blanks);
    out_.put(first);
    if (firstColumn_ < 0)
        firstColumn_ = lastColumn(out_.column());
    if (element_ != nullptr && !element_->known && !writingLeadingComment_)
        *element_ = ElementShift{true, lastColumn(out_.column()) - textColumn_, lastColumn(out_.column())};
    pass(std::string(1, first));
}

void ListElementWriter::writePlain(const std::string& text)
{
    out_ << text;
    pass(text);
}

} // namespace Vantle
