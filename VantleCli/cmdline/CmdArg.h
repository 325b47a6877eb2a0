#pragma once

#include <string>

class CmdLine;

// One argument a program declares for its command line: an option
// character, a keyword, or a position, with or without a value. The syntax
// says how it may be written; the flags record how the last parse met it.
// Names and texts are copied, so the declaring texts need not outlive the
// argument. An empty keyword or value name means the argument has none.
class CmdArg
{
public:
    // How the argument is written (declared by the program, adjusted by
    // the constructor).
    enum Syntax : unsigned
    {
        SYN_REQUIRED = 0x01,       // must be given
        SYN_VALUE_OPTIONAL = 0x02, // takes a value that may be left out
        SYN_VALUE_REQUIRED = 0x04, // takes a value that must be given
        SYN_VALUE_SEPARATE = 0x08, // the value must be a token of its own
        SYN_VALUE_STICKY = 0x10,   // the value must be in the option's token
        SYN_LIST = 0x20,           // takes any number of values
        SYN_POSITIONAL = 0x40,     // given by position, without option or keyword
        SYN_HIDDEN = 0x80          // not shown in the usage
    };

    // How the last parse met the argument (set by the parser, cleared when
    // a parse begins).
    enum Flags : unsigned
    {
        ARG_GIVEN = 0x01,
        ARG_VALUE_GIVEN = 0x02,
        ARG_AS_OPTION = 0x04,
        ARG_AS_KEYWORD = 0x08,
        ARG_AS_POSITIONAL = 0x10,
        ARG_VALUE_SEPARATE = 0x20
    };

    // An option or keyword argument with a value. The value name may be
    // written "[name]" (optional value), "name ..." (list) or "[name ...]".
    CmdArg(char charName, const char* keyword, const char* valueName, const char* description,
           unsigned syntax);
    // An option or keyword argument without a value.
    CmdArg(char charName, const char* keyword, const char* description, unsigned syntax);
    // A positional argument (neither option character nor keyword).
    CmdArg(const char* valueName, const char* description, unsigned syntax);

    CmdArg(const CmdArg&) = delete;
    CmdArg& operator=(const CmdArg&) = delete;
    virtual ~CmdArg() = default;

    // True for a placeholder the parser must skip.
    virtual bool isDummy() const { return false; }

    // Converts and stores a value. Sets value to null when the value was
    // consumed and leaves it alone otherwise; a null value means none was
    // given. Returns 0 on success, non-zero for a bad value.
    virtual int operator()(const char*& value, CmdLine& cmd) = 0;

    char charName() const { return charName_; }
    const std::string& keywordName() const { return keywordName_; }
    const std::string& valueName() const { return valueName_; }
    const std::string& description() const { return description_; }
    unsigned syntax() const { return syntax_; }
    unsigned flags() const { return flags_; }
    unsigned sequence() const { return sequence_; }

    // True when the argument takes a value, optional or required.
    bool takesValue() const { return (syntax_ & (SYN_VALUE_REQUIRED | SYN_VALUE_OPTIONAL)) != 0; }
    bool isRequired() const { return (syntax_ & SYN_REQUIRED) != 0; }
    bool isList() const { return (syntax_ & SYN_LIST) != 0; }
    bool isPositional() const { return (syntax_ & SYN_POSITIONAL) != 0; }
    bool isHidden() const { return (syntax_ & SYN_HIDDEN) != 0; }

    void setFlags(unsigned bits) { flags_ |= bits; }
    void clearFlags(unsigned bits = ~0u) { flags_ &= ~bits; }
    void restoreFlags(unsigned saved) { flags_ = saved; }
    void setSequence(unsigned sequence) { sequence_ = sequence; }

private:
    void takeDescription(const char* description);
    void takeValueName(const char* declared);
    void adjustSyntax();

    unsigned syntax_;
    unsigned flags_ = 0;
    unsigned sequence_ = 0;
    char charName_;
    std::string keywordName_;
    std::string valueName_;
    std::string description_;
};
