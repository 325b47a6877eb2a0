/*
 * Defines the pointers-and-references page through three tables: its layout, its identity, and its
 * option table with the anchor, white-space and hang keys of each symbol. OptionsPage does the
 * loading, saving and exchange. This page adds its rules through hooks: beforeSave clears a hang
 * that the anchor rules out, and afterExchange refreshes the controls, with updateControls
 * retitling each symbol's label and enabling its edit and check box by the chosen anchor.
 */
#include "VantleUI_PointersRefsPage.h"

#include "VantleConstants.h"
#include "VantleUI_PageTemplate.h"

#include "Ui_Control.h"

namespace VantleUI
{

namespace
{

enum : int
{
    IDC_ASTERISK_TYPENAME = 323,
    IDC_ASTERISK_IDENTIFIER = 324,
    IDC_AMPERSAND_TYPENAME = 325,
    IDC_AMPERSAND_IDENTIFIER = 326,
    IDC_WS_AMPERSAND = 327,
    IDC_WS_ASTERISK = 328,
    IDC_ASTERISK_LABEL = 333,
    IDC_AMPERSAND_LABEL = 332,
    IDC_HANG_ASTERISK = 1020,
    IDC_HANG_AMPERSAND = 344,
};

constexpr int TYPENAME_ANCHOR = 0;
constexpr int IDENTIFIER_ANCHOR = 1;

const std::string ASTERISK_TYPENAME_LABEL{"White space between Type and * :"};
const std::string ASTERISK_IDENTIFIER_LABEL{"White space between * and Identifier:"};
const std::string AMPERSAND_TYPENAME_LABEL{"White space between Type and && :"};
const std::string AMPERSAND_IDENTIFIER_LABEL{"White space between && and Identifier:"};

// One symbol's controls and keys.
struct Anchor
{
    const std::string& anchorKey;
    const std::string& hangKey;
    int labelId;
    int whiteSpaceId;
    int hangId;
    const std::string& typenameLabel;
    const std::string& identifierLabel;
};

// One row per symbol, the asterisk first; both beforeSave and updateControls walk these rows in
// this order.
const Anchor ANCHORS[] = {
    {ASTERISK_ANCHOR, HANGING_ASTERISK, IDC_ASTERISK_LABEL, IDC_WS_ASTERISK, IDC_HANG_ASTERISK,
     ASTERISK_TYPENAME_LABEL, ASTERISK_IDENTIFIER_LABEL},
    {AMPERSAND_ANCHOR, HANGING_AMPERSAND, IDC_AMPERSAND_LABEL, IDC_WS_AMPERSAND, IDC_HANG_AMPERSAND,
     AMPERSAND_TYPENAME_LABEL, AMPERSAND_IDENTIFIER_LABEL},
};

Ui::DialogTemplate pageTemplate()
{
    // Labels are 132 units wide for the long white-space texts. Each white-space row names its
    // label so that updateControls can rewrite it, and it starts with the identifier text.
    return PageTemplate(290, "Pointers && References")
        .doNotFormat("Do not format Pointers && References")
        .labelColumn(132)
        .group("Alignment")
        .group("Keep * with:")
        .radios({{IDC_ASTERISK_TYPENAME, "Typename"}, {IDC_ASTERISK_IDENTIFIER, "Identifier"}})
        .whiteSpace(ASTERISK_IDENTIFIER_LABEL, IDC_WS_ASTERISK, IDC_ASTERISK_LABEL)
        .check("Hang * to left of aligned names:", IDC_HANG_ASTERISK)
        .endGroup()
        .group("Keep && with:")
        .radios({{IDC_AMPERSAND_TYPENAME, "Typename"}, {IDC_AMPERSAND_IDENTIFIER, "Identifier"}})
        .whiteSpace(AMPERSAND_IDENTIFIER_LABEL, IDC_WS_AMPERSAND, IDC_AMPERSAND_LABEL)
        .check("Hang && to left of aligned names:", IDC_HANG_AMPERSAND)
        .endGroup()
        .endGroup()
        .build();
}

PageIdentity pageIdentity()
{
    return {"PointersReferencesPreview", "PointersRefs.htm", POINTERSREFS_USE_GLOBAL_SETTINGS,
            POINTERSREFS_DO_NOT_FORMAT, 0};
}

// In exchange order. A button's index is the stored anchor; no button
// checked is -1.
std::vector<OptionControl> pageOptions()
{
    // A stored 0 checks Typename and a stored 1 checks Identifier; any other stored value checks
    // neither button.
    const RadioChoice anchor{{TYPENAME_ANCHOR, IDENTIFIER_ANCHOR}, -1};
    return {{ASTERISK_ANCHOR, IDC_ASTERISK_TYPENAME, 0, anchor},
            {WS_BETWEEN_ASTERISK_ANCHOR, IDC_WS_ASTERISK},
            {HANGING_ASTERISK, IDC_HANG_ASTERISK},
            {AMPERSAND_ANCHOR, IDC_AMPERSAND_TYPENAME, 0, anchor},
            {WS_BETWEEN_AMPERSAND_ANCHOR, IDC_WS_AMPERSAND},
            {HANGING_AMPERSAND, IDC_HANG_AMPERSAND}};
}

} // namespace

PointersRefsPage::PointersRefsPage(Vantle::PropertySet* scheme)
    : OptionsPage(scheme, pageTemplate(), pageIdentity(), pageOptions())
{
}

void PointersRefsPage::beforeSave()
{
    hangCleared = false;
    // A hang is kept only under the identifier anchor. A stored anchor of 0 or -1 with the hang
    // set clears it: anchor 0 with hang true saves hang false.
    for (const Anchor& anchor : ANCHORS)
        if (options.number(anchor.anchorKey) != IDENTIFIER_ANCHOR && options.flag(anchor.hangKey))
        {
            options.setFlag(anchor.hangKey, false);
            hangCleared = true;
        }
}

void PointersRefsPage::afterExchange(bool saved)
{
    // The check box shows the cleared hang.
    if (saved && hangCleared)
    {
        // The flag is reset before the controls are reloaded, so one save refreshes them once.
        hangCleared = false;
        UpdateData(false);
    }
    updateControls();
}

void PointersRefsPage::updateControls()
{
    for (const Anchor& anchor : ANCHORS)
    {
        const int chosen = options.number(anchor.anchorKey);
        // A -1 anchor leaves the label as it stands; 0 shows the Typename text and 1 shows the
        // Identifier text.
        if (chosen == TYPENAME_ANCHOR || chosen == IDENTIFIER_ANCHOR)
            GetDlgItem(anchor.labelId)
                .SetWindowText(chosen == TYPENAME_ANCHOR ? anchor.typenameLabel : anchor.identifierLabel);
        const bool anchored = chosen == TYPENAME_ANCHOR || chosen == IDENTIFIER_ANCHOR;
        // Anchor 0 enables only the white-space edit, 1 enables it and the hang box, and -1
        // disables both. Do-not-format disables both whatever the anchor.
        GetDlgItem(anchor.whiteSpaceId).EnableWindow(!doNotFormat && anchored);
        GetDlgItem(anchor.hangId).EnableWindow(!doNotFormat && chosen == IDENTIFIER_ANCHOR);
    }
}

} // namespace VantleUI
