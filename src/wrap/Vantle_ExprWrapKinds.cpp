/*
 * Returns the fixed token-kind sets that the expression wrapper tests tokens against. Each
 * accessor builds its set as a function-local static on the first call and then returns the same
 * set by reference every time. Callers therefore share one set per accessor. isCastKeyword takes a
 * range of kinds instead of a set.
 */
#include "Vantle_ExprWrapKinds.h"

#include "Cpp_TokenKind.h"

namespace Vantle {

const std::set<int>& commaKinds()
{
    static const std::set<int> kinds{Cpp::Comma};
    return kinds;
}

const std::set<int>& semicolonKinds()
{
    static const std::set<int> kinds{Cpp::Semicolon};
    return kinds;
}

const std::set<int>& logicalKinds()
{
    static const std::set<int> kinds{Cpp::AndAnd, Cpp::OrOr};
    return kinds;
}

const std::set<int>& shiftKinds()
{
    static const std::set<int> kinds{Cpp::ShiftLeft, Cpp::ShiftRight};
    return kinds;
}

const std::set<int>& binaryStopKinds()
{
    // Fifteen kinds.
    static const std::set<int> kinds{Cpp::Colon,     Cpp::Slash,        Cpp::Plus,  Cpp::Minus,    Cpp::Percent,
                                     Cpp::ShiftLeft, Cpp::ShiftRight,   Cpp::Less,  Cpp::Greater,  Cpp::LessEqual,
                                     Cpp::GreaterEqual, Cpp::Equal,     Cpp::NotEqual, Cpp::Pipe,  Cpp::Question};
    return kinds;
}

const std::set<int>& assignmentKinds()
{
    // Eleven kinds in all, "=" included.
    static const std::set<int> kinds{Cpp::Assign,          Cpp::StarAssign,       Cpp::SlashAssign, Cpp::PercentAssign,
                                     Cpp::PlusAssign,      Cpp::MinusAssign,      Cpp::ShiftLeftAssign,
                                     Cpp::ShiftRightAssign, Cpp::AmpAssign,       Cpp::CaretAssign, Cpp::PipeAssign};
    return kinds;
}

bool isCastKeyword(int kind)
{
    // Counts on KwStaticCast through KwReinterpretCast being consecutive in the kind numbering;
    // any kind numbered between them also counts as a cast.
    return kind >= Cpp::KwStaticCast && kind <= Cpp::KwReinterpretCast;
}

} // namespace Vantle
