#pragma once

#include "IndentSettings.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_OIndentStream.h"
#include "Pellam_StreamPool.h"
#include "Trn_Token.h"
#include "Vantle_ExprTokenList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantle {

// One walk of the expression formatter over a text: the text's tokens with
// one token of look-ahead, the input stream over the text and the output
// stream that collects the formatted text.
//
// The input lags behind the tokens: the formatter writes by copying the
// input forward to a token's position, or by reading a stretch of it and
// writing a changed form. A token that no rule writes explicitly reaches the
// output with the next copy, so nothing of the input is lost.
class ExprFormatWalk
{
public:
    // The input counts positions as the lexer does (a TAB is one column);
    // the output continues at the place that like describes. textColumn is
    // the display column at which the text's first line starts in the
    // columns of its later lines, and headColumn that of the first
    // character other than a blank on the line the text starts in (the
    // text's own first one where it starts that line).
    // tokens: the tokens of text. The token list and the streams come from
    // the pools and go back to them with the walk.
    ExprFormatWalk(const std::string& text, const IndentSettings& like, int textColumn, int headColumn,
                   Pellam::StreamPool<ExprTokenList>::Lease tokens,
                   Pellam::StreamPool<Pellam::ITextDocStream>& inputs,
                   Pellam::StreamPool<Pellam::OIndentStream>& outputs);

    ExprFormatWalk(const ExprFormatWalk&) = delete;
    ExprFormatWalk& operator=(const ExprFormatWalk&) = delete;

    // Tokens. Before the first advance the current token is the end of the
    // input; once the last token is current, advance changes nothing.
    bool hasNext() const { return index_ + 1 < tokens_->size(); }
    void advance();
    // Advances until the token at index is the look-ahead; index lies after
    // the current token.
    void advanceUntilNextIs(int index);
    // Advances until the last token is current.
    void advanceToLast();
    int index() const { return index_; }
    const Trn::Token& current() const { return tokens_->at(index_); }
    const Trn::Token& next() const { return tokens_->at(index_ + 1); }
    // The token before the one at index (the end token for the first).
    const Trn::Token& tokenBefore(int index) const { return tokens_->at(index - 1); }
    // The last token up to the current one that is neither a comment nor a
    // preprocessor line; the end token when there is none.
    const Trn::Token& lastCodeToken() const { return tokens_->at(lastCodeIndex(index_)); }
    // The index of the last token at or before index that is neither a
    // comment nor a preprocessor line; -1 when there is none.
    int lastCodeIndex(int index) const;
    const ExprTokenList& tokens() const { return *tokens_; }

    // The input stream, standing where the walk has read to, for the
    // operations that read it themselves; the walk goes on from where they
    // leave it.
    Pellam::ITextDocStream& in();
    // The display column of the place read to, TABs counted to the next
    // tab stop and the text's first line starting at textColumn.
    int displayColumn();
    // The display column of the first character other than a blank on the
    // line read to, up to the place read to (headColumn on the text's first
    // line); -1 when the walk leaves the reading to the stream.
    int lineHeadColumn() const;
    // The place read to (its column counts the characters before it on its
    // line), into place; false when the walk leaves the reading to the
    // stream, whose places it does not know.
    bool placeReadTo(Base::Position& place);
    // The display columns at which tokens start, counted as displayColumn
    // counts them, for tokens given in their order that start on the line
    // read to or later; empty when the walk leaves the reading to the
    // stream, whose places it does not know.
    std::vector<int> displayColumnsAhead(const std::vector<const Trn::Token*>& tokens) const;
    // Reads up to token; up to a preprocessor line's own line, whose
    // blanks belong to the line's placement, which the directive's rule
    // makes wherever the walk met it.
    std::string readUpTo(const Trn::Token& token);
    std::string readThrough(const Trn::Token& token);
    // Everything the input still holds.
    std::string rest();

    // The output, with everything copied so far written to it. Copies of the
    // walk may wait to be written: a rule asks for the output at each write
    // of its own rather than keeping it across the walk's copies.
    Pellam::OIndentStream& out()
    {
        writeCopied();
        return *out_;
    }
    // The state of the output where the next character goes, for laying a
    // piece of text out apart.
    IndentSettings like() { return IndentSettings(out()); }
    // Copies the input to the output up to token (its gap included; up to
    // a preprocessor line's own line, as readUpTo reads) or through it.
    void copyUpTo(const Trn::Token& token);
    void copyThrough(const Trn::Token& token);
    // Copies everything the input still holds to the output.
    void copyRest();
    // Writes text to the output after what was copied, as out() << text
    // would: the walk collects its copies and such writes into one run and
    // hands the output the run at once.
    void write(std::string_view text);
    // Reads the gap up to token and writes ws in its place. A gap that is not
    // white space only (characters the lexer drops) is written unchanged
    // instead, so that no character is lost.
    void replaceGap(const Trn::Token& token, const std::string& ws);
    // Reads up to the look-ahead and writes it with the white space before
    // the look-ahead replaced by ws (one blank where the current token and
    // the look-ahead would merge). After a "//" comment or a directive only
    // the blanks of the new line go, unless ws holds a line break. Dropped
    // characters before the look-ahead keep what was read unchanged.
    void replaceWhiteSpaceBeforeNext(const std::string& ws);

    // The output column of the text's first "<<", once it is written; -1
    // before. The lines of a stream chain broken after a line end line up
    // under it.
    int firstShiftColumn() const { return firstShiftColumn_; }
    void noteShiftColumn(int column)
    {
        if (firstShiftColumn_ < 0)
            firstShiftColumn_ = column;
    }
    // For a comment on a line that comments lead, the output column of the
    // line's first comment; -1 for any other token. Noted while the comment
    // is the look-ahead.
    int commentLineColumn() const { return commentLine_.index == index_ ? commentLine_.column : -1; }
    void noteCommentLineColumn(int column) { commentLine_ = {index_ + 1, column}; }

private:
    // The walk reads the text itself where the input stream would hand on
    // its characters unchanged (a text without CR), and keeps the stream
    // for the few operations that need one, bringing it to the place read
    // to when they ask for it. Places are found by moving forward through
    // the lines, so a walk stays linear in its text.
    bool readsDirectly() const { return direct_; }
    // Takes the reading over from the stream when an operation has moved it.
    void catchUp();
    // The position read to.
    Base::Position position() const { return Base::Position(line_.number, static_cast<int>(at_ - line_.start)); }
    // A line of the text: its number and where it starts and ends (at its
    // LF, or at the end of the text).
    struct Line
    {
        int number;
        std::size_t start;
        std::size_t end;
    };
    // The offset of p, a place on or after the line read to, and p's line
    // (into line); npos when p is no place in the text that the stream
    // stops at exactly (a column past its line's end, a line past the
    // last). Each line's end is looked for once, when the reading gets
    // there.
    std::size_t offsetOf(const Base::Position& p, Line& line) const;
    // The same, looked for from line on (p on that line or a later one).
    std::size_t offsetOnOrAfter(const Base::Position& p, Line& line) const;
    // Where the gap before token ends: at token, or at the start of a
    // preprocessor line's line.
    static Base::Position gapEnd(const Trn::Token& token);
    // Reads through p, or up to the character before p, as ReadThrough and
    // ReadUpTo do; the text read is a piece of the walk's text.
    std::string_view take(const Base::Position& p, bool upTo);
    // Copies the text read through or up to p, as take reads it, to the
    // output; false, with nothing copied, when the stream must do it.
    bool copiedDirectly(const Base::Position& p, bool upTo);
    // Hands the reading over to the stream for the rest of the walk, for a
    // place the walk does not find itself.
    void leaveToStream();
    // Copies a piece of the walk's text to the output. Pieces that follow
    // one another in the text go down in one write, as most copies of a
    // walk do: the output stream takes a run of text as it takes its
    // characters one by one, and each write has a cost of its own.
    void copy(std::string_view piece);
    // Writes the copied pieces not yet written.
    void writeCopied();
    // The text read up to token, as readUpTo reads it, without a copy where
    // the walk reads the text itself; valid until the next read.
    std::string_view viewUpTo(const Trn::Token& token);

    // Takes the input stream from the pool, over the text from its start.
    void openInput();

    const std::string& source_;
    std::string_view text_;
    Pellam::StreamPool<Pellam::ITextDocStream>& inputs_;
    int tabSize_;
    int textColumn_;
    int headColumn_;
    bool direct_;
    bool streamAhead_ = false;
    bool exhausted_ = false;
    std::size_t at_ = 0;
    // The line read to.
    Line line_;
    // The last count of displayColumn: the display column at an offset on
    // the line read to.
    std::size_t countedTo_ = 0;
    int countedColumn_;

    Pellam::StreamPool<ExprTokenList>::Lease tokens_;
    int index_ = -1;
    // Taken only when an operation asks for the stream, or for a text the
    // walk does not read itself.
    std::optional<Pellam::StreamPool<Pellam::ITextDocStream>::Lease> in_;
    Pellam::StreamPool<Pellam::OIndentStream>::Lease out_;
    // What is not yet written to out_: a run of the text copied, or, once
    // anything else joins it, the whole of it in unwritten_.
    std::string_view copied_;
    std::string unwritten_;
    // Where a read the stream makes for viewUpTo goes.
    std::string readScratch_;
    int firstShiftColumn_ = -1;
    struct CommentLine
    {
        int index = -1;
        int column = -1;
    } commentLine_;
};

} // namespace Vantle
