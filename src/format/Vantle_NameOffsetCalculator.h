#pragma once

#include "Vantle_OffsetCalculator.h"

#include <string>

namespace Cpp {
class TypeNode;
}

namespace Vantle {

// Measures declarations for lining up their names: data declarations under
// ALIGN_DD_NAMES_LEFT, function prototypes outside class bodies under
// ALIGN_FN_DECL_NAMES_LEFT, and both inside class bodies under
// ALIGN_CLASS_MEMBER_NAMES_LEFT. A width runs from the declaration's first
// character (the template head's, when one introduces it) through its type
// or return type; the group's offset is the widest width rounded up to the
// next tab stop that leaves at least one column, counted from the end of the
// indentation. A return type on lines of its own, which the formatter joins
// onto one line with the name, is measured as joined. Inside a class body
// under ALIGN_CLASS_MEMBER_NAMES_LEFT the data and function groups share the
// larger of their offsets.
//
// A type that ends in '*' or '&' is measured by the anchor options: with the
// declarator anchored to the name (ASTERISK_ANCHOR or AMPERSAND_ANCHOR 1) it
// is left out of the width, so it can stand after the padding, and
// HANGING_ASTERISK or HANGING_AMPERSAND keep room for it left of the name
// column; otherwise it is part of the type, and the name keeps at least the
// scheme's gap after it.
class NameOffsetCalculator : public OffsetCalculator
{
public:
    explicit NameOffsetCalculator(const Style& style);
    // The same with a style made on the spot, which the calculator keeps.
    explicit NameOffsetCalculator(Style&& style);

    OffsetMap dataNameOffsets() const { return dataNameMap; }
    OffsetMap functionNameOffsets() const { return functionNameMap; }

    using OffsetCalculator::emit;

    void emit(Cpp::ClassBodyNode& node) override;
    void emit(Cpp::DataDeclNode& node) override;
    void emit(Cpp::FunctionDeclNode& node) override;
    void emit(Cpp::CtorDeclNode& node) override;

protected:
    void commit() override;

private:
    // How a type that ends in one declarator character is measured.
    struct Declarator
    {
        int anchor; // 1 anchors the mark to the name, 0 to the type; -1 leaves it where it is
        int gap;    // display width of the scheme's white space at the anchor; -1 when unset
        bool hanging;
    };

    // The measure of the mark whose settings are the keys given.
    Declarator declarator(OptionKey anchorKey, OptionKey gapKey, OptionKey hangingKey) const;

    // Measures the declaration just pushed on group from node (its type or
    // return type) into maximum, counting from declarationStart (its own
    // start, or its head's) or from the template head before it. A type text
    // that holds a comment or a preprocessor line is not measured: the
    // declaration is taken off group again and false is returned.
    bool measure(const Cpp::TypeNode& node, const Base::Position& declarationStart,
                 std::vector<const Cpp::SyntaxNode*>& group, int& maximum) const;
    // The width of a type measured without declarator options: through its
    // last character, as it stands on one line with its origin.
    int plainWidth(const Cpp::TypeNode& node, const Base::Position& origin) const;
    int declaratorWidth(const Declarator& declarator, const std::string& text, const Cpp::TypeNode& node,
                        const Base::Position& origin) const;
    // Whether names are aligned for a function declaration here.
    bool alignsFunctions() const;
    bool alignsClassMembers() const { return style().flag(OptionKey::ALIGN_CLASS_MEMBER_NAMES_LEFT); }

    bool inClassBody = false;
    bool classBodyEnded = false;
    std::vector<const Cpp::SyntaxNode*> pendingData;
    std::vector<const Cpp::SyntaxNode*> pendingFunctions;
    OffsetMap dataNameMap;
    OffsetMap functionNameMap;
    int maxDataWidth = 0;
};

} // namespace Vantle
