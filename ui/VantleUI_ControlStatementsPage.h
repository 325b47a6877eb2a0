#pragma once

#include "VantleUI_OptionsBodyPage.h"

namespace VantleUI
{

// The "Control Statements" page: keywords, heads, bodies, case labels and
// "for" clauses.
class ControlStatementsPage : public OptionsBodyPage
{
public:
    explicit ControlStatementsPage(Vantle::PropertySet* scheme);

    virtual std::string wsAfterOpenParenKey() const;
    virtual std::string wsBeforeCloseParenKey() const;

protected:
    // Removes the between-cases key, which no pass reads, on every save.
    void transferProperties(bool save) override;
};

} // namespace VantleUI
