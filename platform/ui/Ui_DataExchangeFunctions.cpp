/*
 * Implements the exchanges between dialog controls and members. Each function first prepares its
 * control through the DataExchange, so that a later failure can focus it. It then either loads the
 * member into the control or, when saving, reads the control and validates the result. A failed
 * validation shows an exclamation box with OK, then calls Fail, which throws out of the rest of
 * the exchange.
 */
#include "Ui_DataExchangeFunctions.h"

#include "Ui_IgnoringCase.h"
#include "Ui_Prompter.h"
#include "Ui_RadioGroup.h"
#include "Ui_Window.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace Ui
{

namespace
{
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text as an int: blanks around an optional sign and decimal digits,
// within the range of int.
std::optional<int> parseInt(const std::string& text)
{
    // Blanks are trimmed from both ends first, so " 42 " parses as 42 while "4 2" still fails on
    // the inner blank.
    std::size_t at = 0;
    std::size_t end = text.size();
    while (at < end && isBlank(text[at]))
        ++at;
    while (end > at && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at == end)
        return std::nullopt;
    // Digits build up in a long long and stop once past INT_MAX + 1, the largest magnitude a
    // negative int can have. "-2147483648" gives 2147483648, which is negated to INT_MIN and kept;
    // "2147483648" passes this check but fails the range check below.
    long long value = 0;
    for (; at < end; ++at)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// The prompt is shown and dismissed before Fail focuses the last prepared control and throws.
[[noreturn]] void failWith(DataExchange* dx, const std::string& prompt)
{
    Prompter::messageBox(prompt, MessageButtons::ok, MessageIcon::exclamation);
    dx->Fail();
}

} // namespace

void DDX_Text(DataExchange* dx, int id, int& value)
{
    Control control = dx->m_pDlgWnd.GetDlgItem(dx->PrepareEditCtrl(id));
    // Loading writes the decimal form; saving leaves the member unchanged when the text does not
    // parse.
    if (!dx->m_bSaveAndValidate)
    {
        control.SetWindowText(std::to_string(value));
        return;
    }
    const std::optional<int> parsed = parseInt(control.GetWindowText());
    if (!parsed)
        failWith(dx, "Please enter an integer.");
    value = *parsed;
}

void DDX_Text(DataExchange* dx, int id, std::string& value)
{
    Control control = dx->m_pDlgWnd.GetDlgItem(dx->PrepareEditCtrl(id));
    if (dx->m_bSaveAndValidate)
        value = control.GetWindowText();
    else
        control.SetWindowText(value);
}

void DDV_MinMaxInt(DataExchange* dx, int value, int minimum, int maximum)
{
    // Loading never validates, so a member out of range is still shown as it is.
    if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum))
        return;
    failWith(dx, "Please enter an integer between " + std::to_string(minimum) + " and " + std::to_string(maximum) +
                     ".");
}

void DDX_Check(DataExchange* dx, int id, int& value)
{
    Control control = dx->m_pDlgWnd.GetDlgItem(dx->PrepareCtrl(id));
    if (dx->m_bSaveAndValidate)
        value = control.GetCheck();
    else
        control.SetCheck(value);
}

void DDX_Radio(DataExchange* dx, int id, int& value)
{
    dx->PrepareCtrl(id);
    Window& window = dx->m_pDlgWnd;
    // The group's button ids in order; the member holds a position in this list, not a control id.
    const std::vector<int> group = radioGroupOf(window.nativeWindow(), id);
    // Saving starts from -1 and stops at the first button whose check is exactly 1, so -1 remains
    // when none is checked.
    if (dx->m_bSaveAndValidate)
        value = -1;
    for (std::size_t index = 0; index < group.size(); ++index)
    {
        Control button = window.GetDlgItem(group[index]);
        if (dx->m_bSaveAndValidate)
        {
            if (button.GetCheck() == 1)
            {
                value = static_cast<int>(index);
                return;
            }
        }
        else
        {
            // Loading sets every button and unchecks the rest; a value of -1, or one past the
            // group's end, leaves all unchecked.
            button.SetCheck(static_cast<int>(index) == value ? 1 : 0);
        }
    }
}

void DDX_LBIndex(DataExchange* dx, int id, int& index)
{
    Control control = dx->m_pDlgWnd.GetDlgItem(dx->PrepareCtrl(id));
    if (dx->m_bSaveAndValidate)
        index = control.GetCurSel();
    else
        control.SetCurSel(index);
}

void DDX_CBIndex(DataExchange* dx, int id, int& index)
{
    DDX_LBIndex(dx, id, index);
}

void DDX_CBString(DataExchange* dx, int id, std::string& value)
{
    Control control = dx->m_pDlgWnd.GetDlgItem(dx->PrepareCtrl(id));
    if (dx->m_bSaveAndValidate)
    {
        const int selection = control.GetCurSel();
        value = selection < 0 ? std::string() : control.GetText(selection);
        return;
    }
    const int count = control.GetCount();
    for (int index = 0; index < count; ++index)
    {
        const std::string item = control.GetText(index);
        // This is a prefix match, so an item shorter than the text never matches, and an empty
        // text matches the first item.
        if (item.size() >= value.size() &&
            std::equal(value.begin(), value.end(), item.begin(), sameLetterIgnoringCase))
        {
            control.SetCurSel(index);
            return;
        }
    }
    // No item starts with the text, so the selection is cleared.
    control.SetCurSel(-1);
}

} // namespace Ui
