#pragma once

#include "Vantle_OffsetCalculator.h"

namespace Vantle {

// Measures the data declarations that have an initializer (or a bit-field
// width), for lining up their initializers: offsets() maps each recorded
// declaration to the widest width of its group, not rounded. A width runs
// from the type's first character (the name's, when ALIGN_DD_NAMES_LEFT is
// set) through the name's last. A declaration without initializer is not
// recorded and does not end the group; access specifiers do end it.
class DataOffsetCalculator : public OffsetCalculator
{
public:
    // Reads TAB_SIZE and ALIGN_DD_NAMES_LEFT from style.
    explicit DataOffsetCalculator(const Style& style);
    // The same with a style made on the spot, which the calculator keeps.
    explicit DataOffsetCalculator(Style&& style);

    using OffsetCalculator::emit;

    void emit(Cpp::ClassBodyNode& node) override;
    void emit(Cpp::AccessSpecNode& node) override;
    void emit(Cpp::DataDeclNode& node) override;
    void emit(Cpp::FunctionDeclNode& node) override;
    void emit(Cpp::CtorDeclNode& node) override;

protected:
    void commit() override;

private:
    void record(const Cpp::SyntaxNode& declaration, int width);
};

} // namespace Vantle
