// What the connected add-in object writes to the host's Output window.
#include "platform/ui/HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "Quillfair.h"

#include "DevStudio_Application.h"

#include "AppSettings.h"
#include "Registry.h"

#include "Com_Ptr.h"

namespace
{

using QuillfairOutput = HeadlessUi;

TEST_F(QuillfairOutput, MessagesReachTheOutputWindowAsTheStoredThresholdLets)
{
    // Severities information, warning, error, each message its initial.
    const std::pair<std::uint32_t, const char*> cases[] = {{0, ""},    {1, "iwe"},          {2, "we"},
                                                           {3, "e"},   {7, "iwe"},          {0xFFFFFFFFu, "iwe"}};
    for (const auto& [threshold, expected] : cases)
    {
        SCOPED_TRACE(threshold);
        SettingsSandbox sandbox;
        // The workspace reader is found through the settings, as this test
        // program does not lie beside it.
        RegistryKey::localMachine().createSubKey("SOFTWARE\\WWhizInterface").setString("Path", QF_READER_FOLDER);
        openAppRegistryKey().createSubKey("Options").setNumber("MessagesThreshold", threshold);

        Com::Ptr<DevStudio::Application> application = DevStudio::Application::create();
        const long cookie = application->registerAddIn();
        Com::Ptr<IQuillfair> object(new Quillfair);
        Quillfair& addIn = static_cast<Quillfair&>(*object);
        VARIANT_BOOL connected = VARIANT_FALSE;
        ASSERT_EQ(addIn.OnConnection(application.get(), VARIANT_FALSE, cookie, &connected), S_OK);

        addIn.OutputMessage("i", AddInOptions::information);
        addIn.OutputMessage("w", AddInOptions::warning);
        addIn.OutputMessage("e", AddInOptions::error);
        std::string shown;
        for (const std::string& line : application->outputLines())
            shown += line;
        EXPECT_EQ(shown, expected);

        addIn.OnDisconnection(VARIANT_FALSE);
        application->dropAddIn(cookie);
    }
}

} // namespace
