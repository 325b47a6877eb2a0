// The add-in's Options dialog in a real window, opened by its ShowQFOptions
// command inside the stand-in host, photographed and checked while it
// runs modally; and the progress dialog of a project run, photographed
// while the run pumps its messages.
#include "WindowShot.h"

#include "SchemeFiles.h"
#include "SettingsSandbox.h"

#include "AppSettings.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "DevStudio_AddInDriver.h"
#include "DevStudio_Application.h"

#include "Ui_Backend.h"
#include "Ui_Dialog.h"
#include "Ui_Ids.h"
#include "Ui_WxBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{

// The window backend, with a hook on every modal dialog that starts and on
// the pumps while the progress dialog (template 137) shows a stage: the
// dialogs the add-in makes are out of the test's reach otherwise.
class ModalWatch final : public Ui::Backend
{
public:
    // Only the modal hook is fixed here; the tests set question and onProgress afterwards, and an
    // unused one stays empty.
    explicit ModalWatch(std::function<void(Ui::Dialog&)> hook) : onModal(std::move(hook)) {}

    std::unique_ptr<Ui::WindowPeer> createDialog(Ui::Window& owner, const Ui::DialogTemplate& dialogTemplate,
                                                 Ui::WindowPeer* parent, Ui::WindowRole role) override
    {
        // Remembers the progress dialog as it is created. dynamic_cast yields null when the owner
        // is not a Ui::Dialog, and then the progress hook never fires.
        if (dialogTemplate.id == PROGRESS_DIALOG)
            progress = dynamic_cast<Ui::Dialog*>(&owner);
        return wx().createDialog(owner, dialogTemplate, parent, role);
    }
    std::unique_ptr<Ui::SheetPeer> createSheet(Ui::Window& owner, const std::string& caption,
                                               Ui::WindowPeer& parent) override
    {
        return wx().createSheet(owner, caption, parent);
    }
    std::unique_ptr<Ui::StatusBarPeer> createStatusBar(Ui::Window& owner, Ui::WindowPeer& parent, int id) override
    {
        return wx().createStatusBar(owner, parent, id);
    }
    // Queues the hook on the backend and then enters the modal loop, so the hook runs from inside
    // that loop once the dialog is up; run before runModal, it would meet a dialog not yet shown.
    int runModal(Ui::Window& dialog) override
    {
        wx().callAfter([this, &dialog] { onModal(dynamic_cast<Ui::Dialog&>(dialog)); });
        return wx().runModal(dialog);
    }
    void endModal(Ui::Window& dialog, int result) override { wx().endModal(dialog, result); }
    // No message but the question is expected; another would wait for a
    // click that never comes.
    int messageBox(const std::string& text, const std::string&, Ui::MessageButtons, Ui::MessageIcon) override
    {
        // Anything but the expected question is recorded as a failure and answered OK, so the run
        // is not left waiting for a click.
        if (text == question)
            return Ui::IDYES;
        ADD_FAILURE() << "message box: " << text;
        return Ui::IDOK;
    }
    std::vector<std::string> chooseFiles(const Ui::FileChooser& chooser) override { return wx().chooseFiles(chooser); }
    std::optional<std::string> chooseFolder(const Ui::FolderChooser& chooser) override
    {
        return wx().chooseFolder(chooser);
    }
    bool showHelpPopup(const std::string& text, const Ui::Point& at) override { return wx().showHelpPopup(text, at); }
    bool openHelpPage(const std::string& path) override { return wx().openHelpPage(path); }
    // Pumps first, so the status text read below reflects the messages just handled.
    void pumpMessages() override
    {
        wx().pumpMessages();
        // Fires only when the progress dialog exists, a hook is waiting, and the status control
        // already shows some stage; pumps before the first stage text pass by without firing.
        if (progress && onProgress && !progress->GetDlgItem(STATUS_TEXT).GetWindowText().empty())
        {
            // The hook is taken out and the member cleared before it runs. A moved-from
            // std::function is not guaranteed to be empty, and clearing it means that a pump
            // reached while the hook runs cannot start it again.
            const auto hook = std::move(onProgress);
            onProgress = nullptr;
            hook(*progress);
        }
    }
    std::vector<Ui::Rect> displayAreas() const override { return wx().displayAreas(); }

    // The question answered Yes.
    std::string question;
    // Runs once, at the first pump with a stage in the progress dialog.
    std::function<void(Ui::Dialog&)> onProgress;

private:
    static constexpr int PROGRESS_DIALOG = 137;
    static constexpr int STATUS_TEXT = 1009;
    // All real work goes to the shared backend from WindowShot, the same one the tests reinstall
    // when they finish.
    static Ui::WxBackend& wx() { return WindowShot::backend(); }

    std::function<void(Ui::Dialog&)> onModal;
    // Not owned; set by createDialog and never reset.
    Ui::Dialog* progress = nullptr;
};

TEST(AddInOptionsWindow, ShowOptionsInTheHostShowsEveryControlAsTheOptionsLoadIt)
{
    SettingsSandbox sandbox;
    std::vector<std::string> failures;
    bool shown = false;
    // Runs inside the add-in's modal loop: it checks the dialog, then cancels it, so runModal
    // returns and runCommand can finish.
    ModalWatch watch([&](Ui::Dialog& dialog) {
        shown = true;
        std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(dialog.GetTemplate());
        // The defaults of a first connection: no schemes chosen, the
        // default extensions, backups with "bak", information and up.
        for (const int list : {311, 309, 310})
            WindowShot::expectation(expected, list).text = "<No Formatting>";
        WindowShot::expectation(expected, 345).text = "c cc cpp cxx h hh hpp hxx";
        WindowShot::expectation(expected, 351).text = "bak";
        WindowShot::expectation(expected, 356).text = "Information or greater";
        // Failures are collected here rather than asserted, because the hook runs inside the
        // add-in's call; the test checks them after unload.
        failures = WindowShot::openShootCheck(dialog, "addin-options", expected);
        dialog.EndDialog(Ui::IDCANCEL);
    });
    // Installed before the add-in loads, so every dialog it makes goes through the watch. The
    // shared backend is put back before the watch goes out of scope.
    Ui::setBackend(&watch);

    Com::Ptr<DevStudio::Application> application = DevStudio::Application::create();
    DevStudio::AddInDriver driver(*application);
    VARIANT_BOOL connected = VARIANT_FALSE;
    ASSERT_EQ(driver.load(QF_ADDIN_MODULE, VARIANT_TRUE, connected), S_OK) << driver.failure();
    EXPECT_EQ(application->runCommand("ShowQFOptions"), S_OK);
    EXPECT_EQ(driver.unload(), S_OK) << driver.failure();
    Ui::setBackend(&WindowShot::backend());

    // Without this check, a command that never opened the dialog would pass with no failures.
    EXPECT_TRUE(shown);
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST(AddInProgressWindow, AProjectRunShowsTheProgressDialog)
{
    SettingsSandbox sandbox;
    const std::string schemes = sandbox.root() + "/schemes/";
    const std::string workspace = sandbox.root() + "/ws";
    const std::string project = workspace + "/App";
    makeDirectories(schemes, 0777);
    std::filesystem::copy_file(QF_DATA_DIR "/schemes/Default.qfs", schemes + "Default.qfs");
    // The scheme folder, holding only Default.qfs, is named in the settings, and Default is chosen
    // for formatting, so the run has a scheme to apply.
    openAppRegistryKey().setString("PropertySetStore", schemes);
    openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY).setString(REGISTRY_ON_FORMAT, "Default");
    // Works on a copy, so formatting the project changes no files in the source tree.
    std::filesystem::copy(QF_ADDIN_WORKSPACE, workspace, std::filesystem::copy_options::recursive);

    std::vector<std::string> failures;
    bool shown = false;
    // The project run shows its progress dialog without a modal loop, so any modal dialog counts
    // as a failure.
    ModalWatch watch([](Ui::Dialog&) { ADD_FAILURE() << "no modal dialog expected"; });
    // The add-in's confirmation for the App project is the one message answered Yes.
    watch.question = Base::formatString(MSG_CONFIRM_PROJECT.c_str(), "App.dsp");
    watch.onProgress = [&](Ui::Dialog& dialog) {
        shown = true;
        std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(dialog.GetTemplate());
        // The first stage text the hook sees is the opening of App's main.cpp, named by its full
        // path in the copied workspace.
        WindowShot::expectation(expected, 1009).text =
            Base::formatString(MSG_OPENING_FILE.c_str(), (project + "/main.cpp").c_str());
        // The hook leaves the dialog open; the run goes on after the hook returns.
        failures = WindowShot::openShootCheck(dialog, "addin-project-progress", expected);
    };
    Ui::setBackend(&watch);

    Com::Ptr<DevStudio::Application> application = DevStudio::Application::create();
    DevStudio::AddInDriver driver(*application);
    VARIANT_BOOL connected = VARIANT_FALSE;
    ASSERT_EQ(driver.load(QF_ADDIN_MODULE, VARIANT_TRUE, connected), S_OK) << driver.failure();
    // App.dsp is made the active project, which FormatActiveProject then formats.
    application->openWorkspace(workspace + "/Shop.dsw", project + "/App.dsp");
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    EXPECT_EQ(driver.unload(), S_OK) << driver.failure();
    Ui::setBackend(&WindowShot::backend());

    EXPECT_TRUE(shown);
    EXPECT_THAT(failures, testing::IsEmpty());
}

} // namespace
