#pragma once

#include "VantleUI_StylesBasePage.h"

#include <string>

namespace VantleUI
{

// The body settings of the pages of constructs with a braced body: the
// indent of the body (213 count, 221 unit), the white space before and
// after the open brace and before the close brace (209, 210, 211), and the
// "Use global settings" link (229) that copies the Global Settings page's
// body values into the page's keys on every save and every change of the
// globals.
struct BodyKeys
{
    std::string indentContentKey;
    std::string wsBeforeOpenBraceKey;
    std::string wsAfterOpenBraceKey;
    std::string wsBeforeCloseBraceKey;
};

class BodyBasePage : public StylesBasePage
{
public:
    BodyBasePage(Vantle::PropertySet* scheme, const Ui::DialogTemplate& dialogLayout, const PageIdentity& names,
                 const BodyKeys& keys);

    virtual std::string wsBeforeOpenBraceKey() const;
    virtual std::string wsAfterOpenBraceKey() const;
    virtual std::string wsBeforeCloseBraceKey() const;
    virtual std::string indentContentKey() const;

    // Re-copies the global body values while "Use global settings" is on.
    void globalsChanged() override;
    // Loading: the scheme into the members first; then the do-not-format
    // switch, the body controls (doBodyDataExchange); saving: the members
    // into the scheme last; then the body controls enabled or not.
    void DoDataExchange(Ui::DataExchange& dx) override;

    bool usesGlobalSettings() const { return useGlobalSettings != 0; }

protected:
    // 229, 209, 210, 211, 213 (no range check of its own beyond the
    // indent's), 221. A page with controls of its own extends it, calling
    // this first.
    virtual void doBodyDataExchange(Ui::DataExchange& dx);
    // 213, 221, 209, 210, 211.
    virtual void enableBodyControls(bool enable);
    // The body keys to and from the members. A page with keys of its own
    // extends it, calling this first.
    virtual void transferProperties(bool save);

    int useGlobalSettings = 0;
    int indentCount = 0;
    int indentType = 0;
    std::string wsBeforeOpenBrace;
    std::string wsAfterOpenBrace;
    std::string wsBeforeCloseBrace;

private:
    BodyKeys bodyKeyNames;
};

} // namespace VantleUI
