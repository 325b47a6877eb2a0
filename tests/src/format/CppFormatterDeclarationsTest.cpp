// Whole small files in and out: namespaces, linkage blocks, enumerations,
// classes, base clauses and access labels, functions and constructors,
// templates, data declarations with aligned names and initializers, '*'
// and '&' anchors, function pointers.

#include "VantleConstants.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One entry of the table run by WholeFilesPerScheme. Its input is formatted with its scheme and
// must equal expected. Expected is then formatted again with the same scheme and must come back
// unchanged. An expected text that the scheme would still alter fails the case, even where the
// input itself is laid out right.
struct Case
{
    // Points at a string literal that lives for the whole run. It is streamed after each failed
    // check, so a failure names its case rather than only its index.
    const char* name;
    // Holds only the keys the case wants, built by schemeOf or withEntries. The cases show that a
    // key left out keeps the input's white space in that place. For example, without the
    // enumeration list keys the enumerators stay on their input lines.
    Vantle::PropertySet scheme;
    // Several cases share one of the texts below with different schemes. A change in how one text
    // is read therefore shows up under every scheme that formats it.
    std::string input;
    // Also serves as the input of the second check, so it must be a text the scheme lays out
    // exactly as it stands.
    std::string expected;
};

// Class braces on lines of their own, members indented by four blanks, an
// empty line before each access label, one blank around the ':' of the
// base clauses.
const Vantle::PropertySet classScheme = schemeOf({
    ws(LEFT_MARGIN, ""),
    ws(WS_BEFORE_CLASS_OPEN_BRACE, "\n"),
    ws(WS_AFTER_CLASS_OPEN_BRACE, "\n"),
    ws(INDENT_CLASS_CONTENT, "    "),
    ws(WS_BEFORE_CLASS_CLOSE_BRACE, "\n"),
    ws(WS_BEFORE_ACCESS_SPECS, "\n\n"),
    ws(WS_AFTER_CLASS_NAME, " "),
    ws(WS_BEFORE_BASE_CLAUSES, " "),
    ws(WS_BETWEEN_BASE_CLAUSES, " "),
    ws(WS_BEFORE_BASE_CLAUSES_COMMA, ""),
});

// Function and class braces on lines of their own, parameters and template
// parameters one blank apart, member initializers on the next line.
const Vantle::PropertySet functionScheme = withEntries(classScheme, {
                                                                        ws(WS_BEFORE_FN_OPEN_BRACE, "\n"),
                                                                        ws(WS_AFTER_FN_OPEN_BRACE, "\n"),
                                                                        ws(INDENT_FN_CONTENT, "    "),
                                                                        ws(WS_BEFORE_FN_CLOSE_BRACE, "\n"),
                                                                        ws(WS_AFTER_FN_NAME, ""),
                                                                        ws(WS_AFTER_FN_OPEN_PAREN, ""),
                                                                        ws(WS_BEFORE_FN_CLOSE_PAREN, ""),
                                                                        ws(WS_BEFORE_FN_COMMA, ""),
                                                                        ws(WS_BETWEEN_FN_PARAMS, " "),
                                                                        ws(WS_BEFORE_CLASS_INIT_LIST, "\n    "),
                                                                        ws(WS_BEFORE_CLASS_INITS, " "),
                                                                        ws(WS_BEFORE_CLASS_INITS_COMMA, ""),
                                                                        ws(WS_BETWEEN_CLASS_INITS, " "),
                                                                        ws(WS_AFTER_CLASS_INIT_LIST, "\n"),
                                                                        ws(WS_BEFORE_TP_OPEN_BRACKET, " "),
                                                                        ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                                                        ws(WS_BEFORE_TP_COMMA, ""),
                                                                        ws(WS_BETWEEN_TP_PARAMS, " "),
                                                                        ws(WS_BEFORE_TP_CLOSE_BRACKET, ""),
                                                                        ws(WS_AFTER_TP_CLOSE_BRACKET, "\n"),
                                                                    });

// '*' and '&' bound to the type with nothing between them and the type
// ("char* p"), one blank around binary operators.
const Vantle::PropertySet anchoredToType = schemeOf({
    number(ASTERISK_ANCHOR, 0),
    number(AMPERSAND_ANCHOR, 0),
    ws(WS_BETWEEN_ASTERISK_ANCHOR, ""),
    ws(WS_BETWEEN_AMPERSAND_ANCHOR, ""),
    ws(WS_AFTER_DD_TYPE_ID, " "),
    ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "),
});

// '*' and '&' bound to the name ("char *p").
const Vantle::PropertySet anchoredToName = schemeOf({
    number(ASTERISK_ANCHOR, 1),
    number(AMPERSAND_ANCHOR, 1),
    ws(WS_BETWEEN_ASTERISK_ANCHOR, ""),
    ws(WS_BETWEEN_AMPERSAND_ANCHOR, ""),
    ws(WS_AFTER_FN_DECL_RETURN_TYPE, " "),
    ws(WS_AFTER_FN_DEFN_RETURN_TYPE, " "),
});

// Names aligned in columns of tab stops four apart, written with spaces.
Vantle::PropertySet aligned(const std::string& key, std::initializer_list<SchemeEntry> more = {})
{
    // Entries in more are added through withEntries on top of the flag, the tab size and the
    // conversion mode. A case can thus add anchors or other keys without building the three again.
    // Take "data names aligned" as a worked example. The widest type is "unsigned long", 13
    // characters long. One blank brings it to 14, and the names stand at column 16, the next
    // multiple of four.
    return withEntries(schemeOf({flag(key, true), number(TAB_SIZE, 4), number(CONVERT_WS, 1)}), more);
}

// The input text for the class cases. It has a head with no blank before its brace and a base
// clause with no blanks around its ':' and ','. Members are indented unevenly. It includes a line
// comment, a member body followed by ';', and an #ifdef pair inside a section. A comment stands
// just before a label, and a declarator follows the closing brace. The expected outputs show the
// directive lines staying at the line start while the lines around them move.
const std::string classes = "class Base{\n"
                            "public:\n"
                            "  virtual ~Base();\n"
                            "     virtual int size() const = 0;\n"
                            "};\n"
                            "struct Derived:public Base,private Other {\n"
                            "// Members.\n"
                            "int count;\n"
                            "        char *name;\n"
                            "protected:\n"
                            "void touch() {};\n"
                            "private:\n"
                            "#ifdef DEBUG\n"
                            "int checks;\n"
                            "#endif\n"
                            "    // Limits\n"
                            "public:\n"
                            "static const int limit = 10;\n"
                            "} derived;\n";

// The input text for the function and template case. It mixes prototypes, one-line bodies, a
// constructor with an initializer list, and template heads written with and without a blank before
// '<'. It also has a forward template class and a variable template. The plain function at the end
// checks that the column of the last template does not reach it.
const std::string functions = "int add(int a,int b);\n"
                              "static char *name(const char *text, int length);\n"
                              "int add(int a, int b) { return a + b; }\n"
                              "Point::Point(int x, int y) : x_(x), y_(y) { }\n"
                              "template<class T,int N> class Array { T items[N]; };\n"
                              "template <class T> T largest(const T &a, const T &b) { return a < b ? b : a; }\n"
                              "template<class T> class Forward;\n"
                              "template<class T> int count;\n"
                              "void after() {\n"
                              "    go();\n"
                              "}\n";

// The input text for the name-alignment cases. It has prototypes with plain, pointer and reference
// return types, and one with a trailing comment. Another has a block comment inside its return
// type, whose blanks are kept and counted in its width. The definition at the end stays unaligned
// in every expected output that uses this text.
const std::string prototypes = "int add(int a, int b);\n"
                               "static char *name(const char *text, int length);\n"
                               "unsigned long total();\n"
                               "const Item &first(); // note\n"
                               "void  /* why */ odd();\n"
                               "int add(int a, int b) { return a + b; }\n";

// The input text for the constructor cases. It has an in-class constructor declaration with no
// return type, a const member function and a pointer member. It has a member defined in the class
// and out-of-class constructors with and without initializer lists, one with no blank after its
// ','. A free declaration comes last. With member names aligned, the constructor's name moves to
// the same column as the other names.
const std::string constructors = "class Point {\n"
                                 "    Point(int x, int y);\n"
                                 "    int size() const;\n"
                                 "    char *label;\n"
                                 "    void move(int dx) { x_ += dx; }\n"
                                 "};\n"
                                 "Point::Point(int x, int y) : x_(x),y_(y) { }\n"
                                 "Point::Point() : x_(0) {}\n"
                                 "Point::Point(const Point &other) { copy(other); }\n"
                                 "int size();\n";

// The input text for the data cases: a plain declaration, a pointer, an initialized one, a
// reference and an array with a brace initializer. The last three give the initializer alignment
// its differing declarator widths.
const std::string data = "int count;\n"
                         "char *name;\n"
                         "unsigned long total = 5;\n"
                         "const char &ref = x;\n"
                         "int values[3] = { 1, 2, 3 };\n";

// The input text for the namespace case. It nests namespaces written in two brace styles and has a
// trailing comment after two blanks, which stays as it is. It also has an empty unnamed namespace,
// a comment after a closing brace, an extern "C" block and a one-declaration extern "C". The
// expected output lays out the block with the GLOBAL keys and the namespaces with the namespace
// keys. The one-declaration form, having no braces, is left unchanged.
const std::string namespacesAndLinkage = "namespace outer {\n"
                                         "namespace inner\n"
                                         "{\n"
                                         "int counter = 0;  // trailing comment\n"
                                         "}\n"
                                         "namespace { }\n"
                                         "} // namespace outer\n"
                                         "extern \"C\"\n"
                                         "{\n"
                                         "int open(const char *path);\n"
                                         "}\n"
                                         "extern \"C\" int close(int fd);\n";

// The input text for the enumeration cases. It has an enumeration on one line and one indented at
// the top level with its brace on the next line. The spacing around '=' is uneven. A comment
// follows the last enumerator, and the last enumeration is empty. The comment ends its line, so
// whatever the scheme asks for, the closing brace starts the next line.
const std::string enumerations = "enum Colour { red = 1, green, blue = 4 };\n"
                                 "    enum Flags\n"
                                 "{\n"
                                 "  first=1,\n"
                                 "       second =2,\n"
                                 "  third= 4 // last\n"
                                 "};\n"
                                 "enum Empty { };\n";

// Enumeration braces on lines of their own, enumerators indented by four
// blanks.
const Vantle::PropertySet enumScheme = schemeOf({
    ws(LEFT_MARGIN, ""),
    ws(WS_BEFORE_ENUM_OPEN_BRACE, "\n"),
    ws(WS_AFTER_ENUM_OPEN_BRACE, "\n"),
    ws(INDENT_ENUM_CONTENT, "    "),
    ws(WS_BEFORE_ENUM_CLOSE_BRACE, "\n"),
});

// Namespace-scope variables in one file are initialized in the order they are defined. This table,
// and the schemes and texts it copies, therefore must stay below classScheme, functionScheme,
// enumScheme, the two anchor schemes and the input strings. Moving a scheme below the table would
// copy it before it is built. Each name is printed when its checks fail. Some cases give a worked
// number in their output. In "the widest declarator ending on a tab stop", "int abcd" is 8 long
// and ends on a tab stop, so its '=' goes to column 12 rather than 8.
const Case cases[] = {
    {"namespace and linkage-block braces and indentation",
     schemeOf({ws(LEFT_MARGIN, ""), ws(WS_BEFORE_NS_OPEN_BRACE, "\n"), ws(WS_AFTER_NS_OPEN_BRACE, "\n"),
               ws(INDENT_NS_CONTENT, "    "), ws(WS_BEFORE_NS_CLOSE_BRACE, "\n"), ws(GLOBAL_WS_BEFORE_OPEN_BRACE, " "),
               ws(GLOBAL_WS_AFTER_OPEN_BRACE, "\n"), ws(GLOBAL_INDENT_CONTENT, "  "),
               ws(GLOBAL_WS_BEFORE_CLOSE_BRACE, "\n")}),
     namespacesAndLinkage,
     "namespace outer\n"
     "{\n"
     "    namespace inner\n"
     "    {\n"
     "        int counter = 0;  // trailing comment\n"
     "    }\n"
     "    namespace\n"
     "    {\n"
     "    }\n"
     "} // namespace outer\n"
     "extern \"C\" {\n"
     "  int open(const char *path);\n"
     "}\n"
     "extern \"C\" int close(int fd);\n"},
    {"a namespace alias is a member of its namespace",
     schemeOf({ws(LEFT_MARGIN, ""), ws(WS_BEFORE_NS_OPEN_BRACE, "\n"), ws(WS_AFTER_NS_OPEN_BRACE, "\n"),
               ws(INDENT_NS_CONTENT, "    "), ws(WS_BEFORE_NS_CLOSE_BRACE, "\n")}),
     "namespace a {\nnamespace fs = std::filesystem;\nnamespace {\nnamespace b = c;\n}\n}\n",
     "namespace a\n{\n    namespace fs = std::filesystem;\n    namespace\n    {\n        namespace b = c;\n    }\n}\n"},
    {"enumerators one per line with their initializers aligned; no empty line after a closing comment",
     withEntries(enumScheme, {ws(WS_BEFORE_ENUM_COMMA, ""), ws(WS_BETWEEN_ENUM_ELEMENTS, "\n"),
                              flag(ALIGN_ENUM_INITIALIZERS, true), number(TAB_SIZE, 4), number(CONVERT_WS, 1)}),
     enumerations,
     "enum Colour\n"
     "{\n"
     "    red         = 1,\n"
     "    green,\n"
     "    blue        = 4\n"
     "};\n"
     "enum Flags\n"
     "{\n"
     "    first       =1,\n"
     "    second      =2,\n"
     "    third       = 4 // last\n"
     "};\n"
     "enum Empty\n"
     "{\n"
     "};\n"},
    {"without list keys the enumerators keep the input's lines; the first takes the content indentation",
     enumScheme, enumerations,
     "enum Colour\n"
     "{\n"
     "    red = 1, green, blue = 4\n"
     "};\n"
     "enum Flags\n"
     "{\n"
     "    first=1,\n"
     "       second =2,\n"
     "  third= 4 // last\n"
     "};\n"
     "enum Empty\n"
     "{\n"
     "};\n"},
    {"enumerations on one line; a blank never starts the line after a closing comment",
     schemeOf({ws(WS_BEFORE_ENUM_OPEN_BRACE, " "), ws(WS_AFTER_ENUM_OPEN_BRACE, " "),
               ws(WS_BEFORE_ENUM_CLOSE_BRACE, " "), ws(WS_BEFORE_ENUM_COMMA, ""), ws(WS_BETWEEN_ENUM_ELEMENTS, " ")}),
     enumerations,
     "enum Colour { red = 1, green, blue = 4 };\n"
     "    enum Flags { first=1, second =2, third= 4 // last\n"
     "};\n"
     "enum Empty {  };\n"},
    {"class braces, members and access labels", withEntries(classScheme, {ws(INDENT_ACCESS_SPEC_LABEL, "  ")}),
     classes,
     "class Base\n"
     "{\n"
     "  public:\n"
     "    virtual ~Base();\n"
     "    virtual int size() const = 0;\n"
     "};\n"
     "struct Derived : public Base, private Other\n"
     "{\n"
     "    // Members.\n"
     "    int count;\n"
     "    char *name;\n"
     "\n"
     "  protected:\n"
     "    void touch() {};\n"
     "\n"
     "  private:\n"
     "#ifdef DEBUG\n"
     "    int checks;\n"
     "#endif\n"
     "    // Limits\n"
     "  public:\n"
     "    static const int limit = 10;\n"
     "} derived;\n"},
    {"a using-declaration, which makes no node, is laid out among the members", classScheme,
     "class K : public B {\npublic:\nusing B::f;\n};\nclass L {\n   using B::f; };\nclass M {\nint x; // c\nusing B::g;\n};\n",
     "class K : public B\n{\npublic:\n    using B::f;\n};\nclass L\n{\n    using B::f;\n};\nclass M\n{\n    int x; // c\n"
     "    using B::g;\n};\n"},
    {"base clauses aligned under the first, braces on the head's line",
     withEntries(classScheme, {flag(ALIGN_BASE_CLAUSES_LEFT, true), ws(WS_BEFORE_CLASS_OPEN_BRACE, " "),
                               ws(WS_AFTER_CLASS_NAME, ""), ws(WS_BEFORE_ACCESS_SPECS, "\n")}),
     classes,
     "class Base {\n"
     "public:\n"
     "    virtual ~Base();\n"
     "    virtual int size() const = 0;\n"
     "};\n"
     "struct Derived: public Base,\n"
     "                private Other {\n"
     "    // Members.\n"
     "    int count;\n"
     "    char *name;\n"
     "protected:\n"
     "    void touch() {};\n"
     "private:\n"
     "#ifdef DEBUG\n"
     "    int checks;\n"
     "#endif\n"
     "    // Limits\n"
     "public:\n"
     "    static const int limit = 10;\n"
     "} derived;\n"},
    {"functions, constructors and templates; a template's column never reaches a later function", functionScheme,
     functions,
     "int add(int a, int b);\n"
     "static char *name(const char *text, int length);\n"
     "int add(int a, int b)\n"
     "{\n"
     "    return a + b;\n"
     "}\n"
     "Point::Point(int x, int y)\n"
     "    : x_(x), y_(y)\n"
     "{\n"
     "}\n"
     "template <class T, int N>\n"
     "class Array\n"
     "{\n"
     "    T items[N];\n"
     "};\n"
     "template <class T>\n"
     "T largest(const T &a, const T &b)\n"
     "{\n"
     "    return a < b ? b : a;\n"
     "}\n"
     "template <class T>\n"
     "class Forward;\n"
     "template <class T>\n"
     "int count;\n"
     "void after()\n"
     "{\n"
     "    go();\n"
     "}\n"},
    {"a class or function after a template head on its line is laid out from the template keyword",
     withEntries(functionScheme, {ws(WS_AFTER_TP_CLOSE_BRACKET, " "), ws(WS_BEFORE_NS_OPEN_BRACE, "\n"),
                                  ws(WS_AFTER_NS_OPEN_BRACE, "\n"), ws(INDENT_NS_CONTENT, "    "),
                                  ws(WS_BEFORE_NS_CLOSE_BRACE, "\n")}),
     "namespace n {\ntemplate <class T> class A { int x; };\ntemplate <class T> T f(T t) { return t; }\n}\n",
     "namespace n\n"
     "{\n"
     "    template <class T> class A\n"
     "    {\n"
     "        int x;\n"
     "    };\n"
     "    template <class T> T f(T t)\n"
     "    {\n"
     "        return t;\n"
     "    }\n"
     "}\n"},
    {"a member template's column is taken by its forward declaration", functionScheme,
     "class A {\n    template<class T> class F;\n};\nvoid after() {\ngo();\n}\n",
     "class A\n"
     "{\n"
     "    template <class T>\n"
     "    class F;\n"
     "};\n"
     "void after()\n"
     "{\n"
     "    go();\n"
     "}\n"},
    {"template brackets never join to '>>' nor keep blanks when empty",
     schemeOf({ws(WS_BEFORE_TP_OPEN_BRACKET, ""), ws(WS_AFTER_TP_OPEN_BRACKET, ""), ws(WS_BEFORE_TP_CLOSE_BRACKET, ""),
               ws(WS_BEFORE_TP_COMMA, ""), ws(WS_BETWEEN_TP_PARAMS, " "), ws(WS_AFTER_TP_CLOSE_BRACKET, " ")}),
     "template<class T, class U = A<B> > class X;\ntemplate < > class Y<int> {};\n",
     "template<class T, class U = A<B> > class X;\ntemplate<> class Y<int> {};\n"},
    {"a '>>' that closes a template head's last argument list and the head is never split",
     schemeOf({ws(WS_BEFORE_TP_OPEN_BRACKET, ""), ws(WS_AFTER_TP_OPEN_BRACKET, " "), ws(WS_BEFORE_TP_CLOSE_BRACKET, " "),
               ws(WS_BEFORE_TP_COMMA, ""), ws(WS_BETWEEN_TP_PARAMS, " "), ws(WS_AFTER_TP_CLOSE_BRACKET, " ")}),
     "template<class T, class U = A<B<T>>> class X;\ntemplate<class T = A<B>> class Y;\ntemplate<class T> class Z;\n",
     "template< class T, class U = A< B< T >>> class X;\ntemplate< class T = A< B >> class Y;\ntemplate< class T > class Z;\n"},
    {"template parameters aligned left", schemeOf({flag(ALIGN_TP_PARAMS_LEFT, true)}),
     "template<class T, class U = A<B> > class X;\n", "template<class T,\n         class U = A<B> > class X;\n"},
    {"function names aligned", aligned(ALIGN_FN_DECL_NAMES_LEFT), prototypes,
     "int             add(int a, int b);\n"
     "static char *   name(const char *text, int length);\n"
     "unsigned long   total();\n"
     "const Item &    first(); // note\n"
     "void  /* why */ odd();\n"
     "int add(int a, int b) { return a + b; }\n"},
    {"'*' anchored to the name and hanging, '&' anchored",
     aligned(ALIGN_FN_DECL_NAMES_LEFT,
             {number(ASTERISK_ANCHOR, 1), flag(HANGING_ASTERISK, true), number(AMPERSAND_ANCHOR, 1)}),
     prototypes,
     "int             add(int a, int b);\n"
     "static char    *name(const char *text, int length);\n"
     "unsigned long   total();\n"
     "const Item      &first(); // note\n"
     "void  /* why */ odd();\n"
     "int add(int a, int b) { return a + b; }\n"},
    {"return types on a line of their own, blank before the parameters, parameters aligned",
     schemeOf({ws(WS_AFTER_FN_DEFN_RETURN_TYPE, "\n"), ws(WS_AFTER_FN_DECL_RETURN_TYPE, " "),
               ws(WS_AFTER_FN_NAME, " "), flag(ALIGN_FN_PARAMS_LEFT, true)}),
     prototypes,
     "int add (int a,\n"
     "         int b);\n"
     "static char *name (const char *text,\n"
     "                   int length);\n"
     "unsigned long total ();\n"
     "const Item &first (); // note\n"
     "void  /* why */ odd ();\n"
     "int\n"
     "add (int a,\n"
     "     int b) { return a + b; }\n"},
    {"class member names aligned; constructors and initializer lists",
     withEntries(aligned(ALIGN_CLASS_MEMBER_NAMES_LEFT), {
                                                             ws(INDENT_CLASS_CONTENT, "    "),
                                                             ws(WS_BEFORE_CLASS_INIT_LIST, "\n    "),
                                                             ws(WS_BEFORE_CLASS_INITS, " "),
                                                             ws(WS_BETWEEN_CLASS_INITS, " "),
                                                             ws(WS_BEFORE_CLASS_INITS_COMMA, ""),
                                                             ws(WS_AFTER_CLASS_INIT_LIST, "\n"),
                                                             ws(WS_BEFORE_FN_OPEN_BRACE, "\n"),
                                                             ws(WS_AFTER_FN_OPEN_BRACE, "\n"),
                                                             ws(WS_BEFORE_FN_CLOSE_BRACE, "\n"),
                                                             ws(INDENT_FN_CONTENT, "    "),
                                                         }),
     constructors,
     "class Point {\n"
     "            Point(int x, int y);\n"
     "    int     size() const;\n"
     "    char *  label;\n"
     "    void move(int dx)\n"
     "    {\n"
     "        x_ += dx;\n"
     "    }\n"
     "};\n"
     "Point::Point(int x, int y)\n"
     "    : x_(x), y_(y)\n"
     "{\n"
     "}\n"
     "Point::Point()\n"
     "    : x_(0)\n"
     "{\n"
     "}\n"
     "Point::Point(const Point &other)\n"
     "{\n"
     "    copy(other);\n"
     "}\n"
     "int size();\n"},
    {"without an initializer-list key the brace key stands before the ':'",
     schemeOf({ws(WS_BEFORE_FN_OPEN_BRACE, " "), ws(WS_BEFORE_CLASS_INITS, " "), ws(WS_BETWEEN_CLASS_INITS, "\n")}),
     constructors,
     "class Point {\n"
     "    Point(int x, int y);\n"
     "    int size() const;\n"
     "    char *label;\n"
     "    void move(int dx) { x_ += dx; }\n"
     "};\n"
     "Point::Point(int x, int y) : x_(x),\n"
     "                             y_(y) { }\n"
     "Point::Point() : x_(0) {}\n"
     "Point::Point(const Point &other) { copy(other); }\n"
     "int size();\n"},
    {"data names aligned", aligned(ALIGN_DD_NAMES_LEFT), data,
     "int             count;\n"
     "char *          name;\n"
     "unsigned long   total = 5;\n"
     "const char &    ref = x;\n"
     "int             values[3] = { 1, 2, 3 };\n"},
    {"data names aligned, '*' and '&' anchored, '&' hanging",
     aligned(ALIGN_DD_NAMES_LEFT,
             {number(ASTERISK_ANCHOR, 1), number(AMPERSAND_ANCHOR, 1), flag(HANGING_AMPERSAND, true)}),
     data,
     "int             count;\n"
     "char            *name;\n"
     "unsigned long   total = 5;\n"
     "const char     &ref = x;\n"
     "int             values[3] = { 1, 2, 3 };\n"},
    {"a name without a type after a closing brace is padded from the brace, in place of its blanks",
     aligned(ALIGN_DD_NAMES_LEFT), "typedef enum { Low, High }   Priority;\nunsigned long total;\n",
     "typedef enum { Low, High }  Priority;\nunsigned long   total;\n"},
    {"an unnamed bit-field's width keeps one operator blank when the type is kept as it stands",
     schemeOf({flag(DATA_DO_NOT_FORMAT, true), ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}),
     "struct F { unsigned int   : 2; };\n", "struct F { unsigned int : 2; };\n"},
    {"a name past its column at a tab stop still stands apart from its type", aligned(ALIGN_DD_NAMES_LEFT),
     "union Both { int i; float f; } both;\n", "union Both { int i; float   f; } both;\n"},
    {"initializers aligned", aligned(ALIGN_DD_INITIALIZERS, {ws(WS_AFTER_DD_TYPE_ID, " ")}), data,
     "int count;\n"
     "char *name;\n"
     "unsigned long total = 5;\n"
     "const char &ref     = x;\n"
     "int values[3]       = { 1, 2, 3 };\n"},
    {"the widest declarator ending on a tab stop still stands one blank apart from its '='",
     aligned(ALIGN_DD_INITIALIZERS, {ws(WS_AFTER_DD_TYPE_ID, " ")}),
     "int abcd = 1;\nlong b = 2;\nstruct S\n{\n    int abcd = 1;\n    long b = 2;\n};\nvoid f()\n{\n  int abcd = 1, *p = 0;\n  long b = 2;\n}\n",
     "int abcd    = 1;\nlong b      = 2;\nstruct S\n{\n    int abcd    = 1;\n    long b      = 2;\n};\nvoid f()\n{\n  int abcd    = 1, *p = 0;\n  long b      = 2;\n}\n"},
    {"names and initializers aligned", aligned(ALIGN_DD_INITIALIZERS, {flag(ALIGN_DD_NAMES_LEFT, true)}), data,
     "int             count;\n"
     "char *          name;\n"
     "unsigned long   total       = 5;\n"
     "const char &    ref         = x;\n"
     "int             values[3]   = { 1, 2, 3 };\n"},
    {"blanks after the name and after the array bounds, none between an array's name and its bounds",
     schemeOf({ws(WS_AFTER_DD_TYPE_ID, " "), ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_DD_NAME, " "),
               ws(WS_AFTER_DD_RBRACKET, " ")}),
     "int   count;\nunsigned long total=5;\nint values[3]= { 1, 2, 3 };\n",
     "int count;\nunsigned long total = 5;\nint values[3] = { 1, 2, 3 };\n"},
    {"the blank after the bounds goes after the last of them",
     schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_DD_NAME, " "), ws(WS_AFTER_DD_RBRACKET, " ")}),
     "int grid [2][3]= { 0 };\n", "int grid[2][3] = { 0 };\n"},
    {"a constructor-style initializer's '(' is spaced as a call's, not by the blank after data names",
     schemeOf({ws(WS_AFTER_DD_TYPE_ID, " "), ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_DD_NAME, " "),
               ws(WS_AFTER_FN_CALL_NAME, "")}),
     "void f() { Point p (1, 2); int b=2; }\n", "void f() { Point p(1, 2); int b = 2; }\n"},
    {"initializer continuation lines move with the declaration, keeping their indentation relative to it",
     schemeOf({ws(LEFT_MARGIN, ""), ws(INDENT_FN_CONTENT, "    "), ws(INDENT_DD_CONTENT, "    "), number(TAB_SIZE, 4),
               number(CONVERT_WS, 1)}),
     "void g()\n{\n        int n = f(a,\n                  b);\n\tint m = f(a, // c\n\t\t\t  b);\n}\n",
     "void g()\n{\n    int n = f(a,\n              b);\n    int m = f(a, // c\n              b);\n}\n"},
    {"an unnamed bit-field of a named type is a member, its width one operator blank after the type",
     withEntries(classScheme, {ws(WS_AFTER_DD_TYPE_ID, " "), ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}),
     "struct L\n{\n    int a;\n    DWORD   : 3;\n  unsigned   : 4;\n};\n",
     "struct L\n{\n    int a;\n    DWORD : 3;\n    unsigned : 4;\n};\n"},
    {"an initializer is an expression: its '*' and '&' are operators, not declarator marks", anchoredToType,
     "int *p = &x;\nint y = *p * 2;\nint h = a & b;\nvoid f() { Foo z(a * b, &c); }\n",
     "int* p = &x;\nint y = *p * 2;\nint h = a & b;\nvoid f() { Foo z(a * b, &c); }\n"},
    {"a further declarator keeps its mark with its name; a template's arguments are no declarators", anchoredToType,
     "int *p, *q;\nint a, *b = 0;\nchar *s[3], **t;\nclass Table<int, int>;\n",
     "int* p, *q;\nint a, *b = 0;\nchar* s[3], **t;\nclass Table<int, int>;\n"},
    {"a function pointer's declarator never touches a '*' bound to the type", anchoredToType,
     "char *(*f)(int);\ntypedef const char* (*G)(int);\nint(*h)(int);\n",
     "char* (*f)(int);\ntypedef const char* (*G)(int);\nint(*h)(int);\n"},
    {"the return type's '*' or '&' before a function pointer's declarator is bound as any type's: in parameters",
     anchoredToType,
     "void g(char *(*h)(int), Foo & (*k)(), const int &(&r)(int), int * (Foo::*m)(int));\n"
     "void c(void (__stdcall *cb)(int), void (Foo::*n)(), int &&(&m)());\n",
     "void g(char* (*h)(int), Foo& (*k)(), const int& (&r)(int), int* (Foo::*m)(int));\n"
     "void c(void (__stdcall *cb)(int), void (Foo::*n)(), int&& (&m)());\n"},
    {"the return type's '*' or '&' before a function pointer's declarator is bound as any type's: in a body",
     anchoredToType,
     "void f() { int *(*e)(int) = 0; Foo & (*b)(); int &(&r)(int) = g; const char *(*n[4])(int) = {0}; }\n"
     "void h() { int (Foo::*pm)(int) = &Foo::g; int (*c)(int) {nullptr}; Foo *(*p)(Bar, int); }\n",
     "void f() { int* (*e)(int) = 0; Foo& (*b)(); int& (&r)(int) = g; const char* (*n[4])(int) = {0}; }\n"
     "void h() { int (Foo::*pm)(int) = &Foo::g; int (*c)(int) {nullptr}; Foo* (*p)(Bar, int); }\n"},
    {"a function pointer's return type bound to the name, in parameters and in a body", anchoredToName,
     "void g(char* (*h)(int), Foo & (*k)());\nvoid f() { int* (*e)(int) = 0; Foo & (*b)(); int& (&r)(int) = g; }\n",
     "void g(char *(*h)(int), Foo &(*k)());\nvoid f() { int *(*e)(int) = 0; Foo &(*b)(); int &(&r)(int) = g; }\n"},
    {"a function's '*' or '&' bound to the name stays with it in definitions as in declarations", anchoredToName,
     "Value* find(int k);\nValue* find(int k) { }\nValue&  get() { }\n",
     "Value *find(int k);\nValue *find(int k) { }\nValue &get() { }\n"},
    {"a return type on a line of its own takes the marks along",
     withEntries(anchoredToName, {ws(WS_AFTER_FN_DEFN_RETURN_TYPE, "\n")}), "Value* find(int k) { }\n",
     "Value*\nfind(int k) { }\n"},
    {"an element after a // comment in a list kept on one line stands under the first element", functionScheme,
     "C::C(int s) : a(s),   // note\nc(0), d(1) { }\nclass K {\n    void f(int a, // first\nint b);\n};\n",
     "C::C(int s)\n"
     "    : a(s),   // note\n"
     "      c(0), d(1)\n"
     "{\n"
     "}\n"
     "class K\n"
     "{\n"
     "    void f(int a, // first\n"
     "           int b);\n"
     "};\n"},
    {"a member on its label's line is laid out from the members' indentation", functionScheme,
     "class A\n{\npublic:int f()\n{\nreturn 1;\n}\n};\n",
     "class A\n{\npublic:int f()\n    {\n        return 1;\n    }\n};\n"},
    {"function pointers",
     schemeOf({ws(WS_AFTER_FN_OPEN_PAREN, ""), ws(WS_BEFORE_FN_CLOSE_PAREN, ""), ws(WS_BEFORE_FN_COMMA, ""),
               ws(WS_BETWEEN_FN_PARAMS, " ")}),
     "int ( *handler )( int code,void *data );\ntypedef void (*Callback)(void);\nstruct S { int (*get)(int); };\n",
     "int (*handler)(int code, void *data);\ntypedef void (*Callback)(void);\nstruct S { int (*get)(int); };\n"},
    {"a base clause written over lines is joined onto one", classScheme,
     "struct D : public\n      Base, private\n  Other {};\n", "struct D : public Base, private Other\n{\n};\n"},
    // What the reader keeps whole, a declarator without parameters (the
    // arguments of a constructor-style initializer) or a declaration read
    // as one name, keeps its later lines where they stand relative to its
    // first character when it moves.
    {"declarations written over lines that the reader keeps whole", classScheme,
     "struct S {\n  typedef char\n      fits[N > 0 ? 1 : -1];\n};\n"
     "void f()\n{\n  static Hub escalate(*g_hub,\n                      EventAlarm);\n}\n",
     "struct S\n{\n    typedef char\n        fits[N > 0 ? 1 : -1];\n};\n"
     "void f()\n{\nstatic Hub escalate(*g_hub,\n                    EventAlarm);\n}\n"},
};

} // namespace

// Both checks run for every entry, so each expected text is tested as an output and as an input.
TEST(CppFormatterDeclarations, WholeFilesPerScheme)
{
    // The cases do not depend on one another. Each formatted call gets its own scheme and text, so
    // the order of the table does not matter.
    for (const Case& c : cases)
    {
        // EXPECT_EQ rather than ASSERT_EQ, so a failing case does not stop the later ones or the
        // second check of the same case.
        EXPECT_EQ(formatted(c.input, c.scheme), c.expected) << c.name;
        // What the scheme laid out, it leaves as it is.
        EXPECT_EQ(formatted(c.expected, c.scheme), c.expected) << c.name;
    }
}

// The input declares f with leadingCount one-line parameters followed by the four parameters
// written over lines. The expected output joins the whole list onto one line, up to the "// c"
// comment. The line after the comment must keep its offset of 4 columns from "int e", the start of
// its own parameter. That offset stands wherever the list ends up.
TEST(CppFormatterDeclarations, ParametersOverLinesFarRightComeOutAsNearTheLineStart)
{
    // Without wrapping the list stands on one line; past a thousand columns
    // a parameter over lines is laid out near the line's start, which must
    // not show: those the layout joins come out as anywhere else, and one
    // whose "//" comment keeps its line break keeps its later line in place
    // against its first line, in blanks or in tabs (tab size 4).
    const Vantle::PropertySet unwrapped = withEntries(builtInScheme("Default"), {flag(LINE_WRAP, false)});
    // One way of writing the kept later line. The scheme fixes the conversion mode, and whiteSpace
    // gives the white space expected in front of that line for a given column.
    const struct
    {
        // Both layouts build on the built-in "Default" scheme with LINE_WRAP off, so the list is
        // never broken up by wrapping. The tabs layout adds CONVERT_WS 2, which writes white space
        // as tabs wherever a tab stop allows.
        const char* name;
        Vantle::PropertySet scheme;
        // Maps a column to the expected white space. For tabs, the tab size is 4 and the line
        // starts on a tab stop, so the width splits into whole tabs plus the remaining blanks. For
        // example, column 57 gives 14 tabs and 1 blank.
        std::function<std::string(std::size_t width)> whiteSpace;
    } layouts[] = {
        {"blanks", unwrapped, [](std::size_t width) { return std::string(width, ' '); }},
        {"tabs", withEntries(unwrapped, {number(CONVERT_WS, 2)}),
         [](std::size_t width) { return std::string(width / 4, '\t') + std::string(width % 4, ' '); }},
    };
    // There are four parameters, each over two lines in the input. The first is a function type
    // with a parenthesized name, the second a function pointer, the third a default argument. The
    // fourth has a "//" comment before its default value. The first three must be joined onto one
    // line. Only the fourth keeps a line break, which the comment forces. Its "))" closes g and
    // then f's parameter list.
    const std::string overLines = "int (a)(\n        int),\nvoid (*f)(\n        int x),\nint d =\n        g(1),\n"
                                  "int e = // c\n    g(2));\n";
    // Each layout runs through both lengths of list, so the tab arithmetic is checked near the
    // line start and far to the right.
    for (const auto& layout : layouts)
    {
        // With 0 leading parameters the list ends near the line start. Two hundred of them take
        // "int p0, " to "int p199, ", which is 80, 810 and 1000 characters for the one-, two- and
        // three-digit names. That puts the four test parameters past column 1890, well beyond a
        // thousand columns.
        for (const int leadingCount : {0, 200})
        {
            // Attaches the layout and the count to every failure raised in this iteration, since
            // both EXPECT_EQ checks below share the same messages otherwise.
            SCOPED_TRACE(std::string(layout.name) + ", " + std::to_string(leadingCount) + " parameters before");
            // The input form: one parameter per line, each ended by ",\n".
            std::string leading;
            // The expected form: the same parameters joined by ", " on the first line.
            std::string leadingOut;
            for (int i = 0; i < leadingCount; ++i)
            {
                // The names differ so that the parameters are distinct declarations, and their
                // digits give the widths counted above.
                leading += "int p" + std::to_string(i) + ",\n";
                // Replaces each line end with one blank, the single blank that
                // WS_BETWEEN_FN_PARAMS puts between parameters in the expected list.
                leadingOut += "int p" + std::to_string(i) + ", ";
            }
            // Everything in front of "int e" on the joined line. With no leading parameters it is
            // 7 + 14 + 18 + 14 = 53 characters. Those are "void f(", the function type, the
            // function pointer and the default argument, each with its ", ". With 200 it is 1943.
            const std::string firstLine = "void f(" + leadingOut + "int (a)(int), void (*f)(int x), int d = g(1), ";
            // The trailing ";" of f is in overLines, so the whole input is one declaration of f.
            const std::string output = formatted("void f(" + leading + overLines, layout.scheme);
            // The kept line stands at firstLine.size() + 4, the column of "int e" plus its own
            // offset of 4 in the input. With no leading parameters that is column 57: 57 blanks,
            // or 14 tabs and 1 blank.
            EXPECT_EQ(output, firstLine + "int e = // c\n" + layout.whiteSpace(firstLine.size() + 4) + "g(2));\n");
            // Formatting the output again must not move anything. A layout that measured the
            // far-right list differently from the near one would fail here rather than on the
            // first pass.
            EXPECT_EQ(formatted(output, layout.scheme), output);
        }
    }
}

// classScheme sets no INDENT_ACCESS_SPEC_LABEL, so every label stays at column 0. Its
// INDENT_CLASS_CONTENT of four blanks matches the members' input indentation, so the members stay
// where they are. Only the line breaks before labels change, each becoming "\n\n" where a member
// line comes before it. The labels inside and after the #if pair follow directive lines, so they
// get no empty line.
TEST(CppFormatterDeclarations, AccessLabelWhiteSpaceReplacesOnlyWhiteSpace)
{
    // The ';' after a member function's body stays; a comment or directive
    // on a line of its own just before a label already ends its line, so no
    // blank line follows it (a block comment that starts a line puts the
    // label on the next one), while a comment behind a member ends the
    // member's line, which gets its blank line as any other; a label that
    // opens the body keeps the brace's white space.
    EXPECT_EQ(formatted("class A\n"
                        "{\n"
                        "public:\n"
                        "    void f() {};\n"
                        "public:\n"
                        "    int x;\n"
                        "    // Accessors\n"
                        "public:\n"
                        "    int y; // why\n"
                        "public:\n"
                        "    /* Setters,\n"
                        "       two of them */\n"
                        "protected:\n"
                        "    int z; /* why */\n"
                        "    /* The rest */ public:\n"
                        "#if X\n"
                        "protected:\n"
                        "#endif\n"
                        "private:\n"
                        "};\n",
                        classScheme),
              "class A\n"
              "{\n"
              "public:\n"
              "    void f() {};\n"
              "\n"
              "public:\n"
              "    int x;\n"
              "    // Accessors\n"
              "public:\n"
              "    int y; // why\n"
              "\n"
              "public:\n"
              "    /* Setters,\n"
              "       two of them */\n"
              "protected:\n"
              "    int z; /* why */\n"
              "    /* The rest */\n"
              "public:\n"
              "#if X\n"
              "protected:\n"
              "#endif\n"
              "private:\n"
              "};\n");
}
