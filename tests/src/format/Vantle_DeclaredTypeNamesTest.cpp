/*
 * Checks that DeclaredTypeNames, walking a parsed source, collects the names of the types the
 * source declares and no other identifiers. Each case pairs a source text with names that must be
 * found and names that must not. The visitor runs through the root's accept before contains is
 * queried.
 */
#include "src/ParsedSource.h"

#include "Vantle_DeclaredTypeNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NamesCase
{
    const char* what;
    std::string source;
    std::vector<std::string> types;
    std::vector<std::string> others;
};

// The others lists pin the edges. Members, enumerators, namespace and function names, value
// template parameters, a scope qualifier such as Outer, and the words of an underlying or aliased
// type do not count as declared types.
const NamesCase namesCases[] = {
    {"classes, structs, unions and forward declarations",
     "class Ledger;\nstruct Gadget { int weight; };\nunion Cell { int i; float f; };\nclass Outer::Inner { };\n",
     {"Ledger", "Gadget", "Cell", "Inner"},
     {"weight", "i", "Outer"}},
    {"enumerations, a scoped one with its underlying type", "enum Shade { Pale, Dark };\nenum class Mode : int { On };\n",
     {"Shade", "Mode"},
     {"Pale", "int", "On"}},
    {"typedefs, of a function pointer and after a body",
     "typedef unsigned long Tally;\ntypedef int (*CrateOrder)(const void*, const void*);\n"
     "typedef struct tagSpot { int x; } Spot;\ntypedef enum { Low, High } Level;\nint plain = 0;\n",
     {"Tally", "CrateOrder", "tagSpot", "Spot", "Level"},
     {"plain", "x", "Low", "unsigned"}},
    {"template type parameters, not value ones", "template <class Item, typename Key = int, int Size>\nItem f(Key k);\n",
     {"Item", "Key"},
     {"Size", "k"}},
    {"declarations inside namespaces, classes and function bodies",
     "namespace Orchard { struct Crate { enum Grade { A }; }; }\nvoid f() { if (x) { typedef long Local; } }\n",
     {"Crate", "Grade", "Local"},
     {"Orchard", "f"}},
};

TEST(DeclaredTypeNames, NamesTheTypesAFileDeclares)
{
    for (const NamesCase& c : namesCases)
    {
        // Tags each failure with its case's description, since all the cases run inside one test.
        SCOPED_TRACE(c.what);
        ParsedSource parsed(c.source);
        Vantle::DeclaredTypeNames names;
        parsed.root.accept(names);
        for (const std::string& type : c.types)
            EXPECT_TRUE(names.contains(type)) << type;
        for (const std::string& other : c.others)
            EXPECT_FALSE(names.contains(other)) << other;
    }
}

} // namespace
