// What the connected add-in object writes to the host's Output window.
#include "platform/ui/HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "Quillfair.h"

#include "DevStudio_Application.h"

#include "AppSettings.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Com_Ptr.h"
#include "Ui_Ids.h"

#include <filesystem>

namespace
{

using QuillfairOutput = HeadlessUi;

// The add-in object created in this test program and registered with a
// stand-in host, without loading the built library.
struct DirectlyHostedAddIn
{
    Com::Ptr<DevStudio::Application> application = DevStudio::Application::create();
    const long cookie = application->registerAddIn();
    Com::Ptr<IQuillfair> object{new Quillfair};
    Quillfair& addIn = static_cast<Quillfair&>(*object);

    HRESULT connect()
    {
        VARIANT_BOOL connected = VARIANT_FALSE;
        return addIn.OnConnection(application.get(), VARIANT_FALSE, cookie, &connected);
    }
    void disconnect()
    {
        addIn.OnDisconnection(VARIANT_FALSE);
        application->dropAddIn(cookie);
    }
};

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

        DirectlyHostedAddIn hosted;
        ASSERT_EQ(hosted.connect(), S_OK);

        hosted.addIn.OutputMessage("i", AddInOptions::information);
        hosted.addIn.OutputMessage("w", AddInOptions::warning);
        hosted.addIn.OutputMessage("e", AddInOptions::error);
        std::string shown;
        for (const std::string& line : hosted.application->outputLines())
            shown += line;
        EXPECT_EQ(shown, expected);

        hosted.disconnect();
    }
}

TEST_F(QuillfairOutput, WithoutTheWorkspaceReaderTheProjectCommandsSayNothing)
{
    SettingsSandbox sandbox;
    const std::string schemes = sandbox.root() + "/schemes/";
    makeDirectories(schemes, 0777);
    std::filesystem::copy_file(QF_DATA_DIR "/schemes/Default.qfs", schemes + "Default.qfs");
    openAppRegistryKey().setString("PropertySetStore", schemes);
    RegistryKey options = openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY);
    options.setString(REGISTRY_ON_FORMAT, "Default");
    options.setNumber(REGISTRY_MESSAGES_THRESHOLD, 1);
    RegistryKey readerKey = RegistryKey::localMachine().createSubKey("SOFTWARE\\WWhizInterface");
    readerKey.setString("Path", QF_READER_FOLDER);

    DirectlyHostedAddIn hosted;
    Quillfair& addIn = hosted.addIn;
    // Connected once with the reader, so that a scheme is chosen; then the
    // reader goes, and the next connection finds none.
    ASSERT_EQ(hosted.connect(), S_OK);
    addIn.OnDisconnection(VARIANT_FALSE);
    readerKey.setString("Path", sandbox.root());
    ui.answerMessageBox(MSG_COMPONENT_MISSING, Ui::IDOK);
    ASSERT_EQ(hosted.connect(), S_FALSE);

    const std::string workspace = sandbox.root() + "/ws";
    std::filesystem::copy(QF_ADDIN_WORKSPACE, workspace, std::filesystem::copy_options::recursive);
    hosted.application->openWorkspace(workspace + "/Shop.dsw", workspace + "/App/App.dsp");
    // No question, no box: the script holds none.
    EXPECT_EQ(addIn.FormatActiveProject(), S_OK);
    EXPECT_EQ(addIn.FormatActiveWorkspace(), S_OK);
    EXPECT_TRUE(hosted.application->outputLines().empty());

    hosted.disconnect();
}

} // namespace
