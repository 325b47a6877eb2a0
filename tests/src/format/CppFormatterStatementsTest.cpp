// Whole small files in and out: blocks, control statements, else if,
// switch and case labels, for clauses, labels and asm statements.

#include "VantleConstants.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

struct Case
{
    // Describes the behaviour under test. It is streamed after each failing EXPECT_EQ in
    // WholeFilesPerScheme, so a failure names its scenario even though all scenarios run in one
    // loop.
    const char* name;
    // The complete property set for this scenario. It is always statementScheme's base entries
    // plus the scenario's overrides, so a scenario only spells out the keys it changes.
    Vantle::PropertySet scheme;
    // A whole small file, often laid out badly on purpose: uneven indentation, missing or doubled
    // blanks, and several statements on one line.
    std::string input;
    // The exact expected output. It must also be a fixed point of the scheme, because
    // WholeFilesPerScheme formats it a second time and requires it unchanged.
    std::string expected;
};

// Function bodies with their braces on lines of their own, indented by
// four blanks; control statements with the opening brace on the head's
// line and parentheses without blanks inside.
Vantle::PropertySet statementScheme(std::initializer_list<SchemeEntry> more)
{
    // The expected texts rely on an entry in more replacing a base entry of the same key. For
    // example, ws(WS_BEFORE_CS_OPEN_BRACE, "\n") moves the brace of "if (n > 0)" onto its own
    // line. The base sets no blanks around operators, so operators keep their input spacing: "n<0"
    // stays "n<0" and "n > 0" stays "n > 0". The empty entries inside the parentheses turn "if(  n
    // > 0 )" into "if (n > 0)", with the blank after "if" coming from WS_AFTER_CS_KEY.
    return withEntries(schemeOf({
                           ws(LEFT_MARGIN, ""),
                           ws(WS_BEFORE_FN_OPEN_BRACE, "\n"),
                           ws(WS_AFTER_FN_OPEN_BRACE, "\n"),
                           ws(INDENT_FN_CONTENT, "    "),
                           ws(WS_BEFORE_FN_CLOSE_BRACE, "\n"),
                           ws(WS_BEFORE_CS_OPEN_BRACE, " "),
                           ws(WS_AFTER_CS_OPEN_BRACE, "\n"),
                           ws(WS_BEFORE_CS_CLOSE_BRACE, "\n"),
                           ws(INDENT_CS_CONTENT, "    "),
                           ws(WS_BETWEEN_CS, " "),
                           ws(WS_AFTER_CS_KEY, " "),
                           ws(WS_AFTER_CS_OPEN_PAREN, ""),
                           ws(WS_BEFORE_CS_CLOSE_PAREN, ""),
                       }),
                       more);
}

// A chain input for the first two cases. It has heads with no blank or extra blanks inside the
// parentheses, braced bodies on one line, and an else split from its if over two lines with odd
// indentation, which must come back as "else if". It also has an unbraced body, a do-while, and a
// try with a catch. "const Error &e" keeps its '&' where it stands, because the scheme has no key
// for it.
const std::string chains = "void run(int n) {\n"
                           "if(  n > 0 ) { go(n); }\n"
                           "else\n"
                           "   if (n<0) back(n);\n"
                           "else { stop(); }\n"
                           "  while(more()){next();}\n"
                           "do { once(); }\n"
                           "while (again());\n"
                           "try { risky(); } catch ( const Error &e ) { report(e); }\n"
                           "}\n";

// An input that is already mostly in shape. The comment between "}" and "else" must keep the else
// from joining the closing brace. The "#if A" right after an opening brace shows that, even when
// WS_AFTER_CS_OPEN_BRACE is a blank, a directive still starts its own line and the brace moves up
// to the head's line. "while(  n  )n--;" checks that blanks inside the parentheses are dropped and
// one blank is put before the unbraced body.
const std::string commentsAndDirectives = "void f(int n)\n"
                                          "{\n"
                                          "    if (n) {\n"
                                          "        a();\n"
                                          "    }\n"
                                          "    // why\n"
                                          "    else {\n"
                                          "        b();\n"
                                          "    }\n"
                                          "    if (n)\n"
                                          "    {\n"
                                          "#if A\n"
                                          "        c();\n"
                                          "#endif\n"
                                          "    }\n"
                                          "    while(  n  )n--;\n"
                                          "}\n";

// A switch whose labels sit at different indentations. One label has its statements on its own
// line, and another is followed by an #ifdef block before its statements. Two cases share this
// input, one putting statements below their labels and one keeping them beside the label. In both,
// the directive lines stay at column 0.
const std::string switchStatement = "void run(int n) {\n"
                                    "switch(n){\n"
                                    "case 1: one(); break;\n"
                                    "   case 2:\n"
                                    "#ifdef TWO\n"
                                    "     two();\n"
                                    "#endif\n"
                                    "     break;\n"
                                    "default: other();\n"
                                    "}\n"
                                    "}\n";

// Three for forms. The first is a head with no blanks around its clauses. The second has a string
// literal and a character literal holding ';', which must not count as clause separators, with an
// empty statement as its body. The third is a range-based for, which has no ';' clauses and so is
// never split or spaced by the clause keys, as the aligned case shows.
const std::string forStatements = "void f()\n"
                                  "{\n"
                                  "    for(int i=0;i<n;++i){step(i);}\n"
                                  "    for (p = \";\"; *p != ';'; ++p)\n"
                                  "        ;\n"
                                  "    for (auto x : xs) use(x);\n"
                                  "}\n";

// '*' bound to the type ("char* p") in a for head, with a condition and an
// increment that multiply.
const std::string pointerLoops = "void f()\n"
                                 "{\n"
                                 "    for (const char *p = s; *p; ++p) g(p);\n"
                                 "    for (int i = a * b; i < n * m; i = c * d) g(i);\n"
                                 "}\n";
// The expected output shared by two cases, one with and one without WS_BETWEEN_CS_FOR_CLAUSES. The
// input already has one blank after each ';', so both give the same text. Only the declaration's
// '*' moves to the type ("const char* p"). The dereference "*p" in the condition and the products
// "a * b", "n * m" and "c * d" keep their form, and each unbraced body goes to its own line at the
// content indentation.
const std::string pointerLoopsOut = "void f()\n"
                                    "{\n"
                                    "    for (const char* p = s; *p; ++p)\n"
                                    "        g(p);\n"
                                    "    for (int i = a * b; i < n * m; i = c * d)\n"
                                    "        g(i);\n"
                                    "}\n";

// Every entry is checked twice: its input must format to expected, and expected must format to
// itself. A scenario that changes the layout must therefore describe a stable one. The
// "continuation lines" case, for instance, has its clause continuations placed one column after
// the '(' in expected, at nine blanks, so that the second pass leaves them there. Keys not
// overridden keep statementScheme's values, so each scenario differs from the base only by its
// listed entries.
const Case cases[] = {
    {"braces on the head's line, else and catch joined, else if on the else line", statementScheme({}), chains,
     "void run(int n)\n"
     "{\n"
     "    if (n > 0) {\n"
     "        go(n);\n"
     "    } else if (n<0)\n"
     "        back(n);\n"
     "    else {\n"
     "        stop();\n"
     "    }\n"
     "    while (more()) {\n"
     "        next();\n"
     "    }\n"
     "    do {\n"
     "        once();\n"
     "    } while (again());\n"
     "    try {\n"
     "        risky();\n"
     "    } catch (const Error &e) {\n"
     "        report(e);\n"
     "    }\n"
     "}\n"},
    {"braces and every part on lines of their own",
     statementScheme({ws(WS_BEFORE_CS_OPEN_BRACE, "\n"), ws(WS_BETWEEN_CS, "\n")}), chains,
     "void run(int n)\n"
     "{\n"
     "    if (n > 0)\n"
     "    {\n"
     "        go(n);\n"
     "    }\n"
     "    else if (n<0)\n"
     "        back(n);\n"
     "    else\n"
     "    {\n"
     "        stop();\n"
     "    }\n"
     "    while (more())\n"
     "    {\n"
     "        next();\n"
     "    }\n"
     "    do\n"
     "    {\n"
     "        once();\n"
     "    }\n"
     "    while (again());\n"
     "    try\n"
     "    {\n"
     "        risky();\n"
     "    }\n"
     "    catch (const Error &e)\n"
     "    {\n"
     "        report(e);\n"
     "    }\n"
     "}\n"},
    {"a comment between the parts stays with the text around it; a directive that opens a body starts its line",
     statementScheme({ws(WS_AFTER_CS_OPEN_BRACE, " ")}), commentsAndDirectives,
     "void f(int n)\n"
     "{\n"
     "    if (n) { a();\n"
     "    }\n"
     "    // why\n"
     "    else { b();\n"
     "    }\n"
     "    if (n) {\n"
     "#if A\n"
     "        c();\n"
     "#endif\n"
     "    }\n"
     "    while (n) n--;\n"
     "}\n"},
    {"switch with labels and statements indented from the switch keyword",
     statementScheme({ws(INDENT_CS_CASE_LABELS, "  "), ws(INDENT_CS_CASE_CONTENT, "    "),
                      ws(WS_AFTER_CS_CASE_LABELS, "\n")}),
     switchStatement,
     "void run(int n)\n"
     "{\n"
     "    switch (n) {\n"
     "      case 1:\n"
     "        one();\n"
     "        break;\n"
     "      case 2:\n"
     "#ifdef TWO\n"
     "        two();\n"
     "#endif\n"
     "        break;\n"
     "      default:\n"
     "        other();\n"
     "    }\n"
     "}\n"},
    {"a comment on a case label's line stays there",
     statementScheme({ws(INDENT_CS_CASE_LABELS, ""), ws(INDENT_CS_CASE_CONTENT, "    "),
                      ws(WS_AFTER_CS_CASE_LABELS, "\n")}),
     "void run(int n) {\nswitch (n) {\ncase 1: // one\n one();\ncase 2: /* two */ two();\n}\n}\n",
     "void run(int n)\n{\n    switch (n) {\n    case 1: // one\n        one();\n    case 2: /* two */ two();\n    }\n}\n"},
    {"a comment on a line of its own before a later label stands at the labels' column, one before a statement of "
     "the case with the statements, one that trails a line beside it",
     statementScheme({ws(INDENT_CS_CASE_LABELS, ""), ws(INDENT_CS_CASE_CONTENT, "    "),
                      ws(WS_AFTER_CS_CASE_LABELS, "\n")}),
     "void run(int n) {\nswitch (n) {\ncase 1:\n one(); // first\n// the second\n\n /* and\n  more */\n"
     "case 2:\n // doubled\n two();\n  // the end\n}\n}\n",
     "void run(int n)\n{\n    switch (n) {\n    case 1:\n        one(); // first\n    // the second\n\n"
     "    /* and\n     more */\n    case 2:\n        // doubled\n        two();\n        // the end\n    }\n}\n"},
    {"a statement joins its case label; a directive after a label keeps a line of its own",
     statementScheme({ws(INDENT_CS_CASE_LABELS, ""), ws(INDENT_CS_CASE_CONTENT, "    "),
                      ws(WS_AFTER_CS_CASE_LABELS, " ")}),
     switchStatement,
     "void run(int n)\n"
     "{\n"
     "    switch (n) {\n"
     "    case 1: one(); break;\n"
     "    case 2:\n"
     "#ifdef TWO\n"
     "        two();\n"
     "#endif\n"
     "        break;\n"
     "    default: other();\n"
     "    }\n"
     "}\n"},
    {"a label after a statement on its line starts a line of its own, with statements after labels or beside them",
     statementScheme({ws(INDENT_CS_CASE_LABELS, ""), ws(INDENT_CS_CASE_CONTENT, "    "),
                      ws(WS_AFTER_CS_CASE_LABELS, "\n")}),
     "void run(int n) {\nswitch (n) { case 1: one(); break; case 2: if (n) { two(); } default: three(); }\n"
     "go(); done: stop();\n}\n",
     "void run(int n)\n"
     "{\n"
     "    switch (n) {\n"
     "    case 1:\n"
     "        one();\n"
     "        break;\n"
     "    case 2:\n"
     "        if (n) {\n"
     "            two();\n"
     "        }\n"
     "    default:\n"
     "        three();\n"
     "    }\n"
     "    go();\n"
     "    done: stop();\n"
     "}\n"},
    {"a later label on a statement's line starts its own line also where statements join their labels",
     statementScheme({ws(INDENT_CS_CASE_LABELS, ""), ws(INDENT_CS_CASE_CONTENT, "    "),
                      ws(WS_AFTER_CS_CASE_LABELS, " ")}),
     "void run(int n) {\nswitch (n) { case 1: one(); break; case 2: two(); }\n}\n",
     "void run(int n)\n"
     "{\n"
     "    switch (n) {\n"
     "    case 1: one(); break;\n"
     "    case 2: two();\n"
     "    }\n"
     "}\n"},
    {"a statement on its label's line is laid out from the statements' indentation",
     statementScheme({ws(WS_BEFORE_CS_OPEN_BRACE, "\n"), ws(INDENT_CS_CASE_LABELS, ""),
                      ws(INDENT_CS_CASE_CONTENT, "    "), ws(WS_AFTER_CS_CASE_LABELS, " ")}),
     "void run(int n) {\nswitch (n) {\ncase 1: if (n) { a(); }\nbreak;\n}\n}\n",
     "void run(int n)\n"
     "{\n"
     "    switch (n)\n"
     "    {\n"
     "    case 1: if (n)\n"
     "        {\n"
     "            a();\n"
     "        }\n"
     "        break;\n"
     "    }\n"
     "}\n"},
    {"for clauses one blank apart; semicolons inside literals split nothing",
     statementScheme({ws(WS_BETWEEN_CS_FOR_CLAUSES, " ")}), forStatements,
     "void f()\n"
     "{\n"
     "    for (int i=0; i<n; ++i) {\n"
     "        step(i);\n"
     "    }\n"
     "    for (p = \";\"; *p != ';'; ++p)\n"
     "        ;\n"
     "    for (auto x : xs)\n"
     "        use(x);\n"
     "}\n"},
    {"a for head declares with the type-to-name blank; its expressions keep their operators' blanks",
     statementScheme({number(ASTERISK_ANCHOR, 0), ws(WS_BETWEEN_ASTERISK_ANCHOR, ""), ws(WS_AFTER_DD_TYPE_ID, " "),
                      ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}),
     pointerLoops, pointerLoopsOut},
    {"the same with the clauses one blank apart",
     statementScheme({number(ASTERISK_ANCHOR, 0), ws(WS_BETWEEN_ASTERISK_ANCHOR, ""), ws(WS_AFTER_DD_TYPE_ID, " "),
                      ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_BETWEEN_CS_FOR_CLAUSES, " ")}),
     pointerLoops, pointerLoopsOut},
    {"an empty condition takes no blank", statementScheme({ws(WS_BETWEEN_CS_FOR_CLAUSES, " ")}),
     "void f()\n{\n    for ( ; ; ) a();\n    for (;;++i) a();\n    for (;i < n;) a();\n}\n",
     "void f()\n{\n    for (;;)\n        a();\n    for (;; ++i)\n        a();\n    for (; i < n;)\n        a();\n}\n"},
    {"continuation lines of the clauses stand after the '(' and stay there when formatted again",
     statementScheme({ws(WS_BETWEEN_CS_FOR_CLAUSES, " ")}),
     "void f()\n{\n    for (x = 0; a; z++,\n        w++) g();\n    for (x = 0,\n       y = 1; a; z++) g();\n}\n",
     "void f()\n{\n    for (x = 0; a; z++,\n         w++)\n        g();\n    for (x = 0,\n         y = 1; a; z++)\n"
     "        g();\n}\n"},
    {"for clauses aligned under the first", statementScheme({flag(ALIGN_CS_FOR_CLAUSES_LEFT, true)}), forStatements,
     "void f()\n"
     "{\n"
     "    for (int i=0;\n"
     "         i<n;\n"
     "         ++i) {\n"
     "        step(i);\n"
     "    }\n"
     "    for (p = \";\";\n"
     "         *p != ';';\n"
     "         ++p)\n"
     "        ;\n"
     "    for (auto x : xs)\n"
     "        use(x);\n"
     "}\n"},
    {"free blocks with the global brace keys",
     statementScheme({ws(GLOBAL_WS_BEFORE_OPEN_BRACE, "\n"), ws(GLOBAL_WS_AFTER_OPEN_BRACE, "\n"),
                      ws(GLOBAL_INDENT_CONTENT, "  "), ws(GLOBAL_WS_BEFORE_CLOSE_BRACE, "\n")}),
     "void f()\n{\n  {a();\n  { b(); }\n  }\n  {}\n}\n",
     "void f()\n"
     "{\n"
     "    {\n"
     "      a();\n"
     "      {\n"
     "        b();\n"
     "      }\n"
     "    }\n"
     "    {\n"
     "    }\n"
     "}\n"},
    {"a block's brace on the line of a case label, not after its white space; no blank before a brace that starts "
     "a line",
     statementScheme({ws(GLOBAL_WS_BEFORE_OPEN_BRACE, " "), ws(GLOBAL_WS_AFTER_OPEN_BRACE, "\n"),
                      ws(GLOBAL_INDENT_CONTENT, "    "), ws(GLOBAL_WS_BEFORE_CLOSE_BRACE, "\n"),
                      ws(INDENT_CS_CASE_LABELS, ""), ws(INDENT_CS_CASE_CONTENT, "    "),
                      ws(WS_AFTER_CS_CASE_LABELS, "\n")}),
     "void f(int n)\n{\n{ c(); }\nswitch (n) {\ncase 1:\n{ a(); }\ncase 2: b();\n}\n}\n",
     "void f(int n)\n"
     "{\n"
     "    {\n"
     "        c();\n"
     "    }\n"
     "    switch (n) {\n"
     "    case 1: {\n"
     "            a();\n"
     "        }\n"
     "    case 2:\n"
     "        b();\n"
     "    }\n"
     "}\n"},
    {"a closing parenthesis on a line of its own stands under the opening one; one after a line comment too",
     statementScheme({ws(WS_BEFORE_CS_CLOSE_PAREN, "\n")}),
     "void f(int n) {\n    if (n > 0) go(n);\n    while (more() // again\n) next();\n}\n",
     "void f(int n)\n"
     "{\n"
     "    if (n > 0\n"
     "       )\n"
     "        go(n);\n"
     "    while (more() // again\n"
     "          )\n"
     "        next();\n"
     "}\n"},
    {"between a head and its body, the later lines of a block comment keep their place against its first line "
     "(one left of it starts under it), those of an attribute are indented like the body; a preprocessor line "
     "after a line comment keeps its blanks, as this scheme keeps every one's",
     statementScheme({}),
     "void f(int n)\n{\n    if (n) /* a\n  b */ g();\n    while (n)\n  /* c\n     d */\n  n--;\n"
     "    if (n) [[a\n]] g();\n    if (n) // e\n    #endif\n        g();\n}\n",
     "void f(int n)\n"
     "{\n"
     "    if (n) /* a\n"
     "           b */\n"
     "        g();\n"
     "    while (n)\n"
     "        /* c\n"
     "           d */\n"
     "        n--;\n"
     "    if (n) [[a\n"
     "        ]]\n"
     "        g();\n"
     "    if (n) // e\n"
     "    #endif\n"
     "        g();\n"
     "}\n"},
    {"a block comment over lines in a condition keeps its later lines' columns against its first, also where "
     "the blanks after the opening parenthesis go",
     statementScheme({}),
     "void f()\n{\n    if (  n > 0 /* from the\n                   caller */)\n        g();\n"
     "    while (more() /* another\n                     line */)\n        g();\n}\n",
     "void f()\n"
     "{\n"
     "    if (n > 0 /* from the\n"
     "                 caller */)\n"
     "        g();\n"
     "    while (more() /* another\n"
     "                     line */)\n"
     "        g();\n"
     "}\n"},
    {"in a for head whose clauses the scheme spaces, a block comment over lines in the first clause or in a "
     "declaration's condition keeps its later lines against its first; a preprocessor line after a ';' "
     "starts its line",
     statementScheme({ws(WS_BETWEEN_CS_FOR_CLAUSES, " "), ws(WS_AFTER_DD_TYPE_ID, " ")}),
     "void f()\n{\n    for (int i = 0 /* from\n                      zero */;i < n;++i)\n        g();\n"
     "    for (int i = 0;\n#ifdef X\n         i < n;++i)\n#endif\n        g();\n"
     "    while (Node* p = next() /* null\n                               last */)\n        g();\n}\n",
     "void f()\n"
     "{\n"
     "    for (int i = 0 /* from\n"
     "                      zero */; i < n; ++i)\n"
     "        g();\n"
     "    for (int i = 0;\n"
     "#ifdef X\n"
     "         i < n; ++i)\n"
     "#endif\n"
     "        g();\n"
     "    while (Node* p = next() /* null\n"
     "                               last */)\n"
     "        g();\n"
     "}\n"},
    {"a head that no statement follows before the '}' adds no line: a comment after it stays where it stands, a "
     "preprocessor line goes where any does",
     statementScheme({}),
     "void f()\n{\n    if (a)\n    // why\n}\nvoid g()\n{\n    while (busy)\n#pragma omp flush\n}\n"
     "void h()\n{\n    for (;;) // forever\n}\nvoid k()\n{\n    if (a)\n}\n",
     "void f()\n"
     "{\n"
     "    if (a)\n"
     "    // why\n"
     "}\n"
     "void g()\n"
     "{\n"
     "    while (busy)\n"
     "    #pragma omp flush\n"
     "}\n"
     "void h()\n"
     "{\n"
     "    for (;;) // forever\n"
     "}\n"
     "void k()\n"
     "{\n"
     "    if (a)\n"
     "}\n"},
    {"asm statements: one-line forms copied, the braced form's lines indented like a block; a label",
     statementScheme({ws(GLOBAL_INDENT_CONTENT, "    ")}),
     "void f()\n{\n    __asm mov eax, 1\n    __asm {\n        mov eax, 2\n   push eax\n    }\nretry:\n    g();\n}\n",
     "void f()\n"
     "{\n"
     "    __asm mov eax, 1\n"
     "    __asm {\n"
     "        mov eax, 2\n"
     "        push eax\n"
     "    }\n"
     "    retry:\n"
     "    g();\n"
     "}\n"},
};

} // namespace

// Runs every scenario in cases. It checks both the formatting of the input and that formatting the
// result again changes nothing.
TEST(CppFormatterStatements, WholeFilesPerScheme)
{
    // The loop keeps going after a failed EXPECT_EQ, so one run reports every scenario that
    // breaks, each tagged with its name.
    for (const Case& c : cases)
    {
        // formatted takes the text and the scheme and returns the new text. Comparing whole files
        // catches changes to lines that the scenario's name does not mention.
        EXPECT_EQ(formatted(c.input, c.scheme), c.expected) << c.name;
        // What the scheme laid out, it leaves as it is.
        EXPECT_EQ(formatted(c.expected, c.scheme), c.expected) << c.name;
    }
}

// Formats one set of for loops under four schemes, each with two values of CONVERT_WS. It requires
// the two results to be equal for every scheme. The loops cover heads with and without blanks, a
// TAB inside a clause, an empty head, comma lists in the first and third clauses, a template
// argument list with a comma, and a head continued on a second line. Together these cover the
// paths by which a head's pieces can be put together.
TEST(CppFormatterStatements, ForHeadsComeOutAlikeWhetherOrNotTheModeMayConvertTheirBlanks)
{
    // Where the mode converts nothing in a head, its pieces are put
    // together as they stand; where it may turn runs of blanks into TABs,
    // a stream lays them out. A tab size no run reaches makes the two
    // modes write the same text.
    const std::string loops = "void f(int n)\n"
                              "{\n"
                              "    for (int i=0;i<n;++i) g(i);\n"
                              "    for (int i = 0; i < n; ++i) g(i);\n"
                              "    for (auto x : xs) g(x);\n"
                              "    for (std::size_t k =\t0; k <\tn; k++) g(k);\n"
                              "    for (const char *p = s; *p; ++p) g(p);\n"
                              "    for (it = v.begin(); it != v.end(); ++it) g(*it);\n"
                              "    for ( ; ; ) g(0);\n"
                              "    for (x = 0, y = 1; x < y; ++x, --y) g(x);\n"
                              "    for (int i = a * b; i < n * m; i = c * d) g(i);\n"
                              "    for (T<int, int>::iterator it = m.begin(); it != e; ++it) g(it);\n"
                              "    for (int i = 0; i < n;\n"
                              "         ++i) g(i);\n"
                              "}\n";
    // The four schemes vary what the clause layout depends on. The first is the base. The second
    // uses single blanks between clauses, after the type, and around operators. The third uses two
    // blanks between clauses and a TAB after the type. The fourth aligns the clauses under the
    // first, with blanks inside the parentheses and around operators. The third and fourth matter
    // most here, because their runs of blanks and TABs differ from the input's.
    const Vantle::PropertySet schemes[] = {
        statementScheme({}),
        statementScheme({ws(WS_BETWEEN_CS_FOR_CLAUSES, " "), ws(WS_AFTER_DD_TYPE_ID, " "),
                         ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}),
        statementScheme({ws(WS_BETWEEN_CS_FOR_CLAUSES, "  "), ws(WS_AFTER_DD_TYPE_ID, "\t")}),
        statementScheme({flag(ALIGN_CS_FOR_CLAUSES_LEFT, true), ws(WS_AFTER_CS_OPEN_PAREN, " "),
                         ws(WS_BEFORE_CS_CLOSE_PAREN, " "), ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}),
    };
    // Each scheme is formatted on its own. A difference between the two modes shows up for the
    // scheme that causes it, not only in a combined result.
    for (const Vantle::PropertySet& scheme : schemes)
    {
        // A TAB_SIZE of 1000 is larger than any run of blanks these loops can produce, so no run
        // converts to a TAB. Any difference from the other mode must then come from how the head
        // is assembled, not from the conversion. withEntries adds these two keys on top of the
        // scheme, and kept is the reference text for the next check.
        const std::string kept = formatted(loops, withEntries(scheme, {number(TAB_SIZE, 1000), number(CONVERT_WS, 0)}));
        // The same input, scheme and tab size, changing only CONVERT_WS. The two texts must match
        // exactly, including heads continued over lines and the TAB that the third scheme places
        // after a type.
        EXPECT_EQ(formatted(loops, withEntries(scheme, {number(TAB_SIZE, 1000), number(CONVERT_WS, 2)})), kept);
        // Checks that kept still holds a for head. Without this, two equal results that had both
        // lost every head would pass the comparison above.
        EXPECT_NE(kept.find("for ("), std::string::npos);
    }
}
