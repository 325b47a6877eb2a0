// The add-in's Options and Help commands run from the stand-in host, and
// its events.
#include "AddInHost.h"

#include "support/SchemeFiles.h"

#include "AppSettings.h"
#include "FileSystem.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"

#include <filesystem>
#include <fstream>

namespace
{

// SetUp writes one scheme, "Mine", stamped with getVersion() under QUILLFAIR_VERSION, into a fresh
// folder. It points the PropertySetStore setting there before loading the add-in, and a failed
// load stops the test with the driver's message.
class AddInCommands : public AddInHost
{
protected:
    // A folder of the user's own, holding one current scheme.
    void SetUp() override
    {
        makeDirectories(schemes, 0777);
        Vantle::PropertySet mine("Mine");
        mine.setString(QUILLFAIR_VERSION, getVersion());
        writeSchemeFile(schemes + "Mine.qfs", mine);
        openAppRegistryKey().setString("PropertySetStore", schemes);
        ASSERT_EQ(load(), S_OK) << driver.failure();
    }

    std::string storedText(const std::string& name)
    {
        std::string value = "(missing)";
        // The "(missing)" text is returned when nothing is stored; the tests rely on getString
        // leaving value unchanged in that case.
        openAppRegistryKey().openSubKey("Options").getString(name, value);
        return value;
    }

    // sandbox belongs to the base fixture, so it is built before this member uses its root.
    const std::string schemes = sandbox.root() + "/schemes/";
};

TEST_F(AddInCommands, OptionsOkStoresTheChoicesAndCancelNothing)
{
    // The extensions typed before Cancel must never reach the registry.
    ui.answerModal(287, "Quillfair Options", [this](Ui::Dialog& dialog) {
        ui.type(dialog, 345, "cpp;h");
        ui.click(dialog, Ui::IDCANCEL);
    });
    EXPECT_EQ(application->runCommand("ShowQFOptions"), S_OK);
    EXPECT_EQ(storedText("FileExtensions"), "(missing)");

    ui.answerModal(287, "Quillfair Options", [this](Ui::Dialog& dialog) {
        ui.type(dialog, 345, "cpp;h");
        ui.select(dialog, 311, "Mine");
        ui.click(dialog, Ui::IDOK);
    });
    EXPECT_EQ(application->runCommand("ShowQFOptions"), S_OK);
    // The semicolon-separated "cpp;h" is stored space-separated.
    EXPECT_EQ(storedText("FileExtensions"), "cpp h");
    EXPECT_EQ(storedText("OnFormat"), "Mine");
}

TEST_F(AddInCommands, AStoreThatCannotBeWrittenIsReportedAndNothingStored)
{
    // While the dialog is open, the script replaces the folder with a file, so writing the scheme
    // fails on OK.
    ui.answerModal(287, "Quillfair Options", [this](Ui::Dialog& dialog) {
        // The folder goes, and a file takes its place.
        std::filesystem::remove_all(schemes);
        std::ofstream(sandbox.root() + "/schemes") << "not a folder";
        ui.type(dialog, 345, "cpp;h");
        ui.click(dialog, Ui::IDOK);
    });
    // The expected box names both the scheme file's path and the folder.
    ui.answerMessageBox(Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), (schemes + "Mine.qfs").c_str(),
                                     schemes.c_str()),
                        Ui::IDOK);
    EXPECT_EQ(application->runCommand("ShowQFOptions"), S_OK);
    // The command still returns S_OK, and no option value is stored.
    EXPECT_EQ(storedText("FileExtensions"), "(missing)");
}

TEST_F(AddInCommands, HelpShowsTheAddInsPage)
{
    EXPECT_EQ(application->runCommand("ShowQFHelp"), S_OK);
    ASSERT_EQ(ui.shownHelp().size(), 1u);
    const std::string page = ui.shownHelp()[0].text;
    // Only the last path component is compared, and the page must exist as a file.
    EXPECT_EQ(page.substr(page.rfind('/') + 1), "FormattingAddIn.htm");
    EXPECT_TRUE(fileStatus(page).regularFile) << page;
}

TEST_F(AddInCommands, EachDispatchInterfaceAnswersItsOwnMembersOnly)
{
    // Each name maps to its id on the events interface and on the commands interface;
    // DISPID_UNKNOWN means that interface does not know it. "buildfinish" and "NEWWORKSPACE" show
    // that names match regardless of case.
    const struct
    {
        const char* name;
        DISPID asEvent;
        DISPID asCommand;
    } names[] = {
        {"BeforeBuildStart", 1, DISPID_UNKNOWN},     {"buildfinish", 2, DISPID_UNKNOWN},
        {"DocumentOpen", 4, DISPID_UNKNOWN},         {"BeforeDocumentClose", 5, DISPID_UNKNOWN},
        {"NEWWORKSPACE", 12, DISPID_UNKNOWN},        {"FormatActiveDocument", DISPID_UNKNOWN, 1},
        {"FormatActiveWorkspace", DISPID_UNKNOWN, 3}, {"ShowOptions", DISPID_UNKNOWN, 4},
        {"ShowHelp", DISPID_UNKNOWN, 6},
    };
    // The command numbers through the events: 1 and 3 are events without
    // arguments, the others want theirs; no number runs a command.
    const struct
    {
        DISPID id;
        HRESULT result;
    } numbers[] = {
        {1, S_OK},
        {2, DISP_E_BADPARAMCOUNT},
        {3, S_OK},
        {4, DISP_E_BADPARAMCOUNT},
        {5, DISP_E_BADPARAMCOUNT},
        {6, DISP_E_BADPARAMCOUNT},
        {0, DISP_E_MEMBERNOTFOUND},
        {13, DISP_E_MEMBERNOTFOUND},
        {DISPID_UNKNOWN, DISP_E_MEMBERNOTFOUND},
    };
    application->fireEvent([&](IApplicationEvents& events) {
        Com::Ptr<IDispatch> commands;
        // The commands interface is obtained from the event sink by query.
        EXPECT_EQ(commands.queryFrom(&events), S_OK);
        for (const auto& n : names)
        {
            EXPECT_EQ(dispatchIdOf(events, n.name), n.asEvent) << n.name;
            EXPECT_EQ(dispatchIdOf(*commands, n.name), n.asCommand) << n.name;
        }
        for (const auto& n : numbers)
            EXPECT_EQ(invokeLateBound(events, n.id), n.result) << n.id;

        VARIANT errors;
        errors.vt = VT_I4;
        errors.lVal = 3;
        VARIANT warnings;
        warnings.vt = VT_I2;
        warnings.iVal = 1;
        // BuildFinish accepts a short and a long as its two counts. Event 4 given one integer
        // gives DISP_E_TYPEMISMATCH.
        EXPECT_EQ(invokeLateBound(events, 2, {warnings, errors}), S_OK);
        EXPECT_EQ(invokeLateBound(events, 4, {errors}), DISP_E_TYPEMISMATCH);
        return S_OK;
    });
    // No late-bound call above showed help, a message or output, so no command ran.
    EXPECT_TRUE(ui.shownHelp().empty());
    EXPECT_TRUE(ui.shownMessages().empty());
    EXPECT_TRUE(application->outputLines().empty());

    // The commands' own interface still runs them by number.
    application->fireEvent([](IApplicationEvents& events) {
        Com::Ptr<IDispatch> commands;
        EXPECT_EQ(commands.queryFrom(&events), S_OK);
        // Id 6 on the commands interface is ShowHelp, which records one help page.
        return invokeLateBound(*commands, 6);
    });
    EXPECT_EQ(ui.shownHelp().size(), 1u);
}

TEST_F(AddInCommands, EveryEventAndTheFormatCommandsReturnOkWithoutSchemes)
{
    const std::function<HRESULT(IApplicationEvents&)> events[] = {
        [](IApplicationEvents& sink) { return sink.BeforeBuildStart(); },
        [](IApplicationEvents& sink) { return sink.BuildFinish(1, 2); },
        [](IApplicationEvents& sink) { return sink.BeforeApplicationShutDown(); },
        [](IApplicationEvents& sink) { return sink.DocumentOpen(nullptr); },
        [](IApplicationEvents& sink) { return sink.BeforeDocumentClose(nullptr); },
        [](IApplicationEvents& sink) { return sink.DocumentSave(nullptr); },
        [](IApplicationEvents& sink) { return sink.NewDocument(nullptr); },
        [](IApplicationEvents& sink) { return sink.WindowActivate(nullptr); },
        [](IApplicationEvents& sink) { return sink.WindowDeactivate(nullptr); },
        [](IApplicationEvents& sink) { return sink.WorkspaceOpen(); },
        [](IApplicationEvents& sink) { return sink.WorkspaceClose(); },
        [](IApplicationEvents& sink) { return sink.NewWorkspace(); },
    };
    for (const auto& event : events)
        EXPECT_EQ(application->fireEvent(event), std::vector<HRESULT>{S_OK});
    for (const char* command : {"FormatActiveDocument", "FormatActiveProject", "FormatActiveWorkspace"})
    {
        // With no scheme chosen, each format command shows an information box and still returns
        // S_OK.
        ui.answerMessageBox(MSG_NO_SCHEME_SELECTED, Ui::IDOK);
        EXPECT_EQ(application->runCommand(command), S_OK) << command;
        EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::information);
    }
    // Nothing is written to the Output window throughout.
    EXPECT_TRUE(application->outputLines().empty());
}

} // namespace
