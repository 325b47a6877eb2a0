/*
 * Maps one radio group onto two keys: the page's do-not-format flag and ALIGN_PPD_LEFT_MOST. On
 * load, DoDataExchange reads the flag before transferProperties, which needs it to interpret the
 * alignment key. On save, it writes the flag first, and transferProperties then erases or sets the
 * alignment key.
 */
#include "VantleUI_PreprocessorPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageTemplate.h"

#include "Ui_DataExchangeFunctions.h"
#include "Vantle_PropertySet.h"

namespace VantleUI
{

namespace
{

enum : int
{
    IDC_INDENT_WITH_TEXT = 1009,
};

// The buttons of the group, in order.
enum Treatment : int
{
    indentWithText = 0,
    alignLeftMostMargin = 1,
    leaveAsIs = 2,
};

Ui::DialogTemplate pageTemplate()
{
    return PageTemplate(288, "Preprocessor Directives")
        .doNotFormat("Hidden global do not format", true)
        .group("Indent")
        .radios({{IDC_INDENT_WITH_TEXT, "Indent with surrounding text"},
                 {1010, "Align to left-most margin"},
                 {1011, "Leave as is"}})
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"PreprocessorPreview", "Preprocessor.htm", "", PPD_DO_NOT_FORMAT, 0};
}

} // namespace

PreprocessorPage::PreprocessorPage(Vantle::PropertySet* scheme)
    : StylesBasePage(scheme, pageTemplate(), pageIdentity())
{
}

void PreprocessorPage::DoDataExchange(Ui::DataExchange& dx)
{
    int treatment = indentWithText;
    if (!dx.m_bSaveAndValidate)
    {
        doNotFormat = false;
        propertySet()->getBool(doNotFormatKey(), doNotFormat);
        transferProperties(false);
        // Alignment takes precedence: alignLeftMost shows button 1 even with do-not-format set;
        // otherwise do-not-format shows button 2, and neither shows button 0.
        treatment = alignLeftMost ? alignLeftMostMargin : doNotFormat ? leaveAsIs : indentWithText;
    }
    Ui::DDX_Radio(&dx, IDC_INDENT_WITH_TEXT, treatment);
    if (dx.m_bSaveAndValidate)
    {
        doNotFormat = treatment == leaveAsIs;
        alignLeftMost = treatment == alignLeftMostMargin;
        propertySet()->setBool(doNotFormatKey(), doNotFormat);
        transferProperties(true);
    }
}

void PreprocessorPage::transferProperties(bool save)
{
    Vantle::PropertySet& scheme = *propertySet();
    if (!save)
    {
        // A found key settles the value, and nothing else is needed.
        if (scheme.getBool(ALIGN_PPD_LEFT_MOST, alignLeftMost))
            return;
        // "Leave as is" erases the key, so under it the key's absence is
        // that choice and not a gap: the default would turn the saved choice
        // into "Align to left-most margin" at the next load.
        if (doNotFormat)
            alignLeftMost = false;
        else
        {
            // With neither the switch nor the key, the key table's default applies, and the page
            // is marked modified so that the filled-in value gets saved.
            alignLeftMost = optionKeyInfo(ALIGN_PPD_LEFT_MOST).pageDefault.number != 0;
            notifyModified();
        }
    }
    else if (doNotFormat)
    {
        // Leave as is erases the key rather than storing false; the load path above relies on
        // this.
        scheme.erase(ALIGN_PPD_LEFT_MOST);
        alignLeftMost = false;
    }
    else
        scheme.setBool(ALIGN_PPD_LEFT_MOST, alignLeftMost);
}

} // namespace VantleUI
