/*
 * Tests withOperatorSymbolJoined, which removes the blanks between the operator keyword and a
 * symbol operator, including after a qualified name. Names whose operator part is a type, a plain
 * word, a comment or a mix of odd tokens are returned unchanged.
 */
#include "OperatorNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case
{
    const char* name;
    const char* expected;
};

TEST(OperatorNames, TheSymbolJoinsTheKeyword)
{
    const Case cases[] = {
        {"operator -=", "operator-="},
        {"operator=", "operator="},
        {"operator ( )", "operator()"},
        {"operator [ ]", "operator[]"},
        {"operator\t<<=", "operator<<="},
        {"operator ->*", "operator->*"},
        {"operator ,", "operator,"},
        {"Vector::operator ==", "Vector::operator=="},
        {"Outer<T>::operator !", "Outer<T>::operator!"},
        // new and delete are words: one blank keeps them from the keyword.
        {"operator   new", "operator new"},
        {"operator delete [ ]", "operator delete[]"},
        {"operator new[]", "operator new[]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withOperatorSymbolJoined(c.name), c.expected) << c.name;
}

TEST(OperatorNames, OtherNamesStayAsWritten)
{
    // operator int and operator const char * are conversion functions; operatorCount and
    // my_operator only contain the word.
    const char* const names[] = {
        "count",
        "Registry::count",
        "operator int",
        "operator const char *",
        "operatorCount",
        "my_operator",
        // A comment or a template argument list in the symbol part.
        "operator /* minus */ -",
        "operator < < >",
    };
    for (const char* name : names)
        EXPECT_EQ(withOperatorSymbolJoined(name), name) << name;
}

} // namespace
