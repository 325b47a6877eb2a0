// Connecting the built add-in in the stand-in host: what it registers,
// what it traces, and how it meets the host's failures, a missing
// plug-in and a scheme store that cannot be read or upgraded.
#include "AddInHost.h"

#include "support/SchemeFiles.h"

#include "AppSettings.h"
#include "FileSystem.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "StringUtil.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace
{

using DevStudio::HostCall;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The command's method name as it appears in the connection trace, by position; the last two
// differ from the registered names in NAMES.
const char* const METHODS[] = {"FormatActiveDocument", "FormatActiveProject", "FormatActiveWorkspace", "ShowOptions",
                               "ShowHelp"};
// The name each command is registered under, by position, parallel to METHODS.
const char* const NAMES[] = {"FormatActiveDocument", "FormatActiveProject", "FormatActiveWorkspace", "ShowQFOptions",
                             "ShowQFHelp"};

void writeFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps the bytes as given; the temporary stream closes at the end of the
    // statement, so the file is complete before the next line reads it.
    std::ofstream(path, std::ios::binary) << text;
}

class AddInConnection : public AddInHost
{
protected:
    std::vector<std::string> commandNames() const
    {
        std::vector<std::string> names;
        for (const auto& command : application->commands())
            names.push_back(command.name);
        return names;
    }

    // The stored threshold shows in the trace when the options are read.
    void storeThreshold(std::uint32_t threshold)
    {
        // Stored under the app's Options subkey, which the add-in reads during connection; the
        // trace then reports the stored value.
        openAppRegistryKey().createSubKey("Options").setNumber("MessagesThreshold", threshold);
    }
};

TEST_F(AddInConnection, RegistersFiveCommandsWithTheirGlyphsAndButtonsAndTracesEachCall)
{
    // Only the connection's stderr is captured here, so the trace checks below cover the
    // connection and not the disconnection.
    testing::internal::CaptureStderr();
    ASSERT_EQ(load(), S_OK) << driver.failure();
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(connectionFlag, VARIANT_TRUE);

    const auto& commands = application->commands();
    // Asserted rather than expected so the indexed checks below stay in bounds.
    ASSERT_EQ(commands.size(), 5u);
    const char* const statusTexts[] = {"Quillfair C++ is formatting the contents of the current text file.",
                                       "Quillfair C++ is formatting the contents of the active project.",
                                       "Quillfair C++ is formatting the contents of the workspace.",
                                       "Display the Quillfair C++ Options Dialog.", "Display the Quillfair C++ Help."};
    const char* const buttonTexts[] = {"FormatActiveFile", "FormatActiveProject", "FormatActiveWorkspace",
                                       "ShowQFOptions", "ShowQFHelp"};
    // Each command k has glyph k, the fixture driver's cookie, and the name, button text, status
    // text and method found at index k of the tables.
    for (std::size_t k = 0; k < 5; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(commands[k].name, NAMES[k]);
        EXPECT_EQ(commands[k].buttonText, buttonTexts[k]);
        EXPECT_EQ(commands[k].statusBarText, statusTexts[k]);
        EXPECT_EQ(commands[k].method, METHODS[k]);
        EXPECT_EQ(commands[k].glyph, long(k));
        EXPECT_EQ(commands[k].cookie, driver.cookie());
    }
    EXPECT_EQ(commands[0].tooltip, "Format the contents of the current file using Quillfair C++.");
    EXPECT_EQ(commands[4].tooltip, "Display the Quillfair C++ Help.");
    // Buttons are checked separately: one per command, with the same glyph index as its command.
    ASSERT_EQ(application->buttons().size(), 5u);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(application->buttons()[k].glyph, long(k));
    EXPECT_EQ(application->eventSinkCount(), 1u);

    EXPECT_THAT(trace, StartsWith("Quillfair::OnConnection: Enter\n"));
    // The trace lists the method names, not the registered names, in registration order, and
    // reports on the AddCommand calls only after all five were made.
    EXPECT_THAT(trace, HasSubstr("SetAddInInfo returned: true\n"
                                 "AddCommand FormatActiveDocument -1 0\n"
                                 "AddCommand FormatActiveProject -1 0\n"
                                 "AddCommand FormatActiveWorkspace -1 0\n"
                                 "AddCommand ShowOptions -1 0\n"
                                 "AddCommand ShowHelp -1 0\n"
                                 "AddCommand calls returned: true\n"
                                 "AddCommandBarButton calls returned: true\n"));
    EXPECT_THAT(trace, HasSubstr("Quillfair::ReadRegOptions: Enter\n"));
    EXPECT_THAT(trace, HasSubstr("Quillfair::OnConnection: Exit\n"));

    // A second capture isolates the disconnection trace.
    testing::internal::CaptureStderr();
    EXPECT_EQ(driver.unload(), S_OK) << driver.failure();
    // The trace is off once the disconnection's own scope has closed.
    const std::string disconnection = testing::internal::GetCapturedStderr();
    EXPECT_THAT(disconnection, StartsWith("Quillfair::OnDisconnection: Enter\n"));
    EXPECT_THAT(disconnection, EndsWith("Quillfair::OnDisconnection: Exit\n"));
    EXPECT_TRUE(application->commands().empty());
    EXPECT_EQ(application->eventSinkCount(), 0u);
}

// Each row fails the n-th call of one host call and gives the expected result, flag, registrations
// and number of AddCommand attempts.
TEST_F(AddInConnection, HostFailuresDecideWhatIsRegisteredAndTheResult)
{
    const struct
    {
        const char* title;
        VARIANT_BOOL firstTime;
        HostCall failing;
        int n;
        HRESULT result;
        VARIANT_BOOL flag;
        std::size_t commands;
        std::size_t buttons;
        int addCommandCalls;
    } cases[] = {
        {"not the first time", VARIANT_FALSE, HostCall::PrintToOutputWindow, 1, S_OK, VARIANT_TRUE, 5, 0, 5},
        {"SetAddInInfo fails", VARIANT_TRUE, HostCall::SetAddInInfo, 1, E_FAIL, VARIANT_FALSE, 0, 0, 0},
        {"third AddCommand fails", VARIANT_TRUE, HostCall::AddCommand, 3, S_OK, VARIANT_TRUE, 4, 4, 5},
        {"fifth AddCommand fails", VARIANT_TRUE, HostCall::AddCommand, 5, E_FAIL, VARIANT_FALSE, 4, 0, 5},
        {"last button fails", VARIANT_TRUE, HostCall::AddCommandBarButton, 5, E_FAIL, VARIANT_FALSE, 5, 4, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        // A fresh application per row, so failure settings, call counts and registrations from
        // earlier rows do not carry over; the row uses its own driver, not the fixture's.
        application = DevStudio::Application::create();
        DevStudio::AddInDriver host(*application);
        application->failures().failCall(c.failing, c.n);
        storeThreshold(2);

        testing::internal::CaptureStderr();
        // Preset so that the expected flag shows what load wrote; with E_FAIL it expects
        // VARIANT_FALSE.
        VARIANT_BOOL flag = presetFlag;
        EXPECT_EQ(host.load(QF_ADDIN_MODULE, c.firstTime, flag), c.result) << host.failure();
        const std::string trace = testing::internal::GetCapturedStderr();
        EXPECT_EQ(flag, c.flag);
        // Whatever the registration did, the options were read.
        EXPECT_THAT(trace, HasSubstr("Messages Threshold 2 retrieved from registry.\n"));
        // The count includes the failing attempt; in the SetAddInInfo row it is 0, so registration
        // stops before any command is added.
        EXPECT_EQ(application->failures().callCount(HostCall::AddCommand), c.addCommandCalls);
        // A failed connection is undone at once by the host.
        if (SUCCEEDED(c.result))
        {
            EXPECT_EQ(application->commands().size(), c.commands);
            EXPECT_EQ(application->buttons().size(), c.buttons);
            EXPECT_EQ(host.unload(), S_OK) << host.failure();
        }
        EXPECT_FALSE(host.isLoaded());
    }
}

TEST_F(AddInConnection, WithoutTheWorkspaceReaderNothingIsRegisteredAndTheModuleStillUnloads)
{
    // The module alone in a folder of its own: no plug-in beside it.
    TemporaryFolder folder;
    const std::string module = folder.path() + "/QuillfairAddIn.so";
    // Copied alone, so nothing the module looks for beside its own path is present.
    std::filesystem::copy_file(QF_ADDIN_MODULE, module);

    // The box is scripted before load because the add-in shows it during connection.
    ui.answerMessageBox(MSG_COMPONENT_MISSING, Ui::IDOK);
    testing::internal::CaptureStderr();
    // S_FALSE, with the flag left at its preset, SetAddInInfo never called and no sink advised.
    EXPECT_EQ(load(VARIANT_TRUE, module), S_FALSE) << driver.failure();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(MSG_COMPONENT_MISSING + "\n"));
    ASSERT_FALSE(ui.shownMessages().empty());
    EXPECT_EQ(ui.shownMessages().back().caption, "Quillfair C++");
    EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::exclamation);
    EXPECT_EQ(connectionFlag, presetFlag);
    EXPECT_EQ(application->failures().callCount(HostCall::SetAddInInfo), 0);
    EXPECT_TRUE(application->commands().empty());
    EXPECT_EQ(application->eventSinkCount(), 0u);
    EXPECT_EQ(driver.unload(), S_OK) << driver.failure();
    // Nothing was advised, so nothing is unadvised.
    EXPECT_EQ(application->failures().callCount(HostCall::Unadvise), 0);
    // The host's caption is the host's again.
    EXPECT_EQ(Ui::Prompter::caption(), "Widget Works");
}

class AddInSchemeStore : public AddInConnection
{
protected:
    AddInSchemeStore()
    {
        // The scheme folder must exist before the store path naming it is written to the registry.
        makeDirectories(schemes, 0777);
        openAppRegistryKey().setString("PropertySetStore", schemes);
        RegistryKey options = openAppRegistryKey().createSubKey("Options");
        // A distinctive extension list, so extensionsShown can tell the stored options apart from
        // any others.
        options.setString("FileExtensions", "cpp hxx");
    }

    // The extension list the Options dialog shows: the options in force.
    std::string extensionsShown()
    {
        std::string shown;
        // The modal answer is scripted before the command runs; it reads item 345's text and
        // cancels, so the dialog stores nothing.
        ui.answerModal(287, "Quillfair Options", [this, &shown](Ui::Dialog& dialog) {
            shown = dialog.GetDlgItem(345).GetWindowText();
            ui.click(dialog, Ui::IDCANCEL);
        });
        EXPECT_EQ(application->runCommand("ShowQFOptions"), S_OK);
        return shown;
    }

    // Without a final "/": the store adds it.
    const std::string schemes = sandbox.root() + "/chosen-schemes";
};

TEST_F(AddInSchemeStore, ACorruptSchemeFileIsReportedAndTheStoredOptionsStillHold)
{
    // A file in the store that does not parse as a scheme.
    writeFile(schemes + "/Broken.qfs", "this is no scheme");
    // The expected box names the broken file's full path.
    ui.answerMessageBox(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), (schemes + "/Broken.qfs").c_str()), Ui::IDOK);
    EXPECT_EQ(load(), S_OK) << driver.failure();
    EXPECT_EQ(connectionFlag, presetFlag);
    // The stored extension list is still in force after the read error.
    EXPECT_EQ(extensionsShown(), "cpp hxx");
}

TEST_F(AddInSchemeStore, AnUpgradeThatCannotBeWrittenIsReportedAndTheStoredOptionsStillHold)
{
    // A first connection leaves the settings as every later one writes
    // them. Then a large scheme of an earlier version, without a version
    // key, is to be upgraded and written at connection, while no file may
    // grow much beyond the settings file: that stops even root.
    ASSERT_EQ(load(), S_OK) << driver.failure();
    ASSERT_EQ(driver.unload(), S_OK) << driver.failure();
    const auto settingsSize = std::filesystem::file_size(sandbox.settingsFile());
    Vantle::PropertySet old("Old");
    // The scheme is larger than the settings file by 4096 bytes, beyond the 1024-byte allowance
    // below: with a 2000-byte settings file the notes take 6096 bytes against a 3024-byte limit,
    // so only the scheme write can fail.
    old.setString("NOTES", std::string(settingsSize + 4096, 'n'));
    writeSchemeFile(schemes + "/Old.qfs", old);
    // The write-error message takes the scheme path and the store folder, which gets a trailing
    // "/" added.
    ui.answerMessageBox(Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), (schemes + "/Old.qfs").c_str(),
                                     (schemes + "/").c_str()),
                        Ui::IDOK);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = settingsSize + 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    const HRESULT result = load();
    // The limit and the handler are restored right after load, so the dialog check and the later
    // tests write freely.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, S_OK) << driver.failure();
    EXPECT_EQ(extensionsShown(), "cpp hxx");
}

} // namespace
