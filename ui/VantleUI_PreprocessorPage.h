#pragma once

#include "VantleUI_StylesBasePage.h"

namespace VantleUI
{

// The "Preprocessor Directives" page: one of three treatments of directive
// indentation, one of which ("Leave as is") is the page's do-not-format
// state. Its controls stay enabled so that the choice can be undone; its
// 347 is hidden and never exchanged.
class PreprocessorPage : public StylesBasePage
{
public:
    explicit PreprocessorPage(Vantle::PropertySet* scheme);

    void globalsChanged() override {}
    void DoDataExchange(Ui::DataExchange& dx) override;

private:
    void transferProperties(bool save);

    bool alignLeftMost = true;
};

} // namespace VantleUI
