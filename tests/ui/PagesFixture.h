#pragma once

#include "HeadlessUi.h"
#include "PageSheet.h"

#include "Ui_Dialog.h"
#include "Vantle_PropertySet.h"

#include <fstream>
#include <string>

// The pages' sheet in a host dialog, every page activated once (as the
// scheme manager does, so that every page has its window), the first one
// active again.
class PagesFixture : public HeadlessUi
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create());
        host.ShowWindow(true);
        ASSERT_TRUE(sheet.Create(&host));
        for (int index = sheet.GetPageCount() - 1; index >= 0; --index)
            ASSERT_TRUE(sheet.SetActivePage(index));
        sheet.modifications = 0;
        sheet.activated.clear();
    }

    static Ui::DialogTemplate hostTemplate()
    {
        Ui::DialogTemplate dialog;
        dialog.id = 900;
        dialog.caption = "Schemes";
        dialog.width = 300;
        dialog.height = 240;
        return dialog;
    }

    // A built-in scheme of data/schemes.
    static Vantle::PropertySet builtIn(const std::string& name)
    {
        std::ifstream in(std::string(QF_DATA_DIR) + "/schemes/" + name + ".qfs");
        Vantle::PropertySet scheme(in);
        EXPECT_TRUE(in || in.eof()) << name;
        return scheme;
    }

    // The Default scheme after the pages saved it once, so that every key
    // of every page is present.
    void installCompleteScheme()
    {
        sheet.setPropertySet(builtIn("Default"));
        ASSERT_TRUE(sheet.updatePropertySet());
        sheet.setPropertySet(Vantle::PropertySet(sheet.scheme));
        sheet.modifications = 0;
    }

    Ui::Dialog host{hostTemplate()};
    PageSheet sheet{&host};
};
