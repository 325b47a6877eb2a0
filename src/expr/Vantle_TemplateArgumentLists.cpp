#include "Vantle_TemplateArgumentLists.h"

#include "Cpp_TokenKind.h"

namespace Vantle {

namespace {

// Tokens after which a "<" compares (or, after operator, is the name of the
// operator itself): they end an operand, and nothing that ends an operand
// names a template.
bool cannotNameTemplate(int kind)
{
    switch (kind)
    {
    case Cpp::CharLiteral:
    case Cpp::Number:
    case Cpp::StringLiteral:
    case Cpp::RParen:
    case Cpp::RBracket:
    case Cpp::RBrace:
    case Cpp::PlusPlus:
    case Cpp::MinusMinus:
    case Cpp::KwThis:
    case Cpp::KwTrue:
    case Cpp::KwFalse:
    case Cpp::KwOperator: return true;
    default: return false;
    }
}

bool isCompoundAssignment(int kind)
{
    return kind >= Cpp::StarAssign && kind <= Cpp::PipeAssign;
}

// The kind of the first token after index that is neither a comment nor a
// preprocessor line; EndOfInput when there is none.
int nextCodeKind(const std::vector<int>& kinds, std::size_t index)
{
    for (std::size_t i = index + 1; i < kinds.size(); ++i)
        if (!Cpp::isCommentOrDirectiveKind(kinds[i]))
            return kinds[i];
    return Cpp::EndOfInput;
}

// "T&&" before the end of a template argument: a reference declarator, not
// a logical and.
bool endsDeclarator(int nextKind)
{
    return nextKind == Cpp::Greater || nextKind == Cpp::ShiftRight || nextKind == Cpp::Comma || nextKind == Cpp::Dot;
}

// The "<" still open during the walk, innermost last. Each keeps the
// bracket level it stands at; the levels never fall from the first to the
// last, since a ")" or "]" drops the lists opened inside it.
class OpenLists
{
public:
    struct Open
    {
        std::size_t index;
        int level;
        bool takesDefaults; // right after template: "=" gives a default
    };

    void open(std::size_t index, int level, bool takesDefaults) { open_.push_back(Open{index, level, takesDefaults}); }

    // The innermost open list stands at level.
    bool innermostAt(int level) const { return !open_.empty() && open_.back().level == level; }
    // The two innermost both stand at level.
    bool twoInnermostAt(int level) const
    {
        return open_.size() >= 2 && open_[open_.size() - 2].level == level && innermostAt(level);
    }
    const Open& innermost() const { return open_.back(); }

    void closeInnermost(std::vector<int>& closers, std::size_t closer)
    {
        closers[open_.back().index] = static_cast<int>(closer);
        open_.pop_back();
    }

    // Something no list holds stands at level: none of the lists there is
    // one. Lists that take defaults stay open for an "=".
    void dropAt(int level, bool assignment = false)
    {
        while (innermostAt(level) && !(assignment && open_.back().takesDefaults))
            open_.pop_back();
    }

    void dropAll() { open_.clear(); }

private:
    std::vector<Open> open_;
};

} // namespace

TemplateArgumentLists::TemplateArgumentLists(const std::vector<int>& kinds) : closers_(kinds.size(), -1)
{
    OpenLists lists;
    int level = 0; // parentheses and square brackets
    int previous = Cpp::EndOfInput;
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        const int kind = kinds[i];
        if (Cpp::isCommentOrDirectiveKind(kind))
            continue;
        switch (kind)
        {
        case Cpp::Less:
            if (!cannotNameTemplate(previous))
                lists.open(i, level, previous == Cpp::KwTemplate);
            break;
        case Cpp::Greater:
            if (lists.innermostAt(level))
                lists.closeInnermost(closers_, i);
            break;
        case Cpp::ShiftRight:
            if (lists.twoInnermostAt(level))
            {
                lists.closeInnermost(closers_, i);
                lists.closeInnermost(closers_, i);
            }
            else
            {
                lists.dropAt(level);
            }
            break;
        case Cpp::LParen:
        case Cpp::LBracket: ++level; break;
        case Cpp::RParen:
        case Cpp::RBracket:
            lists.dropAt(level);
            --level;
            break;
        case Cpp::Semicolon:
        case Cpp::LBrace:
        case Cpp::RBrace: lists.dropAll(); break;
        case Cpp::Question:
        case Cpp::OrOr: lists.dropAt(level); break;
        case Cpp::AndAnd:
            if (!endsDeclarator(nextCodeKind(kinds, i)))
                lists.dropAt(level);
            break;
        case Cpp::Assign: lists.dropAt(level, true); break;
        default:
            if (isCompoundAssignment(kind))
                lists.dropAt(level);
            break;
        }
        previous = kind;
    }
}

int TemplateArgumentLists::closerOf(std::size_t index) const
{
    return index < closers_.size() ? closers_[index] : -1;
}

} // namespace Vantle
