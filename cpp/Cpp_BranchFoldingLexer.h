#pragma once

#include "Position.h"
#include "Trn_Lexer.h"
#include "Trn_Token.h"

#include <deque>
#include <vector>

namespace Cpp {

class Lexer;

// The parser's token source: the lexer's tokens, except that the later
// branches of a conditional whose first branch does not stand on its own
// come as one preprocessor line with no text, as a disabled "#if 0" region
// does. The code is then read as the first branch gives it, and the
// formatting passes copy the later branches as they stand. A first branch
// does not stand on its own where
// - it leaves a bracket open or closes one opened before it, which each
//   later branch gives again ("namespace a {" / "#else" / "namespace b {",
//   "void f(int a" / "#ifdef X" / ", int b)" / "#else" / ")"), or
// - it ends a declaration begun before it, which a later branch goes on
//   with ("int g" / "#if W" / "= 64;" / "#else" / "= 32;"), or
// - inside brackets it ends an operand and a later branch starts another
//   ("g(" / "#ifdef W" / "towupper" / "#else" / "toupper" / "#endif" /
//   "(c))").
// Without this the parser met the second "{" or "= 32;" where nothing could
// stand and refused valid code. A conditional between whole statements or
// members keeps its lines, each branch read as code.
class BranchFoldingLexer : public Trn::Lexer
{
public:
    // lexer must outlive this source.
    explicit BranchFoldingLexer(Cpp::Lexer& lexer) : lexer_(lexer) {}

    Trn::Token nextToken() override;
    void print(std::ostream& out) override;

    // For a parse that moves the lexer on over a body without its tokens
    // (see BodySkimmer): whether nothing is held read ahead, so that the
    // lexer may be moved; and moving it to the '}' that closes the body
    // open opened, which the next token then is (see Cpp::Lexer::resumeAt).
    bool holdsNothingAhead() const { return ahead_.empty(); }
    void resumeAtClose(const Trn::Token& open, const char* to, int line, const char* lineStart);

private:
    // A brace opened and not yet closed: its place, and the parentheses and
    // brackets open inside it.
    struct Brace
    {
        Base::Position open;
        int brackets;
    };
    // A conditional whose first branch is being read: the braces and
    // brackets open where it opened, and, when it opened inside a
    // declaration, how many had ended before it (otherwise -1) and whether
    // it opened where an operand is to come ("x =" / "#ifdef W").
    struct Conditional
    {
        std::size_t braces;
        int brackets;
        long endedBefore;
        bool afterOperator;
    };

    Trn::Token take();
    // Follows one token of live code.
    void follow(const Trn::Token& token);
    // Follows a preprocessor line; gives the token to hand on, which is the
    // folded later branches where the line starts them.
    Trn::Token followDirective(const Trn::Token& line);
    void openConditional();
    bool firstBranchStandsAlone();
    // The kind of the next token that is no comment or preprocessor line,
    // read ahead.
    int nextCodeKind();
    // From the "#else" or "#elif" line through the "#endif" that closes its
    // conditional, as one text-less preprocessor line.
    Trn::Token foldLaterBranches(const Trn::Token& line);

    Cpp::Lexer& lexer_;
    std::deque<Trn::Token> ahead_;
    // The braces open (the file's scope first, which never closes).
    std::vector<Brace> braces_{Brace{Base::Position(), 0}};
    std::vector<Conditional> conditionals_;
    // Declarations (and statements) ended so far, whether one is begun, and
    // whether that one is a control statement.
    long ended_ = 0;
    bool begun_ = false;
    bool controlBegun_ = false;
    int previousKind_ = 0;
    // Inside an "#if 0" region: the depth of conditionals in it; its tokens
    // are no code.
    int disabledDepth_ = 0;
};

} // namespace Cpp
