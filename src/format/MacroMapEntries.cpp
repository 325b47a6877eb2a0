#include "MacroMapEntries.h"

#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_NodeKind.h"

#include <string>
#include <unordered_map>

namespace Vantle {

namespace {

// The name of a macro call that stands alone as a member ("ON_WM_CREATE()"),
// or "" for any other node.
std::string macroCallName(const Cpp::SyntaxNode* node)
{
    if (node == nullptr || node->nodeKind() != Cpp::NodeKind::FunctionDecl)
        return std::string();
    const auto* declaration = static_cast<const Cpp::FunctionDeclNode*>(node);
    const Cpp::FunctionHeadNode* head = declaration->head();
    if (declaration->body() != nullptr || head == nullptr || head->id() == nullptr || head->returnType() != nullptr
        || head->parameters() == nullptr)
        return std::string();
    return head->id()->text();
}

// The name of the call that closes a map opened by a call of name, or ""
// when name opens none.
std::string closingName(std::string name)
{
    static const std::string begin = "BEGIN_";
    const std::string::size_type at = name.find(begin);
    if (at == std::string::npos)
        return std::string();
    return name.replace(at, begin.size(), "END_");
}

} // namespace

MacroMapEntries::MacroMapEntries(const Cpp::InteriorNode& scope) : entries_(scope.childCount(), false)
{
    const int count = scope.childCount();
    std::vector<std::string> names(count);
    for (int i = 0; i < count; ++i)
        names[i] = macroCallName(scope.child(i));
    // Walked backwards, the index of the next call of each name is at hand.
    std::unordered_map<std::string, int> nextCall;
    std::vector<int> mapEnd(count, -1);
    for (int i = count - 1; i >= 0; --i)
    {
        const std::string closing = closingName(names[i]);
        if (!closing.empty())
        {
            const auto found = nextCall.find(closing);
            if (found != nextCall.end())
                mapEnd[i] = found->second;
        }
        if (!names[i].empty())
            nextCall[names[i]] = i;
    }
    for (int i = 0; i < count;)
    {
        if (mapEnd[i] < 0)
        {
            ++i;
            continue;
        }
        for (int entry = i + 1; entry < mapEnd[i]; ++entry)
            entries_[entry] = true;
        i = mapEnd[i];
    }
}

bool MacroMapEntries::isEntry(int index) const
{
    return index >= 0 && index < static_cast<int>(entries_.size()) && entries_[index];
}

} // namespace Vantle
