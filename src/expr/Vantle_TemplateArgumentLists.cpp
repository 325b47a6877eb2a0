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
// start of a text made of these and names is that of a declaration (or of
// a base class, "public B<...>").
bool leadsDeclaredType(int kind)
{
    switch (kind)
    {
    case Cpp::Identifier:
    case TemplateArgumentLists::scopedName:
    case Cpp::KwTypename:
    case Cpp::KwTypedef:
    case Cpp::KwStatic:
    case Cpp::KwPublic:
    case Cpp::KwProtected:
    case Cpp::KwPrivate:
    case Cpp::KwVirtual: return true;
    default: return Cpp::isDeclModifierKeyword(kind);
    }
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

// What may follow a ">" that closes a list holding such an operator, the
// list opened anywhere: a name in its scope, "X<N ? 1 : 2>::value". No
// comparison goes on so.
bool followsAnyTemplateList(NextTwo next)
{
    return next.first == TemplateArgumentLists::scopedName;
}

// A declared name after a ">": "B<N < 3> b;", "B<N < 3> b = ...",
// "f(B<N < 3> b)".
bool followsDeclaredName(NextTwo next)
{
    switch (next.first == Cpp::Identifier ? next.second : Cpp::EndOfInput)
    {
    case Cpp::Semicolon:
    case Cpp::Assign:
    case Cpp::Comma:
    case Cpp::LBracket:
    case Cpp::RParen: return true;
    default: return false;
    }
}

// "T&&" before the end of a template argument: a reference declarator, not
// a logical and.
bool endsDeclarator(int nextKind)
{
    return nextKind == Cpp::Greater || nextKind == Cpp::ShiftRight || nextKind == Cpp::Comma || nextKind == Cpp::Dot;
}

// For each "(" of kinds, the index of the ")" that closes it; -1 for any
// other token and for a "(" that no ")" closes.
std::vector<int> parenthesisClosers(const std::vector<int>& kinds)
{
    std::vector<int> closers(kinds.size(), -1);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        if (kinds[i] == Cpp::LParen)
        {
            open.push_back(i);
        }
        else if (kinds[i] == Cpp::RParen && !open.empty())
        {
            closers[open.back()] = static_cast<int>(i);
            open.pop_back();
        }
    }
    return closers;
}

// The "<" still open during the walk, innermost last. Each keeps the
// bracket level it stands at; the levels never fall from the first to the
// last, since a ")" or "]" drops the lists opened inside it.
class OpenLists
{
public:
    // parentheses: parenthesisClosers of kinds. closers: where the lists
    // found are written, one entry per token of kinds. declarationType: the
    // text is a declaration's type (or starts with one), whose leading
    // lists hold template arguments whatever follows them.
    OpenLists(const std::vector<int>& kinds, const std::vector<int>& parentheses, bool declarationType,
              std::vector<int>& closers)
        : kinds_(kinds), parenthesisClosers_(parentheses), declarationType_(declarationType), closers_(closers)
    {
    }

    void open(std::size_t index, int level, bool takesDefaults, bool leadsText)
    {
        const bool leads = leadsText || (innermostAt(level) && innermost().leads);
        open_.push_back(Open{index, level, takesDefaults, leads, false, false, 0, -1});
    }

    // A "<" right after a macro call's ")" among the arguments of the
    // innermost list, "B<K, NS(vector)<K>, D>", or at the top of a
    // declaration's type (or of template arguments laid out alone, "K,
    // NS(vector)<K>, D"). A call's result takes no template arguments, so
    // only a macro naming a template can stand so; should the list around
    // it never close, the "<" compares after all, "B<N(x) < 3>".
    void openAfterCall(std::size_t index, int level, bool inType)
    {
        if (!innermostAt(level) && !(inType && level == 0 && open_.empty()))
            return;
        open(index, level, false, false);
        open_.back().afterCall = true;
    }

    // The innermost open list stands at level.
    bool innermostAt(int level) const { return !open_.empty() && open_.back().level == level; }
    // The two innermost both stand at level.
    bool twoInnermostAt(int level) const
    {
        return open_.size() >= 2 && open_[open_.size() - 2].level == level && innermostAt(level);
    }

    // A "?", "&&" or "||" at level: an argument of the innermost list, if
    // one stands there; its ">" then tells whether it is one.
    void holdOperator(int level)
    {
        if (innermostAt(level))
            open_.back().heldOperator = true;
    }

    void ask(int level)
    {
        holdOperator(level);
        if (innermostAt(level))
            ++open_.back().unansweredQuestions;
    }

    void answer(int level)
    {
        if (innermostAt(level) && open_.back().unansweredQuestions > 0)
            --open_.back().unansweredQuestions;
    }

    // Whether the innermost list, at level, may end at the ">" at index: a
    // conditional inside it must be whole, and after such an operator the
    // text must go on as only after a template: after the leading type, as
    // after a type, or as a call statement "f<N ? 1 : 2>(x);"; after any
    // list, with a name in its scope.
    bool innermostEndsAt(int level, std::size_t index) const
    {
        if (!innermostAt(level))
            return false;
        const Open& list = open_.back();
        if (list.unansweredQuestions != 0)
            return false;
        if (!list.heldOperator)
            return true;
        const NextTwo next = nextTwoCodeKinds(kinds_, index);
        if (followsAnyTemplateList(next))
            return true;
        return list.leads && (declarationType_ || followsTemplateList(next) || opensCallStatement(index));
    }

    void closeInnermost(std::size_t closer)
    {
        const Open closed = open_.back();
        closers_[closed.index] = static_cast<int>(closer);
        open_.pop_back();
        if (kinds_[closer] == Cpp::Greater && innermostAt(closed.level))
            noteInnerList(closed.index, closer, closed.afterCall);
    }

    // Something no list holds stands at level: none of the lists there is
    // one. Lists that take defaults stay open for an "=".
    void dropAt(int level, bool assignment = false)
    {
        while (innermostAt(level) && !(assignment && open_.back().takesDefaults))
            drop();
    }

    void dropAll()
    {
        while (!open_.empty())
            drop();
    }

    bool empty() const { return open_.empty(); }

private:
    struct Open
    {
        std::size_t index;
        int level;
        bool takesDefaults; // right after template: "=" gives a default
        // Opened by the name that leads a declaration, or inside such a
        // list at its level: an argument may be a conditional or a logical
        // operation, "N ? 8 : 16", "A && B", whatever follows in a
        // declaration's type.
        bool leads;
        bool afterCall;
        bool heldOperator;
        int unansweredQuestions;
        // The first list closed right inside this one, at its level, at a
        // ">" where this one could close too; -1 for none.
        long innerList;
        std::size_t innerCloser = 0;
    };

    const Open& innermost() const { return open_.back(); }

    // The ">" at index is followed by a parenthesised group and a ";".
    bool opensCallStatement(std::size_t index) const
    {
        std::size_t next = index + 1;
        while (next < kinds_.size() && Cpp::isCommentOrDirectiveKind(kinds_[next]))
            ++next;
        if (next == kinds_.size() || parenthesisClosers_[next] < 0)
            return false;
        return nextCodeKind(kinds_, static_cast<std::size_t>(parenthesisClosers_[next])) == Cpp::Semicolon;
    }

    // The list whose "<" is at index closed at the ">" at closer, right
    // inside the innermost list. "B<N < 3> b;": where that ">" ends the
    // leading type, before a declared name (or in a declaration's type),
    // or where the inner list follows a macro call, it may close the outer
    // list instead, should nothing else close it.
    void noteInnerList(std::size_t index, std::size_t closer, bool afterCall)
    {
        Open& outer = open_.back();
        if (outer.innerList >= 0 || outer.unansweredQuestions != 0)
            return;
        if (afterCall || (outer.leads && (declarationType_ || followsDeclaredName(nextTwoCodeKinds(kinds_, closer)))))
        {
            outer.innerList = static_cast<long>(index);
            outer.innerCloser = closer;
        }
    }

    // Drops the innermost list: it is none, but closes at the ">" of the
    // list noted inside it, whose "<" then compares.
    void drop()
    {
        const Open& list = open_.back();
        if (list.innerList >= 0)
        {
            closers_[list.index] = static_cast<int>(list.innerCloser);
            closers_[static_cast<std::size_t>(list.innerList)] = -1;
        }
        open_.pop_back();
    }

    const std::vector<int>& kinds_;
    const std::vector<int>& parenthesisClosers_;
    const bool declarationType_;
    std::vector<int>& closers_;
    std::vector<Open> open_;
};

// For each ")" of kinds, whether it closes a group that a name leads, as a
// call's (or a macro call's) does. closers: parenthesisClosers of kinds.
std::vector<bool> callClosers(const std::vector<int>& kinds, const std::vector<int>& closers)
{
    std::vector<bool> calls(kinds.size(), false);
    int previous = Cpp::EndOfInput;
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        if (Cpp::isCommentOrDirectiveKind(kinds[i]))
            continue;
        if (kinds[i] == Cpp::LParen && previous == Cpp::Identifier && closers[i] >= 0)
            calls[static_cast<std::size_t>(closers[i])] = true;
        previous = kinds[i];
    }
    return calls;
}

} // namespace

TemplateArgumentLists::TemplateArgumentLists(const std::vector<int>& kinds, bool declarationType)
    : closers_(kinds.size(), -1)
{
    const std::vector<int> parentheses = parenthesisClosers(kinds);
    const std::vector<bool> closesCall = callClosers(kinds, parentheses);
    OpenLists lists(kinds, parentheses, declarationType, closers_);
    int level = 0; // parentheses and square brackets
    int previous = Cpp::EndOfInput;
    std::size_t previousIndex = 0;
    bool leadingName = true; // only the tokens of a declaration's type so far
    bool inType = declarationType; // no top-level "=" so far in a declaration's type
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
            else if (previous == Cpp::RParen && closesCall[previousIndex])
                lists.openAfterCall(i, level, inType);
            break;
        case Cpp::Greater:
            if (lists.innermostEndsAt(level, i))
                lists.closeInnermost(i);
            else
                lists.dropAt(level);
            break;
        case Cpp::ShiftRight:
            if (lists.twoInnermostAt(level) && lists.innermostEndsAt(level, i))
            {
                lists.closeInnermost(i);
                lists.closeInnermost(i);
            }
            else
            {
                lists.dropAt(level);
            }
            break;
        case Cpp::LParen:
        case Cpp::LBracket: ++level; break;
        case Cpp::RParen:
            lists.dropAt(level);
            --level;
            break;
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
        case Cpp::Assign:
            lists.dropAt(level, true);
            inType = inType && !(level == 0 && lists.empty());
            break;
        default:
            if (isCompoundAssignment(kind))
                lists.dropAt(level);
            break;
        }
        previous = kind;
        previousIndex = i;
        // Each element of a list of template arguments laid out alone
        // ("int, std::bitset<N ? 8 : 16>") leads with its own type.
        leadingName = (leadingName && leadsDeclaredType(kind)) || (kind == Cpp::Comma && level == 0 && lists.empty());
    }
    lists.dropAll();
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
