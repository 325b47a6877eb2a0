// The add-in object's busy flag, driven directly.
#include "platform/ui/HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "Quillfair.h"

#include "Com_Ptr.h"

namespace
{

class QuillfairBusy : public HeadlessUi
{
protected:
    SettingsSandbox sandbox;
    Com::Ptr<IQuillfair> object{new Quillfair};
    Quillfair& addIn = static_cast<Quillfair&>(*object);
};

TEST_F(QuillfairBusy, AGuardPutsBackWhatWasThere)
{
    for (const bool before : {false, true})
    {
        SCOPED_TRACE(before);
        if (before)
            addIn.SetBusy();
        else
            addIn.ClearBusy();
        {
            const Quillfair::BusyGuard outer(&addIn);
            EXPECT_TRUE(addIn.IsBusy());
            {
                // A handler run from inside the outer one's message pump.
                const Quillfair::BusyGuard inner(&addIn);
                EXPECT_TRUE(addIn.IsBusy());
            }
            EXPECT_TRUE(addIn.IsBusy()) << "the outer command stays guarded";
        }
        EXPECT_EQ(addIn.IsBusy(), before);
    }
}

TEST_F(QuillfairBusy, OptionsWhileACommandRunsReturnAtOnce)
{
    const Quillfair::BusyGuard running(&addIn);
    // No dialog is scripted: showing one would fail the test.
    EXPECT_EQ(addIn.ShowOptions(), S_OK);
    EXPECT_TRUE(addIn.IsBusy());
}

} // namespace
