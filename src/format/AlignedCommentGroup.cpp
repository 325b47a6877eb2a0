#include "AlignedCommentGroup.h"

#include "KeepBlanks.h"
#include "Pellam_OIndentStream.h"

#include <algorithm>
#include <string>

void AlignedCommentGroup::add(std::size_t heldOffset, const IndentSettings& codeEnd, int wantedColumn)
{
    lines_.push_back(Line{heldOffset, codeEnd, wantedColumn});
}

std::vector<HoldingStreamBuf::Insertion> AlignedCommentGroup::paddings() const
{
    int column = 0;
    for (const Line& line : lines_)
        column = std::max({column, line.wantedColumn, line.codeEnd.column() + 1});
    std::vector<HoldingStreamBuf::Insertion> result;
    result.reserve(lines_.size());
    for (const Line& line : lines_)
    {
        // Written before the comment's own "//", so that a mode that turns
        // blanks into TABs treats them as it treats any blanks before a
        // token; the marker is cut off again.
        const std::string marker = "//";
        const std::string blanks(column - line.codeEnd.column(), ' ');
        Pellam::OIndentStream out(line.codeEnd);
        out << KeepBlanks(blanks) << marker;
        std::string padding = out.str();
        padding.erase(padding.size() - marker.size());
        result.push_back(HoldingStreamBuf::Insertion{line.heldOffset, padding});
    }
    return result;
}
