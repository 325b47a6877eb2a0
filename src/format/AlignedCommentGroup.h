#pragma once

#include "HoldingStreamBuf.h"
#include "IndentSettings.h"

#include <cstddef>
#include <vector>

// The "//" comments that trail consecutive lines in one column, as the
// author aligned them, while their lines are written anew. Each line's code
// may come out wider or narrower than it went in, so the column is decided
// once the last line is written: the comments keep their column where every
// line leaves room for it, and otherwise all move to one blank after the
// longest line. The lines wait in a HoldingStreamBuf meanwhile; the group
// gives the padding to insert before each comment.
class AlignedCommentGroup
{
public:
    bool empty() const { return lines_.empty(); }

    // A line whose code ends where codeEnd describes (the output's state
    // after it) and whose comment stands at heldOffset of the held text;
    // wantedColumn is the column the comment keeps when the code leaves room.
    void add(std::size_t heldOffset, const IndentSettings& codeEnd, int wantedColumn);

    // The white space before each comment, in the order the lines were
    // added, written as the output's white-space mode writes it.
    std::vector<HoldingStreamBuf::Insertion> paddings() const;

    void clear() { lines_.clear(); }

private:
    struct Line
    {
        std::size_t heldOffset;
        IndentSettings codeEnd;
        int wantedColumn;
    };

    std::vector<Line> lines_;
};
