#include "Vantle_TemplateArgumentLists.h"

#include "Cpp_ParserHelpers.h"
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

// The kind of the first code token after index, and of the one after that.
struct NextTwo
{
    int first;
    int second;
};

NextTwo nextTwoCodeKinds(const std::vector<int>& kinds, std::size_t index)
{
    for (std::size_t i = index + 1; i < kinds.size(); ++i)
        if (!Cpp::isCommentOrDirectiveKind(kinds[i]))
            return NextTwo{kinds[i], nextCodeKind(kinds, i)};
    return NextTwo{Cpp::EndOfInput, Cpp::EndOfInput};
}

// A token that may stand before the name of a declaration's type: the
// start of a text made of these and names is that of a declaration.
bool leadsDeclaredType(int kind)
{
    return kind == Cpp::Identifier || kind == TemplateArgumentLists::scopedName || kind == Cpp::KwTypename
           || kind == Cpp::KwTypedef || kind == Cpp::KwStatic || Cpp::isDeclModifierKeyword(kind);
}

// What may follow a ">" that closes a list holding an operator that
// otherwise ends one (a "?", "&&" or "||"): what only a type goes on with,
// a declared name before ";", "=" or a name, a name in its scope
// ("::type"), a closing bracket, ";", "," or the end of the text. What an
// operand may start with is compared with ("n < 0 || n > limit", "... ||
// (a + b) > size(c)", "x < lo ? lo : x > hi ? hi : x", "c > *p").
bool followsTemplateList(NextTwo next)
{
    switch (next.first)
    {
    case Cpp::Identifier:
        return next.second == Cpp::Identifier || next.second == TemplateArgumentLists::scopedName
               || next.second == Cpp::Semicolon || next.second == Cpp::Assign;
    case TemplateArgumentLists::scopedName:
    case Cpp::EndOfInput:
    case Cpp::RParen:
    case Cpp::RBracket:
    case Cpp::Comma:
    case Cpp::Semicolon:
    case Cpp::LBrace:
    case Cpp::Greater:
    case Cpp::ShiftRight: return true;
    default: return false;
    }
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
        // Opened by the name that leads a declaration, or inside such a
        // list at its level: an argument may be a conditional or a logical
        // operation, "N ? 8 : 16", "A && B".
        bool takesOperators;
        bool heldOperator;
        int unansweredQuestions;
    };

    void open(std::size_t index, int level, bool takesDefaults, bool leadsText)
    {
        const bool takesOperators = leadsText || (innermostAt(level) && innermost().takesOperators);
        open_.push_back(Open{index, level, takesDefaults, takesOperators, false, 0});
    }

    // The innermost open list stands at level.
    bool innermostAt(int level) const { return !open_.empty() && open_.back().level == level; }
    // The two innermost both stand at level.
    bool twoInnermostAt(int level) const
    {
        return open_.size() >= 2 && open_[open_.size() - 2].level == level && innermostAt(level);
    }
    const Open& innermost() const { return open_.back(); }

    // A "?", "&&" or "||" at level: an argument of the innermost list, when
    // that one takes operators; else an operator that no list there holds.
    // Returns whether the list holds it.
    bool holdOperator(int level)
    {
        if (!innermostAt(level) || !open_.back().takesOperators)
        {
            dropAt(level);
            return false;
        }
        open_.back().heldOperator = true;
        return true;
    }

    void ask(int level)
    {
        if (holdOperator(level))
            ++open_.back().unansweredQuestions;
    }

    void answer(int level)
    {
        if (innermostAt(level) && open_.back().unansweredQuestions > 0)
            --open_.back().unansweredQuestions;
    }

    // Whether the innermost list, at level, may end at the ">" at index of
    // kinds: a conditional inside it must be whole, and after such an
    // operator the text must go on as after a template.
    bool innermostEndsAt(int level, const std::vector<int>& kinds, std::size_t index) const
    {
        if (!innermostAt(level))
            return false;
        const Open& list = open_.back();
        return list.unansweredQuestions == 0
               && (!list.heldOperator || followsTemplateList(nextTwoCodeKinds(kinds, index)));
    }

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
    bool empty() const { return open_.empty(); }

private:
    std::vector<Open> open_;
};

} // namespace

TemplateArgumentLists::TemplateArgumentLists(const std::vector<int>& kinds) : closers_(kinds.size(), -1)
{
    OpenLists lists;
    int level = 0; // parentheses and square brackets
    int previous = Cpp::EndOfInput;
    bool leadingName = true; // only the tokens of a declaration's type so far
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        const int kind = kinds[i];
        if (Cpp::isCommentOrDirectiveKind(kind))
            continue;
        switch (kind)
        {
        case Cpp::Less:
            if (!cannotNameTemplate(previous))
                lists.open(i, level, previous == Cpp::KwTemplate, leadingName);
            break;
        case Cpp::Greater:
            if (lists.innermostEndsAt(level, kinds, i))
                lists.closeInnermost(closers_, i);
            else
                lists.dropAt(level);
            break;
        case Cpp::ShiftRight:
            if (lists.twoInnermostAt(level) && lists.innermostEndsAt(level, kinds, i))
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
        case Cpp::Question: lists.ask(level); break;
        case Cpp::Colon: lists.answer(level); break;
        case Cpp::OrOr: lists.holdOperator(level); break;
        case Cpp::AndAnd:
            if (!endsDeclarator(nextCodeKind(kinds, i)))
                lists.holdOperator(level);
            break;
        case Cpp::Assign: lists.dropAt(level, true); break;
        default:
            if (isCompoundAssignment(kind))
                lists.dropAt(level);
            break;
        }
        previous = kind;
        // Each element of a list of template arguments laid out alone
        // ("int, std::bitset<N ? 8 : 16>") leads with its own type.
        leadingName = (leadingName && leadsDeclaredType(kind)) || (kind == Cpp::Comma && level == 0 && lists.empty());
    }
}

int TemplateArgumentLists::kindOf(const Trn::Token& token)
{
    return token.kind() == Cpp::Identifier && token.text().compare(0, 2, "::") == 0 ? scopedName : token.kind();
}

int TemplateArgumentLists::closerOf(std::size_t index) const
{
    return index < closers_.size() ? closers_[index] : -1;
}

} // namespace Vantle
