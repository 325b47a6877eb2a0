#include "OperatorNames.h"

#include "CharClass.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view keyword = "operator";

// Every operator symbol a function may overload, written without blanks.
constexpr std::string_view overloadableSymbols[] = {
    "+",  "-",  "*",  "/",   "%",   "^",  "&",  "|",  "~",  "!",  "=",  "<",   ">",  "+=",
    "-=", "*=", "/=", "%=",  "^=",  "&=", "|=", "<<", ">>", ">>=", "<<=", "==", "!=", "<=",
    ">=", "&&", "||", "++",  "--",  ",",  "->*", "->", "()", "[]", "new[]", "delete[]", "new", "delete"};

bool isWordChar(char c)
{
    return Base::isNameChar(static_cast<unsigned char>(c));
}

// The offset of the last "operator" that stands as a word of its own in
// name; npos when there is none.
std::string::size_type lastKeyword(const std::string& name)
{
    for (std::string::size_type at = name.rfind(keyword); at != std::string::npos;
         at = at == 0 ? std::string::npos : name.rfind(keyword, at - 1))
    {
        const std::string::size_type after = at + keyword.size();
        if ((at == 0 || !isWordChar(name[at - 1])) && (after == name.size() || !isWordChar(name[after])))
            return at;
    }
    return std::string::npos;
}

std::string withoutWhiteSpace(std::string_view text)
{
    std::string joined;
    for (const char c : text)
        if (!Base::isWhiteSpaceChar(static_cast<unsigned char>(c)))
            joined += c;
    return joined;
}

} // namespace

std::string withOperatorSymbolJoined(const std::string& name)
{
    const std::string::size_type at = lastKeyword(name);
    if (at == std::string::npos)
        return name;
    const std::string::size_type symbolStart = at + keyword.size();
    const std::string symbol = withoutWhiteSpace(std::string_view(name).substr(symbolStart));
    if (std::find(std::begin(overloadableSymbols), std::end(overloadableSymbols), symbol)
        == std::end(overloadableSymbols))
        return name;
    // "new" and "delete" are words: a blank keeps them apart from the keyword.
    const bool word = isWordChar(symbol[0]);
    std::string joined = name.substr(0, symbolStart);
    if (word)
        joined += ' ';
    return joined + symbol;
}
