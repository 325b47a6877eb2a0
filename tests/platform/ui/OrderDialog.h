/*
 * Defines the order form shared by the dialog, data exchange and backend tests. orderTemplate
 * builds dialog template 500 and OrderDialog wraps it. OnInitDialog fills the two lists, and
 * DoDataExchange moves each control's value to or from a member in a fixed order. The
 * quantity-edit and colour-list handlers only count notifications, so tests can tell loads from
 * user input.
 */
#pragma once

#include "Ui_DataExchangeFunctions.h"
#include "Ui_Dialog.h"
#include "Ui_Ids.h"

#include <string>

// A made-up order form with one control of each exchange: a quantity
// (integer, 1 to 99), a count (integer), a gift-wrap check box, a delivery
// radio group, a colour drop-down list and a size list.
enum OrderControl
{
    quantityEdit = 100,
    countEdit = 101,
    giftCheck = 102,
    postRadio = 103,
    courierRadio = 104,
    colourList = 106,
    sizeList = 107,
};

inline Ui::DialogTemplate orderTemplate()
{
    using Ui::ControlKind;
    Ui::DialogTemplate order;
    order.id = 500;
    order.caption = "Order";
    order.width = 200;
    order.height = 150;
    // contextHelp lets help requests reach OnHelpInfo. Only the quantity edit carries a help id;
    // count's 0 means none. groupStart opens the delivery radio group, and the next groupStart on
    // the colour list closes it.
    order.style = Ui::modalFrame | Ui::contextHelp;
    order.controls = {
        {quantityEdit, ControlKind::edit, "", Ui::digitsOnly, Ui::helpIdOf(500, quantityEdit), {10, 10, 60, 24}},
        {countEdit, ControlKind::edit, "", Ui::digitsOnly, 0, {70, 10, 120, 24}},
        {giftCheck, ControlKind::checkBox, "Gift wrap", 0, 0, {10, 30, 90, 40}},
        {postRadio, ControlKind::radio, "Post", Ui::groupStart, 0, {10, 45, 90, 55}},
        {courierRadio, ControlKind::radio, "Courier", 0, 0, {10, 58, 90, 68}},
        {colourList, ControlKind::dropDownList, "", Ui::groupStart | Ui::sorted, 0, {10, 75, 90, 135}},
        {sizeList, ControlKind::listBox, "", 0, 0, {100, 75, 190, 120}},
        {Ui::IDOK, ControlKind::defaultButton, "OK", Ui::groupStart, 0, {90, 130, 140, 144}},
        {Ui::IDCANCEL, ControlKind::button, "Cancel", 0, 0, {145, 130, 195, 144}},
    };
    return order;
}

class OrderDialog : public Ui::Dialog
{
public:
    explicit OrderDialog(Ui::Window* parentWindow = nullptr) : Dialog(orderTemplate(), parentWindow)
    {
        onNotify(quantityEdit, Ui::Notification::editChange, [this] { ++quantityChanges; });
        onNotify(colourList, Ui::Notification::selectionChange, [this] { ++colourChanges; });
    }

    bool OnInitDialog() override
    {
        // The colour list is sorted, so its items end up as Blue, Green, Red whatever the order
        // they are added in.
        for (const char* colourName : {"Red", "Green", "Blue"})
            GetDlgItem(colourList).AddString(colourName);
        for (const char* sizeName : {"Small", "Large"})
            GetDlgItem(sizeList).AddString(sizeName);
        return Dialog::OnInitDialog();
    }

    void DoDataExchange(Ui::DataExchange& dx) override
    {
        // Controls are saved in this order and a failure stops the ones after it. DDV_MinMaxInt
        // follows DDX_Text, so it checks the quantity already stored.
        Ui::DDX_Text(&dx, quantityEdit, quantity);
        Ui::DDV_MinMaxInt(&dx, quantity, 1, 99);
        Ui::DDX_Text(&dx, countEdit, count);
        Ui::DDX_Check(&dx, giftCheck, gift);
        Ui::DDX_Radio(&dx, postRadio, delivery);
        Ui::DDX_CBString(&dx, colourList, colour);
        Ui::DDX_LBIndex(&dx, sizeList, size);
    }

    // These defaults are what tests see after a failed or cancelled save: quantity 5, count 3, and
    // -1 for no radio or list selection.
    int quantity = 5;
    int count = 3;
    int gift = 0;
    int delivery = -1;
    std::string colour;
    int size = -1;
    int quantityChanges = 0;
    int colourChanges = 0;
};
