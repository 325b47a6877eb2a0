#pragma once

#include "EngineText.h"
#include "IndentSettings.h"
#include "Pellam_OIndentStream.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"

// For one scope, the stream keeps the leading blanks of every line it
// starts and puts each after the white space up to column. A text whose
// later lines were shifted left by its first line's input column
// (shiftLaterLinesLeft) comes out with its shape kept from column on: its
// later lines move with it and stay put when it is formatted again.
class ScopedLinesFromColumn
{
public:
    ScopedLinesFromColumn(Pellam::OIndentStream& out, int column)
        : keep_(out, true), indent_(out, indentString(out, column))
    {
    }

    // The snapshot of out inside such a scope, were out standing at column
    // (above 0): a text laid out from it comes out as it would there.
    static IndentSettings snapshotAt(const Pellam::OIndentStream& out, int column)
    {
        return IndentSettings(indentString(out, column), true, out.mode(), out.tabSize(), out.line(), column);
    }

    ScopedLinesFromColumn(const ScopedLinesFromColumn&) = delete;
    ScopedLinesFromColumn& operator=(const ScopedLinesFromColumn&) = delete;

private:
    ScopedKeepBlanks keep_;
    ScopedIndentString indent_;
};
